/*
 * Builds modal boxes out of sprite frames, labels and menu items. The shorter getDialogBox forms
 * turn texts and frame names into nodes and end in the node-based form, which assembles the box,
 * leaves out what is null and starts the opening animation. That form returns the box unattached,
 * so the caller adds it to a scene and positions it. showPopup instead attaches its own
 * full-screen menu to the running scene and removes it by tag when tapped. Labels and icons come
 * in pairs because a button has separate normal and pressed pictures.
 */
#include "game/ui/CollectionDialog.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "game/i18n/LanguageManager.h"
#include "game/ui/TextRim.h"

using namespace engine;

namespace {

constexpr const char* FONT_REGULAR = "fonts/TitilliumWeb-Regular.ttf";
constexpr const char* FONT_BOLD = "fonts/TitilliumWeb-Bold.ttf";
constexpr float TITLE_FONT_SIZE = 70;
constexpr float BUTTON_FONT_SIZE = 70;
constexpr Color3B TITLE_COLOR{239, 239, 239};
constexpr Color3B CONFIRM_LABEL_COLOR{244, 244, 244};
constexpr Color3B CANCEL_LABEL_COLOR{222, 222, 222};

constexpr const char* BUTTON_FRAME = "pButton.png";
constexpr float PRESSED_DROP = 5;  // the pressed picture sits this much lower
// The two FROM_TOP distances count down from the upper edge of the box, while SLOT_Y and BUTTON_Y
// count up from the lower one. A taller end picture therefore widens the space between the two
// groups.
constexpr float TITLE_FROM_TOP = 69;
constexpr float CONTENT_FROM_TOP = 170;
constexpr float SLOT_Y = 211;
constexpr float BUTTON_Y = 49;
constexpr float BUTTON_GAP = 7;         // each button keeps this distance from the centre line
constexpr float ICON_LABEL_GAP = 16;    // an icon that touches its word reads as one smudge
constexpr float BUTTON_SIDE_ROOM = 28;  // kept free at each end of a button, past the round corner

// Button colours by mode.
struct ButtonColors {
    Color3B confirm;
    Color3B cancel;
};
// The order matters: colorsFor picks entry 0 by default and entry 1 for MODE_ALTERNATE.
constexpr ButtonColors MODE_COLORS[] = {
    {{19, 165, 191}, {124, 105, 118}},
    {{159, 114, 124}, {255, 154, 55}},
};

constexpr float APPEAR_DURATION = 1.0f;
constexpr float APPEAR_PERIOD = 0.3f;

// Pop-up.
constexpr Color4B POPUP_DIM{0, 0, 0, 80};
// Full width of the box, ends included, unlike the size passed to getDialogBox, which covers only
// the part between the ends.
constexpr float POPUP_WIDTH = 770;
constexpr const char* POPUP_END = "pBoxUseHint1.png";
constexpr const char* POPUP_MIDDLE = "pBoxUseHint2.png";
constexpr const char* POPUP_ICON = "interfaceHint.png";
constexpr float POPUP_LINE_DROP = 30;
constexpr float POPUP_ICON_GAP = 12;
constexpr float POPUP_BUTTON_Y = 15;
constexpr Color3B POPUP_BUTTON_COLOR{19, 165, 191};
// Lifts the title, reward line and button above the background pieces, which are added without a
// z-order.
constexpr int POPUP_CONTENT_Z = 2;

// An unknown mode falls back to the default colours instead of indexing past the table.
const ButtonColors& colorsFor(int mode) {
    if (mode == CollectionDialog::MODE_ALTERNATE) {
        return MODE_COLORS[1];
    }
    return MODE_COLORS[0];
}

Label* makeLabel(const std::string& text, const char* font, float size, const Color3B& color) {
    // Every word of a dialog is light on a coloured box or button.
    Label* label = Label::createWithTTF(text, font, size);
    if (label) {
        label->setColor(color);
        text_rim::apply(label);
    }
    return label;
}

Node* textLabelOrNull(const std::string& text, float size, const Color3B& color) {
    // Null is how the builder learns that a button is not wanted, so an empty text must not become
    // an empty label.
    if (text.empty()) {
        return nullptr;
    }
    return makeLabel(text, FONT_BOLD, size, color);
}

Node* iconOrNull(const std::string& frame) {
    // A null icon makes buttonPicture centre the label alone and reserve no room for a picture.
    if (frame.empty()) {
        return nullptr;
    }
    return Sprite::createWithSpriteFrameName(frame);
}

// Shrinks `label` to `room` when it is wider, so a long text never fills its button.
void fitLabel(Node* label, float room) {
    // Measures the width as shown, so a label that arrives already scaled is shrunk from there.
    // With 800 units of content at scale 0.5 it shows 400; a room of 300 gives scale 0.375. A room
    // of zero or less leaves the label alone, since scaling to it would hide or mirror the text.
    const float width = label->getContentSize().width * label->getScaleX();
    if (room > 0 && width > room) {
        label->setScale(label->getScaleX() * room / width);
    }
}

// One picture of a button: the tinted plate with its label (and icon) laid out on it; a
// dropped picture sits `drop` lower inside a frame of the plate's size.
Node* buttonPicture(const Color3B& color, Node* label, Node* icon, float drop) {
    Sprite* plate = Sprite::createWithSpriteFrameName(BUTTON_FRAME);
    plate->setColor(color);
    const Size size = plate->getContentSize();
    Node* picture = plate;
    // The wrapper keeps the pressed picture the same size as the normal one. Label and icon are
    // added to the plate, not to the wrapper, so they move down with it.
    if (drop != 0) {
        picture = Node::create();
        picture->setContentSize(size);
        plate->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        plate->setPosition(0, -drop);
        picture->addChild(plate);
    }
    // Must run before the widths are measured for centring below. On a plate 300 wide with an icon
    // of 40, the label gets 300 - 56 - 56 = 188: two end margins of 28, then the icon with its gap
    // of 16.
    if (label) {
        const float iconRoom =
            icon ? icon->getContentSize().width * icon->getScaleX() + ICON_LABEL_GAP : 0;
        fitLabel(label, size.width - 2 * BUTTON_SIDE_ROOM - iconRoom);
    }
    // Centres icon, gap and label as one group. On a plate 300 wide, an icon of 40 and a label of
    // 144 make 200 with the gap, so the icon starts at 50, the label at 106, and the group ends at
    // 250.
    if (label && icon) {
        const float iconWidth = icon->getContentSize().width * icon->getScaleX();
        const float labelWidth = label->getContentSize().width * label->getScaleX();
        icon->setAnchorPoint(Vec2(0, 0.5f));
        label->setAnchorPoint(Vec2(0, 0.5f));
        const float iconX = size.width / 2 - (iconWidth + labelWidth + ICON_LABEL_GAP) / 2;
        icon->setPosition(iconX, size.height / 2);
        label->setPosition(iconX + iconWidth + ICON_LABEL_GAP, size.height / 2);
        plate->addChild(icon, 1);
        plate->addChild(label, 1);
    } else if (label) {
        // Without an icon the label is centred by its middle. An icon that comes without a label
        // is not added to the plate.
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->setPosition(size.width / 2, size.height / 2);
        plate->addChild(label, 1);
    }
    return picture;
}

MenuItemSprite* makeButton(const Color3B& color, Node* label, Node* labelPressed, Node* icon,
                           Node* iconPressed, CollectionDialog::DialogCallback callback, int tag) {
    // Labels supplied by the caller may differ in colour; the pressed one takes over the normal
    // one's, so pressing changes only the position.
    if (label && labelPressed) {
        labelPressed->setColor(label->getColor());
    }
    Node* normal = buttonPicture(color, label, icon, 0);
    Node* pressed = buttonPicture(color, labelPressed, iconPressed, PRESSED_DROP);
    MenuItemSprite* item = MenuItemSprite::create(
        normal, pressed, [callback = std::move(callback)](MenuItem* sender) { callback(sender); });
    // The builder treats a null result like a button that was not asked for, and centres the other
    // one.
    if (!item) {
        return nullptr;
    }
    item->setTag(tag);
    return item;
}

// Scales a stretched picture to `width`, leaving it alone when its frame is missing.
void stretchX(Node* node, float width) {
    // A width of zero would make the division below yield an infinite scale.
    const float own = node->getContentSize().width;
    if (own > 0) {
        node->setScaleX(width / own);
    }
}

}  // namespace

