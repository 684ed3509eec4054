/*
 * Loads the game's settings assets into one shared holder and hands that holder out. Create()
 * makes the holder on first use and awaits LoadConfigs(), which starts the loads together and lets
 * their callbacks write the results into the holder's slots. Readers go through I(), so Create()
 * must have finished before they count on a slot. The lootbox settings follow a separate path that
 * blocks and needs the holder to exist already.
 */
#include "game/core/ConfigsData.h"

#include <stdexcept>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/battle/TroopsConfigSO.h"
#include "game/core/AppConfig.h"
#include "game/core/AssetAsyncLoader.h"
#include "game/core/ConfigPath.h"
#include "game/core/pools/PoolConfig.h"
#include "game/debug/DebugItemsConfig.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/PlayerConfig.h"
#include "game/economy/StatsConfig.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/WalletConfig.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/PlayersInfoConfig.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/input/CameraConfig.h"
#include "game/input/JoystickConfig.h"
#include "game/meta/LeaderboardConfig.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxesServiceConfig.h"
#include "game/onboarding/narrative/NarrativeGlobalConfig.h"
#include "game/platform/AudiosConfig.h"
#include "game/platform/FeedbackConfig.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/screens/RewardConfig.h"
#include "game/ui/ColorConfig.h"
#include "game/ui/WindowsConfig.h"

