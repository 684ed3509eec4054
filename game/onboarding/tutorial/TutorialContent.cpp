/*
 * Registers the two config types under the names given here, then the video clip type and the
 * window templates, in one call for the whole tutorial.
 */
#include "game/onboarding/tutorial/TutorialContent.h"

#include "engine/render/VideoClip.h"
#include "engine/resources/AssetTypes.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/onboarding/tutorial/TutorialTemplates.h"

namespace game {

void RegisterTutorialContent() {
    engine::AssetTypes::Register<TutorialConfig>("TutorialConfig");
    engine::AssetTypes::Register<TutorialDataConfig>("TutorialDataConfig");
    engine::VideoClip::RegisterAssetType();
    RegisterTutorialTemplates();
}

}  // namespace game
