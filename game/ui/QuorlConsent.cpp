/*
 * Runs the consent step ahead of the title screen as a chain of two polls. init() shows a waiting
 * text, asks the host about the region and polls for the answer, which leads either straight to
 * consent() or to the consent box, whose accept button calls consent(). That stores the consent,
 * starts the host's set-up and polls until it reports done, and then the title scene replaces this
 * one. The flags checkingRegion and handedOver make each answer count once.
 */
#include "game/ui/QuorlConsent.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/ui/QuorlConsentTexts.h"
#include "game/ui/RauteBackground.h"
#include "game/ui/SceneFlow.h"
#include "game/ui/TextRim.h"

using engine::Color3B;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {
constexpr Color3B WHITE{255, 255, 255};
constexpr const char* FONT = "fonts/TitilliumWeb-Bold.ttf";
constexpr float LOADING_SIZE = 60;
constexpr float TITLE_SIZE = 60;
constexpr float ACCEPT_SIZE = 60;
constexpr Color3B TEXT_COLOR{127, 110, 116};
constexpr Color3B LINK_COLOR{0, 116, 209};
constexpr Color3B BUTTON_DARK{105, 165, 63};
constexpr Color3B BUTTON_LIGHT{144, 185, 64};
constexpr engine::Color4B CLEAR_COLOR{193, 131, 92, 255};
constexpr Color3B BACKDROP_COLOR{245, 233, 202};
constexpr Color3B BACKDROP_TILE_COLOR{241, 224, 188};
constexpr Color3B RULE_COLOR{226, 217, 201};
constexpr const char* SHEET = "sheet_priv.plist";
constexpr const char* SHEET_TEXTURE = "sheet_priv.png";
constexpr const char* BOX_FRAME = "GDPRbox.png";
constexpr const char* BUTTON_FRAME = "GDPRbutton.png";
constexpr const char* RULE_FRAME = "t10x10.png";
constexpr float BOX_SIDE_ROOM = 260;
constexpr float BOX_PADDING = 64;
constexpr float TITLE_BODY_GAP = 32;
constexpr float BOX_EXTRA = 150;
constexpr float BODY_WIDTH_ROOM = 128 + 260 + 200;
constexpr float BODY_HEIGHT = 220;
constexpr float BODY_X_FROM_PICTURE = 107;
constexpr float LINK_PRESSED_SCALE = 0.95f;
constexpr float BUTTON_FACE_RAISE = 6;
constexpr int RULE_DASHES = 12;
constexpr float RULE_X = 64;
constexpr float RULE_STEP = 52;
constexpr Size RULE_DASH{26, 5};
constexpr float RULE_DROP = 16;
constexpr float BUTTON_TEXT_MARGIN = 24;
constexpr float TITLE_PICTURE_GAP = 8;
constexpr int CLEAR_Z = -1;
constexpr int BOX_Z = 10;
constexpr int TEXT_Z = 3;

// One decorative picture in the box's own space: x is in units, heightShare a fraction of the box
// height, and z is compared with TEXT_Z, so 4 lies over the text and 2 under it.
struct Picture {
    const char* file;
    float x;
    float heightShare;
    float rotation;
    float scale;
    int z;
};
// The first entry is also measured by createConsentMenu() to keep the title and body clear of it,
// so the order matters.
constexpr Picture PICTURES[] = {
    {"titlePreview2.png", 75, 0.645f, 0, 1, 2},
    {"titleMainPreview1.png", -5, 0.45f, -15, 1, 0},
    {"titlePreview3.png", 88, 0.28f, 5, 0.6f, 4},
};

engine::Label* textLabel(const std::string& text, float size, const Color3B& color) {
    engine::Label* label = engine::Label::createWithTTF(text, FONT, size);
    label->setColor(color);
    return label;
}

// Only ever shrinks: a 500 wide node in 400 gets scale 0.8, a narrower one keeps its scale. The
// content size ignores the scale, so layout that reads it later still sees the full size.
void shrinkToWidth(Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > width && own > 0) {
        node->setScale(width / own);
    }
}

Sprite* tinted(const char* frame, const Color3B& color) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    s->setColor(color);
    return s;
}
}  // namespace

engine::Scene* QuorlConsent::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // The scene is returned even when the layer could not be made; it is then empty.
    if (QuorlConsent* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

QuorlConsent* QuorlConsent::create() { return engine::createAndInit<QuorlConsent>(); }

engine::Node* QuorlConsent::createRauteBackground(const Color3B& background, const Color3B& tiles) {
    return RauteBackground::create(background, tiles);
}

bool QuorlConsent::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    checkingRegion = true;
    // Null pointers tell consent() that no menu was built, which is the case when the region needs
    // no question.
    acceptButton = nullptr;
    privacyLink = nullptr;
    const engine::Director* director = engine::Director::getInstance();
    // The scene's own colour from the start, under everything: the white waiting text would
    // not read on the front end's pale beige.
    auto* clear = engine::ColorLayer::create(CLEAR_COLOR, director->getVisibleSize().width,
                                             director->getVisibleSize().height);
    clear->setPosition(director->getVisibleOrigin());
    addChild(clear, CLEAR_Z);
    loadingLabel = textLabel(LanguageManager::getInstance()->getStringForKey("Loading..."),
                             LOADING_SIZE, WHITE);
    text_rim::apply(loadingLabel);
    loadingLabel->setPosition(
        director->getVisibleOrigin() +
        Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2));
    addChild(loadingLabel);
    // The host's answer is fetched by polling its state, so nothing here depends on when or
    // whether the request below calls back.
    schedule([this](float) { pollRegion(); }, REGION_TIMER_KEY);
    ZelInterface::requesteu();
    return true;
}

