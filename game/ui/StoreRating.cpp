/*
 * Decides at a level end whether to ask for a rating, from a count and a time kept in the
 * settings. showRatingBox() advances these values, while couldShowRatingBox() only reads them;
 * both must apply the same conditions or the forecast goes wrong.
 */
#include "game/ui/StoreRating.h"

#include <cstdint>

#include "engine/platform/Settings.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"

using namespace engine;

namespace {

constexpr const char* RATE_TIME_KEY = "c.kv.tangram.rate.d";
constexpr const char* RATE_COUNT_KEY = "c.kv.tangram.rate.count";
constexpr int64_t RATE_QUIET_SECONDS = 86400;
constexpr int RATE_EVERY = 10;

}  // namespace

void StoreRating::showRatingBox(const std::function<void()>& onDone) {
    Settings* settings = Settings::getInstance();
    const int64_t now = CollectionDB::getTime();
    const int64_t last = settings->getIntegerForKey(RATE_TIME_KEY, 0);
    // Level ends within the quiet time after a request are not counted at all, so the count
    // resumes from its old value afterwards.
    if (now - last > RATE_QUIET_SECONDS) {
        const int count = settings->getIntegerForKey(RATE_COUNT_KEY, 0) + 1;
        // A stored 9 becomes 10 and asks; a stored 10 becomes 11 and is only saved.
        if (count % RATE_EVERY == 0) {
            // Together: a count stored without its time would skip this prompt for good.
            settings->setValuesTogether(
                {{RATE_COUNT_KEY, count}, {RATE_TIME_KEY, static_cast<int>(now)}});
            ZelInterface::rateApp();
        } else {
            settings->setIntegerForKey(RATE_COUNT_KEY, count);
        }
    }
    if (onDone) {
        onDone();
    }
}

bool StoreRating::couldShowRatingBox() {
    Settings* settings = Settings::getInstance();
    const int64_t last = settings->getIntegerForKey(RATE_TIME_KEY, 0);
    if (CollectionDB::getTime() - last <= RATE_QUIET_SECONDS) {
        return false;
    }
    return (settings->getIntegerForKey(RATE_COUNT_KEY, 0) + 1) % RATE_EVERY == 0;
}
