#pragma once
// A tip next to a target on screen, kept inside the overlay canvas. Complete, but nothing in the
// game opens it yet.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Window.h"

namespace game {

class TooltipWindow : public Window {
public:
    engine::Ref<engine::GameObject> TooltipTarget;
    engine::Ref<engine::RectTransform> tooltipHolder;
    engine::Ref<engine::RectTransform> tooltipContent;
    engine::Ref<engine::Text> tooltipValueText;

    void Setup(engine::Transform& target);
    // The target's screen point plus the settings' offset (none without settings, with a warning).
    glm::vec3 GetTooltipPosition(engine::Transform& target) const;
    std::string GetTooltipValueText() const { return "Example tooltip text"; }

    // Moves the content by as much as it sticks out of `canvas` (the content's left and bottom
    // edges win over its right and top ones when it is wider or taller than the canvas).
    void KeepInside(engine::RectTransform& canvas);
};

}  // namespace game