// A state other than the two handled here means waiting on: the timer keeps running and asks again
// at its next tick.
void QuorlConsent::pollRegion() {
    if (!checkingRegion) {
        return;
    }
    const int state = ZelInterface::geteucheckstate();
    if (state == REGION_NOT_NEEDED) {
        // Cleared before consent(), so later ticks of this timer return at the top and consent()
        // is not started twice. The waiting text stays up while the host gets ready.
        checkingRegion = false;
        consent();
    } else if (state == REGION_ASK) {
        checkingRegion = false;
        createConsentMenu();
        if (loadingLabel) {
            loadingLabel->removeFromParent();
        }
        // The removed label may be destroyed at once, so the pointer must not outlive it.
        loadingLabel = nullptr;
        unschedule(REGION_TIMER_KEY);
    }
}

void QuorlConsent::createConsentMenu() {
    const std::string code = engine::deviceLanguage();
    const QuorlConsentTexts texts =
        QuorlConsentTexts::forLanguage(code, *LanguageManager::getInstance());
    engine::Director* director = engine::Director::getInstance();
    // Has to come before the sprites below, which look up the box, button and rule art by frame
    // name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SHEET, SHEET_TEXTURE);
    const Size vis = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();

    Node* backdrop = createRauteBackground(BACKDROP_COLOR, BACKDROP_TILE_COLOR);
    backdrop->setPosition(origin);
    addChild(backdrop, 0);

    engine::Label* title = textLabel(texts.title, TITLE_SIZE, TEXT_COLOR);
    // The text wraps at this width: a visible width of 1600 leaves 1600 - 588 = 1012.
    const float bodyWidth = vis.width - BODY_WIDTH_ROOM;
    engine::Label* body = engine::Label::createWithTTF(
        texts.body, FONT, texts.bodyFontSize, Size(bodyWidth, BODY_HEIGHT),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    body->setColor(TEXT_COLOR);
    // Made only to measure the button art; the box height and the button's place depend on it.
    Sprite* buttonProbe = Sprite::createWithSpriteFrameName(BUTTON_FRAME);
    const Size button = buttonProbe->getContentSize();
    const float titleHeight = title->getContentSize().height;
    const float bodyHeight = body->getContentSize().height;

    auto* box = engine::NineSliceSprite::createWithSpriteFrameName(BOX_FRAME);
    box->setColor(WHITE);
    box->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The height is the sum of title, body and button plus 310 of spacing (64 + 32 + 64 + 150), so
    // a taller title or button makes the box grow.
    const Size boxSize(vis.width - BOX_SIDE_ROOM, bodyHeight + titleHeight + button.height +
                                                      BOX_PADDING + TITLE_BODY_GAP + BOX_PADDING +
                                                      BOX_EXTRA);
    box->setContentSize(boxSize);
    box->setPosition(origin + Vec2(vis.width / 2, vis.height / 2));
    addChild(box, BOX_Z, BOX_TAG);

    Sprite* preview = Sprite::create(PICTURES[0].file);
    // A missing picture counts as 0 wide, and the layout goes on without it.
    const float previewWidth = preview ? preview->getContentSize().width : 0;
    const float titleY = boxSize.height - titleHeight / 2 - BOX_PADDING;
    title->setPosition(boxSize.width / 2, titleY);
    // Centred, so it keeps clear of the phone picture on the left on both sides.
    const float pictureRight = PICTURES[0].x + previewWidth / 2 + TITLE_PICTURE_GAP;
    // The wider of padding and picture is reserved on both sides. A picture 200 wide ends at 75 +
    // 100 + 8 = 183, so the title gets the box width less 366.
    shrinkToWidth(title, boxSize.width - 2 * std::max(BOX_PADDING, pictureRight));
    box->addChild(title, TEXT_Z);
    const Vec2 bodyAt(previewWidth / 2 + BODY_X_FROM_PICTURE,
                      titleY - titleHeight / 2 - TITLE_BODY_GAP);
    // Anchored at its top left, so the body hangs down from bodyAt and the link can be placed by
    // subtracting the body height.
    body->setAnchorPoint(Vec2(0, 1));
    body->setPosition(bodyAt);
    box->addChild(body, TEXT_Z);

    engine::Label* link = textLabel(texts.link, texts.bodyFontSize, LINK_COLOR);
    engine::Label* linkPressed = textLabel(texts.link, texts.bodyFontSize, LINK_COLOR);
    // The holder has the size of the normal label, so the smaller pressed text shrinks about its
    // centre and the item's area stays the same.
    Node* linkPressedHolder = Node::create();
    linkPressedHolder->setContentSize(link->getContentSize());
    linkPressed->setPosition(link->getContentSize().width / 2, link->getContentSize().height / 2);
    linkPressed->setScale(LINK_PRESSED_SCALE);
    linkPressedHolder->addChild(linkPressed);
    auto* linkItem = engine::MenuItemSprite::create(
        link, linkPressedHolder, [](engine::MenuItem*) { ZelInterface::showPrivacyInfo(); });
    linkItem->setAnchorPoint(Vec2(0, 1));
    linkItem->setPosition(bodyAt.x, bodyAt.y - bodyHeight);
    linkItem->setTag(PRIVACY_LINK_TAG);
    privacyLink = linkItem;

    // Builds a new label per call, because the normal and pressed pictures each need their own
    // child. Capturing by reference is fine as long as it is called only within this method.
    auto acceptLabel = [&texts, &button] {
        engine::Label* label = textLabel(texts.accept, ACCEPT_SIZE, WHITE);
        text_rim::apply(label);
        shrinkToWidth(label, button.width - 2 * BUTTON_TEXT_MARGIN);
        label->setPosition(button.width / 2, button.height / 2);
        return label;
    };
    // At rest a lighter face sits 6 units above a dark plate and carries the caption. The pressed
    // picture is the light plate alone at the base height, so face and caption seem to sink.
    Sprite* normal = tinted(BUTTON_FRAME, BUTTON_DARK);
    Sprite* face = tinted(BUTTON_FRAME, BUTTON_LIGHT);
    face->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    face->setPosition(0, BUTTON_FACE_RAISE);
    face->addChild(acceptLabel());
    normal->addChild(face);
    Sprite* pressed = tinted(BUTTON_FRAME, BUTTON_LIGHT);
    pressed->addChild(acceptLabel());
    auto* accept =
        engine::MenuItemSprite::create(normal, pressed, [this](engine::MenuItem*) { consent(); });
    // Half the button plus the padding puts its lower edge 64 above the bottom of the box.
    accept->setPosition(boxSize.width / 2, button.height / 2 + BOX_PADDING);
    accept->setTag(ACCEPT_TAG);
    acceptButton = accept;

    engine::Menu* menu = engine::Menu::create({accept, linkItem});
    menu->setPosition(0, 0);
    box->addChild(menu, TEXT_Z);

    for (const Picture& p : PICTURES) {
        Sprite* picture = Sprite::create(p.file);
        if (!picture) {
            continue;
        }
        picture->setPosition(p.x, p.heightShare * boxSize.height);
        picture->setRotation(p.rotation);
        picture->setScale(p.scale);
        box->addChild(picture, p.z);
    }
    // 16 below the title's lower edge is halfway into the gap of 32 before the body.
    const float ruleY = titleY - titleHeight / 2 - RULE_DROP;
    for (int i = 0; i < RULE_DASHES; ++i) {
        Sprite* dash = tinted(RULE_FRAME, RULE_COLOR);
        const Size own = dash->getContentSize();
        // Stretches the art to a 26 by 5 dash; art without a size is left alone to avoid dividing
        // by zero.
        if (own.width > 0 && own.height > 0) {
            dash->setScale(RULE_DASH.width / own.width, RULE_DASH.height / own.height);
        }
        dash->setAnchorPoint(Vec2(0, 0.5f));
        // A step of 52 with dashes of 26 leaves gaps of 26. The last dash starts at 64 + 11 * 52 =
        // 636 and ends at 662, whatever the box width.
        dash->setPosition(RULE_X + RULE_STEP * static_cast<float>(i), ruleY);
        box->addChild(dash, 0);
    }
}

void QuorlConsent::consent() {
    // Also reached from pollRegion() without a menu, hence the check. With a menu, both items are
    // disabled so that a second tap cannot start the handover again.
    if (acceptButton && privacyLink) {
        privacyLink->setEnabled(false);
        acceptButton->setEnabled(false);
        acceptButton->setVisible(false);
    }
    // Must be false before the timer starts, or pollHostReady() would return at every tick.
    handedOver = false;
    // Stored before the host hears of it, so consent given is never lost to a crash.
    engine::Settings::getInstance()->setBoolForKey(CONSENT_KEY, true);
    ZelInterface::initAndroidStuff();
    schedule([this](float) { pollHostReady(); }, HANDOVER_TIMER_KEY);
}

// Waits for the host's set-up begun in consent(). The flag is set before the scene changes, so a
// further tick cannot replace the scene twice.
void QuorlConsent::pollHostReady() {
    if (handedOver || !ZelInterface::isConInitDone()) {
        return;
    }
    handedOver = true;
    unschedule(HANDOVER_TIMER_KEY);
    quorlloaded();
}

void QuorlConsent::quorlloaded() {
    // If no title scene can be made, the current scene stays on show.
    if (engine::Scene* title = SceneFlow::create(SceneFlow::Screen::TITLE_GAME_LIST)) {
        engine::Director::getInstance()->replaceScene(title);
    }
}
