/*
 * Checks how a building's upgrade panel and the resource deposits look and respond, by sampled
 * pixels in the first test and by simulated touches in the second. Both tests credit 1000 gold,
 * place a Barracks on ring cell 3 and call UpgradeElement to open its panel, then step the app
 * before looking at it. Colours are judged by wide thresholds, touches by the building's Level and
 * the panel's active flag.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/board/BuildingElement.h"
#include "game/board/ResourceElement.h"
#include "tests/game/board/BoardShotFixture.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;
using engine::Color32;
using engine::render::Backend;
using engine::render::RenderSystem;

namespace {

class ProducerScreenshotTest : public hexpulse::test::BoardShotFixture {
public:
    ProducerScreenshotTest() : BoardShotFixture("producers") {}
};

TEST_F(ProducerScreenshotTest, TheUpgradePanelAndTheFedAndUnfedDepositsAreDrawn) {
    std::vector<Cell*> ring = Ring();
    wallet->Add(CurrencyType::Gold, 1000);
    auto& barracks = Place<BuildingElement>(*ring[3], Element("Barracks"));
    auto& fed = Place<ResourceElement>(*ring[0], Element("GoldDeposit", 0, {4, 4}));
    Cell* far = nullptr;
    // The last match in grid order wins. Distance 4 puts the deposit away from the source, which
    // leaves it unfed.
    for (const auto& [key, ref] : board->Grid())
        if (ref->IsInteractable() && Board::Distance(*ref, SourceCell()) == 4 &&
            ref->transform().position().z < -2.0f)
            far = ref.get();
    ASSERT_TRUE(far);
    if (CellElement* e = far->CellElement.get()) {
        // Detaches the old element before destroying its object, so the cell is empty when the
        // deposit is placed.
        far->RemoveElement();
        engine::DestroyImmediate(&e->gameObject());
    }
    far->SetLocked(false);
    auto& unfed = Place<ResourceElement>(*far, Element("GoldDeposit", 0, {4, 4}));
    board->OnBoardSetupChanged.Invoke();
    barracks.UpgradeElement();
    app.Step(40);

    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        r.SaveScreenshot(std::filesystem::path(dir) / "producers.png");
    // The panel: dark between its text and its button, the button green beside its price.
    const glm::vec3 panel = barracks.costInfo->transform().position();
    const Color32 back = PixelAt(panel + glm::vec3(-1.2f, 0.0f, 0.0f));
    EXPECT_LT(back.r, 70);
    EXPECT_LT(back.g, 70);
    const Color32 button =
        PixelAt(barracks.upgradeButton->transform().position() + glm::vec3(-0.72f, 0.0f, 0.0f));
    // Green must lead red by more than 60, so a grey or white pixel fails however bright it is.
    EXPECT_GT(button.g, button.r + 60);
    // A fed deposit keeps its gold; an unfed one is drawn grey.
    const glm::vec3 lump(-0.36f, 0.0f, -0.05f);
    const Color32 gold = PixelAt(fed.transform().position() + lump);
    EXPECT_GT(gold.r, 200);
    EXPECT_LT(gold.b, 120);
    const Color32 grey = PixelAt(unfed.transform().position() + lump);
    EXPECT_LT(std::abs(grey.r - grey.b), 40);
    // Black has equal channels too; the floor on red keeps it from passing as grey.
    EXPECT_GT(grey.r, 90);
}

}  // namespace

namespace {

TEST_F(ProducerScreenshotTest, ATapOnTheUpgradeButtonUpgradesAndATapBesideThePanelClosesIt) {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    wallet->Add(CurrencyType::Gold, 1000);
    auto& barracks = Place<BuildingElement>(*Ring()[3], Element("Barracks"));
    barracks.UpgradeElement();
    app.Step();
    hexpulse::test::UiDriver ui(app.app());
    const auto at = hexpulse::test::UiDriver::ScreenCenter(barracks.upgradeButton->gameObject());
    ASSERT_TRUE(at);
    // What the touch service raises at a touch begin reaches the building with the finger down.
    auto touch = [&](glm::vec2 p) {
        ui.TouchDown(0, p);
        ui.Step();
        // Called between finger down and finger up, so the panel must survive this call for the
        // release to count as a click on its button.
        barracks.TouchListner(glm::vec3(p, 0.0f));
        ui.TouchUp(0, p);
        ui.Step();
    };
    touch(*at);
    EXPECT_EQ(barracks.Level, 1) << "the touch was over the panel, which stayed open for the click";
    // Level is 1 when the panel opens again, so an unchanged 1 at the end shows that the outside
    // tap bought nothing.
    barracks.UpgradeElement();
    touch({20.0f, 20.0f});
    EXPECT_FALSE(barracks.costInfo->activeSelf());
    EXPECT_EQ(barracks.Level, 1);
}

}  // namespace
