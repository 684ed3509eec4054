// The merge label over a node and the burst of a merge, drawn offscreen at phone size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "tests/game/board/BoardShotFixture.h"

using namespace game;
using engine::Color32;
using engine::render::Backend;
using engine::render::RenderSystem;

namespace {

class PulseNodeScreenshotTest : public hexpulse::test::BoardShotFixture {
public:
    PulseNodeScreenshotTest() : BoardShotFixture("nodes") {}
    // Pixels within `half` screen pixels of a world point that pass `test`.
    template <typename F>
    int Count(glm::vec3 world, glm::ivec2 half, F test) const {
        const glm::ivec2 c = Screen(world);
        int n = 0;
        for (int y = c.y - half.y; y <= c.y + half.y; ++y)
            for (int x = c.x - half.x; x <= c.x + half.x; ++x)
                if (auto p = r.ReadPixel(x, y); p && test(*p)) ++n;
        return n;
    }
};

TEST_F(PulseNodeScreenshotTest, TheMergeLabelAndTheMergeBurstAreDrawn) {
    wallet->Add(CurrencyType::Gold, 1000);
    std::vector<Cell*> ring = Ring();
    Place<PulseElement>(*ring[0], Element("PulseExtender", 2));
    auto& hovered = Place<PulseElement>(*ring[1], Element("PulseExtender", 2));
    auto& merged = Place<PulseElement>(*ring[3], Element("PulseExtender", 1));
    auto& absorbed = Place<PulseElement>(*ring[4], Element("PulseExtender", 1));
    Wait(0.5f);
    // A node held over another of its level: the other's label tells the merge and its price.
    board->TouchBeginListener(ScreenOf(*ring[0]));
    Wait(Settings().DragDelay + 0.05f);
    board->TouchListener(ScreenOf(*ring[1]));
    ASSERT_TRUE(hovered.costInfo->activeSelf());
    ASSERT_TRUE(merged.UpgradePulseNode(absorbed));
    app.Step(8);  // the sparks have flown out and the node's white blink has faded
    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        r.SaveScreenshot(std::filesystem::path(dir) / "merge.png");

    // The label: a dark plate with white writing over the yellow price.
    const glm::vec3 info = hovered.upgradeInfoText->transform().position();
    const glm::vec3 cost = hovered.costText->transform().position();
    auto dark = [](Color32 p) { return p.r < 40 && p.g < 40 && p.b < 60; };
    auto white = [](Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    auto yellow = [](Color32 p) { return p.r > 200 && p.g > 180 && p.b < 80; };
    EXPECT_GT(Count(info, {70, 25}, dark), 2000);
    EXPECT_GT(Count(info, {70, 25}, white), 150) << "MERGE is written";
    EXPECT_GT(Count(cost, {70, 14}, yellow), 80) << "the price, yellow: the wallet holds it";
    // The burst: light cyan sparks around the merged node, which its plain ring has none of.
    auto spark = [](Color32 p) { return p.r > 110 && p.r < 190 && p.g > 230 && p.b > 230; };
    EXPECT_GT(Count(merged.transform().position(), {110, 110}, spark), 40);
}

}  // namespace
