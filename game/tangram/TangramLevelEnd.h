#pragma once
// The Tangram level-end panel: "Well Done!", the experience bar with its level-up dialog, the
// pack share left until the crown (counted down live), and the Next/Title and eye buttons.
#include <functional>

#include "engine/core/Node.h"
#include "game/ui/CollectionDialog.h"
#include "game/ui/LevelEndPanelCountdown.h"

namespace engine {
class Label;
}

class TangramLevelEnd {
public:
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

    /// What the Next/Title button does with the pressed item.
    using Callback = CollectionDialog::DialogCallback;

    /// A panel builder; `showLevel` shows the level a level end reaches (the top bar's badge).
    explicit TangramLevelEnd(std::function<void(int level)> showLevel)
        : showLevel(std::move(showLevel)) {}

    /// Builds the level-end panel and returns its root (the caller adds and centres it):
    /// adds `expReward` experience, fills the bar, opens "Level Up!" on a level rise and counts
    /// the pack's remaining share down from `doneBefore` to `doneAfter` (fractions 0..1).
    /// `next` runs on the Next/Title button; the eye overlay's button is centred in the
    /// bottom `trayHeight` units; with `interstitialShown` the share is shown without counting.
    engine::Node* show(Callback next, int expReward, float doneBefore, float doneAfter,
                       int trayHeight, bool interstitialShown);
    /// Root of the latest level-end panel, or null.
    engine::Node* getRoot() const { return levelEndRoot.get(); }
    /// Shows the latest panel and its buttons again and removes the level-up dialog.
    void closeLevelUpDialog();
    const LevelEndPanelCountdown& getCountdown() const { return countdown; }

private:
    engine::Node* buildProgressLines(engine::Node* panel, float doneBefore, float doneAfter,
                                     bool interstitialShown);
    void addCompletedLines(engine::Node* panel, bool hidden);
    void tickCountdown();
    void showLevelUp(engine::Node* root, engine::Node* bar);

    std::function<void(int level)> showLevel;
    engine::RefPtr<engine::Node> levelEndRoot;
    engine::Label* percentLabel = nullptr;
    LevelEndPanelCountdown countdown;
};
