// The debug menu: the corner triple tap that opens it, its pages and elements, the commands of its
// main page and wallet page as a developer clicks them, the console, and how it looks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/core/tools/PlatformUtils.h"
#include "game/debug/DDMCheckbox.h"
#include "game/debug/DDMCheckboxSave.h"
#include "game/debug/DDMDropdown.h"
#include "game/debug/DDMDropdownSave.h"
#include "game/debug/DDMInput.h"
#include "game/debug/DDMLabel.h"
#include "game/debug/DDMPage.h"
#include "game/debug/DDMSlider.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugConsolePanel.h"
#include "game/debug/DebugText.h"
#include "game/flow/LevelGroup.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/debug/DebugFixture.h"

using namespace game;

namespace {

// Adds three helpers to DebugFixture: a count of open menus, a level group with a chosen number of
// waves, and a search for white pixels. The tests find pages and elements by the path of their
// object names, so renaming a page or an element in the menu breaks these lookups rather than the
// build.
class DebugMenuTest : public hexpulse::test::DebugFixture {
protected:
    // The number of debug menus alive now.
    static size_t OpenMenus() {
        size_t n = 0;
        // Each name adds at most one, so with the single name listed the result is 0 or 1.
        for (const char* name : {"DebugMenu"})
            if (hexpulse::test::UiDriver::Find(name)) ++n;
        return n;
    }
    // A level group in play with `waves` waves, as the spawn element would leave it.
    void PlayLevelWithWaves(int waves) {
        auto& go = engine::GameObject::Create("LevelGroup");
        // Switched off before the component is added, so the group never sits on an active object.
        go.SetActive(false);  // only its data is read
        auto& group = go.AddComponent<LevelGroup>();
        group.Data = std::make_shared<LevelGroupData>();
        // The group holds a single level, so all the waves belong to it and their ids run from 0
        // to `waves` - 1: with 3 waves the last id is 2.
        group.Data->LevelsData.resize(1);
        group.Data->LevelsData[0].Waves.resize(static_cast<size_t>(waves));
        Service::Level().SetCurrentLevelGroupInstance(&group);
    }
    // Some pixel of the row at `y` between x0 and x1 is text (white).
    bool AnyWhite(int x0, int x1, int y) {
        // Both ends of the range are included and one matching pixel is enough, so a small shift
        // of the label inside the range does no harm.
        for (int x = x0; x <= x1; ++x)
            if (Near(At(x, y), {255, 255, 255, 255}, 40)) return true;
        return false;
    }
};

TEST_F(DebugMenuTest, TripleTapInTheCornerOpensTheMenu) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, glm::vec2>> taps;  // (unscaled time, screen point)
        bool opens;
    };
    // The first and the last of three taps must lie less than a second apart: 10.9 - 10.0 opens
    // the menu, 11.0 - 10.0 does not. A tap outside the zone is skipped without breaking the
    // series, and the edges at x = 72 and y = 64 already count as outside. The times begin at 10
    // because a fresh service would take a tap in the first second as the end of a series.
    const std::vector<Case> cases = {
        {"within a second", {{10.0f, {5, 5}}, {10.4f, {5, 5}}, {10.9f, {5, 5}}}, true},
        {"exactly a second apart", {{10.0f, {5, 5}}, {10.6f, {5, 5}}, {11.0f, {5, 5}}}, false},
        {"a tap outside between",
         {{10.0f, {5, 5}}, {10.2f, {300, 5}}, {10.4f, {5, 5}}, {10.9f, {5, 5}}},
         true},
        {"outside the zone", {{10.0f, {72, 5}}, {10.1f, {72, 5}}, {10.2f, {72, 5}}}, false},
        {"on the zone's top edge", {{10.0f, {5, 64}}, {10.1f, {5, 64}}, {10.2f, {5, 64}}}, false},
    };
    // The clock is a global that the cases overwrite, so its value is kept here and put back after
    // the loop.
    const float saved = engine::Time::unscaledTime;
    for (const Case& c : cases) {
        // A new service for each case, so no tap stamps carry over from the case before.
        DebugService service;  // 720 x 1280: a 72 x 64 zone
        for (auto [time, point] : c.taps) {
            engine::Time::unscaledTime = time;
            service.OnTouch({point.x, point.y, 0.0f});
        }
        EXPECT_EQ(service.LastMenu() != nullptr, c.opens) << c.name;
        // The menu is an object of its own, removed here so that the next case starts without one.
        if (service.LastMenu()) engine::DestroyImmediate(&service.LastMenu()->gameObject());
    }
    engine::Time::unscaledTime = saved;
}

