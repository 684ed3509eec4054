// A node held over the board, drawn offscreen at phone size: it stays on top of whatever it is
// carried over, and goes back to its place among the others once it is put down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BuildingElement.h"
#include "tests/game/board/BoardShotFixture.h"

using namespace game;
using engine::Color32;
using engine::render::Backend;
using engine::render::RenderSystem;

namespace {

class BoardDragScreenshotTest : public hexpulse::test::BoardShotFixture {
public:
    BoardDragScreenshotTest() : BoardShotFixture("drag") {}
    // The extender's cyan body, not the dark plate of a price or the colours of what is under it.
    static bool Cyan(engine::Color32 p) { return p.r < 110 && p.g > 180 && p.b > 200; }
};

TEST_F(BoardDragScreenshotTest, AHeldNodeIsDrawnOverEveryCellAndElementItPasses) {
    wallet->Add(CurrencyType::Gold, 1000);  // the hall shows its sign of an affordable upgrade
    std::vector<Cell*> ring = Ring();
    auto& node = Place<PulseElement>(*ring[0], Element("PulseExtender", 1));
    auto& hall = Place<BuildingElement>(*ring[2], Element("HeroHall"));
    Place(*ring[3], Element("GoldDeposit", 0, {4, 4}));
    ASSERT_FALSE(board->ExploredCells().empty());
    Cell* offered = board->ExploredCells().front().get();
    board->OnBoardSetupChanged.Invoke();
    app.Step(30);
    ASSERT_TRUE(hall.upgradeIndicator->activeInHierarchy());

    board->TouchBeginListener(ScreenOf(*ring[0]));
    Wait(Settings().DragDelay + 0.05f);
    struct Case {
        std::string over;
        glm::vec3 at;  // where the pointer holds the node
    };
    const glm::vec3 hallAt = ring[2]->transform().position();
    const Case cases[] = {
        {"an empty cell", ring[1]->transform().position()},
        {"a hero hall", hallAt},
        {"the hall's upgrade sign", hall.upgradeIndicator->transform().position()},
        {"a deposit", ring[3]->transform().position()},
        {"the source", SourceCell().transform().position()},
        // An offered cell's price: its plate beside the writing, and the writing itself.
        {"a price plate", offered->transform().position() + glm::vec3(0.4f, 0.0f, -0.45f)},
        {"a price", offered->costText->transform().position()},
        {"a rate label", hall.productionText->transform().position()}};
    for (const Case& c : cases) {
        glm::vec3 screen = camera->WorldToScreenPoint(c.at);
        screen.z = 0.0f;
        board->TouchListener(screen);
        app.Step();
        ASSERT_EQ(ring[0]->CellElement.get(), nullptr) << "lifted";
        if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
            r.SaveScreenshot(std::filesystem::path(dir) / ("drag " + c.over + ".png"));
        // The node's white core under the pointer, its cyan body round it.
        const Color32 core = PixelAt(c.at);
        EXPECT_TRUE(core.r > 220 && core.g > 230 && core.b > 230)
            << "over " << c.over << ": " << int(core.r) << "," << int(core.g) << "," << int(core.b);
        const Color32 body = PixelAt(c.at + glm::vec3(0.3f, 0.0f, 0.0f));
        EXPECT_TRUE(Cyan(body)) << "over " << c.over << ": " << int(body.r) << "," << int(body.g)
                                << "," << int(body.b);
    }

    // Put down, it is drawn among the others again, under the plates and signs that lie over
    // the elements.
    board->TouchListener(ScreenOf(*ring[1]));
    board->TouchEndListner(ScreenOf(*ring[1]));
    ASSERT_EQ(ring[1]->CellElement.get(), &node);
    for (engine::SpriteRenderer* sprite :
         node.gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_LT(sprite->sortingOrder(), 13) << sprite->gameObject().name();
}

}  // namespace
