#include "game/blocktris/TenTenScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "game/blocktris/TenTenBoardRules.h"
#include "game/blocktris/TenTenMap.h"
#include "game/blocktris/TenTenPraise.h"
#include "game/blocktris/TenTenRunRules.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileClearAction.h"
#include "game/blocktris/TenTenTileSeq.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"

using namespace engine;

namespace {

constexpr Color4B BACKDROP_COLOR{183, 171, 161, 255};
constexpr int BACKDROP_Z = -10;
constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";
constexpr const char* TUTORIAL_KEY = "com.kv.tten.tutorial";
constexpr int TUTORIAL_DEFAULT = 1;
constexpr const char* EVENT_TUTORIAL = "com.kv.tten.tutorial";
constexpr const char* EVENT_ON_MAP = "com.kv.tten.on_map";

// Layout.
constexpr float CONTENT_WIDTH = 894;  // slots and bars fill this width, centred
constexpr float SLOT_INSET = 17;
constexpr int BOARD_Z = 19;
constexpr int SLOT_Z = 10;
// Above the board: the gift box sits on the board's top corner and must not be covered by it.
constexpr int TOP_MENU_Z = 20;
constexpr int BAR_Z = 10;
constexpr int LABEL_Z = 11;
constexpr int SHADOW_Z = 9;
constexpr int SKY_Z = 8;
constexpr float TOP_MARGIN = 32;
constexpr float BAR_GAP = 12;
constexpr float BUTTON_GAP = 20;
constexpr float LABEL_INSET_CAPS = 0.7f;  // label x from a bar's start, in cap widths
constexpr float VALUE_INSET_CAPS = 0.3f;  // best value's right edge into the right cap
constexpr float TITLE_FONT_SIZE = 64;
constexpr float BEST_FONT_SIZE = 56;
constexpr float SCORE_FONT_SIZE = 64;
constexpr Color3B SCORE_COLOR{255, 191, 54};
constexpr float SHADOW_ABOVE_SLOTS = 50;
constexpr float BOARD_MARGIN = 33;

// Top buttons.
constexpr const char* TOP_BUTTON_FRAME = "interfaceButtonTopTangram.png";
constexpr Color3B TOP_BUTTON_COLOR{216, 87, 166};
constexpr uint8_t TOP_SHADOW_OPACITY = 35;
constexpr float TOP_FACE_LIFT = 8;
constexpr const char* GIFT_FRAME = "interfaceGiftBox.png";
constexpr float GIFT_SCALE = 1.35f;
constexpr float GIFT_X_ITEMS = 1.6f;
constexpr float GIFT_Y_ITEMS = 3.75f;

// Pieces in their slots.
constexpr float PIECE_RISE = 20;
constexpr float PIECE_LIFT = 4;
constexpr float DEAL_STAGGER = 0.2f;
constexpr float DEAL_DURATION = 0.2f;
constexpr float SLOT_PAD_X = 40;
constexpr float SLOT_PAD_Y = 48;
constexpr float RETURN_DURATION = 0.1f;
constexpr int ROTATIONS = 4;

// Clearing.
constexpr float CLEAR_DURATION = 0.3f;
constexpr float CLEAR_STAGGER = 0.05f;
constexpr float CLEAR_SHRINK = 0.2f;

// Timers.
constexpr const char* GIFT_TIMER = "PRSNT_TMR";
constexpr const char* REWARD_TIMER = "UVREWTM";
constexpr float GIFT_CHECK_INTERVAL = 1.0f;

float safeRatio(float a, float b, float fallback) { return b > 0 ? a / b : fallback; }

Sprite* frameSprite(const char* frame, const Vec2& anchor) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

Label* boldLabel(const std::string& text, float size, const Vec2& anchor) {
    Label* label = Label::createWithTTF(text, FONT_BOLD, size);
    label->setAnchorPoint(anchor);
    return label;
}

const std::string& text(const char* key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

// A circular top button picture: shadow with the face lifted on it, or the face alone.
Node* topButtonPicture(const char* icon, bool pressed) {
    Sprite* face = frameSprite(TOP_BUTTON_FRAME, Vec2::ANCHOR_BOTTOM_LEFT);
    face->setColor(TOP_BUTTON_COLOR);
    Sprite* glyph = Sprite::createWithSpriteFrameName(icon);
    glyph->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(glyph);
    if (pressed) {
        return face;
    }
    Sprite* shadow = frameSprite(TOP_BUTTON_FRAME, Vec2::ANCHOR_BOTTOM_LEFT);
    shadow->setColor(Color3B::BLACK);
    shadow->setOpacity(TOP_SHADOW_OPACITY);
    face->setPosition(0, TOP_FACE_LIFT);
    shadow->addChild(face);
    return shadow;
}

}  // namespace

Scene* TenTenScene::createScene() {
    Scene* scene = Scene::create();
    if (TenTenScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

TenTenScene* TenTenScene::create() { return createAndInit<TenTenScene>(); }

Scene* TenTenScene::createPreparedScene(const PreparedBoard& prepared) {
    Scene* scene = Scene::create();
    auto* layer = new TenTenScene();
    layer->prepared_ = &prepared;
    const bool built = layer->init();
    layer->prepared_ = nullptr;
    if (!built) {
        delete layer;
        return scene;
    }
    layer->autorelease();
    scene->addChild(layer);
    return scene;
}

bool TenTenScene::init() {
    if (!Layer::init()) {
        return false;
    }
    Director* director = Director::getInstance();
    visibleSize = director->getVisibleSize();
    setPosition(director->getVisibleOrigin());
    setContentSize(visibleSize);

    tutorialStep = prepared_ ? 0 : getTutorialIdx();
    restrictLarge = highscoreBeaten = continued = false;
    score = 0;
    buildLayout();
    if (tutorialStep != 0) {
        ZelInterface::sendEvent(EVENT_TUTORIAL);
        makeTutorial(tutorialStep);
    } else if (prepared_) {
        layOutBoard(*prepared_);
        checkMapForSteps();
        ZelInterface::sendEvent(EVENT_ON_MAP);
    } else {
        addTileSequences();
        ZelInterface::sendEvent(EVENT_ON_MAP);
    }
    startTimers();
    return true;
}

int TenTenScene::getTutorialIdx() {
    return tenten::tutorialStepFromStored(
        Settings::getInstance()->getIntegerForKey(TUTORIAL_KEY, TUTORIAL_DEFAULT));
}

// --- layout -----------------------------------------------------------------------------------

void TenTenScene::buildLayout() {
    ColorLayer* backdrop =
        ColorLayer::create(BACKDROP_COLOR, visibleSize.width, visibleSize.height);
    addChild(backdrop, BACKDROP_Z);

    board = TenTenMap::create();
    addChild(board, BOARD_Z, BOARD_TAG);

    const float m = std::trunc((visibleSize.width - CONTENT_WIDTH) / 2);
    const float banner = static_cast<float>(ZelInterface::getBannerHeight());
    const float slotStep = std::trunc((visibleSize.width - 2 * m) / SLOT_COUNT);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Sprite* slot = frameSprite("1010BottomSlot.png", Vec2::ANCHOR_BOTTOM_LEFT);
        slot->setPosition(static_cast<float>(i) * slotStep + m + SLOT_INSET, banner + m);
        addChild(slot, SLOT_Z, SLOT_TAG_BASE + i);
        slotFrames[static_cast<std::size_t>(i)] = slot;
    }

    Sprite* cap = Sprite::createWithSpriteFrameName("1010ScoreBar1.png");
    const Size capSize = cap->getContentSize();
    const float upperY = visibleSize.height - TOP_MARGIN - capSize.height / 2;
    buildTopButtons(upperY);
    Node* menuButton = topMenu->getChildByTag(MENU_BUTTON_TAG);
    const float upperEnd =
        menuButton->getPositionX() - menuButton->getContentSize().width / 2 - BUTTON_GAP;
    const float upperRightCap = buildScoreBar(upperY, m, upperEnd);
    const float lowerY = upperY - BAR_GAP - capSize.height;
    const float lowerRightCap = buildScoreBar(lowerY, m, visibleSize.width - m);

    Label* bestTitle = boldLabel(text("Best"), TITLE_FONT_SIZE, Vec2(0, 0.5f));
    bestTitle->setPosition(m + LABEL_INSET_CAPS * capSize.width, upperY);
    addChild(bestTitle, LABEL_Z);
    bestLabel = boldLabel(std::to_string(CollectionDB::sharedDB()->get1010Highscore()),
                          BEST_FONT_SIZE, Vec2(1, 0.5f));
    bestLabel->setPosition(upperRightCap + VALUE_INSET_CAPS * capSize.width, upperY);
    addChild(bestLabel, LABEL_Z, BEST_LABEL_TAG);

    Label* scoreTitle = boldLabel(text("Score"), TITLE_FONT_SIZE, Vec2(0, 0.5f));
    scoreTitle->setPosition(m + LABEL_INSET_CAPS * capSize.width, lowerY);
    addChild(scoreTitle, LABEL_Z);
    // The value sits centred in the room the bar leaves right of its title.
    constexpr float VALUE_ROOM_CAPS = 1.4f;
    const float titleWidth = scoreTitle->getContentSize().width;
    const float lowerMiddleWidth = lowerRightCap - m - capSize.width;
    const float barRoom = VALUE_ROOM_CAPS * capSize.width + lowerMiddleWidth;
    scoreLabel = boldLabel("0", SCORE_FONT_SIZE, Vec2::ANCHOR_MIDDLE);
    scoreLabel->setColor(SCORE_COLOR);
    scoreLabel->setPosition(scoreTitle->getPositionX() + titleWidth + (barRoom - titleWidth) / 2,
                            lowerY);
    addChild(scoreLabel, LABEL_Z, SCORE_LABEL_TAG);

    buildBackdrop();
    placeBoard();
}

void TenTenScene::buildTopButtons(float upperBarY) {
    topMenu = Menu::create();
    topMenu->setPosition(0, 0);
    addChild(topMenu, TOP_MENU_Z, TOP_MENU_TAG);
    MenuItemSprite* restart =
        MenuItemSprite::create(topButtonPicture("interfaceIconRepeat.png", false),
                               topButtonPicture("interfaceIconRepeat.png", true),
                               [this](MenuItem*) { onRestartButton(); });
    MenuItemSprite* menu = MenuItemSprite::create(topButtonPicture("interfaceIconMenu.png", false),
                                                  topButtonPicture("interfaceIconMenu.png", true),
                                                  [this](MenuItem*) { onMenuButton(); });
    const float m = std::trunc((visibleSize.width - CONTENT_WIDTH) / 2);
    const Size buttonSize = restart->getContentSize();
    restart->setPosition(visibleSize.width - m - buttonSize.width / 2, upperBarY);
    menu->setPosition(restart->getPositionX() - (buttonSize.width + BUTTON_GAP), upperBarY);
    topMenu->addChild(restart, 0, RESTART_BUTTON_TAG);
    topMenu->addChild(menu, 0, MENU_BUTTON_TAG);

    giftItem = MenuItemSprite::create(frameSprite(GIFT_FRAME, Vec2::ANCHOR_MIDDLE),
                                      frameSprite(GIFT_FRAME, Vec2::ANCHOR_MIDDLE),
                                      [this](MenuItem*) { onGiftButton(); });
    giftItem->setScale(GIFT_SCALE);
    const Size giftSize = giftItem->getContentSize();
    // The box jumps and wiggles about its own centre.
    for (Node* image : {giftItem->getNormalImage(), giftItem->getSelectedImage()}) {
        image->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        image->setPosition(giftSize.width / 2, giftSize.height / 2);
    }
    giftItem->setPosition(GIFT_X_ITEMS * giftSize.width,
                          visibleSize.height - GIFT_Y_ITEMS * giftSize.height);
    giftItem->setVisible(false);
    topMenu->addChild(giftItem, 0, GIFT_BUTTON_TAG);
}

float TenTenScene::buildScoreBar(float y, float fromX, float toX) {
    Sprite* left = frameSprite("1010ScoreBar1.png", Vec2(0, 0.5f));
    const float capWidth = left->getContentSize().width;
    left->setPosition(fromX, y);
    addChild(left, BAR_Z);
    Sprite* middle = frameSprite("1010ScoreBar2.png", Vec2(0, 0.5f));
    const float middleWidth = std::max(0.0f, toX - fromX - 2 * capWidth);
    middle->setScaleX(safeRatio(middleWidth, middle->getContentSize().width, 1.0f));
    middle->setPosition(fromX + capWidth, y);
    addChild(middle, BAR_Z);
    Sprite* right = frameSprite("1010ScoreBar1.png", Vec2(0, 0.5f));
    right->setFlippedX(true);
    const float rightX = fromX + capWidth + middleWidth;
    right->setPosition(rightX, y);
    addChild(right, BAR_Z);
    return rightX;
}

void TenTenScene::buildBackdrop() {
    Sprite* slot = slotFrames[0];
    shadowY = slot->getPositionY() + slot->getContentSize().height + SHADOW_ABOVE_SLOTS;
    Sprite* shadow = frameSprite("BGBottomShadow.png", Vec2(0, 1));
    shadow->setScaleX(safeRatio(visibleSize.width, shadow->getContentSize().width, 1.0f));
    shadow->setPosition(0, shadowY);
    addChild(shadow, SHADOW_Z);

    Texture* skyTexture = TextureCache::getInstance()->addImage("BGTopStretchY.png");
    if (!skyTexture) {
        return;  // logged by the cache; the backdrop colour shows instead
    }
    skyTexture->setFilter(TextureFilter::Linear);
    skyTexture->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    const Size skySize = skyTexture->getContentSize();
    Sprite* sky =
        Sprite::createWithTexture(skyTexture, Rect(0, 0, visibleSize.width, skySize.height));
    sky->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sky->setPosition(0, shadowY);
    sky->setScaleY(safeRatio(visibleSize.height - shadowY, skySize.height, 1.0f));
    addChild(sky, SKY_Z);
}

void TenTenScene::placeBoard() {
    const float capHeight =
        Sprite::createWithSpriteFrameName("1010ScoreBar1.png")->getContentSize().height;
    const Size area(visibleSize.width - 2 * BOARD_MARGIN,
                    scoreLabel->getPositionY() - capHeight / 2 - 2 * BOARD_MARGIN - shadowY);
    board->setPosition(area.width / 2 + BOARD_MARGIN, shadowY + area.height / 2 + BOARD_MARGIN);
    boardScale = std::max(
        0.1f, std::min(area.width / TenTenMap::BOARD_SIZE, area.height / TenTenMap::BOARD_SIZE));
    board->setScale(boardScale);
}

Vec2 TenTenScene::boardCentre() const { return board->getPosition(); }

void TenTenScene::startTimers() {
    schedule([this](float) { checkGiftBox(); }, GIFT_CHECK_INTERVAL, GIFT_TIMER);
    schedule([this](float) { checkVideoRewards(); }, REWARD_TIMER);
}

// --- dealing ------------------------------------------------------------------------------------

TenTenTileSeq* TenTenScene::getOffered(int slot) const {
    if (slot < 0 || slot >= SLOT_COUNT) {
        return nullptr;
    }
    return offered[static_cast<std::size_t>(slot)];
}

Sprite* TenTenScene::getSlotFrame(int slot) const {
    if (slot < 0 || slot >= SLOT_COUNT) {
        return nullptr;
    }
    return slotFrames[static_cast<std::size_t>(slot)];
}

void TenTenScene::addTileSequences() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const int type = TenTenTileSeq::getRandomSeqType(offered, SLOT_COUNT, restrictLarge);
        addSeq(type, std::rand() % ROTATIONS, i);
    }
    restrictLarge = std::any_of(offered.begin(), offered.end(), [](const TenTenTileSeq* piece) {
        return piece && TenTenTileSeq::isBlackListed(piece->pieceType);
    });
    checkMapForSteps();
}