TEST_F(DebugMenuTest, ZoneFollowsTheScreenAtConstructionAndEarlyTapsCount) {
    // The smaller screen is in force just while the service is built. With the old size back
    // before the check, a zone of 72 x 48 (a tenth of 720 by a twentieth of 960) shows that it was
    // worked out in the constructor; reading the height again would give 64.
    const int w = engine::Screen::width, h = engine::Screen::height;
    engine::Screen::width = 720;
    engine::Screen::height = 960;
    DebugService service;
    engine::Screen::width = w;
    engine::Screen::height = h;
    EXPECT_EQ(service.TouchZone(), glm::vec2(72.0f, 48.0f));

    // The stamps start at 0, so a first tap within a second of the start opens the menu at once.
    const float saved = engine::Time::unscaledTime;
    // One tap at 0.5 is enough: the older stamps are still 0, so the span is half a second. The
    // point (71, 47) is just inside the 72 x 48 zone.
    engine::Time::unscaledTime = 0.5f;
    service.OnTouch({71.0f, 47.0f, 0.0f});
    EXPECT_NE(service.LastMenu(), nullptr);
    engine::Time::unscaledTime = saved;
}

TEST_F(DebugMenuTest, TapsReachItThroughTheTouchServiceUntilItGoes) {
    engine::Time::unscaledTime = 0.0f;
    app.Step(200);  // well past the first second
    TouchService& touch = Service::Touch();
    // Has to be read before the first call of Debug(), which brings the service to life and with
    // it one more listener.
    const size_t before = touch.OnTouchBegin.Count();
    Debug();
    EXPECT_EQ(touch.OnTouchBegin.Count(), before + 1);
    // Clicks go in as mouse input and reach the menu through the touch service, unlike the tests
    // above, which call OnTouch themselves.
    for (int i = 0; i < 3; ++i) ui.MouseClick({10.0f, 10.0f});
    ASSERT_NE(Debug().LastMenu(), nullptr);
    app.Step();
    EXPECT_TRUE(hexpulse::test::UiDriver::Find(MainPath("Win Game")));

    Debug().LastMenu()->CloseMenu();
    // The lookup follows a step, so the closed menu has had a frame in which to go.
    app.Step();
    ASSERT_FALSE(hexpulse::test::UiDriver::Find("DebugMenu"));

    // Gone without DeInit: nothing of it is left on the touch service, and taps open nothing.
    debug.reset();
    // Back to the count from before the service existed. A listener left behind would be called by
    // the next click with its owner gone.
    EXPECT_EQ(touch.OnTouchBegin.Count(), before);
    for (int i = 0; i < 3; ++i) ui.MouseClick({10.0f, 10.0f});
    app.Step();
    EXPECT_FALSE(hexpulse::test::UiDriver::Find("DebugMenu"));
}

