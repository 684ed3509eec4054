/*
 * Builds the in-level HUD in code: currency counters, progress texts, action buttons, a stage
 * pop-up and confetti. BuildGameplayWindow creates the widgets first, then adds the GameplayWindow
 * component to the root and hands it pointers to them, so the window gets its parts directly
 * instead of by name. The level, wave, stage and cost texts start empty, and the pop-up, confetti
 * and test buttons start inactive. RegisterHudTemplates is the only entry from outside and passes
 * the builder on to WindowTemplates.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/CurrencyView.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/ScreenTemplates.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WindowTemplates.h"
#include "game/ui/tutorial/TutorialButton.h"

namespace game {
namespace {

using namespace ui;

// A board action button: its name above, its gold price on a dark pill below.
engine::Button& PriceButton(const std::string& name, engine::Transform& parent, glm::vec2 anchor,
                            glm::vec2 position, const engine::Color& color,
                            const std::string& title, engine::Text*& price) {
    engine::Button& button =
        MakeButton(name, parent, anchor, position, {300.0f, 130.0f}, color, "", 40.0f);
    // The button is made with an empty caption and its text is fetched afterwards, because the
    // title needs a different area from a plain button's. The lookup relies on MakeButton naming
    // its text child "Label".
    engine::Text* label =
        button.transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    // Lifts the title's lower edge by 62 units to leave the bottom of the 130-high button to the
    // price pill.
    Rect(label->gameObject()).SetOffsetMin({0.0f, 62.0f});
    label->SetText(title);
    engine::Image& pill = Box("Price", button.transform(), {0.5f, 0.0f}, {0.0f, 12.0f},
                              {220.0f, 54.0f}, "UISprite", {0.0f, 0.0f, 0.0f, 0.45f});
    // The cost text goes back through the reference parameter, so a caller's pointer is usable
    // only after this call.
    price = &Label("Cost", pill.transform(), "", 38.0f, GameplayWindow::CanAffordColor);
    return button;
}

engine::GameObject& BuildGameplayWindow(engine::Transform* parent) {
    auto& root = Stretched("GameplayWindow", parent);
    engine::Transform& t = root.transform();

    // A dark strip under the texts so they read over any board.
    Box("Header", t, {0.5f, 1.0f}, {0.0f, 0.0f}, {720.0f, 270.0f}, "White",
        {0.0f, 0.0f, 0.0f, 0.35f});
    // Three 216-wide counters share the 720 width: 16 to 232, 252 to 468 and 488 to 704, which
    // leaves gaps of 20.
    CurrencyView& gold =
        Counter("Gold", CurrencyType::Gold, t, {0.0f, 1.0f}, {16.0f, -16.0f}, 216.0f);
    CurrencyView& wood =
        Counter("Wood", CurrencyType::Wood, t, {0.5f, 1.0f}, {0.0f, -16.0f}, 216.0f);
    CurrencyView& crystal =
        Counter("Crystal", CurrencyType::Crystal, t, {1.0f, 1.0f}, {-16.0f, -16.0f}, 216.0f);

    // Makes one centred text row; y is the offset from the window's top edge. The rows stack
    // without touching: the level row covers 100 to 160, the wave row 162 to 210 and the stage row
    // 214 to 262, inside the 270-high header.
    auto text = [&t](const std::string& name, float y, float height, float size,
                     const engine::Color& color) -> engine::Text& {
        // Label takes no position or size, so an invisible box carries them for it.
        engine::Image& box = Box(name + "Box", t, {0.5f, 1.0f}, {0.0f, y}, {680.0f, height},
                                 "White", engine::Colors::clear);
        return Label(name, box.transform(), "", size, color);
    };
    engine::Text& level = text("LevelText", -100.0f, 60.0f, 46.0f, colors::Text);
    engine::Text& wave = text("WaveText", -162.0f, 48.0f, 36.0f, colors::Text);
    engine::Text& stage = text("StageText", -214.0f, 48.0f, 38.0f, colors::Gold);

    // PriceButton fills both pointers below; they are null until then.
    engine::Text* exploreCost = nullptr;
    engine::Text* buyNodeCost = nullptr;
    engine::Button& explore = PriceButton("ExploreButton", t, {0.0f, 0.0f}, {30.0f, 180.0f},
                                          colors::Blue, "Explore", exploreCost);
    engine::Button& buyNode = PriceButton("BuyNodeButton", t, {1.0f, 0.0f}, {-30.0f, 180.0f},
                                          {0.5f, 0.3f, 0.78f, 1.0f}, "Buy Node", buyNodeCost);
    engine::Button& next = MakeButton("NextStageButton", t, {0.5f, 0.0f}, {0.0f, 40.0f},
                                      {440.0f, 116.0f}, colors::Green, "Start Battle", 46.0f);
    TutorialButton::Tag(buyNode.gameObject(), ButtonName::BuyNodeButton);
    TutorialButton::Tag(next.gameObject(), ButtonName::BattleStageButton);
    // Shortcuts for testing a level's end; the template keeps them hidden.
    engine::Button& win = MakeButton("WinButton", t, {1.0f, 0.5f}, {-20.0f, 60.0f}, {140.0f, 80.0f},
                                     colors::Green, "Win", 34.0f);
    engine::Button& lose = MakeButton("LoseButton", t, {1.0f, 0.5f}, {-20.0f, -40.0f},
                                      {140.0f, 80.0f}, colors::Red, "Lose", 34.0f);
    win.gameObject().SetActive(false);
    lose.gameObject().SetActive(false);

    // Sized for its longest label, "Wave Completed", with a margin on each side.
    engine::Image& popUp = Box("StagePopUp", t, {0.5f, 0.5f}, {0.0f, 160.0f}, {620.0f, 210.0f},
                               "UISprite", colors::Panel);
    // The text takes the top 20 + 100 units and the reward view the bottom 20 + 70, which together
    // use up the pop-up's 210 height exactly. Growing either one makes them overlap.
    engine::Text& popUpText = TextAt("StagePopUpText", popUp.transform(), {0.5f, 1.0f},
                                     {0.0f, -20.0f}, {580.0f, 100.0f}, "", 56.0f, colors::Text);
    engine::Image& rewardView = Box("RewardView", popUp.transform(), {0.5f, 0.0f}, {0.0f, 20.0f},
                                    {260.0f, 70.0f}, "UISprite", {0.0f, 0.0f, 0.0f, 0.4f});
    Box("GoldIcon", rewardView.transform(), {0.0f, 0.5f}, {14.0f, 0.0f}, {50.0f, 50.0f},
        "Icon_Gold", engine::Colors::white);
    auto& rewardTextBox = Stretched("RewardTextBox", &rewardView.transform());
    // Starts the amount at 70, just past the coin icon, which ends at 14 + 50 = 64.
    Rect(rewardTextBox).SetOffsetMin({70.0f, 0.0f});
    engine::Text& rewardText =
        Label("StagePopUpRewardText", rewardTextBox.transform(), "", 46.0f, colors::Gold);
    popUp.gameObject().SetActive(false);

    auto& confetti = UiObject("Confetti", &t);
    Place(confetti, {0.5f, 0.5f}, {0.0f, 300.0f}, {10.0f, 10.0f});
    const engine::Color bits[] = {
        colors::Gold, colors::Red, colors::Green, colors::Blue, {0.9f, 0.4f, 0.9f, 1.0f}};
    // Size and colour cycle at different lengths, 3 and 5, so a pairing repeats only after 15
    // bits. Bit 7, for example, is 10 + 1 * 4 = 14 high and green. All of them start on the same
    // point.
    for (int i = 0; i < 20; ++i)
        Box("Bit", confetti.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
            {16.0f, 10.0f + static_cast<float>(i % 3) * 4.0f}, "White", bits[i % 5]);
    confetti.SetActive(false);

    // Each pointer set below must name a widget made above, so a new HUD element needs both its
    // creation and a line here.
    auto& window = root.AddComponent<GameplayWindow>();
    window._winButton = &win;
    window._loseButton = &lose;
    window._nextStageButton = &next;
    window._exploreButton = &explore;
    window._buyNodeButton = &buyNode;
    window.stagePopUpImage = &popUp.gameObject();
    window.stagePopUpText = &popUpText;
    window.stagePopUpRewardView = &rewardView.gameObject();
    window.stagePopUpRewardText = &rewardText;
    window._levelText = &level;
    window._waveText = &wave;
    window._stageText = &stage;
    window._exploreCostText = exploreCost;
    window._buyNodeCostText = buyNodeCost;
    window._coinsIndicator = &gold;
    window._woodIndicator = &wood;
    window._crystalIndicator = &crystal;
    window.confettiFx = &confetti;
    return root;
}

}  // namespace

void RegisterHudTemplates() {
    // The type given here is the component that BuildGameplayWindow adds to its root; keep the two
    // in step.
    WindowTemplates::Register<GameplayWindow>("GameplayWindow", "GameplayWindow", true,
                                              BuildGameplayWindow);
}

}  // namespace game
