/*
 * Picks a random look for a piece and turns it into sprites in three steps. choose() fills a plain
 * value from a stream of random draws, layout() turns that value and a frame size into a list of
 * sprite placements, and buildNode() puts one sprite per placement over a gradient. How many draws
 * are taken depends on the branch, so replaying a stream gives the same result only with the same
 * other arguments. layout() works in the unscaled space of the pattern batch, which buildNode()
 * then scales by batchScale.
 */
#include "game/tangram/TangramDecoration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/GradientLayer.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kCell = 96.0f;
constexpr uint8_t TILE_OPACITY = 128;
constexpr uint8_t TANGRAM_HINT_OPACITY = 80;
constexpr uint8_t FAINT_OPACITY = 13;
constexpr int BLOCK_FRAMES = 17;
constexpr int STRIPE_CHANCE_PERCENT = 39;  // rand() % 100 above this draws stripes (60%)
constexpr float STRIPE_THICKNESS = 11.0f;
constexpr float SQUARE_THICKNESS = 16.0f;
constexpr float DIAGONAL_SPACING = 2.75f;  // in thicknesses
constexpr engine::Color3B DECAL_TINT{1, 1, 1};

// Decals by rand() % 13: frame, base scale and the range of the random part in hundredths.
struct DecalKind {
    const char* frame;
    float base;
    // Has to stay above zero because it divides a remainder; 30 gives a random part of 0.00 to
    // 0.29.
    int range;
};
// pTangram1.png fills slots 0 and 7, so it comes up for 2 of the 13 remainders and the other
// frames for 1 each. The length has to match the 13 used in choose().
constexpr DecalKind DECALS[13] = {
    {"pTangram1.png", 0.17f, 30},  {"pTangram2.png", 0.17f, 30}, {"pTangram3.png", 0.17f, 30},
    {"pTangram4.png", 0.5f, 30},   {"pTangram5.png", 0.27f, 40}, {"pTangram6.png", 0.8f, 20},
    {"pTangram7.png", 0.8f, 20},   {"pTangram1.png", 0.17f, 30}, {"pTangram9.png", 0.7f, 20},
    {"pTangram10.png", 0.55f, 20}, {"pTangram11.png", 0.6f, 40}, {"pTangram12.png", 0.6f, 40},
    {"pTangram13.png", 0.47f, 20},
};

// Stripe kinds by rand() % 10.
constexpr TangramDecoration::Stripes STRIPE_KINDS[10] = {
    TangramDecoration::Stripes::VERTICAL,          TangramDecoration::Stripes::SQUARES,
    TangramDecoration::Stripes::DIAGONAL_MINUS_45, TangramDecoration::Stripes::SQUARES_45,
    TangramDecoration::Stripes::HORIZONTAL,        TangramDecoration::Stripes::DIAGONAL_45,
    TangramDecoration::Stripes::VERTICAL,          TangramDecoration::Stripes::HORIZONTAL,
    TangramDecoration::Stripes::DIAGONAL_MINUS_45, TangramDecoration::Stripes::DIAGONAL_45,
};

// Large pieces get a coarser pattern: one more half step per cell beyond two.
float growthFactor(float cells) { return cells < 2.0f ? 1.0f : (cells - 2.0f) * 0.5f + 1.0f; }

}  // namespace

TangramDecoration TangramDecoration::choose(bool blockPiece, bool enabled, int colourIndex,
                                            int widthCells, int heightCells) {
    return choose(blockPiece, enabled, colourIndex, widthCells, heightCells,
                  [] { return std::rand(); });
}

