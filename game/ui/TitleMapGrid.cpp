/*
 * Shows one numbered button for each map of an entry in a scrolling grid and reports the tapped
 * one through the callback given to build(), which must run before the other methods. show()
 * rebuilds the buttons only when the entry's world differs from the last one shown, then scrolls
 * to the top and replays the growing animation. Sizes, positions and delays come from title_rules,
 * so the content size and the button places agree with each other.
 */
#include "game/ui/TitleMapGrid.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionMenuItem.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/TitleRules.h"
#include "game/ui/TitleWidgets.h"

using engine::Color3B;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr int LIST_EXTRA_HEIGHT = 18;
constexpr int USES_PRESS_ITEMS = 1;  // map buttons show their pressed face
constexpr const char* MAP_FACE_FRAME = "levelSelectButtonBottom.png";
constexpr const char* MAP_SHADOW_FRAME = "levelSelectButtonShadow.png";
constexpr const char* MAP_TOP_FRAME = "levelSelectButtonTop.png";
constexpr const char* MAP_NUMBER_FONT = "quicks_bold_80_num.fnt";
constexpr float MAP_NUMBER_Y = 86;
constexpr float MAP_SHADOW_X = -5;
// Deep enough for the cream numbers to stand 3:1 and more on them.
constexpr Color3B MAP_DONE_TOP{44, 133, 128};
constexpr Color3B MAP_DONE_FACE{34, 112, 108};
constexpr Color3B MAP_OPEN_TOP{114, 110, 117};
constexpr Color3B MAP_OPEN_FACE{104, 98, 107};
constexpr float MAP_GROW = 0.085f;

CollectionDB* db() { return CollectionDB::sharedDB(); }

/// The picture of map button `i`: face, top and shadow in the solved or open colours.
Sprite* mapButtonFace(int i, bool done, Sprite** shadowOut) {
    Sprite* face = Sprite::createWithSpriteFrameName(MAP_FACE_FRAME);
    face->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    face->setColor(done ? MAP_DONE_FACE : MAP_OPEN_FACE);
    Sprite* top = Sprite::createWithSpriteFrameName(MAP_TOP_FRAME);
    top->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    top->setColor(done ? MAP_DONE_TOP : MAP_OPEN_TOP);
    Sprite* shadow = Sprite::createWithSpriteFrameName(MAP_SHADOW_FRAME);
    // Anchored at its top left corner, the shadow hangs down from one unit above the top piece's
    // height.
    shadow->setAnchorPoint(Vec2(0, 1));
    shadow->setPosition(MAP_SHADOW_X, top->getContentSize().height + 1);
    // Shadow, top and number are all children of the face and stack in that order, so the number
    // is never covered.
    face->addChild(shadow, 0);
    face->addChild(top, 1);
    // Players count from 1 while the code counts from 0: the button for map 0 shows "1".
    engine::Label* number = engine::Label::createWithBMFont(MAP_NUMBER_FONT, std::to_string(i + 1));
    number->setColor(title_widgets::CREAM);
    number->setPosition(top->getContentSize().width / 2, MAP_NUMBER_Y);
    face->addChild(number, 2);
    *shadowOut = shadow;
    return face;
}
}  // namespace

void TitleMapGrid::build(Node& scene, const Vec2& at, const engine::Size& view, float topInset,
                         std::function<void(int)> onChosen) {
    menu = CollectionScrollMenu::createSubmenu(at, LIST_EXTRA_HEIGHT, topInset, USES_PRESS_ITEMS,
                                               view);
    menu->setVisible(false);
    menu->clickCallback = std::move(onChosen);
    scene.addChild(menu, CollectionTitle::MENU_Z);
}

void TitleMapGrid::show(const ColPackNameID& entry) {
    menu->setVisible(true);
    // Buttons of the same world are reused with their old colours. After a map has been solved,
    // forget() must be called for the new state to show.
    if (entry.worldIndex != shownWorld) {
        rebuild(entry);
    }
    menu->setContentOffset(menu->minContainerOffset(), false);
    menu->unblock();
    growIn();
}

void TitleMapGrid::hide() {
    if (menu->isVisible()) {
        menu->setVisible(false);
    }
}

void TitleMapGrid::rebuild(const ColPackNameID& entry) {
    menu->clearMenu();
    shownWorld = entry.worldIndex;
    const int n = db()->getPackageLevelCount(entry);
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // The content size is set from the same count and width as the positions below; a mismatch
    // would put rows outside the scrollable area.
    menu->setContentSize(title_rules::mapGridContentSize(n, width));
    for (int i = 0; i < n; ++i) {
        Sprite* shadow = nullptr;
        Sprite* face = mapButtonFace(i, db()->isLevelDone(entry, i), &shadow);
        CollectionMenuItem* item = CollectionMenuItem::create(shadow, face);
        // A button that cannot be made leaves a gap: the others keep their places, because
        // position and tag depend on i alone.
        if (!item) {
            continue;
        }
        item->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        item->setPosition(title_rules::mapButtonPosition(i, n, width));
        item->setTag(i);
        menu->addMenuItem(item, false);
    }
    menu->updateViewAndPosition();
}

void TitleMapGrid::growIn() {
    int i = 0;
    for (Node* button : menu->getItemLayer()->getChildren()) {
        // A grid shown again during its animation starts over from flat buttons, without the old
        // action still scaling them.
        button->stopAllActions();
        button->setScaleY(0);
        button->runAction(engine::Sequence::create(
            {engine::DelayTime::create(title_rules::mapGrowDelay(i)),
             engine::EaseExponentialOut::create(engine::ScaleTo::create(MAP_GROW, 1.0f))}));
        ++i;
    }
}
