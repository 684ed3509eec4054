/*
 * Builds the two results windows in code, one for a won level and one for a lost one. Both start
 * from DimmedPanel and Title, then add their own content and a continue button. The won window
 * also gets the coin counter, the multiplier gauge from BuildRoulette and the
 * LevelCompletedRewards component, which works out and pays the reward. RegisterResultTemplates
 * passes both builders to WindowTemplates.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletConfig.h"
#include "game/screens/LevelCompletedRewards.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/screens/MultiplierRoulette.h"
#include "game/screens/RewardConfig.h"
#include "game/screens/ScreenTemplates.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"

namespace game {
namespace {

using namespace ui;

// The level's end: a backdrop that all but hides the board (a half dim let the troops' and the
// crystal's bright health bars show round the panel, as if still in play), and the centred panel;
// it also keeps taps off the board.
constexpr engine::Color kResultsBackdrop{0.02f, 0.03f, 0.05f, 0.92f};

// The dim comes first so that the panel, its later sibling, draws over it. The panel is returned
// for the callers to fill.
engine::Image& DimmedPanel(engine::GameObject& root, glm::vec2 size) {
    Backdrop("Dim", &root.transform(), kResultsBackdrop);
    return Box("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size, "Background",
               colors::Panel);
}

// The icon of the currency the level pays, as the wallet shows it everywhere else.
std::string RewardIcon() {
    // Each step needs the one before it, and a missing config or currency entry at any of them
    // falls through to the default coin icon. The name is returned by value, so it does not depend
    // on the configs afterwards.
    if (ConfigsData::Exists())
        if (auto reward = ConfigsData::Reward())
            if (auto wallet = ConfigsData::Wallet())
                if (const CurrencyData* data = wallet->GetCurrencyData(reward->currencyType))
                    return data->Icon;
    return "Icon_Coin";
}

engine::Text& Title(engine::Transform& panel, const std::string& text, const engine::Color& color) {
    return TextAt("Title", panel, {0.5f, 1.0f}, {0.0f, -36.0f}, {560.0f, 80.0f}, text, 56.0f,
                  color);
}

// The gauge: coloured sectors on an arc over the needle's pivot, a label on each.
MultiplierRoulette& BuildRoulette(engine::Transform& panel) {
    auto& gauge = UiObject("Roulette", &panel);
    Place(gauge, {0.5f, 0.5f}, {0.0f, -70.0f}, {520.0f, 260.0f});
    auto& roulette = gauge.AddComponent<MultiplierRoulette>();
    roulette.sectors = {{15.0f, 2.0f}, {15.0f, 3.0f}, {15.0f, 2.0f}};
    // Must run before the loop below, which reads the sector angles. The three sectors already add
    // up to the default sweep, 15 + 15 + 15 = 45, so it matters once their angles are edited.
    roulette.SetLastPerfectly();

    constexpr float kRadius = 300.0f;
    const engine::Color sectorColors[] = {colors::Blue, colors::Orange, colors::Blue};
    auto& multipliers = UiObject("Multipliers", &gauge.transform());
    Place(multipliers, {0.5f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    float start = 0.0f;
    for (size_t i = 0; i < roulette.sectors.size(); ++i) {
        // Turns the sector's share of the sweep into an angle, with the middle of the sweep
        // pointing straight up. Each span is 15 / 45 = 1/3, so the middles are 1/6, 1/2 and 5/6
        // and the angles 15, 0 and -15 degrees. Positive angles turn left, so sectors run from
        // left to right.
        const RouletteSector& sector = roulette.sectors[i];
        const float span = sector.angleRange / roulette.totalAngleRange;
        const float mid = start + span * 0.5f;
        start += span;
        const float degrees = -(mid - 0.5f) * roulette.totalAngleRange;
        const float radians = glm::radians(degrees);
        // The chord of the sector at this radius: 600 * sin(7.5 degrees) is about 78. The box is
        // made 4 narrower to leave a gap between neighbours.
        const float width = 2.0f * kRadius * std::sin(glm::radians(sector.angleRange * 0.5f));
        engine::Image& box = Box("Sector", multipliers.transform(), {0.5f, 0.5f},
                                 {-kRadius * std::sin(radians), kRadius * std::cos(radians)},
                                 {width - 4.0f, 60.0f}, "UISprite", sectorColors[i % 3]);
        // Tilts the box by its own angle so that it lies along the arc.
        box.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        Label("Multiplier", box.transform(), fmt::format("x{0}", sector.multiplier), 30.0f,
              colors::Text);
    }
    // Shown from the start: the gauge shows it again on its first frame, and hidden until then the
    // whole arc of sectors was missing from the results' first frame.

    auto& pivot = UiObject("Needle", &gauge.transform());
    // The same anchor and offset as the sector holder, so the arc's centre and the needle's pivot
    // coincide.
    Place(pivot, {0.5f, 0.0f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    // The stick is 280 long and centred 140 above the pivot, so its lower end sits on the pivot
    // and turning the parent swings it like a hand. Its tip at 280 reaches just into the sectors,
    // which span 270 to 330.
    Box("Stick", pivot.transform(), {0.5f, 0.5f}, {0.0f, 140.0f}, {10.0f, 280.0f}, "White",
        colors::Text);
    Box("Hub", pivot.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f}, "Circle",
        colors::Gold);
    roulette.rotationRoot = &pivot.transform();
    roulette.multiplier = &multipliers;
    return roulette;
}

engine::GameObject& BuildLevelCompletedWindow(engine::Transform* parent) {
    auto& root = Stretched("LevelCompletedWindow", parent);
    engine::Image& panel = DimmedPanel(root, {620.0f, 780.0f});
    engine::Transform& p = panel.transform();
    Title(p, "Level Completed", colors::Gold);

    engine::Image& coins = Box("Coins", p, {0.5f, 1.0f}, {0.0f, -140.0f}, {360.0f, 100.0f},
                               "UISprite", {0.0f, 0.0f, 0.0f, 0.35f});
    Box("CoinIcon", coins.transform(), {0.0f, 0.5f}, {18.0f, 0.0f}, {68.0f, 68.0f}, RewardIcon(),
        engine::Colors::white);
    auto& coinsTextBox = Stretched("CoinsTextBox", &coins.transform());
    // Keeps the number clear of the icon, which ends at 18 + 68 = 86.
    Rect(coinsTextBox).SetOffsetMin({96.0f, 0.0f});
    engine::Text& coinsLabel =
        Label("CoinsLabel", coinsTextBox.transform(), "0", 60.0f, colors::Text);

    MultiplierRoulette& roulette = BuildRoulette(p);

    engine::Button& multiply = MakeButton("MultiplyRewardButton", p, {0.5f, 0.0f}, {0.0f, 40.0f},
                                          {380.0f, 110.0f}, colors::Orange, "Multiply", 44.0f);
    // Multiply and continue have the same place and size, so only one of them can be shown at a
    // time.
    multiply.gameObject().SetActive(false);
    engine::Button& next = MakeButton("ContinueButton", p, {0.5f, 0.0f}, {0.0f, 40.0f},
                                      {380.0f, 110.0f}, colors::Green, "Continue", 46.0f);

    // The reward reads the level when it is made, which is when the window is built.
    auto& rewards = panel.gameObject().AddComponent<LevelCompletedRewards>();
    rewards._coinsLabel = &coinsLabel;

    auto& window = root.AddComponent<LevelCompletedWindow>();
    window._continueButton = &next;
    window._multiplyRewardButton = &multiply;
    window._multiplierRoulette = &roulette;
    window._levelCompletedRewards = &rewards;
    return root;
}

engine::GameObject& BuildLevelFailedWindow(engine::Transform* parent) {
    auto& root = Stretched("LevelFailedWindow", parent);
    engine::Image& panel = DimmedPanel(root, {620.0f, 460.0f});
    // The lost window has no reward or gauge, hence the lower panel, 460 against 780.
    Title(panel.transform(), "Level Failed", {1.0f, 0.45f, 0.4f, 1.0f});
    Box("Broken", panel.transform(), {0.5f, 0.5f}, {0.0f, 10.0f}, {120.0f, 104.0f}, "Hex",
        colors::Grey);
    engine::Button& next =
        MakeButton("ContinueButton", panel.transform(), {0.5f, 0.0f}, {0.0f, 40.0f},
                   {380.0f, 110.0f}, colors::Green, "Continue", 46.0f);
    auto& window = root.AddComponent<LevelFailedWindow>();
    window._continueButton = &next;
    return root;
}

}  // namespace

void RegisterResultTemplates() {
    // The builders are local to this file, so these calls are how they become available elsewhere.
    WindowTemplates::Register<LevelCompletedWindow>("LevelCompletedWindow", "LevelCompletedWindow",
                                                    true, BuildLevelCompletedWindow);
    WindowTemplates::Register<LevelFailedWindow>("LevelFailedWindow", "LevelFailedWindow", true,
                                                 BuildLevelFailedWindow);
}

}  // namespace game
