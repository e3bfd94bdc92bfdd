#pragma once
// One pressable button of a ButtonMenu: a normal and a pressed picture (any nodes) and the
// callback run with the item when a press is released on it. Minimal stand-in until the
// render layer's menu items land.
#include <functional>

#include "engine/core/Node.h"

class ButtonItem : public engine::Node {
public:
    using Callback = std::function<void(engine::Node* sender)>;

    /// The item takes the normal picture's size; the pressed one may be null (normal is kept).
    static ButtonItem* create(engine::Node* normal, engine::Node* pressed, Callback callback);
    bool initWithImages(engine::Node* normal, engine::Node* pressed, Callback callback);

    engine::Node* getNormalImage() const { return normal_; }
    engine::Node* getSelectedImage() const { return pressed_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Disabled items ignore presses.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Shows the pressed picture while a finger is on the item.
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    /// Runs the callback (with a reference held, so the callback may remove the item).
    void activate();
    /// True when the world point lies on the item's box.
    bool hitTest(const engine::Vec2& worldPoint) const;

private:
    engine::Node* normal_ = nullptr;
    engine::Node* pressed_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};
