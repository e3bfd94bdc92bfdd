#pragma once
// A pressable item of a Menu: enabled switch, selected (pressed) state and a callback that
// receives the item. Subclasses show the state (images, a label).
#include <functional>

#include "engine/core/Node.h"

namespace engine {

class MenuItem;
/// Called with the item that was activated.
using MenuCallback = std::function<void(MenuItem*)>;

class MenuItem : public Node {
public:
    /// An item with no look of its own (a touch area of its content size).
    static MenuItem* create(const MenuCallback& callback = nullptr);
    bool initWithCallback(const MenuCallback& callback);

    /// Runs the callback when enabled.
    virtual void activate();
    /// Shown pressed (the touch went down on it and is still over it).
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(const MenuCallback& callback) { callback_ = callback; }
    /// The touch area in the parent's space.
    Rect rect() const;

protected:
    MenuItem() = default;
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