TEST_F(DebugMenuTest, WalletPageAddsTypedAmountsAndPagesStackBackAndClose) {
    // Adds the difference, which brings the gems to exactly 7 from whatever the wallet started
    // with: from 10 it adds -3.
    Service::Wallet().Add(CurrencyType::Gems,
                          7 - Service::Wallet().GetAmountOf(CurrencyType::Gems));
    DDMMain& menu = OpenMenu();
    ASSERT_TRUE(ui.ClickButton(MainPath("Wallet/Button")));
    app.Step();
    // The wallet page is stacked on the main page: one page waits below, and it can't be found by
    // its path until the back button returns to it.
    EXPECT_EQ(menu.PagesBelow(), 1u);
    EXPECT_FALSE(hexpulse::test::UiDriver::Find("DebugMenu/Main menu"));
    // One row per currency in the wallet's order, each showing the amount held.
    std::vector<std::string> rows;
    engine::Transform* content = menu.CurrentPage()->ContentParent();
    for (size_t i = 0; i < content->childCount(); ++i)
        rows.push_back(content->GetChild(i)->gameObject().name());
    EXPECT_EQ(rows, (std::vector<std::string>{"Gold", "Gems", "Wood", "Coin", "Crystal"}));
    EXPECT_EQ(TextOf(WalletPath("Gems/Input/Text")), "7");

    // 7 held and -3 typed leave 4.
    ASSERT_TRUE(Type(WalletPath("Gems/Input"), "-3"));
    ASSERT_TRUE(ui.ClickButton(WalletPath("Gems/Button")));
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), 4);  // negative amounts as typed
    // The field lets a lone minus sign through, so the refusal happens at the click: the text does
    // not parse, an error is logged and the wallet keeps its 4.
    ASSERT_TRUE(Type(WalletPath("Gems/Input"), "-"));
    {
        engine::LogCapture log;
        ASSERT_TRUE(ui.ClickButton(WalletPath("Gems/Button")));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "is not a whole number"));
    }
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gems), 4);

    ASSERT_TRUE(ui.ClickButton("DebugMenu/Wallet/Panel/BackButton"));
    app.Step();
    EXPECT_FALSE(hexpulse::test::UiDriver::Find("DebugMenu/Wallet"));
    EXPECT_TRUE(hexpulse::test::UiDriver::Find(MainPath("Wallet")));
    EXPECT_EQ(menu.PagesBelow(), 0u);
    // The root page has no back button; its close button removes the whole menu.
    EXPECT_FALSE(hexpulse::test::UiDriver::Find("DebugMenu/Main menu/Panel/BackButton"));
    // Opens the wallet page again to close from there: the close button takes away the page below
    // as well, where the back button removed one page.
    ASSERT_TRUE(ui.ClickButton(MainPath("Wallet/Button")));
    app.Step();
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Wallet/Panel/CloseButton"));
    app.Step();
    EXPECT_EQ(OpenMenus(), 0u);
}

TEST_F(DebugMenuTest, WinWaveOnlyInTheBattleOfAWaveThatIsNotTheLast) {
    // CountRuns hands out a reference to a live counter, so the variable follows each run of the
    // sequence and can be set back to 0 between cases.
    int& waves = CountRuns(FlowSequence::WaveComplete);
    int& wins = CountRuns(FlowSequence::WinGame);
    int& losses = CountRuns(FlowSequence::LoseGame);
    PlayLevelWithWaves(3);
    OpenMenu();
    struct Case {
        GameState state;
        int waveId;
        int runs;
    };
    // With 3 waves, id 2 is the last. The first case fails on the state although its wave would
    // do, the second on the wave although its state would do, and the third meets both conditions
    // and runs the sequence once.
    for (Case c : {Case{GameState::Prepare, 0, 0}, Case{GameState::Gameplay, 2, 0},
                   Case{GameState::Gameplay, 1, 1}}) {
        waves = 0;
        Service::GameFlow().SetState(c.state);
        Service::Level().SetCurrentWaveId(c.waveId);
        ASSERT_TRUE(ui.ClickButton(MainPath("Win Wave/Button")));
        EXPECT_EQ(waves, c.runs) << static_cast<int>(c.state) << " wave " << c.waveId;
    }
    // Winning and losing the game do not depend on the state: from the lobby, where no battle
    // runs, each click still starts its sequence once.
    Service::GameFlow().SetState(GameState::Lobby);
    ASSERT_TRUE(ui.ClickButton(MainPath("Win Game/Button")));
    ASSERT_TRUE(ui.ClickButton(MainPath("Lose Game/Button")));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
}

