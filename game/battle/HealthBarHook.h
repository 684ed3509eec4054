#pragma once
// The one place a receiver's health bar plugs in: shown or hidden, sized for the maximum health,
// styled for the team and set to a fraction. The bar object is authored on the receiver's
// template; the bar components of the HUD work (instant progress bar, separator, team style)
// attach here when they arrive. Until then the bar's fraction is kept on this hook.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class HealthBarHook {
public:
    engine::Ref<engine::GameObject> bar;

    explicit operator bool() const { return static_cast<bool>(bar); }
    void Show() {
        if (bar) bar->SetActive(true);
    }
    void Hide() {
        if (bar) bar->SetActive(false);
    }
    bool IsShown() const { return bar && bar->activeSelf(); }
    void ShowIfHidden() {
        if (bar && !bar->activeSelf()) bar->SetActive(true);
    }
    // HUD bars: ProgressBar::UpdateProgressTo(fraction).
    void SetProgress(float fraction) { _progress = fraction; }
    // HUD bars: EntityHealthViewSeparator::SetHp(maxHp).
    void SetHp(int maxHp) { _maxHp = maxHp; }
    // HUD bars: EntityHealthViewStyle::ApplyStyle(team).
    void ApplyStyle(int teamId) { _teamId = teamId; }
    float Progress() const { return _progress; }
    int MaxHp() const { return _maxHp; }
    glm::vec3 Position() const { return bar ? bar->transform().position() : glm::vec3(0.0f); }

private:
    float _progress = 1.0f;
    int _maxHp = 0;
    int _teamId = 0;
};

}  // namespace game
