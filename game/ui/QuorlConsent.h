#pragma once
// The first-start consent screen. It asks the host whether the player must accept the
// privacy policy; if so it shows the consent box, otherwise it goes straight on. After
// acceptance it starts the host's services and hands over to the title once they are ready.
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class MenuItem;
class Scene;
}  // namespace engine

class QuorlConsent : public engine::Layer {
public:
    static constexpr const char* CONSENT_KEY = "c.kv.wlbc.con.z";
    static constexpr const char* REGION_TIMER_KEY = "euchk";
    static constexpr const char* HANDOVER_TIMER_KEY = "quorlloader";
    /// Consent-region states of the host.
    static constexpr int REGION_ASK = 1;
    static constexpr int REGION_NOT_NEEDED = 2;
    // Tags of the box and its buttons (scripts and tests find them by these).
    static constexpr int BOX_TAG = 1401;
    static constexpr int ACCEPT_TAG = 1402;
    static constexpr int PRIVACY_LINK_TAG = 1403;

    /// A new scene holding one consent layer.
    static engine::Scene* createScene();
    static QuorlConsent* create();
    /// The waiting state: "Loading..." while the host decides the region.
    bool init() override;
    /// Builds the consent box in the device's language.
    void createConsentMenu();
    /// Records consent, starts the host's services and waits for them.
    void consent();
    /// Replaces the running scene by the title.
    void quorlloaded();
    /// The same backdrop as the title's.
    static engine::Node* createRauteBackground(const engine::Color3B& background,
                                               const engine::Color3B& tiles);

    bool isCheckingRegion() const { return checkingRegion; }
    engine::MenuItem* getAcceptButton() const { return acceptButton; }
    engine::MenuItem* getPrivacyLink() const { return privacyLink; }
    engine::Node* getConsentBox() const { return getChildByTag(BOX_TAG); }
    engine::Label* getLoadingLabel() const { return loadingLabel; }

private:
    friend class engine::CreateAccess;
    QuorlConsent() = default;
    void pollRegion();
    void pollHostReady();

    engine::Label* loadingLabel = nullptr;  // child until the box replaces it
    bool checkingRegion = false;
    engine::MenuItem* acceptButton = nullptr;
    engine::MenuItem* privacyLink = nullptr;
    bool handedOver = true;
};
