/*
 * Lends out sound players and takes them back once they fall silent. Awake fills the idle stack
 * from the settings, both Play overloads borrow through Take, and Update returns what has
 * finished. For limited sounds, Play raises a count and Update lowers it; the description stored
 * on the player tells Update which count that is.
 */
#include "game/platform/AudioSourcesController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/platform/Audio.h"
#include "game/platform/AudiosConfig.h"
#include "game/platform/SoundObject.h"

namespace game {

void AudioSourcesController::Awake() {
    engine::AudioSource* music = GetComponent<engine::AudioSource>();
    if (!music) music = &gameObject().AddComponent<engine::AudioSource>();
    _musicAudioSource = engine::Ref<engine::AudioSource>(*music);

    // Without settings the pool starts empty, and the music source gets no mixer group.
    auto config = ConfigsData::Exists() ? ConfigsData::Audios() : nullptr;
    const int poolSize = config ? config->PoolSize() : 0;
    if (config) {
        _soundPrefab = config->SoundPrefab;
        if (config->Mixer) music->SetOutputAudioMixerGroup(config->Mixer->FindGroup("Music"));
    }
    // Either list may come to hold the whole pool, so both get room for it up front. Take can
    // still grow the pool beyond this size.
    _inactiveSoundObjects.reserve(static_cast<size_t>(poolSize));
    _activeSoundObjects.reserve(static_cast<size_t>(poolSize));
    for (int i = 0; i < poolSize; ++i)
        if (SoundObject* player = Create()) {
            // Idle players are kept switched off; Take switches them on again.
            player->gameObject().SetActive(false);
            _inactiveSoundObjects.emplace_back(*player);
        }
}

SoundObject* AudioSourcesController::Create() {
    engine::Ref<engine::GameObject> go = engine::Instantiate(_soundPrefab, &transform());
    if (!go) return nullptr;
    // The suffix is the idle count at creation: 0, 1, 2 and so on while Awake fills the pool, but
    // 0 for a player made later, when the stack is empty. Names are thus labels, not unique keys.
    go->SetName(go->name() + std::to_string(_inactiveSoundObjects.size()));
    SoundObject* player = go->GetComponent<SoundObject>();
    if (!player) player = &go->AddComponent<SoundObject>();
    return player;
}

// Puts the player on the active list before it has started, so the caller must start it before the
// next Update, which would otherwise collect it as finished. Returns null when no player can be
// made.
SoundObject* AudioSourcesController::Take() {
    SoundObject* player = nullptr;
    // A player destroyed from outside is skipped; the pool makes a new one when none is left.
    while (!player && !_inactiveSoundObjects.empty()) {
        player = _inactiveSoundObjects.back().get();
        _inactiveSoundObjects.pop_back();
    }
    if (!player) player = Create();
    if (!player) return nullptr;
    _activeSoundObjects.emplace_back(*player);
    player->gameObject().SetActive(true);
    return player;
}

int AudioSourcesController::InstancesOf(const std::shared_ptr<Audio>& audio) const {
    auto it = _limitedSoundsDictionary.find(audio);
    return it == _limitedSoundsDictionary.end() ? 0 : it->second;
}

void AudioSourcesController::Play(const std::shared_ptr<Audio>& audio,
                                  std::shared_ptr<engine::AudioClip> clip) {
    if (!audio) return;
    if (audio->LimitInstances) {
        // Indexing adds a missing description with a count of 0. With MaxInstaces 2, counts 0 and
        // 1 pass and a third play is dropped. MaxInstaces has to be set along with LimitInstances,
        // as its default of -1 blocks every play.
        int& count = _limitedSoundsDictionary[audio];
        if (count >= audio->MaxInstaces) return;
        ++count;
    }
    SoundObject* player = Take();
    if (!player) {
        // No player could be made (no template): the play did not happen, so it does not count.
        if (audio->LimitInstances) --_limitedSoundsDictionary[audio];
        return;
    }
    player->Audio = audio;
    player->Play(std::move(clip), audio->Volume, audio->Pitch());
}

void AudioSourcesController::Play(std::shared_ptr<engine::AudioClip> clip, float volume,
                                  float pitch) {
    SoundObject* player = Take();
    if (!player) return;
    // No description, so Update has no count to lower when this clip ends.
    player->Audio = nullptr;
    player->Play(std::move(clip), volume, pitch);
}

void AudioSourcesController::Update() {
    // Runs backwards because entries are erased on the way: erasing at i shifts only those already
    // visited. The test-then-decrement form also handles an empty list with an unsigned index.
    for (size_t i = _activeSoundObjects.size(); i-- > 0;) {
        SoundObject* player = _activeSoundObjects[i].get();
        if (player && player->IsPlaying()) continue;
        if (player) {
            if (player->Audio)
                if (auto it = _limitedSoundsDictionary.find(player->Audio);
                    it != _limitedSoundsDictionary.end())
                    --it->second;
            // Cleared before the player goes back on the stack, so its next use starts without the
            // old description.
            player->Audio = nullptr;
            player->gameObject().SetActive(false);
            _inactiveSoundObjects.emplace_back(*player);
        }
        _activeSoundObjects.erase(_activeSoundObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace game