Node* CollectionDialog::getDialogBox(const std::string& title, const std::string& confirmText,
                                     const std::string& cancelText, const Size& size,
                                     const std::string& bgEnds, const std::string& bgMiddle,
                                     DialogCallback onConfirm, DialogCallback onCancel) {
    // One label per picture is needed, as each is added to its own plate. The null for an empty
    // text passes through and drops that button.
    Node* confirm = textLabelOrNull(confirmText, BUTTON_FONT_SIZE, CONFIRM_LABEL_COLOR);
    Node* cancel = textLabelOrNull(cancelText, BUTTON_FONT_SIZE, CANCEL_LABEL_COLOR);
    Node* confirmPressed = textLabelOrNull(confirmText, BUTTON_FONT_SIZE, CONFIRM_LABEL_COLOR);
    Node* cancelPressed = textLabelOrNull(cancelText, BUTTON_FONT_SIZE, CANCEL_LABEL_COLOR);
    return getDialogBox(title, confirm, cancel, confirmPressed, cancelPressed, size, bgEnds,
                        bgMiddle, std::move(onConfirm), std::move(onCancel), MODE_DEFAULT);
}

Node* CollectionDialog::getDialogBox(const std::string& title, Node* confirmLabel,
                                     Node* cancelLabel, Node* confirmLabelPressed,
                                     Node* cancelLabelPressed, const Size& size,
                                     const std::string& bgEnds, const std::string& bgMiddle,
                                     DialogCallback onConfirm, DialogCallback onCancel, int mode) {
    Node* titleLabel = makeLabel(title, FONT_REGULAR, TITLE_FONT_SIZE, TITLE_COLOR);
    // The null content and icons leave those parts out; the labels go on as the caller made them,
    // null included.
    return getDialogBox(titleLabel, nullptr, confirmLabel, cancelLabel, nullptr, nullptr,
                        confirmLabelPressed, cancelLabelPressed, nullptr, nullptr, size, bgEnds,
                        bgMiddle, std::move(onConfirm), std::move(onCancel), mode);
}

