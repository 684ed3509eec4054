/*
 * Gives static access to one shared holder of settings: each getter goes through I() to the
 * current instance and returns a copy of one slot's pointer. Create makes the holder and then has
 * LoadConfigs fill it, as a task that must be awaited before the getters are of use. PreloadEntry
 * does so before it adds the ServiceHandler component, so the settings are in place when services
 * are set up. The slots belong to the instance, not the class, so dropping the holder drops them
 * together.
 */
#pragma once
// The holder of every settings asset, filled once at start-up. Other code reads settings only
// through its getters. A slot whose asset is missing answers null, and so do the slots start-up
// never loads (the lootbox, lootbox-service and tooltip settings).
#include <memory>

#include "engine/task/Task.h"
#include "game/core/ConfigsList.h"

namespace game {

// Names are enough here, because a shared_ptr to an incomplete type can be copied and destroyed.
// Code that reads a setting's members must include that type's own header.
class AppConfig;
class AudiosConfig;
class DebugItemsConfig;
class PoolConfig;
class ServerTimeConfig;
class WindowsConfig;
class FeedbackConfig;
class WalletConfig;
class LevelFunnelConfig;
class CameraConfig;
class UpgradesConfig;
class TutorialConfig;
class NarrativeGlobalConfig;
class PlayerConfig;
class JoystickConfig;
class StatsConfig;
class LootboxesServiceConfig;
class ColorConfig;
class TooltipConfig;
class PlayersInfoConfig;
class BoardConfig;
class RewardConfig;
class TroopsConfigSO;
class LeaderboardConfig;
class LootboxConfig;
class CellElementSO;

class ConfigsData {
public:
    // Makes the holder if missing, then loads every settings asset start-up needs.
    static engine::Task<> Create();
    // Works on an instance, so the holder must exist before the call and stay alive until the task
    // completes.
    engine::Task<> LoadConfigs();

    // True as soon as the holder is made, which comes before loading: it does not tell that the
    // slots are filled.
    static bool Exists() { return _instance != nullptr; }
    // Drops the holder (tests start each game from nothing).
    static void ResetForTests() { _instance.reset(); }

    // Returned by value: the caller shares ownership, so an asset it keeps outlives ResetForTests.
    // Test the result for null before use.
    static std::shared_ptr<AppConfig> App() { return I()._app; }
    static std::shared_ptr<AudiosConfig> Audios() { return I()._audios; }
    static std::shared_ptr<DebugItemsConfig> DebugItems() { return I()._debugItems; }
    static std::shared_ptr<PoolConfig> Pool() { return I()._pool; }
    static std::shared_ptr<ServerTimeConfig> ServerTime() { return I()._serverTime; }
    static std::shared_ptr<WindowsConfig> Windows() { return I()._windows; }
    static std::shared_ptr<FeedbackConfig> Feedbacks() { return I()._feedbacks; }
    static std::shared_ptr<WalletConfig> Wallet() { return I()._wallet; }
    static std::shared_ptr<LevelFunnelConfig> LevelFunnel() { return I()._levelFunnel; }
    static std::shared_ptr<CameraConfig> Camera() { return I()._camera; }
    static std::shared_ptr<UpgradesConfig> Upgrades() { return I()._upgrades; }
    static std::shared_ptr<TutorialConfig> Tutorial() { return I()._tutorial; }
    // The game:: prefix is required: inside the class the bare name means this getter, which hides
    // the type of the same name. The same holds for the other getters named after their type.
    static std::shared_ptr<game::NarrativeGlobalConfig> NarrativeGlobalConfig() {
        return I()._narrativeGlobalConfig;
    }
    static std::shared_ptr<PlayerConfig> Player() { return I()._player; }
    static std::shared_ptr<JoystickConfig> Joystick() { return I()._joystick; }
    static std::shared_ptr<game::StatsConfig> StatsConfig() { return I()._statsConfig; }
    static std::shared_ptr<game::LootboxesServiceConfig> LootboxesServiceConfig() {
        return I()._lootboxesServiceConfig;
    }
    static std::shared_ptr<game::ColorConfig> ColorConfig() { return I()._colorConfig; }
    static std::shared_ptr<game::TooltipConfig> TooltipConfig() { return I()._tooltipConfig; }
    static std::shared_ptr<game::PlayersInfoConfig> PlayersInfoConfig() {
        return I()._playersInfoConfig;
    }
    static std::shared_ptr<BoardConfig> Board() { return I()._board; }
    static std::shared_ptr<RewardConfig> Reward() { return I()._reward; }
    static std::shared_ptr<TroopsConfigSO> TroopsConfig() { return I()._troopsConfig; }
    static std::shared_ptr<game::LeaderboardConfig> LeaderboardConfig() {
        return I()._leaderboardConfig;
    }
    // Two nulls are possible: the list itself when it was not loaded, and the result of its
    // GetConfig when no asset has the name.
    static std::shared_ptr<ConfigsList<LootboxConfig>> LootboxConfigs() {
        return I()._lootboxConfigs;
    }
    static std::shared_ptr<ConfigsList<CellElementSO>> CellElementConfigs() {
        return I()._cellElementConfigs;
    }

