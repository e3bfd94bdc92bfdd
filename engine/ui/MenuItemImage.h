#pragma once
// A menu item from image names: a sheet frame name when one is loaded, else an image file.
#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    /// Empty names mean no such image.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const MenuCallback& callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled,
                                 const MenuCallback& callback = nullptr);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
