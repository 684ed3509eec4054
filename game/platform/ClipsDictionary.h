#pragma once
// Every clip of the "AudioClips/" resources folder by clip name, loaded once when made.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

class ClipsDictionary {
public:
    ClipsDictionary();

    // Null, with a warning, for a name that is not a clip.
    std::shared_ptr<engine::AudioClip> GetClipByName(const std::string& soundName) const;

private:
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _clipsDictionary;
};

}  // namespace game
