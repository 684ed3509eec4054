/*
 * Registers the meta features' asset types, quest listener and templates by name, and connects the
 * home screen's leaderboard button to its window. The button receives a pair of functions, one
 * that opens the window and one that closes it.
 */
#include "game/meta/MetaContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/core/Service.h"
#include "game/meta/BaseQuestListener.h"
#include "game/meta/LeaderboardConfig.h"
#include "game/meta/LeaderboardWindow.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxReward.h"
#include "game/meta/LootboxesServiceConfig.h"
#include "game/meta/MetaTemplates.h"
#include "game/meta/QuestListenerFactory.h"
#include "game/meta/QuestTarget.h"
#include "game/meta/QuestsSettings.h"
#include "game/screens/HomeButtons.h"
#include "game/ui/UIService.h"

namespace game {

void RegisterMetaContent() {
    // The strings are the lookup keys and do not follow a rename of the C++ class, so the two have
    // to be changed with care.
    engine::AssetTypes::Register<LeaderboardConfig>("LeaderboardConfig");
    engine::AssetTypes::Register<QuestsSettings>("QuestsSettings");
    engine::AssetTypes::Register<AmountTarget>("AmountTarget");
    engine::AssetTypes::Register<LootboxesServiceConfig>("LootboxesServiceConfig");
    engine::AssetTypes::Register<LootboxConfig>("LootboxConfig");
    engine::AssetTypes::Register<CurrencyLootboxReward>("CurrencyLootboxReward");
    engine::AssetTypes::Register<RiggedLootboxReward>("RiggedLootboxReward");
    // Quest listeners go into their own factory, not into AssetTypes.
    QuestListenerFactory::Register<SampleQuestListener>("SampleQuestListener");

    RegisterLeaderboardTemplates();
    RegisterQuestTemplates();
    RegisterLootboxTemplates();
    // The home screen sits below the meta features, so its leaderboard tab is handed the opener.
    LeaderboardHomeButton::SetWindowOpener(
        {[] { Service::UI().CreateWindow<LeaderboardWindow>(WindowGroup::Default); },
         [] { Service::UI().TryClose<LeaderboardWindow>(); }});
}

}  // namespace game
