#pragma once
// A receiver's health bar: shown or hidden, sized for the maximum health, styled for the team and
// set to a fraction. The bar object is the receiver template's "EntityHealthView"; its progress
// bar, separator and style are found on it once.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class EntityHealthViewSeparator;
class EntityHealthViewStyle;
class ProgressBar;

class HealthBarHook {
public:
    engine::Ref<engine::GameObject> bar;

    explicit operator bool() const { return static_cast<bool>(bar); }
    void Show();
    void Hide();
    bool IsShown() const { return bar && bar->activeSelf(); }
    void ShowIfHidden();
    void SetProgress(float fraction);
    void SetHp(int maxHp);
    void ApplyStyle(int teamId);
    float Progress() const { return _progress; }
    glm::vec3 Position() const { return bar ? bar->transform().position() : glm::vec3(0.0f); }

private:
    void Find();

    float _progress = 1.0f;
    bool _found = false;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<EntityHealthViewSeparator> _separator;
    engine::Ref<EntityHealthViewStyle> _style;
};

}  // namespace game