namespace game {

// The check covers the holder alone. It exists from the first step of Create(), while its slots
// are still filling, so getting past the throw does not mean that a given setting has arrived.
ConfigsData& ConfigsData::I() {
    if (!_instance) throw std::logic_error("The settings are read before they were loaded.");
    return *_instance;
}

engine::Task<> ConfigsData::Create() {
    // A repeated call keeps the same holder and loads into it again, so references obtained from
    // I() stay valid while slots are rewritten.
    if (!_instance) _instance = std::make_shared<ConfigsData>();
    // The holder stays alive for the whole load even if a test drops it meanwhile.
    std::shared_ptr<ConfigsData> keep = _instance;
    co_await keep->LoadConfigs();
}

engine::Task<> ConfigsData::LoadConfigs() {
    // Each loader owns the path, callback and request its running task uses, so the loaders must
    // live until the tasks have been awaited. Holding them by pointer keeps their addresses fixed
    // when the vector grows.
    std::vector<std::unique_ptr<IAssetAsyncLoader>> loaders;
    std::vector<engine::Task<>> tasks;
    auto add = [&](auto loader) {
        // Start before the move: afterwards `loader` is null.
        tasks.push_back(loader->StartLoading());
        loaders.push_back(std::move(loader));
    };
    // The callback refers to the member itself, so it stays usable after `into` returns, for as
    // long as the holder lives.
    auto into = [](auto& slot) { return [&slot](auto asset) { slot = std::move(asset); }; };

    // One row per settings asset, started in this order; the loads then run side by side and each
    // slot is written when its own load completes. The lootbox, lootbox-service and tooltip slots
    // have no row: start-up never loads them, so they answer none.
    add(std::make_unique<AssetAsyncLoader<AppConfig>>(ConfigPath::AppConfig, into(_app)));
    // A row without an id stores the asset itself. A null answer or an asset of another type
    // leaves null in the slot and does not fail the load.
    add(std::make_unique<AssetAsyncLoader<PoolConfig>>(ConfigPath::Pool, into(_pool)));
    add(std::make_unique<AssetAsyncLoader<DebugItemsConfig>>(ConfigPath::DebugItems,
                                                             into(_debugItems)));
    add(std::make_unique<AssetAsyncLoader<AudiosConfig>>(ConfigPath::AudiosConfig, into(_audios)));
    add(std::make_unique<AssetAsyncLoader<WindowsConfig>>(ConfigPath::Ui, into(_windows)));
    add(std::make_unique<AssetAsyncLoader<FeedbackConfig>>(ConfigPath::Feedback, into(_feedbacks)));
    add(std::make_unique<AssetAsyncLoader<WalletConfig>>(ConfigPath::Wallet, into(_wallet)));
    add(std::make_unique<AssetAsyncLoader<LevelFunnelConfig>>(ConfigPath::LevelFunnel,
                                                              into(_levelFunnel)));
    add(std::make_unique<AssetAsyncLoader<CameraConfig>>(ConfigPath::Camera, into(_camera)));
    add(std::make_unique<AssetAsyncLoader<AppConfig>>(ConfigPath::ABWrapperExample,
                                                      into(_abWrapperTestConfig), -1));
    add(std::make_unique<AssetAsyncLoader<TutorialConfig>>(ConfigPath::Tutorial, into(_tutorial)));
    add(std::make_unique<AssetAsyncLoader<UpgradesConfig>>(ConfigPath::Upgrades, into(_upgrades)));
    add(std::make_unique<AssetAsyncLoader<game::NarrativeGlobalConfig>>(
        ConfigPath::Narrative, into(_narrativeGlobalConfig)));
    add(std::make_unique<AssetAsyncLoader<PlayerConfig>>(ConfigPath::Player, into(_player)));
    add(std::make_unique<AssetAsyncLoader<JoystickConfig>>(ConfigPath::Joystick, into(_joystick)));
    add(std::make_unique<AssetAsyncLoader<game::StatsConfig>>(ConfigPath::Stats,
                                                              into(_statsConfig)));
    add(std::make_unique<AssetAsyncLoader<game::ColorConfig>>(ConfigPath::Color,
                                                              into(_colorConfig)));
    add(std::make_unique<AssetAsyncLoader<BoardConfig>>(ConfigPath::BoardConfig, into(_board)));
    add(std::make_unique<AssetAsyncLoader<RewardConfig>>(ConfigPath::RewardConfig, into(_reward)));
    add(std::make_unique<AssetAsyncLoader<TroopsConfigSO>>(ConfigPath::TroopsConfig,
                                                           into(_troopsConfig)));
    add(std::make_unique<AssetAsyncLoader<ServerTimeConfig>>(ConfigPath::ServerTime,
                                                             into(_serverTime)));
    add(std::make_unique<AssetAsyncLoader<game::LeaderboardConfig>>(ConfigPath::Leaderboard,
                                                                    into(_leaderboardConfig)));
    add(std::make_unique<AssetAsyncLoader<game::PlayersInfoConfig>>(ConfigPath::PlayersInfo,
                                                                    into(_playersInfoConfig)));
    // Id 0 takes the wrapper's first entry. Here an asset that is no wrapper, or a wrapper without
    // entries, makes the task throw.
    add(std::make_unique<AssetAsyncLoader<AppConfig>>(ConfigPath::ABWrapperExample,
                                                      into(_abWrapperTestConfig), 0));
    // The loader can be a temporary because it runs its callback before returning an already
    // completed task.
    tasks.push_back(ConfigsListLoader<CellElementSO>().StartLoading(
        ConfigPath::CellElementConfig, [this](auto configs) {
            _cellElementConfigs = std::make_shared<ConfigsList<CellElementSO>>(std::move(configs));
        }));

    // Every load is waited for, even after one has failed, so no loader is freed while its request
    // is still in flight; the first failure in row order then fails the whole load.
    std::exception_ptr failure;
    // Awaiting one by one costs no parallelism, since the requests were issued when the rows were
    // added.
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // If the third and seventh tasks fail, the third's exception is kept, even when the
            // seventh failed sooner.
            if (!failure) failure = std::current_exception();
        }
    }
    // Slots already written keep their values, and the holder stays in place for another Create().
    if (failure) std::rethrow_exception(failure);
}

// Throws through I() when no holder exists. Each successful call loads afresh and replaces both
// slots.
void ConfigsData::LoadLootboxConfigs() {
    I()._lootboxesServiceConfig =
        engine::Resources::Load<game::LootboxesServiceConfig>(ConfigPath::LootboxesService);
    I()._lootboxConfigs = std::make_shared<ConfigsList<LootboxConfig>>(
        engine::Resources::LoadAll<LootboxConfig>(ConfigPath::LootboxConfigs));
}

}  // namespace game
