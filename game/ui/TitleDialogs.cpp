/*
 * Opens and closes the title's two modal boxes as children of one scene under one shared tag, so a
 * lookup by that tag tells whether either is open. Both entry points end in open(), which blocks
 * the menus and centres the box, and the buttons that dismiss a box lead to close(), which removes
 * it and frees the menus. attach() must come first, since the other methods use the scene and the
 * callback it stores.
 */
#include "game/ui/TitleDialogs.h"

#include "engine/core/Director.h"
#include "engine/platform/Settings.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionDialog.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/TitleWidgets.h"

using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;
namespace tw = title_widgets;

namespace {
constexpr float CLOSE_DIALOG_WIDTH = 654;
constexpr float SAVE_NOTICE_WIDTH = 860;  // its title is longer than a question
bool saveNoticeShown = false;             // once a run: the player need not be told twice
constexpr const char* DIALOG_END_FRAME = "pBoxUseHint1.png";
constexpr const char* DIALOG_MIDDLE_FRAME = "pBoxUseHint2.png";
constexpr int DIALOG_TAG = CollectionTitle::DIALOG_TAG;

CollectionDB* db() { return CollectionDB::sharedDB(); }
}  // namespace

void TitleDialogs::attach(Node& owner, std::function<void(bool)> block) {
    scene = &owner;
    blockMenus = std::move(block);
}

void TitleDialogs::toggleCloseDialog() {
    // The tag is shared, so the back key also dismisses an open save notice instead of stacking a
    // second box on it.
    if (scene->getChildByTag(DIALOG_TAG)) {
        close();
        return;
    }
    open(CollectionDialog::getDialogBox(
        tw::text("Close App?"), tw::text("Yes"), tw::text("No"), Size(CLOSE_DIALOG_WIDTH, 0),
        DIALOG_END_FRAME, DIALOG_MIDDLE_FRAME, [](Node*) { Director::getInstance()->end(); },
        [this](Node*) {
            db()->playSE(SE_BUTTON_BACK);
            close();
        }));
}

void TitleDialogs::showSaveNoticeIfNeeded() {
    if (saveNoticeShown || !engine::Settings::getInstance()->savingFails() ||
        scene->getChildByTag(DIALOG_TAG)) {
        return;
    }
    Node* dialog = CollectionDialog::getDialogBox(
        tw::text("Progress Cannot Be Saved"), tw::text("Okay"), "", Size(SAVE_NOTICE_WIDTH, 0),
        DIALOG_END_FRAME, DIALOG_MIDDLE_FRAME,
        [this](Node*) {
            db()->playSE(SE_BUTTON_PRESS);
            close();
        },
        nullptr);
    // The flag is set only once a box exists: if creation fails, open() ignores the null and a
    // later call may try again.
    if (dialog) {
        saveNoticeShown = true;
    }
    open(dialog);
}

void TitleDialogs::open(Node* dialog) {
    if (!dialog) {
        return;
    }
    blockMenus(true);
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    const Vec2 centre(origin.x + visible.width / 2, origin.y + visible.height / 2);
    // The centre is in world coordinates, while a child's position counts in its parent's space.
    dialog->setPosition(scene->convertToNodeSpace(centre));
    scene->addChild(dialog, CollectionTitle::CLOSE_DIALOG_Z, DIALOG_TAG);
}

void TitleDialogs::close() {
    scene->removeChildByTag(DIALOG_TAG);
    blockMenus(false);
}