TEST_F(DebugMenuTest, StartLevelTakesTheTypedNumberWithoutCheckingIt) {
    int& starts = CountRuns(FlowSequence::DebugStartGame);
    DDMMain& menu = OpenMenu();
    EXPECT_EQ(TextOf(MainPath("Level number/Input/Text")), "1");
    ASSERT_TRUE(Type(MainPath("Level number/Input"), "3"));
    // The typed number is stored as it is entered, before the start button is clicked.
    EXPECT_EQ(menu._levelNumber, 3);
    ASSERT_TRUE(ui.ClickButton(MainPath("Start Level/Button")));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 3);

    // A number without a level still restarts: the lookup says why, and the level in play stays.
    int expectedStarts = 1;
    // Each refused number still adds one start, so the count goes from 1 to 2 and then 3, while
    // the level stays at the 3 set above.
    for (const char* typed : {"0", "-4"}) {
        ASSERT_TRUE(Type(MainPath("Level number/Input"), typed));
        // A new capture for each number, so the errors counted belong to this click and not to the
        // one before.
        engine::LogCapture log;
        ASSERT_TRUE(ui.ClickButton(MainPath("Start Level/Button")));
        app.Step();
        EXPECT_EQ(starts, ++expectedStarts) << typed;
        EXPECT_EQ(Service::Level().CurrentLevelNo(), 3) << typed;
        EXPECT_GT(log.Count(engine::LogType::Error), 0u) << typed;
    }
}

TEST_F(DebugMenuTest, ResetProgressClearsThePreferencesOnly) {
    // Any key would do: it stands for whatever is kept in the preferences, while WriteSave puts
    // the save file beside it. The reset has to remove the first and leave the second.
    engine::PlayerPrefs::SetInt("Debug.AdditionalTimeDebug", 60);
    WriteSave();
    // Checked beforehand, so that a missing file at the end can be put down to the reset.
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    OpenMenu();
    ASSERT_TRUE(ui.ClickButton(MainPath("Reset Progress/Button")));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Debug.AdditionalTimeDebug"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(DebugMenuTest, InitialValuesReachNoCallback) {
    DDMMain& menu = OpenMenu();
    // Built by hand so that elements can be created straight on the page that is open, with the
    // menu's own configuration.
    DDMContext context{&menu, menu.CurrentPage()->ContentParent(), menu._config};
    std::vector<std::string> texts;
    std::vector<float> values;
    DDMInput* input = DDMInput::Create(context, "Name", DDMInput::ContentType::Standard, "start",
                                       [&](const std::string& t) { texts.push_back(t); });
    DDMSlider* slider =
        DDMSlider::Create(context, 0.0f, 2.5f, 1.0f, [&](float v) { values.push_back(v); });
    ASSERT_NE(input, nullptr);
    ASSERT_NE(slider, nullptr);
    // The frames give a late callback the chance to arrive before the lists are checked for being
    // empty.
    app.Step(2);
    Shot("debug-slider");
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(values.empty());
    // The labels drop trailing zeros: 0.0 shows as "0" and 2.5 keeps its one decimal.
    EXPECT_EQ(slider->_minValue->text(), "0");
    EXPECT_EQ(slider->_maxValue->text(), "2.5");
    EXPECT_EQ(slider->_currentValue->text(), "1");

    input->_input->SetText("next");
    // The callback gets the exact 1.257, while the label rounds it to two decimals, 1.26.
    slider->_slider->SetValue(1.257f);
    EXPECT_EQ(texts, std::vector<std::string>{"next"});
    EXPECT_EQ(values, std::vector<float>{1.257f});
    EXPECT_EQ(slider->_currentValue->text(), "1.26");
}

