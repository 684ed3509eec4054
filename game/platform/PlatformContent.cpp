/*
 * Registers the platform settings types and the sound player template with the engine under string
 * names. Each name is the key to its C++ type or builder, so changing one here also means changing
 * whatever asks for it by that string.
 */
#include "game/platform/PlatformContent.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/AssetTypes.h"
#include "engine/resources/Templates.h"
#include "game/platform/Audio.h"
#include "game/platform/AudiosConfig.h"
#include "game/platform/FeedbackConfig.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/platform/SoundObject.h"

namespace game {

void RegisterPlatformContent() {
    // The mixer registers itself through its own function; the types below go through the generic
    // Register.
    engine::AudioMixer::RegisterAssetType();
    engine::AssetTypes::Register<AudiosConfig>("AudiosConfig");
    engine::AssetTypes::Register<SingleAudio>("SingleAudio");
    engine::AssetTypes::Register<RandomAudio>("RandomAudio");
    engine::AssetTypes::Register<FeedbackConfig>("FeedbackConfig");
    engine::AssetTypes::Register<ServerTimeConfig>("ServerTimeConfig");

    // A sound player: a 2D source and the pool's handle on it.
    engine::Templates::Register("SoundObject",
                                [](engine::Transform* parent) -> engine::GameObject& {
                                    auto& go = engine::GameObject::Create("SoundObject", parent);
                                    // The audio source goes on before SoundObject, so it is
                                    // already present on the object when that component is added.
                                    go.AddComponent<engine::AudioSource>();
                                    go.AddComponent<SoundObject>();
                                    return go;
                                });
}

}  // namespace game