Vec2 TenTenScene::slotTarget(int slot) const {
    const Sprite* frame = slotFrames[static_cast<std::size_t>(slot)];
    const Size size = frame->getContentSize();
    return frame->getPosition() + Vec2(size.width / 2, size.height / 2 + PIECE_LIFT);
}

float TenTenScene::slotScaleFor(const TenTenTileSeq* piece) const {
    const Size slot = slotFrames[static_cast<std::size_t>(piece->slotIndex)]->getContentSize();
    const Size own = piece->getContentSize();
    const float s = std::min(safeRatio(slot.width - SLOT_PAD_X, own.width, 1.0f),
                             safeRatio(slot.height - SLOT_PAD_Y, own.height, 1.0f));
    // Pieces are never enlarged in a slot; a slot without art leaves them at full size.
    return (s > 1.0f || s <= 0.0f) ? 1.0f : s;
}

void TenTenScene::addSeq(int type, int rotation, int slot) {
    if (slot < 0 || slot >= SLOT_COUNT) {
        return;
    }
    auto drop = [this](DragAndDropNode* node) { onPieceDropped(node); };
    auto move = [this](DragAndDropNode* node) { onPieceMoved(node); };
    TenTenTileSeq* piece =
        TenTenTileSeq::createWithType(type, rotation, slot, drop, move, boardScale);
    if (!piece) {
        return;
    }
    piece->cancelCallback = [this](DragAndDropNode* node) { onPieceCancelled(node); };
    piece->dragOffset = Vec2(0, piece->getContentSize().height * 0.5f + TenTenTile::CELL_SIZE);
    const Vec2 target = slotTarget(slot);
    piece->setPosition(target - Vec2(0, PIECE_RISE));
    piece->runAction(Sequence::create({DelayTime::create(static_cast<float>(slot) * DEAL_STAGGER),
                                       MoveTo::create(DEAL_DURATION, target)}));
    piece->setScale(slotScaleFor(piece));

    const Sprite* frame = slotFrames[static_cast<std::size_t>(slot)];
    const Vec2 lowerLeft = frame->convertToWorldSpace(Vec2::ZERO);
    const Vec2 upperRight = frame->convertToWorldSpace(
        Vec2(frame->getContentSize().width, frame->getContentSize().height));
    piece->touchRect =
        Rect(lowerLeft, Size(upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y));
    piece->useTouchRect = true;

    if (TenTenTileSeq* previous = offered[static_cast<std::size_t>(slot)]) {
        previous->removeFromParent();
    }
    offered[static_cast<std::size_t>(slot)] = piece;
    addChild(piece, PIECE_Z, PIECE_TAG_BASE + slot);
}

