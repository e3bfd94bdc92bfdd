#pragma once
// The Blocktris screen: an endless run on one 10 x 10 board. Three pieces are offered below
// the board; placed pieces score their tiles, complete rows and columns clear and score
// 10 x lines squared; the run ends when no offered piece fits, and the level-end panel opens.
// The first visits run a three-step scripted tutorial (TenTenTutorial) on the same screen
// instead; the top buttons are TenTenTopButtons, the slots TenTenOffer, the clear of lines
// TenTenLineClear, the stored run TenTenStoredRun and the level end TenTenLevelEnd.
#include <array>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Math.h"
#include "game/blocktris/TenTenBoardRules.h"
#include "game/blocktris/TenTenOffer.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/blocktris/TenTenTopButtons.h"
#include "game/blocktris/TenTenTutorial.h"
#include "game/progress/GameInProgress.h"
#include "game/ui/BackKeyListener.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace engine
class DragAndDropNode;
class TenTenMap;

class TenTenScene : public engine::Layer {
public:
    static constexpr int SLOT_COUNT = TenTenOffer::SLOT_COUNT;
    static constexpr int LEVEL_END_TAG = 44739;
    static constexpr int LEVEL_END_Z = 9998;
    static constexpr int GIFT_DIALOG_TAG = 60432;
    static constexpr int LEVEL_UP_DIALOG_TAG = 44336;
    static constexpr int DIALOG_Z = 9999;
    static constexpr int PIECE_Z = 20;
    // Tags that let scripts find the buttons in a node-tree dump.
    static constexpr int TOP_MENU_TAG = 1201;
    static constexpr int MENU_BUTTON_TAG = 1202;
    static constexpr int RESTART_BUTTON_TAG = 1203;
    static constexpr int GIFT_BUTTON_TAG = 1204;
    static constexpr int SLOT_TAG_BASE = 1210;   ///< slot i has tag SLOT_TAG_BASE + i
    static constexpr int PIECE_TAG_BASE = 1220;  ///< the piece in slot i has tag PIECE_TAG_BASE + i
    static constexpr int BEST_LABEL_TAG = 1230;
    static constexpr int SCORE_LABEL_TAG = 1231;
    static constexpr int TUTORIAL_HAND_TAG = 1240;
    static constexpr int PANEL_BOX_TAG = 55;
    static constexpr int PANEL_RIBBON_TAG = 666;
    static constexpr int PANEL_MENU_TAG = 992;
    static constexpr int REPEAT_BUTTON_TAG = 1251;
    static constexpr int PANEL_MENU_BUTTON_TAG = 1252;
    static constexpr int CONTINUE_BUTTON_TAG = 1253;
    static constexpr int XP_BAR_TAG = 1254;
    static constexpr int XP_LABEL_TAG = 1255;
    static constexpr int CROWN_HINT_TAG = 1256;
    static constexpr int PANEL_SCORE_TAG = 1257;
    static constexpr int BOARD_TAG = 1260;

    /// One opaque tile of a prepared board; look = texture + colour x 256.
    struct PreparedTile {
        int look = 0;
        int column = 0;
        int row = 0;
    };
    /// One piece of a prepared deal: type 1..20 and quarter turns.
    struct PreparedPiece {
        int type = 1;
        int rotation = 0;
    };
    /// A board laid out in advance and the pieces dealt on it, slot 0 first.
    struct PreparedBoard {
        std::vector<PreparedTile> tiles;
        std::vector<PreparedPiece> pieces;
    };

    /// A new scene holding one TenTenScene layer.
    static engine::Scene* createScene();
    /// A free run on `prepared` instead of an empty board and a random deal, whatever tutorial
    /// step is stored (the store is not touched): screens that play would take long to reach.
    static engine::Scene* createPreparedScene(const PreparedBoard& prepared);
    /// The run a killed process left, exactly as it was; null when it does not fit the game
    /// (the caller then drops it).
    static engine::Scene* createResumedScene(const GameInProgress::BlocktrisRun& run);
    /// Whether every value of `run` is one this game can show.
    static bool runFits(const GameInProgress::BlocktrisRun& run);
    static TenTenScene* create();
    /// Builds the screen; starts the tutorial or a run.
    bool init() override;
    /// Listens for the back key while on screen.
    void onEnter() override;
    /// The back key: closes the gift dialog when it is open, otherwise leaves to the title.
    void onBackKey();

