#pragma once
// The fields of the steps that put a portrait template on either side (slide-ins and turns).
#include <string>
#include <utility>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class CharacterVisualsStep : public INarrativeStep {
public:
    explicit CharacterVisualsStep(std::string kind) : Name(std::move(kind)) {}

    std::string Name;
    float Duration = 0.4f;
    std::string CharacterLeftVisual;  // portrait templates; "" for none
    std::string CharacterRightVisual;
    float AnimSpeed = 0.4f;

    void Read(const engine::AssetReader& r) {
        r.Field("Name", Name);
        r.Field("Duration", Duration);
        r.Field("CharacterLeftVisual", CharacterLeftVisual);
        r.Field("CharacterRightVisual", CharacterRightVisual);
        r.Field("AnimSpeed", AnimSpeed);
    }
};

}  // namespace game
