#pragma once
// One character dialog: its id and its steps, played in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/onboarding/narrative/INarrativeStep.h"

namespace game {

class NarrativeDialogConfig : public engine::ScriptableObject {
public:
    std::string ID;
    std::vector<std::shared_ptr<INarrativeStep>> NarrativeSteps;

    void Read(const engine::AssetReader& r) {
        r.Field("ID", ID);
        r.Field("NarrativeSteps", NarrativeSteps);
    }
};

}  // namespace game