Node* CollectionDialog::getDialogBox(const std::string& title, Node* content,
                                     const std::string& confirmText, const std::string& cancelText,
                                     const std::string& confirmIcon, const std::string& cancelIcon,
                                     int confirmFontSize, int cancelFontSize, const Size& size,
                                     const std::string& bgEnds, const std::string& bgMiddle,
                                     DialogCallback onConfirm, DialogCallback onCancel) {
    const auto confirmSize = static_cast<float>(confirmFontSize);
    const auto cancelSize = static_cast<float>(cancelFontSize);
    Node* titleLabel = makeLabel(title, FONT_REGULAR, TITLE_FONT_SIZE, TITLE_COLOR);
    // Texts and frame names are turned into nodes twice, first for the normal pictures and then
    // for the pressed ones. The argument order decides which is which, and since they are all Node
    // pointers the compiler cannot catch a swap.
    return getDialogBox(
        titleLabel, content, textLabelOrNull(confirmText, confirmSize, CONFIRM_LABEL_COLOR),
        textLabelOrNull(cancelText, cancelSize, CANCEL_LABEL_COLOR), iconOrNull(confirmIcon),
        iconOrNull(cancelIcon), textLabelOrNull(confirmText, confirmSize, CONFIRM_LABEL_COLOR),
        textLabelOrNull(cancelText, cancelSize, CANCEL_LABEL_COLOR), iconOrNull(confirmIcon),
        iconOrNull(cancelIcon), size, bgEnds, bgMiddle, std::move(onConfirm), std::move(onCancel),
        MODE_DEFAULT);
}