TangramDecoration TangramDecoration::choose(bool blockPiece, bool enabled, int colourIndex,
                                            int widthCells, int heightCells,
                                            const std::function<int()>& draw) {
    TangramDecoration d;
    d.colours = pieceColours(colourIndex);
    // Drawn before any branch, so it takes the first draw for every piece: 0 gives -0.1, 150 gives
    // 0.05 and 199 gives 0.099.
    d.gradientX = static_cast<float>(draw() % 200) / 1000.0f - 0.1f;
    d.flippedY = true;
    // Block and hint pieces return before batchScale is set, so their tiles stay one cell wide
    // however large the piece is.
    if (blockPiece) {
        d.pattern = enabled ? Pattern::BLOCK : Pattern::BLOCK_HINT;
        // Among block pieces only an enabled one takes a second draw, which picks pBlock0.png to
        // pBlock16.png.
        d.frame =
            enabled ? "pBlock" + std::to_string(draw() % BLOCK_FRAMES) + ".png" : "pBlockHint.png";
        d.opacity = TILE_OPACITY;
        return d;
    }
    if (!enabled) {
        d.pattern = Pattern::TANGRAM_HINT;
        d.frame = "pTangramHint.png";
        d.opacity = TANGRAM_HINT_OPACITY;
        return d;
    }
    const float w = static_cast<float>(widthCells), h = static_cast<float>(heightCells);
    d.opacity = FAINT_OPACITY;
    // Both outcomes take two more draws after this one but use them differently: stripes for the
    // kind and the start, decals for the frame and the scale.
    if (draw() % 100 > STRIPE_CHANCE_PERCENT) {
        const int variant = draw() % 10;
        d.pattern = Pattern::STRIPES;
        // SQUARES and SQUARES_45 hold one slot of ten each, the other four kinds two each.
        d.stripes = STRIPE_KINDS[variant];
        d.frame = STRIPE_FRAME;
        d.flippedY = false;
        d.tint = engine::Color3B::BLACK;
        d.stripeThickness = d.stripes == Stripes::SQUARES ? SQUARE_THICKNESS : STRIPE_THICKNESS;
        // Starting one thickness in swaps the bars and gaps of straight stripes, which are equally
        // wide: at 11 units the bars begin at 0, 22, 44 or at 11, 33, 55.
        d.stripeStart = (draw() % 2 == 1) ? d.stripeThickness : 0.0f;
        // Straight bars count the cells in the direction they repeat: on a 4 x 1 piece vertical
        // bars see 4 cells and get a scale of 2, while horizontal ones see 1 and stay at 1.
        const float along = d.stripes == Stripes::VERTICAL     ? w
                            : d.stripes == Stripes::HORIZONTAL ? h
                                                               : std::max(w, h);
        d.batchScale = growthFactor(along);
        return d;
    }
    d.pattern = Pattern::DECAL;
    d.batchScale = std::max(1.0f, growthFactor(std::max(w, h)));
    const DecalKind& kind = DECALS[draw() % 13];
    d.frame = kind.frame;
    // The first decal kind therefore ranges from 0.17 to 0.46 in steps of 0.01.
    d.spriteScale = kind.base + static_cast<float>(draw() % kind.range) / 100.0f;
    d.tint = DECAL_TINT;
    return d;
}

