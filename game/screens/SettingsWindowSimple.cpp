/*
 * Fills the version label and wires the buttons after the base Awake, and removes those listeners
 * before the base OnDestroy. The privacy address is worked out at each click, so it follows the
 * configuration of that moment.
 */
#include "game/screens/SettingsWindowSimple.h"

#include <string>

#include "game/core/AppConfig.h"
#include "game/core/ConfigsData.h"
#include "game/core/tools/PlatformUtils.h"

namespace game {

std::string SettingsWindowSimple::PrivacyPolicyUrl() {
    std::string base = "https://hexpulse.example";
    if (ConfigsData::Exists())
        if (auto app = ConfigsData::App()) base = app->PrivacyPolicyBaseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The path brings its own leading slash, so a base ending in "//" has lost both and one
    // separator remains.
    return base + PrivacyPolicyPath;
}

void SettingsWindowSimple::Awake() {
    Window::Awake();
    if (engine::Text* t = _versionLabel.get())
        t->SetText("v" + PlatformUtils::ApplicationVersion());
    if (engine::Button* b = _closeButton.get()) b->onClick.AddListener([this] { Close(); }, this);
    if (engine::Button* b = _privacyPolicyButton.get())
        b->onClick.AddListener([] { PlatformUtils::OpenURL(PrivacyPolicyUrl()); }, this);
}

void SettingsWindowSimple::OnDestroy() {
    if (engine::Button* b = _closeButton.get()) b->onClick.RemoveOwner(this);
    if (engine::Button* b = _privacyPolicyButton.get()) b->onClick.RemoveOwner(this);
    Window::OnDestroy();
}

}  // namespace game
