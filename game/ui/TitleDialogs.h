#pragma once
// The title's own dialogs: "Close App?" on the back key of the game list, and the notice,
// once a run, that progress is not reaching the save file. While one is open the title's
// menus are blocked.
#include <functional>

namespace engine {
class Node;
}  // namespace engine

class TitleDialogs {
public:
    /// Dialogs go into `scene`; `blockMenus(true)` is called when one opens, `(false)` when
    /// it closes.
    void attach(engine::Node& scene, std::function<void(bool)> blockMenus);
    /// Opens "Close App?", or closes it when it is open.
    void toggleCloseDialog();
    /// Tells the player, once a run, that progress is not reaching the save file.
    void showSaveNoticeIfNeeded();
    void close();

private:
    void open(engine::Node* dialog);

    engine::Node* scene = nullptr;
    std::function<void(bool)> blockMenus;
};