std::vector<TangramDecoration::Placement> TangramDecoration::layout(
    const engine::Size& size, const engine::Size& frameSize) const {
    std::vector<Placement> out;
    // These values are divisors below, so a zero or negative one gives an empty list.
    if (frameSize.width <= 0 || frameSize.height <= 0 || batchScale <= 0) {
        return out;
    }
    // The batch is scaled up later, so the area to fill shrinks by the same factor: 384 units at a
    // scale of 2 leave 192 to cover.
    const float w = size.width / batchScale, h = size.height / batchScale;
    // A sprite is placed wherever its start lies inside the area, so the last row and column may
    // reach past the edge. The step has to be above zero or the loops would never advance.
    auto grid = [&](float start, float step, float sx, float sy, bool turned) {
        for (float y = start; y < h; y += step) {
            for (float x = start; x < w; x += step) {
                Placement p;
                p.scaleX = sx;
                p.scaleY = sy;
                if (turned) {
                    p.anchor = {0.5f, 0.5f};
                    // A turned sprite rotates about its middle, so the position moves from corner
                    // to centre: an 11 unit square starting at x 22 is placed at 27.5.
                    p.position = {x + sx * frameSize.width / 2, y + sy * frameSize.height / 2};
                    p.rotation = 45.0f;
                } else {
                    p.position = {x, y};
                }
                out.push_back(p);
            }
        }
    };
    switch (pattern) {
        case Pattern::BLOCK:
        case Pattern::BLOCK_HINT:
        case Pattern::TANGRAM_HINT:
            // The frame is stretched to one cell whatever its own size, so a piece 288 units wide
            // gets columns at 0, 96 and 192.
            grid(0.0f, kCell, kCell / frameSize.width, kCell / frameSize.height, false);
            break;
        case Pattern::DECAL:
            // The step follows the scale and not the frame size: at a scale of 0.5 the decals
            // start 48 units apart.
            grid(0.0f, spriteScale * kCell, spriteScale, spriteScale, false);
            break;
        case Pattern::STRIPES: {
            const float t = stripeThickness, period = 2 * t;
            // Without a thickness the period would be zero and the loops below would not end.
            if (t <= 0) {
                break;
            }
            if (stripes == Stripes::VERTICAL) {
                for (float x = stripeStart; x < w; x += period) {
                    out.push_back({{x, 0}, t / frameSize.width, h / frameSize.height, 0, {0, 0}});
                }
            } else if (stripes == Stripes::HORIZONTAL) {
                for (float y = stripeStart; y < h; y += period) {
                    out.push_back({{0, y}, w / frameSize.width, t / frameSize.height, 0, {0, 0}});
                }
            } else if (stripes == Stripes::SQUARES || stripes == Stripes::SQUARES_45) {
                grid(stripeStart, period, t / frameSize.width, t / frameSize.height,
                     stripes == Stripes::SQUARES_45);
            } else {
                const float angle = stripes == Stripes::DIAGONAL_45 ? 45.0f : -45.0f;
                const float length = 2.0f * (w + h);
                // Bars are centred on the mid-height line, and the range runs past both sides
                // because a slanted bar can enter the area from outside. The spacing is measured
                // along that line: 2.75 x 11 = 30.25 units there is about 21.4 across the bars,
                // close to the 22 of straight stripes.
                for (float c = stripeStart - h; c < w + h; c += DIAGONAL_SPACING * t) {
                    out.push_back({{c, h / 2},
                                   length / frameSize.width,
                                   t / frameSize.height,
                                   angle,
                                   {0.5f, 0.5f}});
                }
            }
            break;
        }
    }
    return out;
}

// Nothing here cuts the pattern to the size, so long bars and edge tiles can stick out of the
// returned node.
engine::Node* TangramDecoration::buildNode(const engine::Size& size) const {
    engine::Node* root = engine::Node::create();
    root->setContentSize(size);

    engine::GradientLayer* gradient = engine::GradientLayer::create(
        engine::Color4B(colours.start, 255), engine::Color4B(colours.end, 255),
        engine::Vec2(gradientX, 1.0f));
    gradient->setContentSize(size);
    root->addChild(gradient, 0);

    engine::Node* batch = engine::Node::create();
    // Reverses the division by batchScale in layout(), so that the pattern spans the full size
    // again.
    batch->setScale(batchScale);
    // Made only to read the frame's size for layout(); it never joins the tree. The frame has to
    // be available by now.
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrameName(frame);
    for (const Placement& p : layout(size, probe->getContentSize())) {
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
        s->setAnchorPoint(p.anchor);
        s->setPosition(p.position);
        s->setScale(p.scaleX, p.scaleY);
        s->setRotation(p.rotation);
        s->setOpacity(opacity);
        s->setColor(tint);
        s->setFlippedY(flippedY);
        batch->addChild(s);
    }
    root->addChild(batch, 1);
    return root;
}
