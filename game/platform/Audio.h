#pragma once
// A sound description of the settings: which clip, how loud, a pitch drawn per play, and an
// optional cap on how many of it sound at once. The settings hold a SingleAudio or a RandomAudio.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"

namespace game {

class Audio : public engine::ScriptableObject {
public:
    glm::vec2 pitchRange{1.0f, 1.0f};
    float Volume = 1.0f;
    bool LimitInstances = false;
    int MaxInstaces = -1;

    // A pitch drawn uniformly from pitchRange.x to pitchRange.y, both included.
    float Pitch() const;
    virtual std::string ClipName() const = 0;

protected:
    void ReadAudio(const engine::AssetReader& r);
};

class SingleAudio : public Audio {
public:
    std::string SingleClipName;

    std::string ClipName() const override { return SingleClipName; }
    void Read(const engine::AssetReader& r);
};

// Each play draws one of its variations, so repeated sounds do not all sound the same.
class RandomAudio : public SingleAudio {
public:
    std::vector<std::string> ClipVariations;

    std::string ClipName() const override;
    void Read(const engine::AssetReader& r);
};

// A music theme. Nothing in the game plays one yet; the service's music player is ready for it.
struct Music {
    std::string ClipName;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float FadeDuration = 1.0f;  // seconds

    void Read(const engine::AssetReader& r);
};

}  // namespace game
