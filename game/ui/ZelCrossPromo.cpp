/*
 * Decides when the promotion is due and runs it as a one-shot overlay. start() raises a stored
 * count that isReady() tests, so a title build must be counted before it asks. The overlay builds
 * its picture, dimmer and two buttons in init(), and holds a touch listener from onEnter() to
 * onExit(). Both buttons and the back key end in close(), which runs the caller's callback and
 * removes the overlay; the closed flag makes later presses do nothing.
 */
#include "game/ui/ZelCrossPromo.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/TextRim.h"
#include "game/ui/ZelCrossPromoData.h"

using engine::Node;
using engine::Vec2;

namespace {
constexpr int FIRST_OFFER = 2;
constexpr engine::Color4B DIM_COLOR{0, 0, 0, 110};
constexpr int DIM_Z = -1;
constexpr int OFFER_EVERY = 3;
constexpr const char* BUTTON_FRAME = "pButton.png";
constexpr const char* BUTTON_FONT = "fonts/TitilliumWeb-Regular.ttf";
constexpr float BUTTON_FONT_SIZE = 60;
constexpr float BUTTON_TEXT_MARGIN = 30;
constexpr float BUTTON_Y = 115;
constexpr float BUTTON_SIDE = 200;
constexpr engine::Color3B DOWNLOAD_COLOR{19, 165, 191};
constexpr engine::Color3B NO_THANKS_COLOR{97, 100, 116};

/// A button picture: the tinted plate with the text centred on it (shrunk to fit).
Node* buttonPicture(const std::string& text, const engine::Color3B& color) {
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(BUTTON_FRAME);
    plate->setColor(color);
    const engine::Size size = plate->getContentSize();
    engine::Label* label = engine::Label::createWithTTF(text, BUTTON_FONT, BUTTON_FONT_SIZE);
    text_rim::apply(label);
    // The margin is kept on both sides: a plate 400 wide leaves 340 for the text, so a label 425
    // wide is scaled to 0.8. Shorter texts keep their full size.
    const float room = size.width - 2 * BUTTON_TEXT_MARGIN;
    if (label->getContentSize().width > room && room > 0) {
        label->setScale(room / label->getContentSize().width);
    }
    label->setPosition(size.width / 2, size.height / 2);
    plate->addChild(label);
    return plate;
}
}  // namespace

void ZelCrossPromo::start() {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setIntegerForKey(BOOT_KEY, settings->getIntegerForKey(BOOT_KEY, 0) + 1);
}

bool ZelCrossPromo::isOfferCount(int boots) {
    // Count 5 passes because (5 - 2) % 3 is 0, while 4 leaves 2. The first test matters for
    // negative counts: -1 would also leave 0.
    return boots >= FIRST_OFFER && (boots - FIRST_OFFER) % OFFER_EVERY == 0;
}

bool ZelCrossPromo::isReady() {
    ZelCrossPromoData* data = ZelCrossPromoData::getInstance();
    if (data->askedThisRun) {
        return false;
    }
    // Set before the other tests, so a refusal also uses up the run's single chance.
    data->askedThisRun = true;
    engine::Settings* settings = engine::Settings::getInstance();
    if (settings->getBoolForKey(DOWNLOADED_KEY, false)) {
        return false;
    }
    return isOfferCount(settings->getIntegerForKey(BOOT_KEY, 0));
}

// Builds a new overlay on each call. The callback is stored only after init() has succeeded, so
// when the result is null it never runs.
ZelCrossPromo* ZelCrossPromo::getInstance(std::function<void()> onClose) {
    auto* overlay = engine::createAndInit<ZelCrossPromo>();
    if (overlay) {
        overlay->onClose = std::move(onClose);
    }
    return overlay;
}

void ZelCrossPromo::callMoreGames() { ZelInterface::callPromo(); }