    // The lootbox settings, which start-up does not load: for whoever switches lootboxes on.
    static void LoadLootboxConfigs();

    // Tests read the slot that nothing in the game reads.
    static std::shared_ptr<AppConfig> ABWrapperTestConfigForTests() {
        return I()._abWrapperTestConfig;
    }

private:
    // Returns a reference, so it cannot answer null for a missing holder; Exists is the query that
    // does not pass through here.
    static ConfigsData& I();

    // Inline, so every source file that includes this header shares one pointer without a separate
    // definition.
    static inline std::shared_ptr<ConfigsData> _instance;

    std::shared_ptr<AppConfig> _app;
    std::shared_ptr<AudiosConfig> _audios;
    std::shared_ptr<DebugItemsConfig> _debugItems;
    std::shared_ptr<PoolConfig> _pool;
    std::shared_ptr<ServerTimeConfig> _serverTime;
    std::shared_ptr<WindowsConfig> _windows;
    std::shared_ptr<FeedbackConfig> _feedbacks;
    std::shared_ptr<WalletConfig> _wallet;
    std::shared_ptr<LevelFunnelConfig> _levelFunnel;
    std::shared_ptr<CameraConfig> _camera;
    std::shared_ptr<UpgradesConfig> _upgrades;
    // Same type as _app but a slot of its own, so App() never returns it.
    std::shared_ptr<AppConfig> _abWrapperTestConfig;
    std::shared_ptr<TutorialConfig> _tutorial;
    std::shared_ptr<game::NarrativeGlobalConfig> _narrativeGlobalConfig;
    std::shared_ptr<PlayerConfig> _player;
    std::shared_ptr<JoystickConfig> _joystick;
    std::shared_ptr<game::StatsConfig> _statsConfig;
    std::shared_ptr<game::LootboxesServiceConfig> _lootboxesServiceConfig;
    std::shared_ptr<game::ColorConfig> _colorConfig;
    std::shared_ptr<game::TooltipConfig> _tooltipConfig;
    std::shared_ptr<game::PlayersInfoConfig> _playersInfoConfig;
    std::shared_ptr<BoardConfig> _board;
    std::shared_ptr<RewardConfig> _reward;
    std::shared_ptr<TroopsConfigSO> _troopsConfig;
    std::shared_ptr<game::LeaderboardConfig> _leaderboardConfig;
    // Naming the list does not instantiate GetConfig, which reads the element's name; only callers
    // of GetConfig need the full element type.
    std::shared_ptr<ConfigsList<LootboxConfig>> _lootboxConfigs;
    std::shared_ptr<ConfigsList<CellElementSO>> _cellElementConfigs;
};

}  // namespace game
