#pragma once
// A group of ButtonItems sharing one swallowing touch listener: a press selects the item under
// the finger, moving off unselects it, lifting the finger on it runs its callback. Minimal
// stand-in until the render layer's menu lands.
#include "engine/core/Node.h"
#include "game/blocktris/ButtonItem.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class ButtonMenu : public engine::Node {
public:
    /// An empty menu anchored at (0,0), placed at (0,0).
    static ButtonMenu* create();
    bool init() override;

    void addItem(ButtonItem* item) { addChild(item); }
    void addItem(ButtonItem* item, int z, int tag) { addChild(item, z, tag); }
    /// A disabled menu lets every touch pass.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

private:
    ButtonItem* itemAt(const engine::Vec2& worldPoint) const;
    bool onTouchBegan(const engine::Vec2& location);
    void onTouchMoved(const engine::Vec2& location);
    void onTouchEnded();
    void onTouchCancelled();

    engine::EventListenerTouchOneByOne* listener_ = nullptr;
    ButtonItem* selected_ = nullptr;
    bool enabled_ = true;
};
