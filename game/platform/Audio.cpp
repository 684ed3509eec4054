#include "game/platform/Audio.h"

#include <cstdint>
#include <random>

#include "game/core/tools/FollowingGenerator.h"

namespace game {
namespace {
// Sound variations draw from a generator of their own: whether a sound plays (sounds switched off,
// a button pressed) never moves the game's seeded draws, so a seeded run gives the same boards and
// battles with or without sound.
std::mt19937& SoundGenerator() {
    static FollowingGenerator generator(0x5eed50u);
    return generator.Get();
}
}  // namespace

float Audio::Pitch() const {
    if (!(pitchRange.y > pitchRange.x)) return pitchRange.x;
    return std::uniform_real_distribution<float>(pitchRange.x, pitchRange.y)(SoundGenerator());
}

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
    std::uniform_int_distribution<size_t> pick(0, ClipVariations.size() - 1);
    return ClipVariations[pick(SoundGenerator())];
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
