#pragma once
// The vertically scrolling list of the title scene. The engine's scroll view does the
// dragging, coasting and bouncing; this adds an item layer whose children are hit-tested and
// animated, a static layer, the press feedback of its items, click delivery and a layout that
// leaves room for the advertising banner.
//
// Two item modes, fixed at creation: press items (CollectionMenuItem; a click reports the
// item's tag to `clickCallback` one frame after the release) or the engine's menu items
// (selected while pressed, activated on release).
#include <functional>

#include "engine/ui/ScrollView.h"

namespace engine {
class MenuItem;
}
class CollectionMenuItem;

class CollectionScrollMenu : public engine::ScrollView {
public:
    /// Key of the one-shot timer that delivers a press-item click on the next frame.
    static constexpr const char* CLICK_TIMER_KEY = "TaggingItem";

    /// A menu at `position` (its bottom-left corner); null when the scroll view cannot be made.
    static CollectionScrollMenu* createSubmenu(const engine::Vec2& position, int extraHeight,
                                               float topInset, int usesPressItems,
                                               const engine::Size& viewSize);
    bool init(const engine::Vec2& position, int extraHeight, float topInset, int usesPressItems,
              const engine::Size& viewSize);

    /// Adds a scrolling item (hit-tested, animated); `update` relays the menu out afterwards.
    void addMenuItem(engine::Node* node, bool update);
    /// Adds an item that is neither hit-tested nor animated.
    void addStaticItem(engine::Node* node, bool update);
    /// Removes every item of both layers.
    void clearMenu();
    /// Recomputes the content size from the items, moves the menu to `homePosition`'s height
    /// and sizes the view to the room above it and the banner.
    void updateViewAndPosition();
    /// Passes a press-item click on to `clickCallback`, when set.
    void menuItemClicked(int tag);
    /// Shows the top of the list and lets each item grow in, staggered by its tag.
    void animateIn();
    /// Shrinks every item away, row by row below the row of `pivotTag`.
    void animateOut(int pivotTag);

    /// Blocks the menu (no scrolling, no taps) and forgets the touch it was following.
    void block();
    /// Unblocks it, also starting from a clean touch state.
    void unblock();

    engine::Node* getItemLayer() const { return itemLayer; }
    bool usesPressMode() const { return usesPressItems != 0; }
    engine::MenuItem* getSelectedMenuItem() const { return selectedMenuItem; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    /// Receives the tag of a clicked press item; may be empty.
    std::function<void(int tag)> clickCallback;
    /// Bottom-left corner of the menu in its parent; its y is where the layout puts the menu.
    engine::Vec2 homePosition;
    /// False while a dialog or a transition is on screen: the list neither scrolls nor reacts.
    bool touchEnabled = true;

protected:
    friend class engine::CreateAccess;
    CollectionScrollMenu() = default;

private:
    /// Drops the press and selection feedback, if any.
    void releaseFeedback();
    /// The first shown press item containing the point, or null.
    CollectionMenuItem* pressItemAt(const engine::Vec2& worldPoint) const;
    /// Whether an engine item's own box contains the point.
    static bool menuItemContains(const engine::MenuItem* item, const engine::Vec2& worldPoint);
    /// Delivers the click of `tag` on the next frame.
    void scheduleClick(int tag);
    /// Clears the scroll view's dragging state by dropping and re-adding its touch listener.
    void resetScrollTouchState();

    engine::Node* itemLayer = nullptr;    // child of the container
    engine::Node* staticLayer = nullptr;  // child of the container, above the items
    int extraHeight = 0;
    float topInset = 0;
    int usesPressItems = 0;
    CollectionMenuItem* pressedItem = nullptr;     // one of the items, not owned
    engine::MenuItem* selectedMenuItem = nullptr;  // one of the items, not owned
};