void TenTenScene::removeOfferedPieces() {
    for (TenTenTileSeq*& piece : offered) {
        if (piece) {
            piece->removeFromParent();
        }
        piece = nullptr;
    }
}

// --- dragging ----------------------------------------------------------------------------------

void TenTenScene::pieceCell(const TenTenTileSeq* piece, int& column, int& row) const {
    const Vec2 corner = board->convertToNodeSpace(piece->convertToWorldSpace(Vec2::ZERO));
    column = tenten::nearestCell(corner.x);
    row = tenten::nearestCell(corner.y);
}

Vec2 TenTenScene::dropPointFor(const TenTenTileSeq* piece, int column, int row) const {
    // The grabbed piece is at board scale, centred on finger + offset.
    const Vec2 corner(static_cast<float>(column) * TenTenMap::CELL_SIZE,
                      static_cast<float>(row) * TenTenMap::CELL_SIZE);
    const Vec2 centreInBoard =
        corner + Vec2(piece->getContentSize().width / 2, piece->getContentSize().height / 2);
    return board->convertToWorldSpace(centreInBoard) - piece->dragOffset;
}

void TenTenScene::onPieceMoved(DragAndDropNode* node) {
    auto* piece = dynamic_cast<TenTenTileSeq*>(node);
    if (!piece) {
        return;
    }
    int column = 0, row = 0;
    pieceCell(piece, column, row);
    board->mouseOver(piece, column, row);
}

