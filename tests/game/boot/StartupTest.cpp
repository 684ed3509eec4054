/*
 * Plays the start of the game from the Preload scene to the first level, and then its end. It
 * checks that nothing is loaded before the SDK is ready, that the host then updates its services
 * each frame, and that destroying the host during play shuts them down while quitting does not. A
 * recording service writes its calls to a global log, which the tests read, even after the app is
 * gone. Each test sets up content and the time settings before loading the scene, because loading
 * starts the boot.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "game/boot/GameContent.h"
#include "game/boot/ServiceHandler.h"
#include "game/core/AppConfig.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/PlayersInfoService.h"
#include "game/platform/AudioService.h"
#include "game/platform/BrevikWrapper.h"
#include "game/platform/FeedbackService.h"
#include "game/platform/ServerTimeConfig.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// Global so that it outlives the app and the services; each test clears it before starting.
std::vector<std::string> g_log;

// Registered beside the real services to show which calls the host passes on.
struct Recorder : IService {
    void OnUpdate() override { g_log.push_back("update"); }
    void DeInit() override { g_log.push_back("deinit"); }
};

// The boot sequence fetches the time: with no endpoints it asks nobody.
void KeepTheClockOffTheNetwork() {
    engine::Resources::Inject(ConfigPath::ServerTime, std::make_shared<ServerTimeConfig>());
}

// Null until start-up has created the host, so it can be polled from the first frame.
ServiceHandler* Host() {
    auto* go = engine::World::Current().Find("ServiceHandler");
    return go ? go->GetComponent<ServiceHandler>() : nullptr;
}

class StartupTest : public ::testing::Test {
protected:
    // The app is built in the initialiser list, before the body registers content and loads the
    // scene.
    explicit StartupTest(int sdkFrames = 5) : app(Options(sdkFrames)) {
        g_log.clear();
        ConfigsData::ResetForTests();
        RegisterGameContent();
        KeepTheClockOffTheNetwork();
        engine::SceneLoader::LoadScene(Scenes::Preload);
    }
    // Static, because it is called to construct app, when the fixture is not yet complete.
    static hexpulse::test::TestAppOptions Options(int sdkFrames) {
        hexpulse::test::TestAppOptions o;
        o.sdkReadyAfterFrames = sdkFrames;
        return o;
    }
    hexpulse::test::TestApp app;
};

TEST_F(StartupTest, WaitsForTheSdkThenLoadsSettingsAndStartsTheHost) {
    // The SDK is set to be ready after 5 frames; having stepped 5, it must still be uninitialised,
    // with neither host nor settings created.
    app.Step(5);
    EXPECT_FALSE(BrevikWrapper::IsInitialized());
    EXPECT_EQ(Host(), nullptr);
    EXPECT_FALSE(ConfigsData::Exists());
    ASSERT_TRUE(app.StepUntil([] { return Host() != nullptr; }, 20));
    EXPECT_TRUE(BrevikWrapper::IsInitialized());
    ASSERT_TRUE(ConfigsData::App());
    EXPECT_EQ(ConfigsData::App()->TargetFrameRate, 60);
    // Start-up hands over to the game flow, whose boot sequence takes a first launch into level 1.
    // The clock's fetch ends on a worker's answer.
    ASSERT_TRUE(app.StepUntilReal([] { return Service::GameFlow().State == GameState::Prepare; }));
    EXPECT_TRUE(Host()->gameObject().IsDontDestroyOnLoad());
    EXPECT_NO_THROW(Service::Analytics());
    EXPECT_NO_THROW(Service::SceneManager());
    EXPECT_NO_THROW(Service::Audio());
    EXPECT_NO_THROW(Service::Feedbacks());
    EXPECT_NO_THROW(Service::PlayersInfo());
}

TEST_F(StartupTest, HostUpdatesEveryFrameAndDeInitialisesWhenDestroyedDuringPlay) {
    ASSERT_TRUE(app.StepUntil([] { return Host() && Host()->isInitialized(); }, 30));
    // In play: the boot sequence has taken the game into its first level.
    ASSERT_TRUE(app.StepUntilReal([] { return Service::GameFlow().State == GameState::Prepare; }));
    // Added to a host that is already running, so three further steps must give exactly three
    // updates.
    Service::Register(std::make_shared<Recorder>());
    app.Step(3);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "update"), 3);
    engine::DestroyImmediate(&Host()->gameObject());
    // Checks the last entry, so no update may follow the shutdown.
    EXPECT_EQ(g_log.back(), "deinit");
    EXPECT_FALSE(Service::Exists());
}

// Stands outside the fixture because the app has to be destroyed within the test; leaving the
// inner block is the quit.
TEST(StartupAtExit, QuittingDeInitialisesNoService) {
    g_log.clear();
    {
        hexpulse::test::TestApp app;
        ConfigsData::ResetForTests();
        RegisterGameContent();
        KeepTheClockOffTheNetwork();
        engine::SceneLoader::LoadScene(Scenes::Preload);
        ASSERT_TRUE(app.StepUntil([] { return Host() && Host()->isInitialized(); }, 30));
        Service::Register(std::make_shared<Recorder>());
        app.Step();
    }
    // The recorder was registered with a live host, so the absence of "deinit" comes from the way
    // the app ended.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "deinit"), 0);
    EXPECT_FALSE(Service::Exists());
}

}  // namespace
