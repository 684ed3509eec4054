#include "game/platform/Audio.h"

#include "engine/core/Random.h"

namespace game {

float Audio::Pitch() const { return engine::Random::Range(pitchRange.x, pitchRange.y); }

void Audio::ReadAudio(const engine::AssetReader& r) {
    r.Field("pitchRange", pitchRange);
    r.Field("Volume", Volume);
    r.Field("LimitInstances", LimitInstances);
    r.Field("MaxInstaces", MaxInstaces);
}

void SingleAudio::Read(const engine::AssetReader& r) {
    ReadAudio(r);
    r.Field("SingleClipName", SingleClipName);
}

std::string RandomAudio::ClipName() const {
    if (ClipVariations.empty()) return SingleClipName;
    return ClipVariations[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(ClipVariations.size())))];
}

void RandomAudio::Read(const engine::AssetReader& r) {
    SingleAudio::Read(r);
    r.Field("ClipVariations", ClipVariations);
}

void Music::Read(const engine::AssetReader& r) {
    r.Field("ClipName", ClipName);
    r.Field("Volume", Volume);
    r.Field("Pitch", Pitch);
    r.Field("FadeDuration", FadeDuration);
}

}  // namespace game
