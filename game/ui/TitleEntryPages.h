#pragma once
// The title's entry pages of one pack: the basic and the bonus page side by side, the tab bar
// that switches between them with its orange marker, the cards with their locks and badges,
// and the scroll position a return from a game restores.
#include <array>
#include <functional>

#include "engine/core/Math.h"
#include "game/progress/ColPackNameID.h"

namespace engine {
class ColorLayer;
class Label;
class Menu;
class MenuItem;
class Node;
}  // namespace engine
class CollectionPackage;
class CollectionScrollMenu;

class TitleEntryPages {
public:
    /// Called with the entry the player opened.
    using OpenEntry = std::function<void(const ColPackNameID&)>;
    /// What `show` did: no such pack, the cards kept, or the cards built anew.
    enum class Shown { NO_PACK, KEPT, REBUILT };

    /// Builds the hidden tab bar into `scene`, under a top bar `topBarHeight` high; the page
    /// shown first is the store's.
    void buildTabBar(engine::Node& scene, float topBarHeight);
    /// Builds both hidden pages into `scene` at `at`, each `view` in size, below `topInset`.
    void buildPages(engine::Node& scene, const engine::Vec2& at, const engine::Size& view,
                    float topInset, OpenEntry onOpen);

    /// Shows the pages of catalogue pack `pack`. `restoreSelection` scrolls to the store's
    /// selected entry instead of sliding the cards in.
    Shown show(int pack, bool restoreSelection);
    /// Hides both pages and the tab bar.
    void hide();
    /// Slides the pages so that `page` fills the view.
    void scrollToPage(int page, bool animated);
    /// Moves the orange marker under tab `page` and recolours the tab texts.
    void moveMarker(int page, bool animated);
    /// Shows `page` at once, as a fresh pack list opens it.
    void resetToPage(int page);
    /// Blocks or unblocks the pages and the tabs.
    void setBlocked(bool blocked);

    CollectionScrollMenu* getPage(int page) const { return pages[page == 0 ? 0 : 1]; }
    const std::array<CollectionScrollMenu*, 2>& getPages() const { return pages; }
    engine::Node* getTabBar() const { return tabBar; }
    engine::Menu* getTabMenu() const { return tabMenu; }
    engine::ColorLayer* getMarker() const { return marker; }
    engine::Label* getTabLabel(int i) const { return tabLabels[static_cast<std::size_t>(i)]; }
    int getCurrentPage() const { return currentPage; }
    int getShownPack() const { return shownPack; }
    void setShownPack(int pack) { shownPack = pack; }

private:
    void onTab(int page);
    void rebuild(const CollectionPackage& pack, bool hasSpecial, bool restoreSelection);
    /// Returns the number of basic cards.
    int fillBasicPage(const CollectionPackage& pack, bool restoreSelection);
    void fillBonusPage(const CollectionPackage& pack, int basicCount, bool restoreSelection);
    void restoreStoredSelection();
    void slideInCurrentPage();
    void onOpen(engine::MenuItem* item, int page);

    std::array<CollectionScrollMenu*, 2> pages{};  // children of the scene
    engine::Node* tabBar = nullptr;
    engine::Menu* tabMenu = nullptr;
    engine::ColorLayer* marker = nullptr;
    std::array<engine::Label*, 4> tabLabels{};
    OpenEntry openEntry;
    int currentPage = 0;
    int shownPack = -1;
};
