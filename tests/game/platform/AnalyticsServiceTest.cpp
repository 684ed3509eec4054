/*
 * Calls the analytics service as the game does on start, win, failure and restart, and checks what
 * reaches the publisher SDK's events file. Events() reads that file back as one JSON object per
 * line, so the tests check the order and number of reports as well as their fields. Play time
 * comes from stepping the app, 64 steps to a second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/flow/LevelService.h"
#include "game/platform/AnalyticsService.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // The app member is built before this body and destroyed after the destructor's, so the
    // services live wholly inside its lifetime.
    AnalyticsTest() {
        Service::Create();
        Service::Register(std::make_shared<SaveService>());
        Service::Register(std::make_shared<LevelService>());
        Service::Register(std::make_shared<AnalyticsService>());
    }
    ~AnalyticsTest() override { Service::ReleaseAtExit(); }

    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> out;
        std::ifstream in(engine::sdk::PublisherSdk::Current().eventsFile());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    hexpulse::test::TestApp app;
};

TEST_F(AnalyticsTest, EveryWaveStartsTheLevelAgainAndTheFinishCoversTheLastWave) {
    auto& a = Service::Analytics();
    for (int wave = 0; wave < 3; ++wave) {
        a.OnGameStarted();
        app.Step(64);  // one second per wave
    }
    a.OnGameCompleted();
    auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "level_started");
    EXPECT_EQ(events[0]["levelNumber"], "1");
    EXPECT_EQ(events[3]["event"], "level_finished");
    EXPECT_EQ(events[3]["isWin"], true);
    // Three seconds were played, but each start sets the clock back, so only the last wave's
    // second is reported.
    EXPECT_FLOAT_EQ(events[3]["levelDuration"].get<float>(), 1.0f);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "on game started: 1"));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "on game completed: 1, Play time (s): 1"));
}

TEST_F(AnalyticsTest, RestartAfterAFailureReportsNothingAfterAWinItReportsALoss) {
    auto& a = Service::Analytics();
    a.OnGameStarted();
    a.OnGameFailed();
    a.OnGameRestarted();
    // Start and failure make two, and the restart after them adds none. The later start, win and
    // restart bring the total to five.
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "on game failed: 1, Play time (s): 0"));
    a.OnGameStarted();
    a.OnGameCompleted();
    a.OnGameRestarted();
    auto events = Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4]["isWin"], false);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "on game restarted: 1"));
}

TEST_F(AnalyticsTest, PausedTimeDoesNotCount) {
    auto& a = Service::Analytics();
    a.OnGameStarted();
    app.Step(32);
    engine::Time::SetTimeScale(0.0f);
    // These steps would add a full second if paused time counted. Only the first 32, half a
    // second, do.
    app.Step(64);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(a.levelDuration(), 0.5f);
}

}  // namespace
