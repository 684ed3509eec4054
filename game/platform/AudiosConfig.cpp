/*
 * Finds sound descriptions by name through a map built from the config's fields on the first
 * request. The map copies the pointers and is not rebuilt, so Read has to fill the fields before
 * the first lookup.
 */
#include "game/platform/AudiosConfig.h"

#include "engine/core/Log.h"

namespace game {

// A new sound needs a field, a row in this table and a line in Read.
void AudiosConfig::InitializeAudioDictionary() {
    // Every sound-description field is a name, in declaration order. The themes are music, not
    // sounds, so they are not among them.
    const std::pair<const char*, const std::shared_ptr<Audio>*> sounds[] = {
        {"ButtonClick", &ButtonClick},
    };
    // A field that is still null is stored as null, so looking it up returns null without the
    // not-found warning.
    for (const auto& [soundName, audio] : sounds) _audioDictionary.emplace(soundName, *audio);
    _dictionaryBuilt = true;
}

const std::map<std::string, std::shared_ptr<Audio>>& AudiosConfig::AudioDictionary() {
    if (!_dictionaryBuilt) InitializeAudioDictionary();
    return _audioDictionary;
}

std::shared_ptr<Audio> AudiosConfig::GetAudioByName(const std::string& audioName) {
    const auto& dictionary = AudioDictionary();
    if (auto it = dictionary.find(audioName); it != dictionary.end()) return it->second;
    engine::Debug::LogWarning("Audio with name " + audioName + " not found in dictionary");
    return nullptr;
}

void AudiosConfig::Read(const engine::AssetReader& r) {
    r.Field("_poolSize", _poolSize);
    // The controller casts this size to size_t to reserve its lists, where -1 would become an
    // enormous number.
    if (_poolSize < 0) r.Fail("_poolSize", "a pool cannot hold fewer than no players");
    r.Field("SoundPrefab", SoundPrefab);
    r.Field("Mixer", Mixer);
    r.Field("MenuTheme", MenuTheme);
    r.Field("GameplayTheme", GameplayTheme);
    r.Field("ButtonClick", ButtonClick);
}

}  // namespace game
