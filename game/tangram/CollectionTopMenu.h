#pragma once
// The strip across the top of the Tangram play screen: hints, level, map captions and six
// buttons with their dialogs. It owns no game logic: it runs the callbacks its caller passes.
// The Tangram level-end panel (TangramLevelEnd) is reached through it; the dialog boxes are
// CollectionDialog.
#include <functional>
#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "game/tangram/TangramLevelEnd.h"
#include "game/ui/CollectionDialog.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class CollectionTopMenu : public engine::Layer {
public:
    /// Receives the pressed button.
    using DialogCallback = CollectionDialog::DialogCallback;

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

    // --- Tangram level-end panel (see TangramLevelEnd) ----------------------------------------

    /// Builds the level-end panel (TangramLevelEnd::show); the level it reaches shows on the bar.
    engine::Node* showLevelEnd(DialogCallback next, int expReward, float doneBefore,
                               float doneAfter, int trayHeight, bool interstitialShown) {
        return levelEnd.show(std::move(next), expReward, doneBefore, doneAfter, trayHeight,
                             interstitialShown);
    }
    /// Shows the latest panel and its buttons again and removes the level-up dialog.
    void closeLevelUpDialog() { levelEnd.closeLevelUpDialog(); }
    const LevelEndPanelCountdown& getCountdown() const { return levelEnd.getCountdown(); }

    ~CollectionTopMenu() override;

protected:
    friend class engine::CreateAccess;
    CollectionTopMenu() = default;

private:
    engine::MenuItemSprite* makeRowButton(const char* icon, const engine::Color3B& colour,
                                          bool withDisabled, DialogCallback action);
    void buildCounters(float width);
    void buildButtons(float width);
    /// Where the map captions may begin: after the hint button.
    float captionLeft() const;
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
    TangramLevelEnd levelEnd{[this](int level) { setPlayerLevel(level); }};
};
