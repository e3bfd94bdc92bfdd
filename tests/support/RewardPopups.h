#pragma once
// What the reward pop-ups on screen say: one line ("+2", "+1") per pop-up, oldest first.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItemSprite.h"

namespace testsupport {

inline void collectRewardLines(const engine::Node* node, std::vector<std::string>& lines) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        if (label->getString().rfind('+', 0) == 0) lines.push_back(label->getString());
    }
    for (const engine::Node* child : node->getChildren()) collectRewardLines(child, lines);
}

/// The reward line of each pop-up added to `scene` under `popupTag` (its unpressed picture).
inline std::vector<std::string> rewardPopupLines(const engine::Node* scene, int popupTag) {
    std::vector<std::string> lines;
    for (const engine::Node* popup : scene->getChildren()) {
        if (popup->getTag() != popupTag) continue;
        for (const engine::Node* child : popup->getChildren()) {
            if (const auto* item = dynamic_cast<const engine::MenuItemSprite*>(child)) {
                collectRewardLines(item->getNormalImage(), lines);
            }
        }
    }
    return lines;
}

}  // namespace testsupport
