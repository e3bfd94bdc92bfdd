/*
 * Builds a scene from two textures painted in code and a set of nodes laid out relative to the
 * visible area. The entry point derives one unit of length from the visible width and hands it,
 * with an anchor position, to a helper for each group of drawing features. The textures are cached
 * under fixed keys, so a second call reuses them. Texts come last because that helper stops early
 * when the font is missing, which must not cost the other groups.
 */
#include "engine/render/DemoScene.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GradientLayer.h"
#include "engine/render/Label.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"

namespace engine {
namespace {
// Side of the checker in pixels; sprite scales below are the wanted size divided by it.
constexpr int TILE = 64;
constexpr int BOX_PIXELS = 48;
// The 48-pixel box splits into three bands of 16, so the centre rectangle starts at 16 and is 16
// wide.
constexpr int BOX_CAP = 16;
constexpr float SPIN_SECONDS = 6.0f;
constexpr const char* CHECKER_KEY = "demo:checker";
constexpr const char* BOX_KEY = "demo:box";

// Overwrites pixels, alpha included, without blending or clipping: the rectangle must lie inside
// the image.
void paint(Image& image, int x, int y, int w, int h, Color4B c) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // The row is widened before multiplying, so the index is computed in size_t. In a
            // 64-wide image, row 1 and column 2 start at byte (64 + 2) * 4 = 264.
            uint8_t* p = &image.rgba[(static_cast<std::size_t>(row) * image.width + col) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

Image blankImage(int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    // Zero bytes are transparent black, so whatever is not painted later stays see-through.
    image.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    return image;
}

// A four-colour checker with a white arrow-like corner, so flips and rotations show.
Texture* checkerTexture() {
    if (Texture* t = TextureCache::getInstance()->getTextureForKey(CHECKER_KEY)) {
        return t;
    }
    Image image = blankImage(TILE, TILE);
    const int half = TILE / 2;
    paint(image, 0, 0, half, half, Color4B(235, 87, 87, 255));
    paint(image, half, 0, half, half, Color4B(242, 201, 76, 255));
    paint(image, 0, half, half, half, Color4B(39, 174, 96, 255));
    paint(image, half, half, half, half, Color4B(47, 128, 237, 255));
    // Two strips that share a 4x4 square form an L. It makes the picture asymmetric, which four
    // plain squares would show by colour alone.
    paint(image, 4, 4, 12, 4, Color4B(255, 255, 255, 255));
    paint(image, 4, 4, 4, 12, Color4B(255, 255, 255, 255));
    // The image is moved from and must not be used after this. Adding the texture to the cache is
    // what lets the lookup above succeed next time.
    Texture* texture = Texture::createWithImage(std::move(image), PixelFormat::RGBA8888);
    TextureCache::getInstance()->addTexture(CHECKER_KEY, texture);
    return texture;
}

// A rounded-looking box: dark rim, light inside, for the nine-slice.
Texture* boxTexture() {
    if (Texture* t = TextureCache::getInstance()->getTextureForKey(BOX_KEY)) {
        return t;
    }
    Image image = blankImage(BOX_PIXELS, BOX_PIXELS);
    // The first rectangle skips two columns on either side and the second skips two rows, so
    // together they leave a transparent 2x2 notch in the corners. The light inside starts at pixel
    // 6, which keeps the whole rim within the 16-pixel cap that nine-slice stretching leaves
    // alone.
    paint(image, 2, 0, BOX_PIXELS - 4, BOX_PIXELS, Color4B(60, 52, 70, 255));
    paint(image, 0, 2, BOX_PIXELS, BOX_PIXELS - 4, Color4B(60, 52, 70, 255));
    paint(image, 6, 6, BOX_PIXELS - 12, BOX_PIXELS - 12, Color4B(248, 243, 228, 255));
    Texture* texture = Texture::createWithImage(std::move(image), PixelFormat::RGBA8888);
    TextureCache::getInstance()->addTexture(BOX_KEY, texture);
    return texture;
}

Node* addedAt(Node* parent, Node* child, float x, float y, int z = 0) {
    child->setPosition(x, y);
    parent->addChild(child, z);
    return child;
}

void addSprites(Node* root, const Vec2& at, float unit) {
    Texture* checker = checkerTexture();
    // With a unit of 80 the scale is 160 / 64 = 2.5, which draws the tile two units wide.
    const float scale = unit * 2.0f / TILE;
    Sprite* plain = Sprite::createWithTexture(checker);
    plain->setScale(scale);
    addedAt(root, plain, at.x, at.y);
    Sprite* flipped = Sprite::createWithTexture(checker);
    flipped->setScale(scale);
    flipped->setFlippedX(true);
    flipped->setColor(Color3B(255, 200, 200));
    addedAt(root, flipped, at.x + unit * 2.5f, at.y);
    // Takes the 32x32 quarter that carries the white mark, so the turning is visible. At 1.5 times
    // the scale it is one and a half units wide.
    Sprite* spun = Sprite::createWithTexture(checker, Rect(0, 0, TILE / 2.0f, TILE / 2.0f));
    spun->setScale(scale * 1.5f);
    spun->setOpacity(200);
    // A full turn per cycle ends where it began, so the repeat shows no jump.
    spun->runAction(RepeatForever::create(RotateBy::create(SPIN_SECONDS, 360)));
    addedAt(root, spun, at.x + unit * 5.0f, at.y);
}

void addShapes(Node* root, const Vec2& at, float unit) {
    // Shapes are given relative to the node's own origin; moving the node places them together.
    DrawNode* shapes = DrawNode::create(unit * 0.05f);
    shapes->drawTriangle(Vec2(0, 0), Vec2(unit * 2, 0), Vec2(unit, unit * 1.6f),
                         Color4F(0.94f, 0.55f, 0.2f, 1));
    shapes->drawDot(Vec2(unit * 3.2f, unit * 0.8f), unit * 0.8f, Color4F(0.4f, 0.8f, 0.9f, 0.9f));
    shapes->drawSegment(Vec2(unit * 4.4f, 0), Vec2(unit * 6, unit * 1.6f), unit * 0.15f,
                        Color4F(1, 1, 1, 1));
    addedAt(root, shapes, at.x, at.y);
}

// A checker spinning inside a circle, itself cut by a band: two nested clips.
void addClipping(Node* root, const Vec2& centre, float unit) {
    DrawNode* circle = DrawNode::create();
    circle->drawSolidCircle(Vec2::ZERO, unit * 1.4f, 48, Color4F(1, 1, 1, 1));
    ClippingNode* outer = ClippingNode::create(circle);
    DrawNode* band = DrawNode::create();
    // The band reaches from 0.6 units below the centre to beyond the circle at the top and sides.
    // The circle's radius is 1.4, so the band shows as one flat cut near the bottom.
    band->drawSolidRect(Vec2(-unit * 2, -unit * 0.6f), Vec2(unit * 2, unit * 2),
                        Color4F(1, 1, 1, 1));
    ClippingNode* inner = ClippingNode::create(band);
    Sprite* content = Sprite::createWithTexture(checkerTexture());
    // Half of 3.2 units is 1.6, more than the circle's radius of 1.4, so the edges of the turning
    // square stay outside the clip at any angle.
    content->setScale(unit * 3.2f / TILE);
    content->runAction(RepeatForever::create(RotateBy::create(SPIN_SECONDS, -360)));
    inner->addChild(content);
    outer->addChild(ColorLayer::create(Color4B(30, 30, 40, 255), unit * 3, unit * 3), -1);
    // Index 0 is the backdrop because the inner clip has not been added yet. The offset of half
    // its three-unit side centres it on the circle.
    outer->getChildren()[0]->setPosition(-unit * 1.5f, -unit * 1.5f);
    outer->addChild(inner);
    addedAt(root, outer, centre.x, centre.y);
}

// Shapes drawn once into a 16-bit render texture, shown through its upright sprite.
void addRenderTexture(Node* root, const Vec2& at, float unit) {
    // Truncated to whole pixels: a unit of 71.1 gives 142.
    const int size = static_cast<int>(unit * 2);
    RenderTexture* target =
        RenderTexture::create(size, size, PixelFormat::RGBA5551, DepthStencil::DEPTH24_STENCIL8);
    // The demo goes on without this part when the target cannot be made.
    if (!target) {
        return;
    }
    DrawNode* art = DrawNode::create();
    art->drawSolidRect(Vec2(0, 0), Vec2(static_cast<float>(size), static_cast<float>(size) / 2),
                       Color4F(0.6f, 0.3f, 0.8f, 1));
    art->drawDot(Vec2(size / 2.0f, size / 2.0f), size / 3.0f, Color4F(1, 0.85f, 0.3f, 1));
    // The drawing must happen between begin and end. The art node gets no parent: it is visited
    // once here, and the target keeps the picture.
    target->beginWithClear(0, 0, 0, 0);
    target->visitNode(art);
    target->end();
    addedAt(root, target, at.x, at.y);
}

void addTexts(Node* root, const std::string& fontFile, const Size& visible, const Vec2& origin,
              float unit) {
    // The title doubles as the font test, so it is made before the other texts. Its accented
    // letters take several bytes in UTF-8, and the height of 0 lets the label grow with its
    // wrapped lines.
    Label* title =
        Label::createWithTTF("Render check: žluťoučký kůň, zażółć gęślą jaźń", fontFile,
                             unit * 0.42f, Size(visible.width * 0.9f, 0), TextHAlignment::CENTER);
    // A label without a font gets a zero size from its layout, so the height tells whether loading
    // worked. Returning here leaves out the rich text and the button too.
    if (title->getContentSize().height <= 0) {
        return;  // no font: the log names it
    }
    title->setTextColor(Color4B(255, 255, 255, 255));
    title->enableOutline(Color4B(40, 30, 60, 255), 2);
    addedAt(root, title, origin.x + visible.width / 2, origin.y + visible.height * 0.93f, 5);
    RichText* rich = RichText::create(
        "Rich <font color='#FFBA42'>text</font> with <font size='" +
            std::to_string(static_cast<int>(unit * 0.5f)) +
            "' color='#7FD1FF'>sizes</font><br/>and a second line <unknown>",
        fontFile, unit * 0.3f, Color4B(93, 90, 81, 255), 0, TextHAlignment::CENTER);
    addedAt(root, rich, origin.x + visible.width / 2, origin.y + visible.height * 0.2f, 5);
    Label* buttonText = Label::createWithTTF("Press me", fontFile, unit * 0.36f);
    buttonText->setTextColor(Color4B(60, 52, 70, 255));
    NineSliceSprite* normal = NineSliceSprite::createWithSpriteFrame(
        SpriteFrame::create(boxTexture(), Rect(0, 0, BOX_PIXELS, BOX_PIXELS)),
        Rect(BOX_CAP, BOX_CAP, BOX_CAP, BOX_CAP));
    // The button is sized from the measured text plus half a unit on either side, so the label has
    // to exist first.
    normal->setContentSize(Size(buttonText->getContentSize().width + unit, unit * 0.9f));
    buttonText->setPosition(normal->getContentSize().width / 2,
                            normal->getContentSize().height / 2);
    normal->addChild(buttonText);
    NineSliceSprite* pressed = NineSliceSprite::createWithSpriteFrame(
        SpriteFrame::create(boxTexture(), Rect(0, 0, BOX_PIXELS, BOX_PIXELS)),
        Rect(BOX_CAP, BOX_CAP, BOX_CAP, BOX_CAP));
    // Both states share one size, so pressing does not make the button jump.
    pressed->setContentSize(normal->getContentSize());
    pressed->setColor(Color3B(200, 230, 255));
    // The lambda captures nothing and works on the item it is given. ScaleTo uses absolute
    // targets, so repeated presses end at 1.0 and do not add up.
    MenuItemSprite* button = MenuItemSprite::create(normal, pressed, [](MenuItem* item) {
        item->runAction(
            Sequence::create({ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f)}));
    });
    Menu* menu = Menu::create({button});
    menu->setPosition(origin.x + visible.width / 2, origin.y + visible.height * 0.08f);
    root->addChild(menu, 5);
}
}  // namespace

Scene* createRenderDemoScene(const std::string& fontFile) {
    Scene* scene = Scene::create();
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    // A ninth of the visible width: 720 gives a unit of 80.
    const float unit = visible.width / 9.0f;

    GradientLayer* sky =
        GradientLayer::create(Color4B(255, 236, 210, 255), Color4B(214, 184, 222, 255));
    // The layer starts at the window size; this fits it to the visible area, which can be smaller
    // and shifted.
    sky->setContentSize(visible);
    sky->setPosition(origin);
    scene->addChild(sky, -1);

    NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrame(
        SpriteFrame::create(boxTexture(), Rect(0, 0, BOX_PIXELS, BOX_PIXELS)),
        Rect(BOX_CAP, BOX_CAP, BOX_CAP, BOX_CAP));
    panel->setContentSize(Size(visible.width * 0.9f, visible.height * 0.26f));
    panel->setOpacity(230);
    addedAt(scene, panel, origin.x + visible.width / 2, origin.y + visible.height * 0.72f);

    addSprites(scene, Vec2(origin.x + unit * 2, origin.y + visible.height * 0.78f), unit);
    addShapes(scene, Vec2(origin.x + unit * 1.5f, origin.y + visible.height * 0.62f), unit);
    addClipping(scene, Vec2(origin.x + unit * 2.5f, origin.y + visible.height * 0.42f), unit);
    addRenderTexture(scene, Vec2(origin.x + unit * 5.2f, origin.y + visible.height * 0.42f - unit),
                     unit);
    ColorLayer* strip = ColorLayer::create(Color4B(20, 20, 30, 90), visible.width, unit * 0.2f);
    addedAt(scene, strip, origin.x, origin.y + visible.height * 0.3f);
    // Goes last and uses z 5, above the panel, sprites and shapes at z 0.
    addTexts(scene, fontFile, visible, origin, unit);
    return scene;
}

}  // namespace engine
