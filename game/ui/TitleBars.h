#pragma once
// The title's two bars: the top bar with the level badge, the progress counters and the back
// button, and the bottom bar with the leaderboard and sound buttons, which leaves the
// leaderboard's slot to the banner while ads may be shown.
#include <array>
#include <functional>

namespace engine {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

class TitleBars {
public:
    /// Builds both bars into `scene`; the back button runs `onBack`.
    void build(engine::Node& scene, std::function<void(engine::MenuItem*)> onBack);
    /// The host stopped allowing ads: the bottom row takes its full layout.
    void forbidAds();
    bool areAdsAllowed() const { return adsAllowed; }
    engine::MenuItem* getBottomButton(int tag) const;

    engine::Node* topBar = nullptr;
    engine::Node* bottomBar = nullptr;
    engine::Menu* topMenu = nullptr;
    engine::Menu* bottomMenu = nullptr;
    engine::MenuItem* backButton = nullptr;
    float topBarHeight = 0;

private:
    void buildTopBar(engine::Node& scene, std::function<void(engine::MenuItem*)> onBack);
    void buildBottomBar(engine::Node& scene);
    void layoutBottomRow();
    void onSoundButton();

    std::array<engine::Sprite*, 2> soundIcons{};
    bool adsAllowed = false;
};