void TenTenScene::onPieceDropped(DragAndDropNode* node) {
    auto* piece = dynamic_cast<TenTenTileSeq*>(node);
    if (!piece) {
        return;
    }
    board->clearMouseOver();
    int column = 0, row = 0;
    pieceCell(piece, column, row);
    const bool inside = column >= 0 && row >= 0 && column <= tenten::BOARD_SIDE - piece->width &&
                        row <= tenten::BOARD_SIDE - piece->height;
    const bool isOffered = piece->slotIndex >= 0 && piece->slotIndex < SLOT_COUNT &&
                           offered[static_cast<std::size_t>(piece->slotIndex)] == piece;
    if (!isOffered || !inside || !isSeqAllowedAt(piece, column, row) ||
        !board->canApplySequenceAt(piece, column, row)) {
        returnToSlot(piece);
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_PLACE_PIECE);
    RefPtr<TenTenTileSeq> keep(piece);
    const int placed = board->applySequenceAt(piece, column, row);
    offered[static_cast<std::size_t>(piece->slotIndex)] = nullptr;
    onSequencePlaced(placed, column, row);
    piece->removeFromParent();
}

void TenTenScene::onPieceCancelled(DragAndDropNode* node) {
    board->clearMouseOver();
    if (auto* piece = dynamic_cast<TenTenTileSeq*>(node)) {
        returnToSlot(piece);
    }
}