Node* CollectionDialog::getDialogBox(Node* title, Node* content, Node* confirmLabel,
                                     Node* cancelLabel, Node* confirmIcon, Node* cancelIcon,
                                     Node* confirmLabelPressed, Node* cancelLabelPressed,
                                     Node* confirmIconPressed, Node* cancelIconPressed,
                                     const Size& size, const std::string& bgEnds,
                                     const std::string& bgMiddle, DialogCallback onConfirm,
                                     DialogCallback onCancel, int mode) {
    Node* dialog = Node::create();

    Sprite* leftEnd = Sprite::createWithSpriteFrameName(bgEnds);
    const Size end = leftEnd->getContentSize();
    // The box grows around the requested width, while its height comes from the end picture alone;
    // size.height reaches only the slot node. Ends of 60 by 400 and a size.width of 500 give a box
    // of 620 by 400.
    const Size dialogSize(2 * end.width + size.width, end.height);
    dialog->setContentSize(dialogSize);
    dialog->setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    leftEnd->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    dialog->addChild(leftEnd, 0, DIALOG_END_TAG);
    Sprite* middle = Sprite::createWithSpriteFrameName(bgMiddle);
    middle->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    middle->setPosition(end.width, 0);
    stretchX(middle, size.width);
    dialog->addChild(middle, 0, DIALOG_MIDDLE_TAG);
    Sprite* rightEnd = Sprite::createWithSpriteFrameName(bgEnds);
    rightEnd->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The right end is the left picture mirrored, starting where the middle stops, at 560 for ends
    // of 60 and a middle of 500. Both ends carry the same tag, so a lookup by tag cannot tell them
    // apart.
    rightEnd->setFlippedX(true);
    rightEnd->setPosition(end.width + size.width, 0);
    dialog->addChild(rightEnd, 0, DIALOG_END_TAG);

    if (title) {
        title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title->setPosition(dialogSize.width / 2, dialogSize.height - TITLE_FROM_TOP);
        dialog->addChild(title, 1, DIALOG_TITLE_TAG);
    }
    if (content) {
        // The x is the centre of the box, written as half the middle part plus one end. The
        // content keeps its own anchor point, so that anchor decides which part of it lands here.
        content->setPosition(size.width / 2 + end.width, end.height - CONTENT_FROM_TOP);
        dialog->addChild(content, 1, DIALOG_CONTENT_TAG);
    }

    const ButtonColors& colors = colorsFor(mode);
    Menu* menu = Menu::create();
    // With the menu at the origin, the button positions below are plain dialog coordinates.
    menu->setPosition(0, 0);
    MenuItemSprite* confirm = nullptr;
    MenuItemSprite* cancel = nullptr;
    // A button needs both a label and a callback; lacking either, it is left out. The callback is
    // tested here because it is moved away in the next statement.
    if (confirmLabel && onConfirm) {
        confirm = makeButton(colors.confirm, confirmLabel, confirmLabelPressed, confirmIcon,
                             confirmIconPressed, std::move(onConfirm), DIALOG_CONFIRM_TAG);
    }
    if (cancelLabel && onCancel) {
        cancel = makeButton(colors.cancel, cancelLabel, cancelLabelPressed, cancelIcon,
                            cancelIconPressed, std::move(onCancel), DIALOG_CANCEL_TAG);
    }
    // Cancel ends left of the centre line and confirm begins right of it. In a box 620 wide,
    // cancel's right edge is at 303 and confirm's left edge at 317, a gap of 14.
    if (confirm && cancel) {
        confirm->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        confirm->setPosition(dialogSize.width / 2 + BUTTON_GAP, BUTTON_Y);
        cancel->setAnchorPoint(Vec2(1, 0));
        cancel->setPosition(dialogSize.width / 2 - BUTTON_GAP, BUTTON_Y);
    } else if (MenuItemSprite* only = confirm ? confirm : cancel) {
        // A single button, whichever it is, takes the middle instead of its half.
        only->setAnchorPoint(Vec2(0.5f, 0));
        only->setPosition(dialogSize.width / 2, BUTTON_Y);
    }
    if (confirm) {
        menu->addChild(confirm, 0, DIALOG_CONFIRM_TAG);
    }
    if (cancel) {
        menu->addChild(cancel, 0, DIALOG_CANCEL_TAG);
    }
    dialog->addChild(menu, 1, DIALOG_MENU_TAG);

    // An empty node as large as the requested size, centred above the buttons and reachable
    // through DIALOG_SLOT_TAG.
    Node* slot = Node::create();
    slot->setContentSize(size);
    slot->setAnchorPoint(Vec2(0.5f, 0));
    slot->setPosition(dialogSize.width / 2, SLOT_Y);
    dialog->addChild(slot, 1, DIALOG_SLOT_TAG);

    // Starts flat and springs open to full height around the middle anchor. The action ends at
    // scale 1 on both axes, so a different scale set on the returned box would not last; scale a
    // parent node instead.
    dialog->setScaleY(0);
    dialog->runAction(
        EaseElasticOut::create(ScaleTo::create(APPEAR_DURATION, 1, 1), APPEAR_PERIOD));
    return dialog;
}

namespace {

// The dimmed screen with the reward box; built twice, as the normal and the pressed picture.
Node* popupPicture(const std::string& title, const std::string& text) {
    const Size visible = Director::getInstance()->getVisibleSize();
    // The dim layer is the root of the picture and spans the visible screen, which makes the menu
    // item that large and lets a tap outside the box count too.
    ColorLayer* dim = ColorLayer::create(POPUP_DIM, visible.width, visible.height);
    dim->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);

