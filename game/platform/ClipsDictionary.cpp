/*
 * Indexes the loaded clips by name at construction, so a later lookup is a map search and loads
 * nothing.
 */
#include "game/platform/ClipsDictionary.h"

#include "engine/core/Log.h"
#include "game/core/ConfigPath.h"

namespace game {

ClipsDictionary::ClipsDictionary() {
    // When two clips share a name, emplace keeps the first one loaded.
    for (auto& clip : engine::AudioClips::LoadAll(ConfigPath::AudioClips))
        _clipsDictionary.emplace(clip->name, clip);
}

std::shared_ptr<engine::AudioClip> ClipsDictionary::GetClipByName(
    const std::string& soundName) const {
    if (auto it = _clipsDictionary.find(soundName); it != _clipsDictionary.end()) return it->second;
    engine::Debug::LogWarning("Clip with name " + soundName + " not found in dictionary");
    return nullptr;
}

}  // namespace game
