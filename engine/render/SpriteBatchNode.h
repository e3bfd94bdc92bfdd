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
    /// `capacity` is the number of sprites expected (room is reserved for them).
    static SpriteBatchNode* create(const std::string& imageName,
                                   std::size_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture* texture,
                                              std::size_t capacity = DEFAULT_CAPACITY);
    static constexpr std::size_t DEFAULT_CAPACITY = 29;
    Texture* getTexture() const { return texture_.get(); }
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;

protected:
    SpriteBatchNode() = default;

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
