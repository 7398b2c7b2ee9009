/*
 * Connects a button to the consent service's privacy form. Awake and Start both look for the
 * button but keep one already set; Start then adds the click handler and decides whether the
 * button shows.
 */
#include "services/app/gdpr_privacy_button.hpp"

#include "engine/core/node.hpp"
#include "engine/ui/button.hpp"
#include "platform/ads.hpp"

namespace scoop {

void GDPRPrivacyButton::Awake() { FindButton(); }

void GDPRPrivacyButton::Start() {
    FindButton();
    if (!_privacyButton) return;
    _privacyButton->onClick.Add(this, &GDPRPrivacyButton::ShowPrivacyOptionsForm);
    _privacyButton->SetActive(platform::Consent().PrivacyOptionsRequired());
}

void GDPRPrivacyButton::FindButton() {
    if (!_privacyButton) _privacyButton = GetNode().Get<Button>();
}

void GDPRPrivacyButton::ShowPrivacyOptionsForm() {
    platform::Consent().ShowPrivacyOptionsForm(Guard([this](const std::string&) {
        // The button may be gone when the form reports back, so it is tested again. Here it is
        // only enabled or disabled, not hidden.
        if (_privacyButton) _privacyButton->SetInteractable(platform::Consent().PrivacyOptionsRequired());
    }));
}

}  // namespace scoop
