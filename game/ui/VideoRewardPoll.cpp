/*
 * Turns the host's reports of finished videos into stored hints and pop-ups. The two kinds are
 * checked independently, so one poll can credit both.
 */
#include "game/ui/VideoRewardPoll.h"

#include <string>

#include "game/host/ZelInterface.h"
#include "game/i18n/LanguageManager.h"
#include "game/progress/CollectionDB.h"
#include "game/ui/CollectionDialog.h"

namespace {

void credit(int hints) {
    CollectionDB* db = CollectionDB::sharedDB();
    db->setHintNumber(db->getHintNumber() + hints);
}

void showRewardPopup(const char* text) {
    CollectionDialog::showPopup(LanguageManager::getInstance()->getStringForKey("Your Reward!"),
                                text);
}

}  // namespace

VideoRewardCredit VideoRewardPoll::poll(Popups popups) {
    VideoRewardCredit result;
    if (ZelInterface::getVideoRewardOnBoard()) {
        result.onBoard = ON_BOARD_HINTS;
        credit(result.onBoard);
        showRewardPopup(ON_BOARD_TEXT);
    }
    if (ZelInterface::getVideoReward()) {
        CollectionDB* db = CollectionDB::sharedDB();
        result.video = VIDEO_HINTS;
        // Waiting hints replace the default instead of adding to it: 3 waiting credits 3, not 4.
        // They are zeroed here so that the next video doesn't credit them again.
        if (db->pendingHints >= 1) {
            result.video = db->pendingHints;
            db->pendingHints = 0;
        }
        credit(result.video);
        if (popups == Popups::ALL) {
            showRewardPopup(VIDEO_TEXT);
        }
    }
    return result;
}