void TenTenScene::returnToSlot(TenTenTileSeq* piece) {
    piece->stopAllActions();
    if (piece->slotIndex >= 0 && piece->slotIndex < SLOT_COUNT) {
        piece->runAction(ScaleTo::create(RETURN_DURATION, slotScaleFor(piece)));
        piece->runAction(MoveTo::create(RETURN_DURATION, slotTarget(piece->slotIndex)));
    }
    reorderChild(piece, PIECE_Z);
}

bool TenTenScene::isSeqAllowedAt(const TenTenTileSeq* piece, int column, int row) const {
    return !piece || tenten::tutorialAllows(tutorialStep, piece->slotIndex, column, row);
}

// --- scoring -----------------------------------------------------------------------------------

void TenTenScene::onSequencePlaced(int cells, int column, int row) {
    const tenten::CompleteLines complete = tenten::findCompleteLines(board->occupancy());
    const int lines = complete.count();
    for (int c = 0; c < tenten::BOARD_SIDE; ++c) {
        for (int r = 0; r < tenten::BOARD_SIDE; ++r) {
            if (TenTenTile* tile = board->tileAt(c, r);
                tile && tenten::onCompleteLine(complete, c, r)) {
                tile->marked = true;
            }
        }
    }
    if (lines > 0) {
        if (tutorialStep == 0) {
            if (tenten::praiseHasBanner(lines)) {
                tenten::showBanner(this, boardCentre().y, visibleSize.width, 0);
            }
            const int goodNiceDraw = lines == 3 ? std::rand() : 0;
            CollectionDB::sharedDB()->playSE(tenten::praiseSound(lines));
            tenten::showPraise(this, tenten::praiseFor(lines, goodNiceDraw), boardCentre());
        }
        const bool beaten = addToScore(tenten::placementPoints(cells, lines));
        removeClearedTiles(complete);
        if (beaten && tutorialStep == 0) {
            tenten::showHighscore(this, boardCentre(), visibleSize.width,
                                  tenten::highscoreDelay(lines));
        }
    } else if (cells >= 1 && addToScore(cells)) {
        tenten::showHighscore(this, boardCentre(), visibleSize.width, 0);
    }
    checkMapForSteps();
}

