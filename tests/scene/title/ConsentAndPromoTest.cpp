// The first-start consent screen and the cross-promotion overlay of the title.
#include "TitleFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItem.h"
#include "game/ui/CollectionScrollMenu.h"
#include "game/ui/QuorlConsent.h"
#include "game/ui/ZelCrossPromo.h"

namespace {

// Runs the consent screen on its own, without opening the title first. Host answers have to be set
// before start(), because start() already runs a frame in which the screen talks to the host.
class ConsentTest : public TitleTest {
protected:
    // The screen is the first child of its scene, and null comes back if that child is of another
    // type. The scene owns it, so tests read it before the title takes over.
    QuorlConsent* start() {
        engine::Scene* scene = QuorlConsent::createScene();
        director->runWithScene(scene);
        frames(1);
        return dynamic_cast<QuorlConsent*>(scene->getChildren().front());
    }
    bool titleRunning() const {
        return dynamic_cast<CollectionTitle*>(director->getRunningScene()) != nullptr;
    }
};

TEST_F(ConsentTest, RegionNotNeededConsentsAtOnceAndHandsOverWhenTheHostIsReady) {
    // The region answers used in these tests are 0 for undecided, which keeps the polling going, 1
    // for a region that needs the box, and 2 for one that does not.
    host->setAnswers(host_method::CONSENT_REGION_STATE, {HostValue(int32_t{2})});
    // The host is ready only at its third answer. Until then the consent screen has to stay,
    // although consent is already stored.
    host->setAnswers(host_method::FINISHED_INIT,
                     {HostValue(false), HostValue(false), HostValue(true)});
    QuorlConsent* consent = start();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(host->callCount(host_method::REQUEST_REGION), 1);
    frames(1);
    EXPECT_EQ(consent->getConsentBox(), nullptr);
    EXPECT_TRUE(settings()->getBoolForKey(QuorlConsent::CONSENT_KEY));
    EXPECT_EQ(host->callCount(host_method::INIT_SERVICES), 1);
    EXPECT_NE(consent->getLoadingLabel(), nullptr)
        << "the loading text stays until the title comes";
    frames(5);
    EXPECT_TRUE(titleRunning());
    // Checked again after the handover: waiting for the host must not start its services a second
    // time.
    EXPECT_EQ(host->callCount(host_method::INIT_SERVICES), 1);
}

TEST_F(ConsentTest, UndecidedRegionThenAskShowsTheBoxOnceAndStopsPolling) {
    // Three undecided answers outlast the frame in start() and the two after it, so the box must
    // still be missing then. The fourth answer falls within the next three frames.
    host->setAnswers(host_method::CONSENT_REGION_STATE,
                     {HostValue(int32_t{0}), HostValue(int32_t{0}), HostValue(int32_t{0}),
                      HostValue(int32_t{1})});
    QuorlConsent* consent = start();
    frames(2);
    EXPECT_EQ(consent->getConsentBox(), nullptr);
    EXPECT_TRUE(consent->isCheckingRegion());
    frames(3);
    ASSERT_NE(consent->getConsentBox(), nullptr);
    EXPECT_FALSE(consent->isScheduled(QuorlConsent::REGION_TIMER_KEY));
    EXPECT_EQ(consent->getLoadingLabel(), nullptr);
    const int polls = host->callCount(host_method::CONSENT_REGION_STATE);
    frames(5);
    // The count taken once the box was up must not grow, which shows that the timer has really
    // stopped.
    EXPECT_EQ(host->callCount(host_method::CONSENT_REGION_STATE), polls);
    // Showing the box is not consent; the key stays unset until the player accepts.
    EXPECT_FALSE(settings()->getBoolForKey(QuorlConsent::CONSENT_KEY));
}

TEST_F(ConsentTest, AcceptStoresConsentBeforeTheHostIsToldAndCannotBePressedTwice) {
    host->setAnswers(host_method::CONSENT_REGION_STATE, {HostValue(int32_t{1})});
    bool storedWhenTold = false;
    int told = 0;
    // The handler reads the setting at the very moment it is called. A check after the tap would
    // find the key set in either order and could not prove that storing came first. It captures
    // locals by reference, so it may only be called while this test runs.
    ZelInterface::hostRegistry().addVoid(host_method::INIT_SERVICES, [&] {
        storedWhenTold = engine::Settings::getInstance()->getBoolForKey(QuorlConsent::CONSENT_KEY);
        ++told;
    });
    QuorlConsent* consent = start();
    frames(1);
    engine::MenuItem* accept = consent->getAcceptButton();
    ASSERT_NE(accept, nullptr);
    tap(accept);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(storedWhenTold);
    EXPECT_FALSE(accept->isVisible());
    EXPECT_FALSE(consent->getPrivacyLink()->isEnabled());
    // The button is hidden by now, and a second tap must not reach the host again.
    tap(accept);
    EXPECT_EQ(told, 1);
}

TEST_F(ConsentTest, ItalianTextsAreWrittenIn) {
    host->setAnswers(host_method::CONSENT_REGION_STATE, {HostValue(int32_t{1})});
    // The language has to be set before the screen is created, since its texts are looked up while
    // it is being built.
    engine::setDeviceLanguageOverride("it");
    QuorlConsent* consent = start();
    frames(1);
    ASSERT_NE(consent->getConsentBox(), nullptr);
    std::vector<std::string> texts;
    std::function<void(const engine::Node*)> collect = [&](const engine::Node* n) {
        if (const auto* l = dynamic_cast<const engine::Label*>(n)) texts.push_back(l->getString());
        for (const engine::Node* c : n->getChildren()) collect(c);
    };
    collect(consent->getConsentBox());
    for (const char* expected : {"Prima che inizi...", "Politica sulla riservatezza", "Accettare"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

// Every title build raises the stored boot count, but only the first build of a run may offer the
// overlay. open() alone is a further build in the same run, newRun() starts another one.
class PromoTest : public TitleTest {
protected:
    /// A new run's first title build.
    void newRun() {
        director->reset();
        // The promo data is a singleton that outlives a title, so resetting the director alone
        // would leave the run marked as asked.
        ZelCrossPromoData::getInstance()->askedThisRun = false;
        open();
    }
    // Also used before checks for a missing overlay, so that null means not offered rather than
    // not yet shown.
    void waitForOverlay() { frames(65); }
};

TEST_F(PromoTest, CounterSeriesShowsTheOverlayOnlyOnARunsFirstBuildAtTwoFiveEight) {
    newRun();  // boot 1
    waitForOverlay();
    EXPECT_EQ(title->getPromoOverlay(), nullptr);
    // Boot 2 would be due, but this run has used its chance. The count still rises.
    open();  // boot 2, same run: already asked
    waitForOverlay();
    EXPECT_EQ(title->getPromoOverlay(), nullptr);
    EXPECT_EQ(settings()->getIntegerForKey(ZelCrossPromo::BOOT_KEY), 2);

    // Set back to 1, so the next build counts up to 2 and is due.
    settings()->setIntegerForKey(ZelCrossPromo::BOOT_KEY, 1);
    newRun();  // boot 2, a later run's first build
    EXPECT_FALSE(title->getGameMenu()->touchEnabled) << "menus wait for the overlay";
    waitForOverlay();
    ASSERT_NE(title->getPromoOverlay(), nullptr);
    // "No, Thanks" keeps future offers.
    auto* overlay = dynamic_cast<ZelCrossPromo*>(title->getPromoOverlay());
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(ZelCrossPromo::PICTURE),
              nullptr);
    // The overlay is gone after this call, so the pointer must not be used again.
    overlay->onNoThanks();
    EXPECT_EQ(title->getPromoOverlay(), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(ZelCrossPromo::PICTURE),
              nullptr)
        << "the picture is not kept once the overlay has closed";
    EXPECT_TRUE(title->getGameMenu()->touchEnabled);
    EXPECT_FALSE(settings()->getBoolForKey(ZelCrossPromo::DOWNLOADED_KEY));
    // Boots 3 and 4 only move the count on; each newRun() adds one, and the wait comes at boot 5,
    // which is due.
    newRun();  // 3
    newRun();  // 4
    newRun();  // 5
    waitForOverlay();
    EXPECT_NE(title->getPromoOverlay(), nullptr);
}

TEST_F(PromoTest, DownloadEndsEveryFutureOffer) {
    settings()->setIntegerForKey(ZelCrossPromo::BOOT_KEY, 1);
    newRun();
    waitForOverlay();
    auto* overlay = dynamic_cast<ZelCrossPromo*>(title->getPromoOverlay());
    ASSERT_NE(overlay, nullptr);
    overlay->onDownload();
    EXPECT_TRUE(settings()->getBoolForKey(ZelCrossPromo::DOWNLOADED_KEY));
    EXPECT_EQ(host->callCount(host_method::CALL_PROMO), 1);
    EXPECT_EQ(title->getPromoOverlay(), nullptr);
    EXPECT_TRUE(title->getBackButton()->isEnabled());
    // This range includes boot 5, where the test above does get an overlay, so only the stored
    // download can keep it away.
    for (int boot = 3; boot <= 8; ++boot) {
        newRun();
        waitForOverlay();
        EXPECT_EQ(title->getPromoOverlay(), nullptr) << boot;
    }
}

TEST_F(PromoTest, BackKeyAnswersNoThanksAndTheOverlayTakesTouches) {
    settings()->setIntegerForKey(ZelCrossPromo::BOOT_KEY, 1);
    newRun();
    waitForOverlay();
    ASSERT_NE(title->getPromoOverlay(), nullptr);
    // The game list under the overlay does not react.
    tap(title->getSuperMenu()->getItemLayer()->getChildByTag(CollectionTitle::TANGRAM_CARD_TAG));
    // The tap was aimed at a card that would otherwise open its game, so an unchanged state shows
    // that the overlay took it.
    EXPECT_EQ(title->getMenuState(), CollectionTitle::STATE_GAME_LIST);
    title->deviceBackPressed();
    EXPECT_EQ(title->getPromoOverlay(), nullptr);
    EXPECT_EQ(soundsPlayed("buttonBack.mp3"), 1);
    // The same key press must not go on to open the title's own dialog.
    EXPECT_EQ(title->getChildByTag(CollectionTitle::DIALOG_TAG), nullptr);
}

}  // namespace
