#pragma once
// The settings pop-up: the game's version, the privacy policy and a close button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class SettingsWindowSimple : public Window {
public:
    static constexpr const char* PrivacyPolicyPath = "/privacy/";

    engine::Ref<engine::Text> _versionLabel;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _privacyPolicyButton;

    bool IsPopup() const override { return true; }
    // The configured site's privacy page.
    static std::string PrivacyPolicyUrl();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
