/*
 * Gives asset locations and scene names as compile-time constants, with no code that runs. Each is
 * a plain const char*, so == between two of them compares addresses; convert one to
 * std::string_view to compare the text.
 */
#pragma once
// Resource paths of the settings assets (relative to the resources root, without extension),
// and the scene names. The save name lives in SaveNames.h, included here so that both headers
// can be used together.
#include "game/core/save/SaveNames.h"

namespace game {

namespace ConfigPath {
inline constexpr const char* AppConfig = "Configs/AppConfig";
inline constexpr const char* AudiosConfig = "Configs/AudiosConfig";
// Ends in a slash because it names a folder, not one asset.
inline constexpr const char* AudioClips = "AudioClips/";
inline constexpr const char* DebugItems = "Configs/DebugItemsConfig";
inline constexpr const char* Pool = "Configs/PoolConfig";
inline constexpr const char* ServerTime = "Configs/ServerTimeConfig";
// The constant and its asset differ in name: Ui leads to WindowsConfig, the type
// ConfigsData::Windows() returns.
inline constexpr const char* Ui = "Configs/WindowsConfig";
inline constexpr const char* Feedback = "Configs/FeedbackConfig";
inline constexpr const char* Wallet = "Configs/WalletConfig";
inline constexpr const char* LevelFunnel = "Configs/Levels/LevelFunnelConfig";
inline constexpr const char* Camera = "Configs/CameraConfig";
inline constexpr const char* Upgrades = "Configs/Upgrades/UpgradesConfig";
inline constexpr const char* ABWrapperExample = "Configs/ABWrapperExample";
inline constexpr const char* Tutorial = "Configs/Tutorials/TutorialConfig";
inline constexpr const char* Narrative = "Configs/Tutorials/NarrativeGlobalConfig";
inline constexpr const char* Player = "Configs/PlayerConfig";
inline constexpr const char* Joystick = "Configs/JoystickConfig";
inline constexpr const char* Stats = "Configs/StatsConfig";
inline constexpr const char* Color = "Configs/ColorConfig";
inline constexpr const char* Leaderboard = "Configs/LeaderboardConfig";
inline constexpr const char* PlayersInfo = "Configs/PlayersInfoConfig";
inline constexpr const char* BoardConfig = "Configs/BoardConfig";
inline constexpr const char* RewardConfig = "Configs/RewardConfig";
inline constexpr const char* TroopsConfig = "Configs/TroopsConfig";
inline constexpr const char* LootboxesService = "Configs/LootboxesService";
// This and the next two end in a slash and name folders; ConfigsData has a ConfigsList slot for
// the lootbox and cell element assets, but none for replays.
inline constexpr const char* LootboxConfigs = "Configs/Lootboxes/";
inline constexpr const char* ReplayConfigs = "Configs/Replays/";
inline constexpr const char* CellElementConfig = "Configs/CellElements/";
}  // namespace ConfigPath

namespace Scenes {
// Bare scene names with no folder, unlike the paths above.
inline constexpr const char* Preload = "Preload";
inline constexpr const char* Game = "Game";
}  // namespace Scenes

}  // namespace game
