#pragma once
// A parent for many sprites of one texture (one sheet), drawn in a single call. Children
// using another texture are still drawn, in their own call, and logged once.
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteBatchNode : public Node {
public:
    /// Null when the image cannot be loaded.
    static SpriteBatchNode* create(const std::string& imageName);
    static SpriteBatchNode* createWithTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;

protected:
    SpriteBatchNode() = default;

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
