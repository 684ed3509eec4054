/*
 * Holds the player's computed stats and a high score, and offers the score to the save system.
 * Construction registers the object as saveable, while the stats wait for Init.
 */
#pragma once
// The player's stats and saved high score ("PlayerService"). Complete, but start-up never
// constructs it.
#include <cstdint>

#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/economy/PlayerStats.h"

namespace game {

class PlayerService : public IService, public ISaveable {
public:
    PlayerService() { RegisterSaveable(); }

    void OnUpdate() override {}
    void DeInit() override {}

    // Starts again from the base values, so it can be repeated after upgrades change.
    void Init() { _stats.RefreshStats(); }
    const PlayerStats& Stats() const { return _stats; }
    int32_t Highscore() const { return _highscore; }
    // Stores the value as given, even a lower one; comparing with the old score is up to the
    // caller.
    void SetHighscore(int32_t value) { _highscore = value; }

    std::string SaveableName() const override { return "PlayerService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty&) override {}
    void ValidateProperty(const SaveProperty&) override {}

private:
    PlayerStats _stats;
    int32_t _highscore = 0;
};

}  // namespace game
