#pragma once
// The full-picture advertisement for another game that the title shows now and then, with a
// "Download" button leading to the host's promotion page and a "No, Thanks" button. The
// showing rule lives here too: counted title builds, once per run, never after a download.
#include <functional>

#include "engine/core/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class ZelCrossPromo : public engine::Layer {
public:
    static constexpr const char* BOOT_KEY = "c.kv.vintrose.promo.boot";
    static constexpr const char* DOWNLOADED_KEY = "c.kv.vintrose.promo.z";
    static constexpr const char* PICTURE = "crossPromo.png";
    static constexpr int DOWNLOAD_TAG = 1;
    static constexpr int NO_THANKS_TAG = 2;

    /// Counts one title build.
    static void start();
    /// Whether this title build shows the overlay (asked at most once per run).
    static bool isReady();
    /// The showing rule on a stored count alone: counts 2, 5, 8, ...
    static bool isOfferCount(int boots);
    /// A new overlay (autoreleased, centred on the visible area) that runs `onClose` when it
    /// goes away; null when it cannot be built.
    static ZelCrossPromo* getInstance(std::function<void()> onClose);
    /// Opens the host's promotion page.
    static void callMoreGames();

    bool init() override;
    /// While shown the overlay takes every touch, so nothing under it reacts.
    void onEnter() override;
    void onExit() override;
    /// The back key while the overlay is shown: the same as "No, Thanks".
    void onBackButtonPressed();
    /// "Download": never offered again, then the host's page.
    void onDownload();
    void onNoThanks();

private:
    friend class engine::CreateAccess;
    ZelCrossPromo() = default;
    void close();

    std::function<void()> onClose;
    bool closed = false;
    engine::EventListenerTouchOneByOne* touchGuard = nullptr;
};
