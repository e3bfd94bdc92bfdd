#pragma once
// A menu item showing a label; it grows while pressed and greys out when disabled.
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const MenuCallback& callback = nullptr);
    bool initWithLabel(Node* label, const MenuCallback& callback);
    void setLabel(Node* label);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

private:
    Node* label_ = nullptr;  // child
    Color3B normalColor_;
    Color3B disabledColor_{126, 126, 126};
};

}  // namespace engine