    // --- play ------------------------------------------------------------------------------
    /// Deals three pieces, then decides what comes next.
    void addTileSequences();
    /// Makes one piece and puts it into slot `slot`.
    void addSeq(int type, int rotation, int slot, int look = TenTenTileSeq::RANDOM_LOOK);
    /// Scoring, line clearing and praise after `cells` tiles were placed; then what comes next.
    void onSequencePlaced(int cells, int column, int row);
    /// Adds points; true exactly when this call is the run's first to beat a stored best above 0.
    bool addToScore(int points);
    /// Score and its label set to `points` (the best score is not touched).
    void setScore(int points);
    /// An empty board and a fresh run with a new deal (after the tutorial).
    void startFreeRun();
    /// A new deal, game over, a tutorial step or nothing.
    void checkMapForSteps();
    /// Ends the run and opens the level-end panel.
    void gameOver();
    /// The tutorial's placement rule (everything is allowed outside the tutorial).
    bool isSeqAllowedAt(const TenTenTileSeq* piece, int column, int row) const;

    /// The run as it stands between two moves.
    GameInProgress::BlocktrisRun currentRun() const;

    /// Empties the board and the slots, places `prepared`'s tiles and deals its pieces (at
    /// most three); the tutorial's boards are laid out this way.
    void layOutBoard(const PreparedBoard& prepared);

    // --- state, for scripts and tests ------------------------------------------------------
    int getScore() const { return score; }
    bool isHighscoreBeaten() const { return highscoreBeaten; }
    bool isContinued() const { return continued; }
    bool isRestrictLarge() const { return restrictLarge; }
    int getTutorialStep() const { return tutorial.getStep(); }
    TenTenMap* getBoard() const { return board; }
    TenTenTileSeq* getOffered(int slot) const;
    engine::Sprite* getSlotFrame(int slot) const;
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getBestLabel() const { return bestLabel; }
    engine::Menu* getTopMenu() const { return topButtons.getMenu(); }
    engine::MenuItemSprite* getGiftItem() const { return topButtons.getGiftItem(); }
    engine::Sprite* getTutorialHand() const { return tutorial.getHand(); }
    /// Board centre in this layer's space.
    engine::Vec2 boardCentre() const;
    /// Scale of the board (and of a dragged piece).
    float getBoardScale() const { return boardScale; }
    /// World point of the centre of board cell (column, row) for a piece of `width` x `height`
    /// cells placed there: where a finger must let go (the piece rides above the finger).
    engine::Vec2 dropPointFor(const TenTenTileSeq* piece, int column, int row) const;

private:
    /// A layer built on a prepared board or a stored run (either may be null); null on failure.
    static TenTenScene* createWith(const PreparedBoard* prepared,
                                   const GameInProgress::BlocktrisRun* resumed);
    void buildLayout();
    void startTimers();
    void onPieceMoved(DragAndDropNode* node);
    void onPieceDropped(DragAndDropNode* node);
    /// A cancelled drag (the application left the screen): the piece goes back to its slot.
    void onPieceCancelled(DragAndDropNode* node);
    /// (column, row) of the piece box's lower-left cell under its current position.
    void pieceCell(const TenTenTileSeq* piece, int& column, int& row) const;
    /// Score, flags, label and pieces back to the start of a run (board not touched).
    void resetRun();
    void restartRun();
    void onMenuButton();
    /// Back to the title's game list with a fade.
    void leaveForTitle();
    void onRestartButton();
    void checkVideoRewards();
    // level end
    void onRepeat();
    void onLevelEndMenu();
    void onContinue();
    /// Lays out a stored run: board, offered pieces, score and flags.
    void restoreRun(const GameInProgress::BlocktrisRun& run);
    /// Stores the run as it now stands (or that none is in progress once it has ended), so that
    /// a killed process comes back to it.
    void persistRun();
    /// The run ends for good: nothing is left to resume.
    void abandonRun();

    /// Set only while init builds a prepared scene.
    const PreparedBoard* prepared_ = nullptr;
    /// Set only while init builds a resumed scene.
    const GameInProgress::BlocktrisRun* resumed_ = nullptr;
    /// Prepared screens never touch the stored run.
    bool persists = true;
    /// Game over: the level-end panel is open and the run is no longer resumable.
    bool runOver = false;
    TenTenTutorial tutorial{*this};
    TenTenOffer offer;
    TenTenMap* board = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    int score = 0;
    bool highscoreBeaten = false;
    bool continued = false;
    bool restrictLarge = false;
    TenTenTopButtons topButtons{*this};
    BackKeyListener backKey;
    engine::Size visibleSize;
    float boardScale = 1.0f;
};
