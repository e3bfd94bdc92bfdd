#pragma once
// The strip across the top of the Tangram play screen (hints, level, map captions, six
// buttons), the Tangram level-end panel, and the collection's dialog boxes, reward pop-ups and
// store-rating rule shared by the title, both games and both level-end panels. Neither the bar
// nor the dialogs own game logic: they run the callbacks their caller passes.
// (Top bar in CollectionTopMenuBar.cpp, level-end panel in CollectionTopMenuLevelEnd.cpp.)
#include <functional>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/ui/LevelEndPanelCountdown.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class CollectionTopMenu : public engine::Layer {
public:
    /// Receives the pressed button.
    using DialogCallback = std::function<void(engine::Node* sender)>;

    // Tags and z-orders of the modal layers.
    static constexpr int DIALOG_TAG = 60432;
    static constexpr int LEVEL_UP_DIALOG_TAG = 44336;
    static constexpr int DIALOG_Z = 9999;
    static constexpr int POPUP_TAG = 637392;
    static constexpr int POPUP_Z = 999999;
    // Children of a dialog box.
    static constexpr int DIALOG_CANCEL_TAG = 600;
    static constexpr int DIALOG_CONFIRM_TAG = 601;
    static constexpr int DIALOG_TITLE_TAG = 602;
    static constexpr int DIALOG_END_TAG = 603;
    static constexpr int DIALOG_MIDDLE_TAG = 604;
    static constexpr int DIALOG_MENU_TAG = 605;
    static constexpr int DIALOG_SLOT_TAG = 606;
    static constexpr int DIALOG_CONTENT_TAG = 77;

    /// Colour set of the buttons: 0 for all callers but one, 1 for the other set.
    static constexpr int MODE_DEFAULT = 0;
    static constexpr int MODE_ALTERNATE = 1;

    /// The common form: text buttons (an empty text means no such button), no content.
    static engine::Node* getDialogBox(const std::string& title, const std::string& confirmText,
                                      const std::string& cancelText, const engine::Size& size,
                                      const std::string& bgEnds, const std::string& bgMiddle,
                                      DialogCallback onConfirm, DialogCallback onCancel);
    /// The caller supplies the four button labels (null for none).
    static engine::Node* getDialogBox(const std::string& title, engine::Node* confirmLabel,
                                      engine::Node* cancelLabel, engine::Node* confirmLabelPressed,
                                      engine::Node* cancelLabelPressed, const engine::Size& size,
                                      const std::string& bgEnds, const std::string& bgMiddle,
                                      DialogCallback onConfirm, DialogCallback onCancel, int mode);
    /// Text buttons at the given font sizes with optional icons (empty name: none), and a
    /// content node placed under the title.
    static engine::Node* getDialogBox(const std::string& title, engine::Node* content,
                                      const std::string& confirmText, const std::string& cancelText,
                                      const std::string& confirmIcon, const std::string& cancelIcon,
                                      int confirmFontSize, int cancelFontSize,
                                      const engine::Size& size, const std::string& bgEnds,
                                      const std::string& bgMiddle, DialogCallback onConfirm,
                                      DialogCallback onCancel);
    /// The builder the others call; every node argument may be null.
    static engine::Node* getDialogBox(engine::Node* title, engine::Node* content,
                                      engine::Node* confirmLabel, engine::Node* cancelLabel,
                                      engine::Node* confirmIcon, engine::Node* cancelIcon,
                                      engine::Node* confirmLabelPressed,
                                      engine::Node* cancelLabelPressed,
                                      engine::Node* confirmIconPressed,
                                      engine::Node* cancelIconPressed, const engine::Size& size,
                                      const std::string& bgEnds, const std::string& bgMiddle,
                                      DialogCallback onConfirm, DialogCallback onCancel, int mode);

    /// A reward message over everything in the running scene; any tap closes it.
    static void showPopup(const std::string& title, const std::string& text);

    /// Runs the rating rule (every tenth counted map end, at most one request a day), then
    /// always calls `onDone`.
    static void showRatingBox(const std::function<void()>& onDone);
    /// The rating rule's answer without its side effects.
    static bool couldShowRatingBox();
    /// Accepted and ignored.
    static void showRateSryBox() {}

    // --- Tangram top bar ----------------------------------------------------------------------

    /// Height of the bar image area in design units.
    static constexpr float BAR_HEIGHT = 128;
    // Tags inside the bar, so that scripts and tests find the buttons and labels.
    static constexpr int BAR_MENU_TAG = 1300;
    static constexpr int MENU_BUTTON_TAG = 1301;
    static constexpr int UNDO_BUTTON_TAG = 1302;
    static constexpr int RESTART_BUTTON_TAG = 1303;
    static constexpr int HINT_BUTTON_TAG = 1304;
    static constexpr int MAGNET_BUTTON_TAG = 1305;
    static constexpr int FREE_HINTS_BUTTON_TAG = 1306;
    static constexpr int HINT_LABEL_TAG = 1310;
    static constexpr int LEVEL_LABEL_TAG = 1311;
    static constexpr int MAP_TITLE_TAG = 1312;
    static constexpr int MAP_SUBTITLE_TAG = 1313;
    // Keys of the bar's schedules.
    static constexpr const char* FREE_HINTS_TIMER = "PRSNT_TMR";
    static constexpr const char* VIDEO_REWARD_TIMER = "UVREWTM";
    static constexpr const char* MINUTE_TIMER = "MINUTE_COUNTER";

    /// The bar with its five game callbacks (undo, reset all, use hint, pause, resume), each
    /// receiving the pressed item or null; null when init fails.
    static CollectionTopMenu* create(DialogCallback onUndo, DialogCallback onResetAll,
                                     DialogCallback onUseHint, DialogCallback onPause,
                                     DialogCallback onResume);
    /// Builds the bar across the top of the visible area and starts its three schedules.
    bool init(DialogCallback undo, DialogCallback resetAll, DialogCallback useHint,
              DialogCallback pause, DialogCallback resume);

    /// The hint label shows the hints owned.
    void updateHintDisplay();
    /// The hint label shows `n`.
    void setStarScore(int n);
    /// The level label shows `n` as given (no +1).
    void setPlayerLevel(int n);
    /// Enables or disables the undo and restart buttons together.
    void enableUndoButton(bool on);
    /// Enables or disables all six buttons.
    void setMenuEnabled(bool on);
    /// The two caption lines; each is squeezed in x so that its right half stays on screen.
    void setMapStats(const std::string& first, const std::string& second);
    /// Closes an open top-bar dialog (true), or does nothing and answers false.
    bool deviceBackPressed();
    /// Accepted and ignored.
    void setFreeButtonVisible(bool) {}
    /// Accepted and ignored.
    void disableFreeAnimation() {}

    /// (visible width, bar image height + 1.35 x one button background height): the area the
    /// scene keeps free below the top of the screen.
    engine::Size occupiedSize;

    engine::MenuItemSprite* getButton(int tag) const;
    engine::Label* getHintLabel() const { return hintLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getMapTitleLabel() const { return mapTitleLabel; }
    engine::Label* getMapSubtitleLabel() const { return mapSubtitleLabel; }
    bool areFreeHintsAnimated() const { return freeHintsAnimated; }

    // --- Tangram level-end panel ----------------------------------------------------------------

    static constexpr int LEVEL_END_PANEL_TAG = 55;
    static constexpr int LEVEL_END_MENU_TAG = 992;
    static constexpr int LEVEL_END_RIBBON_TAG = 666;
    /// Of the root (the panel's button menu carries the same number).
    static constexpr int EYE_OVERLAY_TAG = 992;
    static constexpr int LEVEL_END_NEXT_TAG = 1320;
    static constexpr int LEVEL_END_EYE_TAG = 1321;
    static constexpr int LEVEL_END_XP_LABEL_TAG = 1322;
    static constexpr int LEVEL_END_BAR_TAG = 1323;
    static constexpr int PERCENT_LABEL_TAG = 301;
    static constexpr int LEFT_TO_LABEL_TAG = 302;
    static constexpr int GET_CROWN_LABEL_TAG = 303;
    static constexpr int CROWN_TAG = 304;
    static constexpr int COMPLETED_LABEL_TAG = 305;
    static constexpr int GOT_CROWN_LABEL_TAG = 306;
    static constexpr const char* COUNTDOWN_TIMER = "LVLECD";

    /// Builds the level-end panel and returns its root (the caller adds and centres it):
    /// adds `expReward` experience, fills the bar, opens "Level Up!" on a level rise and counts
    /// the pack's remaining share down from `doneBefore` to `doneAfter` (fractions 0..1).
    /// `next` runs on the Next/Title button; the eye overlay's button is centred in the
    /// bottom `trayHeight` units; with `interstitialShown` the share is shown without counting.
    engine::Node* showLevelEnd(DialogCallback next, int expReward, float doneBefore,
                               float doneAfter, int trayHeight, bool interstitialShown);
    /// Root of the latest level-end panel, or null.
    engine::Node* getLevelEndRoot() const { return levelEndRoot.get(); }
    /// Shows the latest panel and its buttons again and removes the level-up dialog.
    void closeLevelUpDialog();
    const LevelEndPanelCountdown& getCountdown() const { return countdown; }

    ~CollectionTopMenu() override;

protected:
    CollectionTopMenu() = default;

private:
    engine::MenuItemSprite* makeRowButton(const char* icon, const engine::Color3B& colour,
                                          bool withDisabled, DialogCallback action);
    void buildCounters(float width);
    void buildButtons(float width);
    void openDialog(const std::string& title, const std::string& confirm, const std::string& cancel,
                    DialogCallback afterConfirm);
    void openLuckyBox();
    void closeDialog(bool confirmed, const DialogCallback& then, engine::Node* sender);
    void onMenuButton();
    void onRestartButton();
    void onHintButton();
    void onMagnetButton();
    void checkFreeHints();
    void startGiftAnimations();
    void pollVideoRewards();
    // level end
    engine::Node* buildProgressLines(engine::Node* panel, float doneBefore, float doneAfter,
                                     bool interstitialShown);
    void addCompletedLines(engine::Node* panel, bool hidden);
    void tickCountdown();
    void showLevelUp(engine::Node* root, engine::Node* bar);

    DialogCallback onUndo;
    DialogCallback onResetAll;
    DialogCallback onUseHint;
    DialogCallback onPause;
    DialogCallback onResume;
    engine::Menu* buttonMenu = nullptr;
    engine::MenuItemSprite* menuButton = nullptr;
    engine::MenuItemSprite* undoButton = nullptr;
    engine::MenuItemSprite* restartButton = nullptr;
    engine::MenuItemSprite* hintButton = nullptr;
    engine::MenuItemSprite* magnetButton = nullptr;
    engine::MenuItemSprite* freeHintsButton = nullptr;
    engine::Sprite* magnetIcon = nullptr;
    engine::Sprite* magnetIconPressed = nullptr;
    engine::Sprite* giftBox = nullptr;
    engine::Label* hintLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* mapTitleLabel = nullptr;
    engine::Label* mapSubtitleLabel = nullptr;
    bool freeHintsAnimated = false;
    engine::Vec2 magnetBase;  // right edge of the level badge, height of the hint counter
    // level end
    engine::RefPtr<engine::Node> levelEndRoot;
    engine::Label* percentLabel = nullptr;
    LevelEndPanelCountdown countdown;
};
