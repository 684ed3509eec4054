/*
 * Makes the types of the narrative dialogs known to the asset system: the two configs, the step
 * kinds and the view templates. An asset names its type by string, so this has to run before a
 * dialog is loaded.
 */
#include "game/onboarding/narrative/NarrativeContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/onboarding/narrative/FX.h"
#include "game/onboarding/narrative/Flash.h"
#include "game/onboarding/narrative/NarrativeGlobalConfig.h"
#include "game/onboarding/narrative/NarrativeTemplates.h"
#include "game/onboarding/narrative/Rotate.h"
#include "game/onboarding/narrative/Shake.h"
#include "game/onboarding/narrative/SlideBoth.h"
#include "game/onboarding/narrative/SlideIn.h"
#include "game/onboarding/narrative/SlideOut.h"
#include "game/onboarding/narrative/TextDialog.h"

namespace game {

void RegisterNarrativeContent() {
    engine::AssetTypes::Register<NarrativeGlobalConfig>("NarrativeGlobalConfig");
    engine::AssetTypes::Register<NarrativeDialogConfig>("NarrativeDialogConfig");
    // The step kinds, written inline in a dialog by class name.
    engine::AssetTypes::Register<TextDialog>("TextDialog");
    // The string is what ties an asset to its type. A class can be renamed freely, but changing
    // its string breaks the dialogs that already use it. A new step kind needs its own entry here.
    engine::AssetTypes::Register<SlideIn>("SlideIn");
    engine::AssetTypes::Register<SlideOut>("SlideOut");
    engine::AssetTypes::Register<SlideBoth>("SlideBoth");
    engine::AssetTypes::Register<Rotate>("Rotate");
    engine::AssetTypes::Register<Flash>("Flash");
    engine::AssetTypes::Register<FX>("FX");
    engine::AssetTypes::Register<Shake>("Shake");
    RegisterNarrativeTemplates();
}

}  // namespace game
