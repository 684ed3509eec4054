#pragma once
// The sound settings ("Configs/AudiosConfig"): the pool of sound players, the mixer, the music
// themes and the named sounds.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/AssetReader.h"
#include "game/platform/Audio.h"

namespace game {

class AudiosConfig : public engine::ScriptableObject {
public:
    int _poolSize = 25;
    int PoolSize() const { return _poolSize; }
    std::string SoundPrefab = "SoundObject";  // template of a sound player
    std::shared_ptr<engine::AudioMixer> Mixer;
    Music MenuTheme;
    Music GameplayTheme;
    std::shared_ptr<Audio> ButtonClick;

    // Sound name -> description, built on first use.
    const std::map<std::string, std::shared_ptr<Audio>>& AudioDictionary();
    // Null, with a warning, for a name that is not a sound.
    std::shared_ptr<Audio> GetAudioByName(const std::string& audioName);

    void Read(const engine::AssetReader& r);

private:
    void InitializeAudioDictionary();

    std::map<std::string, std::shared_ptr<Audio>> _audioDictionary;
    bool _dictionaryBuilt = false;
};

}  // namespace game
