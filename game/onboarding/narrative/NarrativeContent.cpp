#include "game/onboarding/narrative/NarrativeContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/onboarding/narrative/NarrativeGlobalConfig.h"

namespace game {

void RegisterNarrativeContent() {
    engine::AssetTypes::Register<NarrativeGlobalConfig>("NarrativeGlobalConfig");
    engine::AssetTypes::Register<NarrativeDialogConfig>("NarrativeDialogConfig");
}

}  // namespace game
