/*
 * Boots the game's content in a TestApp and compares two orders with fixed tables: the types
 * registered with the service host, and the saveables held by the save service. Both lists are
 * read after the ServiceHandler component reports that it is initialized. Service types become
 * names before the comparison, so a mismatch prints readable lists. Whole vectors are compared, so
 * a missing, extra or swapped entry fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/SceneLoader.h"
#include "game/battle/BattleService.h"
#include "game/board/BoardService.h"
#include "game/boot/GameContent.h"
#include "game/boot/ServiceHandler.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/GlobalEventService.h"
#include "game/core/SceneManagerService.h"
#include "game/core/Service.h"
#include "game/core/TimeScaleService.h"
#include "game/core/TimerService.h"
#include "game/core/pools/PoolsService.h"
#include "game/core/save/ISaveable.h"
#include "game/core/save/SaveService.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/PlayersInfoService.h"
#include "game/flow/SequenceService.h"
#include "game/input/CameraService.h"
#include "game/input/JoystickService.h"
#include "game/input/TouchService.h"
#include "game/meta/LeaderboardService.h"
#include "game/meta/QuestsService.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/AnalyticsService.h"
#include "game/platform/AudioService.h"
#include "game/platform/FeedbackService.h"
#include "game/platform/ServerTimeService.h"
#include "game/ui/UIService.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

struct Place {
    // type_index, unlike type_info, can be copied and compared by value, which lets it sit in a
    // vector and match what the host returns.
    std::type_index type;
    // Kept beside the type because the text of type_index::name() depends on the compiler and is
    // often mangled.
    const char* name;
};

// The host's registration order as the game fixes it: every one of the 26 services at its place.
const std::vector<Place> kServices = {
    {typeid(SaveService), "SaveService"},
    {typeid(AnalyticsService), "AnalyticsService"},
    {typeid(WalletService), "WalletService"},
    {typeid(TouchService), "TouchService"},
    {typeid(ServerTimeService), "ServerTimeService"},
    {typeid(TimerService), "TimerService"},
    {typeid(GlobalEventService), "GlobalEventService"},
    {typeid(TimeScaleService), "TimeScaleService"},
    {typeid(UIService), "UIService"},
    {typeid(AudioService), "AudioService"},
    {typeid(FeedbackService), "FeedbackService"},
    {typeid(SequenceService), "SequenceService"},
    {typeid(PoolsService), "PoolsService"},
    {typeid(GameFlowService), "GameFlowService"},
    {typeid(LevelService), "LevelService"},
    {typeid(BoardService), "BoardService"},
    {typeid(CameraService), "CameraService"},
    {typeid(QuestsService), "QuestsService"},
    {typeid(SceneManagerService), "SceneManagerService"},
    {typeid(TutorialService), "TutorialService"},
    {typeid(UpgradesService), "UpgradesService"},
    {typeid(NarrativeService), "NarrativeService"},
    {typeid(JoystickService), "JoystickService"},
    {typeid(PlayersInfoService), "PlayersInfoService"},
    {typeid(BattleService), "BattleService"},
    {typeid(LeaderboardService), "LeaderboardService"},
};

// The saveables in the order the services register them with the save, which is the order they
// load in: each saveable's own name.
const std::vector<std::string> kSaveables = {
    "Wallet",
    "ServerTimeService",
    "AudioService",
    "GameFlowService",
    "LevelService",
    "BoardService",
    "TutorialService",
    "UpgradesService",
    "PlayersInfoService",
    "LeaderboardService",
};

// Linear search by type.
std::string NameOf(std::type_index type) {
    for (const Place& p : kServices)
        if (p.type == type) return p.name;
    // A service absent from the table still yields an entry, so it shows up in the failed
    // comparison instead of vanishing from the list.
    return std::string("unlisted ") + type.name();
}

TEST(RegistrationOrder, TheHostRegistersEveryServiceAndSaveableAtItsPlace) {
    hexpulse::test::TestApp app;
    ConfigsData::ResetForTests();
    RegisterGameContent();
    engine::SceneLoader::LoadScene(Scenes::Preload);
    // Start-up may take several frames. The assertion ends the test if it does not finish, since
    // comparing half-filled lists would only mislead.
    ASSERT_TRUE(app.StepUntil(
        [] {
            // The object may not exist in the first frames, so the lookup is repeated at each poll
            // and a null result counts as not ready.
            auto* go = engine::World::Current().Find("ServiceHandler");
            return go && go->GetComponent<ServiceHandler>()->isInitialized();
        },
        30));

    // The same table gives both the expected order and the names. The check is an EXPECT, so the
    // saveables are still compared when the services differ.
    std::vector<std::string> expected, registered;
    for (const Place& p : kServices) expected.push_back(p.name);
    for (std::type_index type : Service::RegisteredTypes()) registered.push_back(NameOf(type));
    EXPECT_EQ(registered, expected);

    // Compares the name a saveable reports, not its class: the list holds "Wallet" where the
    // service table has "WalletService".
    std::vector<std::string> saveables;
    for (const ISaveable* s : Service::Save().Saveables()) saveables.push_back(s->SaveableName());
    EXPECT_EQ(saveables, kSaveables);
}

}  // namespace
