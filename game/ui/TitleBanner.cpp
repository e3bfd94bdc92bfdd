/*
 * Keeps the title's menus, bottom bar and backdrop in step with the height of the host's banner.
 * start() must come first, since it sets the scene that placeBackdrop() uses, and follow() must
 * come before an update() that finds a new height. update() then compares the wanted height with
 * the kept one and moves everything by the difference.
 */
#include "game/ui/TitleBanner.h"

#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "game/host/ZelInterface.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/CollectionTitle.h"
#include "game/ui/TitleRules.h"

using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {
constexpr uint8_t OPAQUE = 255;
}  // namespace

void TitleBanner::start(Node& owner) {
    scene = &owner;
    height = ZelInterface::getBannerHeight();
}

void TitleBanner::follow(std::vector<CollectionScrollMenu*> moving, Node* bar) {
    menus = std::move(moving);
    bottomBar = bar;
}

void TitleBanner::placeBackdrop() {
    const auto room = static_cast<float>(height);
    const Size& visible = Director::getInstance()->getVisibleSize();
    // Looked up by tag, so repeated calls resize the one backdrop instead of stacking new ones.
    if (Node* backdrop = scene->getChildByTag(CollectionTitle::BANNER_BACKDROP_TAG)) {
        backdrop->setContentSize(Size(visible.width, room));
        return;
    }
    const engine::Color3B& colour = CollectionTitle::BOTTOM_BAR_COLOR;
    auto* backdrop = engine::ColorLayer::create(
        engine::Color4B(colour.r, colour.g, colour.b, OPAQUE), visible.width, room);
    backdrop->setPosition(Director::getInstance()->getVisibleOrigin());
    scene->addChild(backdrop, CollectionTitle::OVERLAY_Z, CollectionTitle::BANNER_BACKDROP_TAG);
}

void TitleBanner::update() {
    const int effective = title_rules::reservedBannerHeight(ZelInterface::getBannerHeight());
    // The usual case when called every frame: nothing is laid out again while the height stays the
    // same.
    if (effective == height) {
        return;
    }
    // Taken before the kept height is overwritten: from 100 to 150 the difference is 50, and from
    // 150 to 0 it is -150.
    const auto d = static_cast<float>(effective - height);
    height = effective;
    const float y = Director::getInstance()->getVisibleOrigin().y +
                    CollectionTitle::BOTTOM_BAR_HEIGHT + static_cast<float>(effective);
    for (CollectionScrollMenu* menu : menus) {
        menu->homePosition = Vec2(0, y);
        menu->setPositionY(y);
    }
    for (CollectionScrollMenu* menu : menus) {
        menu->updateViewAndPosition();
    }
    // The offset gets the opposite shift to the menu's own, after the views have been updated for
    // the new position.
    for (CollectionScrollMenu* menu : menus) {
        menu->setContentOffset(menu->getContentOffset() - Vec2(0, d), false);
    }
    // Moved by the difference, unlike the menus, which are set to an absolute height.
    bottomBar->setPositionY(bottomBar->getPositionY() + d);
    placeBackdrop();
}