TEST_F(DebugMenuTest, SwitchesAndChoicesTakeTheirInitialValuesSilentlyAndReportChanges) {
    DDMMain& menu = OpenMenu();
    // A page of its own, so the paths below contain nothing but the elements created here.
    menu.CreatePage("Kinds", nullptr, false);
    DDMContext context{&menu, menu.CurrentPage()->ContentParent(), menu._config};
    std::vector<std::string> calls;
    // Makes a callback that writes its name and value into `calls`. One generic lambda serves both
    // kinds of element: std::to_string turns a bool into "0" or "1" and a dropdown index into its
    // digits. `what` is kept as a pointer, which holds because the callers pass string literals.
    auto record = [&calls](const char* what) {
        return [&calls, what](auto v) {
            calls.push_back(what + std::string(" ") + std::to_string(v));
        };
    };
    auto options = [] { return std::vector<std::string>{"Easy", "Normal", "Hard"}; };
    DDMCheckbox* box = DDMCheckbox::Create(context, "Sound", true, record("box"));
    // The starting value may be a function as well as a plain bool; this one is asked and answers
    // false.
    DDMCheckbox* asked = DDMCheckbox::Create(
        context, "Music", [] { return false; }, record("asked"));
    // The save kinds carry two values with a callback each: the setting itself, then the switch
    // that says whether to keep it.
    DDMCheckboxSave* saved =
        DDMCheckboxSave::Create(context, "Haptics", false, record("saved"), true, record("keep"));
    DDMDropdown* choice = DDMDropdown::Create(
        context, "Difficulty", options, [] { return 1; }, record("choice"));
    DDMDropdownSave* kept = DDMDropdownSave::Create(
        context, "Funnel", options, [] { return 2; }, record("kept"), false, record("keepChoice"));
    ASSERT_TRUE(box && asked && saved && choice && kept);
    app.Step(2);
    Shot("debug-kinds");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(box->_toggle->isOn());
    EXPECT_FALSE(asked->_toggle->isOn());
    EXPECT_TRUE(saved->_toggleSave->isOn());
    EXPECT_EQ(choice->_dropdown->options().size(), 3u);
    EXPECT_EQ(choice->_dropdown->value(), 1);
    EXPECT_EQ(TextOf("DebugMenu/Kinds/Panel/Content/Difficulty/Dropdown/Label"), "Normal");
    EXPECT_EQ(kept->_dropdown->value(), 2);

    // Each click flips one switch from its starting value: Sound from on to off ("box 0"), Haptics
    // from off to on ("saved 1"), its save switch from on to off ("keep 0") and Funnel's from off
    // to on ("keepChoice 1").
    for (const char* path :
         {"Sound/Toggle", "Haptics/Toggle", "Haptics/SaveToggle", "Funnel/SaveToggle"})
        ASSERT_TRUE(ui.ClickButton(std::string("DebugMenu/Kinds/Panel/Content/") + path));
    // The new indexes differ from the starting ones, 1 to 0 and 2 to 1, so both count as changes.
    choice->_dropdown->SetValue(0);
    kept->_dropdown->SetValue(1);
    // Compared as a whole list, so an extra, missing or reordered call fails as surely as a wrong
    // value.
    EXPECT_EQ(calls, (std::vector<std::string>{"box 0", "saved 1", "keep 0", "keepChoice 1",
                                               "choice 0", "kept 1"}));
}

TEST(DebugTextTest, IntegersParseWithoutThrowing) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // One sign is allowed, digits must follow it and nothing may come after them. 2147483647 is
    // the largest int; one more gives no value instead of wrapping round.
    for (Case c :
         {Case{"42", 42}, Case{"-7", -7}, Case{"+5", 5}, Case{"", std::nullopt},
          Case{"-", std::nullopt}, Case{"2147483647", 2147483647}, Case{"2147483648", std::nullopt},
          Case{"12a", std::nullopt}, Case{"+-1", std::nullopt}})
        EXPECT_EQ(DebugText::TryParseInt32(c.text), c.value) << c.text;
    // -0.001 rounds to zero and loses its sign, so no "-0" is shown.
    EXPECT_EQ(DebugText::FormatUpToTwoDecimals(-0.001f), "0");
    EXPECT_EQ(DebugText::FormatUpToTwoDecimals(3.1f), "3.1");
}