bool ZelCrossPromo::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Sprite* picture = engine::Sprite::create(PICTURE);
    // Without the picture there is no size to lay the overlay out by, so it isn't built and
    // getInstance() returns null.
    if (!picture) {
        return false;
    }
    picture->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    picture->setPosition(0, 0);
    addChild(picture, 0);
    const engine::Size size = picture->getContentSize();
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    const engine::Director* director = engine::Director::getInstance();
    setPosition(director->getVisibleOrigin() +
                Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2));
    // The title under the picture is dimmed, so it reads as a question to answer first.
    const engine::Size vis = director->getVisibleSize();
    auto* dim = engine::ColorLayer::create(DIM_COLOR, vis.width, vis.height);
    // Children are placed from the overlay's bottom-left corner, so that corner is subtracted to
    // reach the visible origin. With a 1080 by 1920 view at (0, 0) and a 900 by 1600 picture, the
    // corner is (90, 160) and the dimmer goes to (-90, -160).
    dim->setPosition(director->getVisibleOrigin() -
                     (getPosition() - Vec2(size.width / 2, size.height / 2)));
    addChild(dim, DIM_Z);

    LanguageManager* texts = LanguageManager::getInstance();
    const std::string& download = texts->getStringForKey("Download");
    const std::string& noThanks = texts->getStringForKey("No, Thanks");
    // Each item gets two separate pictures, one per button state, because a node can have only one
    // parent.
    auto* downloadItem = engine::MenuItemSprite::create(
        buttonPicture(download, DOWNLOAD_COLOR), buttonPicture(download, DOWNLOAD_COLOR),
        [this](engine::MenuItem*) { onDownload(); });
    downloadItem->setPosition(size.width - BUTTON_SIDE, BUTTON_Y);
    downloadItem->setTag(DOWNLOAD_TAG);
    auto* noThanksItem = engine::MenuItemSprite::create(
        buttonPicture(noThanks, NO_THANKS_COLOR), buttonPicture(noThanks, NO_THANKS_COLOR),
        [this](engine::MenuItem*) { onNoThanks(); });
    noThanksItem->setPosition(BUTTON_SIDE, BUTTON_Y);
    noThanksItem->setTag(NO_THANKS_TAG);
    engine::Menu* menu = engine::Menu::create({downloadItem, noThanksItem});
    menu->setPosition(0, 0);
    addChild(menu, 1);
    return true;
}

void ZelCrossPromo::onEnter() {
    engine::Layer::onEnter();
    // Entering again without an exit must not register a second listener.
    if (touchGuard) {
        return;
    }
    touchGuard = engine::EventListenerTouchOneByOne::create();
    touchGuard->setSwallowTouches(true);
    touchGuard->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isShown(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchGuard, this);
}

void ZelCrossPromo::onExit() {
    if (touchGuard) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchGuard);
    }
    touchGuard = nullptr;
    engine::Layer::onExit();
}

void ZelCrossPromo::onDownload() {
    if (closed) {
        return;
    }
    // Recorded before the host is called, so isReady() refuses from then on, whatever the player
    // does on the host's page.
    engine::Settings::getInstance()->setBoolForKey(DOWNLOADED_KEY, true);
    setVisible(false);
    callMoreGames();
    close();
}

void ZelCrossPromo::onNoThanks() {
    if (closed) {
        return;
    }
    CollectionDB::sharedDB()->playSE(SE_BUTTON_BACK);
    setVisible(false);
    close();
}

void ZelCrossPromo::onBackButtonPressed() { onNoThanks(); }

void ZelCrossPromo::close() {
    closed = true;
    // The overlay may be the last owner of this callback's captures; keep both alive.
    engine::RefPtr<ZelCrossPromo> keep(this);
    // Moving the callback out of the member means it can run only once. It runs while the hidden
    // overlay is still in the scene; removal follows.
    std::function<void()> done = std::move(onClose);
    if (done) {
        done();
    }
    removeFromParent();
    // The picture is screen-sized and shown at most once a run: it leaves the cache, so its
    // texture is freed with this overlay instead of staying in memory for the rest of the run.
    engine::TextureCache::getInstance()->removeTextureForKey(PICTURE);
}
