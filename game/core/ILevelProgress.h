#pragma once
// The level numbers that services below the level model read (upgrade unlocks, analytics lines).
// The level service implements it; the registry hands it out as Service::LevelProgress(), so those
// services never depend on the level model itself.

namespace game {

class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;
    // 1-based level number in play.
    virtual int CurrentLevelNo() const = 0;
    // Furthest wave id reached in the current level.
    virtual int MaxReachedWave() const = 0;
};

}  // namespace game
