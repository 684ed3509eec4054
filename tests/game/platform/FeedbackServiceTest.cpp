/*
 * Checks that the feedback service takes one preset per haptic kind from the configuration and
 * logs the requests it is asked to play.
 */
#include <gtest/gtest.h>

#include "game/core/ConfigsData.h"
#include "game/platform/FeedbackConfig.h"
#include "game/platform/FeedbackService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class FeedbackServiceTest : public hexpulse::test::GameFixture {};

TEST_F(FeedbackServiceTest, HoldsOnePresetPerKindAndAcceptsRequests) {
    auto config = ConfigsData::Feedbacks();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->_haptics.size(), 7u);
    EXPECT_GT(config->UpgradePunchScale, 0.0f);
    EXPECT_GT(config->UpgradeScaleDuration, 0.0f);

    // A kind listed twice keeps its first preset.
    config->_haptics.push_back({HapticType::Strong, 0.01f, 0.01f});
    // The extra Strong entry has to be in the list while the service is added, as that is when the
    // presets are taken over. It is removed right after, so the loop compares against the original
    // list and would catch 0.01 winning.
    FeedbackService& feedbacks = Add<FeedbackService>();
    config->_haptics.pop_back();
    for (const auto& preset : config->_haptics) {
        auto held = feedbacks.Preset(preset.Type);
        ASSERT_TRUE(held) << ToString(preset.Type);
        EXPECT_EQ(held->Amplitude, preset.Amplitude);
        EXPECT_EQ(held->Sharpness, preset.Sharpness);
    }

    feedbacks.Play(HapticType::Strong);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "Haptic request: Strong"));
}

}  // namespace