TEST_F(DebugMenuTest, ConsoleShowsTheLogAndAsksForItsCodeWhenItHasOne) {
    OpenMenu();
    DebugConsole& console = DebugConsole::Initialize();
    // Set before the panel is opened, which then starts with the code prompt in its log area.
    console.SetEntryCode("4321");
    engine::Debug::Log("a line for the console");
    ASSERT_TRUE(ui.ClickButton(MainPath("Console/Button")));
    app.Step();
    ASSERT_TRUE(hexpulse::test::UiDriver::Find("DebugConsole/Panel/ConsoleTab"));
    EXPECT_TRUE(hexpulse::test::UiDriver::Find("DebugConsole/Panel/Log/CodePrompt"));

    ASSERT_TRUE(Type("DebugConsole/Panel/Log/CodePrompt/CodeInput", "1111"));
    ASSERT_TRUE(ui.ClickButton("DebugConsole/Panel/Log/CodePrompt/EnterButton"));
    // A wrong code leaves the prompt in place with a message, so the right one can be typed into
    // the same field.
    EXPECT_EQ(TextOf("DebugConsole/Panel/Log/CodePrompt/Message"), "Wrong code");
    ASSERT_TRUE(Type("DebugConsole/Panel/Log/CodePrompt/CodeInput", "4321"));
    ASSERT_TRUE(ui.ClickButton("DebugConsole/Panel/Log/CodePrompt/EnterButton"));
    app.Step();
    EXPECT_FALSE(hexpulse::test::UiDriver::Find("DebugConsole/Panel/Log/CodePrompt"));
    EXPECT_NE(TextOf("DebugConsole/Panel/Log/Content").find("[Log] a line for the console"),
              std::string::npos);
    // Logged while the panel is open: its text has to follow the log, not just show what was there
    // at the start.
    engine::Debug::LogWarning("a later warning");
    app.Step();
    Shot("debug-console");
    EXPECT_NE(TextOf("DebugConsole/Panel/Log/Content").find("[Warning] a later warning"),
              std::string::npos);

    ASSERT_TRUE(ui.ClickButton("DebugConsole/Panel/CloseButton"));
    app.Step();
    EXPECT_FALSE(hexpulse::test::UiDriver::Find("DebugConsole"));
}

TEST_F(DebugMenuTest, ConsoleKeepsOnlyItsLastLines) {
    DebugConsole& console = DebugConsole::Initialize();
    // Ten lines more than the console holds, numbered from 0 to kMaxLines + 9, so the oldest have
    // to make room and the newest must be at the back.
    for (size_t i = 0; i < DebugConsole::kMaxLines + 10; ++i)
        engine::Debug::Log("line " + std::to_string(i));
    const auto& lines = console.Lines();
    ASSERT_EQ(lines.size(), DebugConsole::kMaxLines);
    EXPECT_EQ(lines.back().message, "line " + std::to_string(DebugConsole::kMaxLines + 9));
}

TEST_F(DebugMenuTest, MainAndWalletPagesAreReadable) {
    OpenMenu();
    app.Step();
    Shot("debug-main");
    const auto panel = Byte(game::ui::colors::Panel);
    const auto blue = Byte(game::ui::colors::Blue);
    // Rows of 84 px, 14 apart, from 178 px below the top: the wallet link, then the commands.
    EXPECT_TRUE(Near(At(70, 220), Byte({0.32f, 0.38f, 0.58f, 1.0f})));
    // The first row spans 178 to 262, so y = 220 is its middle, and each further row lies 84 + 14
    // = 98 px lower: row 5 is read at 710. At x = 70 the point lies on the button's left side,
    // away from its label.
    for (int row = 1; row <= 5; ++row) EXPECT_TRUE(Near(At(70, 220 + 98 * row), blue)) << row;
    EXPECT_TRUE(Near(At(90, 112), panel));  // no back button on the root page
    EXPECT_TRUE(AnyWhite(280, 440, 220));   // "> Wallet"
    EXPECT_TRUE(AnyWhite(260, 460, 318));   // "Win Game"

    ASSERT_TRUE(ui.ClickButton(MainPath("Wallet/Button")));
    app.Step(2);
    Shot("debug-wallet");
    // The same point showed the bare panel on the main page.
    EXPECT_TRUE(Near(At(90, 112), blue));  // the back button
    // Five rows, one for each currency, each read at its field and at its button.
    for (int row = 0; row < 5; ++row) {
        EXPECT_TRUE(Near(At(520, 220 + 98 * row), Byte(game::ui::colors::Green))) << row;  // "Add"
        EXPECT_TRUE(Near(At(250, 220 + 98 * row), Byte({0.93f, 0.94f, 0.97f, 1.0f}), 30))
            << row;  // the amount's field
    }
}

}  // namespace
