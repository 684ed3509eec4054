/*
 * A dialog step that carries only a name and a wait time; the effect itself lives on the view's
 * flash object.
 */
#pragma once
// Restarts the overlay's flash effect.
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class Flash : public INarrativeStep {
public:
    std::string Name = "Flash";
    float Duration = 0.1f;

    engine::Task<> Trigger(NarrativeView& view) override;
    void Read(const engine::AssetReader& r);
};

}  // namespace game
