/*
 * Creates a parent node tied to one texture and logs when a child sprite with a different texture
 * is added. The mismatch is only reported; the child is added all the same.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageName, std::size_t capacity) {
    // A failed load passes null on, which createWithTexture answers with null.
    return createWithTexture(TextureCache::getInstance()->addImage(imageName), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, std::size_t capacity) {
    if (!texture) {
        return nullptr;
    }
    auto* batch = new SpriteBatchNode();
    if (!batch->init()) {
        delete batch;
        return nullptr;
    }
    batch->texture_ = texture;
    batch->children_.reserve(capacity);
    batch->autorelease();
    return batch;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite && sprite->getTexture() && sprite->getTexture() != texture_.get()) {
        // The key uses the batch's own texture path, so many stray children share one message.
        logOnce("batch-texture:" + texture_->getPath(),
                "SpriteBatchNode: a sprite of another texture was added to the batch of " +
                    texture_->getPath());
    }
    Node::addChild(child, localZOrder, tag);
}

}  // namespace engine