void TenTenScene::removeClearedTiles(const tenten::CompleteLines& complete) {
    const int lines = complete.count();
    const bool rowsAndColumns = complete.both();
    const bool pop = lines <= 2 && tutorialStep == 0;
    float delay = 0;
    for (int r = 0; r < tenten::BOARD_SIDE; ++r) {
        for (int c = 0; c < tenten::BOARD_SIDE; ++c) {
            TenTenTile* tile = board->tileAt(c, r);
            if (!tile || !tile->marked) {
                continue;
            }
            tile->stopAllActions();
            tile->getParent()->reorderChild(tile, tile->getLocalZOrder() + 1);
            Vec2 away;
            if (!rowsAndColumns) {
                const float sign = std::rand() % 2 == 0 ? -1.0f : 1.0f;
                const bool onRow = !complete.rows.empty();
                away = onRow ? Vec2(0, sign * TenTenTile::CELL_SIZE)
                             : Vec2(sign * TenTenTile::CELL_SIZE, 0);
            }
            tile->runAction(TenTenTileClearAction::create(
                delay, CLEAR_DURATION, away, rowsAndColumns ? CLEAR_SHRINK : 0.0f, pop));
            board->clearCell(c, r);
            delay += CLEAR_STAGGER / static_cast<float>(lines);
        }
    }
}

void TenTenScene::setScore(int points) {
    score = points;
    scoreLabel->setString(std::to_string(score));
}

bool TenTenScene::addToScore(int points) {
    setScore(score + points);
    CollectionDB* db = CollectionDB::sharedDB();
    const int best = db->get1010Highscore();
    if (score <= best) {
        return false;
    }
    const bool first = !highscoreBeaten;
    highscoreBeaten = true;
    db->set1010Highscore(score);
    bestLabel->setString(std::to_string(score));
    return first && best > 0;
}

void TenTenScene::checkMapForSteps() {
    int present = 0;
    int blocked = 0;
    for (const TenTenTileSeq* piece : offered) {
        if (!piece) {
            continue;
        }
        ++present;
        if (!board->canApplySequenceAnywhere(piece)) {
            ++blocked;
        }
    }
    if (present == 0) {
        if (tutorialStep >= 1) {
            showGoodJobMessage();
        } else {
            addTileSequences();
        }
    } else if (blocked >= present) {
        gameOver();
    } else if (tutorialStep >= 1) {
        stepTutorial();
    }
}

void TenTenScene::gameOver() {
    CollectionDB::sharedDB()->playSE(SE_1010_GAME_OVER);
    for (TenTenTileSeq* piece : offered) {
        if (piece) {
            piece->removeListener();
        }
    }
    ZelInterface::send1010GameDoneEvent();
    if (highscoreBeaten) {
        ZelInterface::sent1010Score(score);
    }
    ZelInterface::showInstertialAllways();
    Node* panel = showLevelEnd(tenten::xpForScore(score));
    if (!panel) {
        return;
    }
    panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    removeChildByTag(LEVEL_END_TAG);
    addChild(panel, LEVEL_END_Z, LEVEL_END_TAG);
}
