#pragma once
// One step of a tutorial: its kind and every field any kind reads. The CanShow* answers say which
// fields belong to the step's kind (an editor shows only those; the rest keep their defaults).
#include <string>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/flow/tutorial/TutorialEnums.h"

namespace game {

class TutorialStep {
public:
    game::UITutorialInteractionType _uiTutorialInteractionType =
        game::UITutorialInteractionType::Tap;
    bool IsWorldSpace = false;
    bool ShowDim = true;
    float DimFadeDelay = 0.0f;  // seconds
    float Duration = 0.0f;      // seconds
    game::ButtonName ButtonName = game::ButtonName::None;
    bool OverrideInvertedMaskSize = false;
    glm::vec2 InvertedMaskSize{200.0f, 200.0f};  // canvas units
    game::ScrollRectTargetName ScrollRectTargetName = game::ScrollRectTargetName::None;
    float TargetScrollRectPosition = 0.0f;
    std::string DialogName;
    game::VideoTutorialName VideoTutorialName = game::VideoTutorialName::Tutorial1;
    game::ImageTutorialName ImageTutorialName = game::ImageTutorialName::WinConditions;
    glm::ivec2 HexDragStartCoords{0, 0};  // grid column, row
    glm::ivec2 HexDragEndCoords{0, 0};
    glm::ivec2 HexClickCoords{0, 0};

    game::UITutorialInteractionType UITutorialInteractionType() const {
        return _uiTutorialInteractionType;
    }

    bool CanShowIsWorldSpace() const { return IsHighlight(); }
    bool CanShowShowDim() const { return IsHighlight(); }
    bool CanShowDuration() const;
    bool CanShowButtonName() const;
    bool CanShowInvertedMaskSize() const { return IsHighlight(); }
    bool CanShowScrollRectTarget() const;
    bool CanShowDialogName() const;
    bool CanShowVideoTutorialName() const;
    bool CanShowImageTutorialName() const;
    bool CanShowDragDropOnHexParams() const;
    bool CanShowClickOnHexParams() const;

    // The kinds that cut a hole around a button.
    bool IsHighlight() const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
