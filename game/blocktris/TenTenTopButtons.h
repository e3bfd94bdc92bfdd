#pragma once
// The top buttons of the Blocktris screen: restart and menu, whose actions the screen gives,
// and the gift box, which shows while the host offers a video and opens the Lucky Box dialog.
#include <functional>

namespace engine {
class Menu;
class MenuItemSprite;
class Node;
}  // namespace engine

class TenTenTopButtons {
public:
    struct Actions {
        std::function<void()> restart;
        std::function<void()> menu;
    };

    /// Buttons for `screen` (a layer the size of the visible area), which outlives them.
    explicit TenTenTopButtons(engine::Node& screen) : screen(screen) {}

    /// Builds the menu into the screen; restart and menu sit on the upper bar at `upperBarY`,
    /// `margin` from the right edge.
    void build(float upperBarY, float margin, Actions actions);
    engine::Menu* getMenu() const { return menu; }
    engine::MenuItemSprite* getGiftItem() const { return giftItem; }
    /// Shows and enables the buttons, or hides and disables them.
    void setActive(bool active);

    /// Shows the gift box while the host offers a video (checked once a second).
    void checkGiftBox();
    bool isGiftDialogOpen() const;
    /// Closes the Lucky Box dialog; `accepted` starts the video.
    void closeGiftDialog(bool accepted);

private:
    void openGiftDialog();
    void startGiftAnimation();
    /// Where dialogs go: the screen's scene when it has one.
    engine::Node* dialogHost() const;

    engine::Node& screen;
    engine::Menu* menu = nullptr;
    engine::MenuItemSprite* giftItem = nullptr;
    bool giftAnimated = false;
};