    Sprite* leftEnd = Sprite::createWithSpriteFrameName(POPUP_END);
    const Size end = leftEnd->getContentSize();
    Node* box = Node::create();
    box->setContentSize(Size(POPUP_WIDTH, end.height));
    box->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    box->setPosition(visible.width / 2, visible.height / 2);
    dim->addChild(box);

    leftEnd->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    box->addChild(leftEnd);
    Sprite* middle = Sprite::createWithSpriteFrameName(POPUP_MIDDLE);
    middle->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    middle->setPosition(end.width, 0);
    // Here the ends are taken out of the fixed width: with ends of 60 the middle is stretched to
    // 650.
    stretchX(middle, POPUP_WIDTH - 2 * end.width);
    box->addChild(middle);
    Sprite* rightEnd = Sprite::createWithSpriteFrameName(POPUP_END);
    rightEnd->setFlippedX(true);
    rightEnd->setAnchorPoint(Vec2(1, 0));
    rightEnd->setPosition(POPUP_WIDTH, 0);
    box->addChild(rightEnd);

    const Size boxSize = box->getContentSize();
    Label* titleLabel = makeLabel(title, FONT_BOLD, TITLE_FONT_SIZE, TITLE_COLOR);
    titleLabel->setPosition(boxSize.width / 2, boxSize.height - TITLE_FROM_TOP);
    box->addChild(titleLabel, POPUP_CONTENT_Z);

    Sprite* icon = Sprite::createWithSpriteFrameName(POPUP_ICON);
    Label* line = makeLabel(text, FONT_BOLD, BUTTON_FONT_SIZE, TITLE_COLOR);
    icon->setAnchorPoint(Vec2(0, 0.5f));
    line->setAnchorPoint(Vec2(0, 0.5f));
    // Widths are cut to integers before halving. An icon of 50, a text of 301 and the gap of 12
    // add up to 363, half of which is 181; in the box of 770 the icon starts at 385 - 181 = 204
    // and the text at 266.
    const int iconWidth = static_cast<int>(icon->getContentSize().width);
    const int lineWidth = static_cast<int>(line->getContentSize().width);
    const int gap = static_cast<int>(POPUP_ICON_GAP);
    // Whole units, so the reward line never sits half a unit off.
    const int halfLine = (iconWidth + lineWidth + gap) / 2;
    const float iconX = boxSize.width / 2 - static_cast<float>(halfLine);
    const float lineY = boxSize.height / 2 - POPUP_LINE_DROP;
    icon->setPosition(iconX, lineY);
    line->setPosition(iconX + static_cast<float>(iconWidth) + POPUP_ICON_GAP, lineY);
    box->addChild(icon, POPUP_CONTENT_Z);
    box->addChild(line, POPUP_CONTENT_Z);

    // Only a picture of a button: it has no callback of its own, because the whole pop-up is the
    // menu item.
    Sprite* button = Sprite::createWithSpriteFrameName(BUTTON_FRAME);
    button->setColor(POPUP_BUTTON_COLOR);
    button->setAnchorPoint(Vec2(0.5f, 0));
    button->setPosition(boxSize.width / 2, POPUP_BUTTON_Y);
    Label* okay = makeLabel(LanguageManager::getInstance()->getStringForKey("Okay"), FONT_BOLD,
                            BUTTON_FONT_SIZE, CONFIRM_LABEL_COLOR);
    okay->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(okay);
    box->addChild(button, POPUP_CONTENT_Z);
    return dim;
}

}  // namespace

void CollectionDialog::showPopup(const std::string& title, const std::string& text) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Without a scene there is nothing to attach to, so the message is logged and not shown.
    if (!scene) {
        logOnce("popup-without-scene", "showPopup: no running scene for \"" + title + "\"");
        return;
    }
    MenuItemSprite* item =
        MenuItemSprite::create(popupPicture(title, text), popupPicture(title, text), [](MenuItem*) {
            // Looks the scene up at tap time instead of capturing a pointer that might be gone by
            // then, and finds the pop-up's menu by its tag.
            Scene* running = Director::getInstance()->getRunningScene();
            if (running) {
                running->removeChildByTag(POPUP_TAG);
            }
        });
    item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The menu sits at the scene's origin, so the item itself is moved to the corner of the
    // visible area, where the dim layer has to begin.
    item->setPosition(Director::getInstance()->getVisibleOrigin());
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(item);
    // The callback above depends on this tag to close the pop-up, and POPUP_Z is larger than
    // DIALOG_Z, so it covers a dialog added to the same scene at that order.
    scene->addChild(menu, POPUP_Z, POPUP_TAG);
}
