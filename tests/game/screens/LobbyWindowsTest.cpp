// The home screen's tabs, the menu with its start button, the settings pop-up, and how the lobby
// looks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/core/tools/PlatformUtils.h"
#include "game/platform/SoundInvoker.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/HomeButtons.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/MenuWindow.h"
#include "game/screens/SettingsWindowSimple.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

// A tab that writes down what it was asked to do.
class RecordingTab : public HomeScreenButtonBase {
public:
    bool unlocked = true;
    // Borrowed from the fixture and used without a null check, so it must be set before the tab is
    // selected. It must also outlive the tab, since a selected one still writes here when its home
    // window is destroyed.
    std::vector<std::string>* log = nullptr;
    bool IsUnlocked() const override { return unlocked; }
    void OnSelectAction() override { log->push_back("select " + gameObject().name()); }
    void OnDeSelectAction() override { log->push_back("deselect " + gameObject().name()); }
};

// Puts the game in the lobby state for each test and offers two ways in: a bare home window over
// recording tabs, for the selection rules alone, or the real windows created through the UI
// service.
class LobbyWindowsTest : public hexpulse::test::ScreensFixture {
protected:
    LobbyWindowsTest() { Service::GameFlow().SetState(GameState::Lobby); }
    // The opener is shared beyond one test, and a test may replace it with a lambda that holds a
    // reference to a local list. Putting the old one back keeps later tests from calling into a
    // list that is gone.
    ~LobbyWindowsTest() override { PlatformUtils::UrlOpener() = saved; }

    // Makes the tab by hand: one child object per look, wired to the field of that state. The
    // child names must match the Find calls below, whose results are used unchecked.
    RecordingTab& Tab(engine::Transform& parent, const std::string& name, bool isDefault) {
        auto& go = engine::GameObject::Create(name, &parent);
        for (const char* look : {"Locked", "Selected", "DeSelected"})
            engine::GameObject::Create(look, &go.transform());
        auto& tab = go.AddComponent<RecordingTab>();
        tab._lockedState = &go.transform().Find("Locked")->gameObject();
        tab._selectedState = &go.transform().Find("Selected")->gameObject();
        tab._deSelectedState = &go.transform().Find("DeSelected")->gameObject();
        tab._isDefault = isDefault;
        tab.log = &log;
        return tab;
    }
    // A bare home window over recording tabs (defaults given per tab).
    HomeWindow& Home(const std::vector<bool>& defaults, std::vector<RecordingTab*>& tabs) {
        auto& go = engine::GameObject::Create("Home");
        for (size_t i = 0; i < defaults.size(); ++i)
            tabs.push_back(&Tab(go.transform(), "Tab" + std::to_string(i), defaults[i]));
        auto& home = go.AddComponent<HomeWindow>();
        // The list's order is the order in which tabs open and close, so it follows the defaults
        // given. It has to be filled before OnWindowOpened, which picks the default tabs from it.
        for (RecordingTab* t : tabs) home._homeButtons.emplace_back(t);
        return home;
    }

    std::vector<std::string> log;
    // Copied while the fixture is built, before a test body can replace the opener.
    std::function<void(const std::string&)> saved = PlatformUtils::UrlOpener();
};

TEST_F(LobbyWindowsTest, TabsSelectInListOrderAndIgnoreRepeats) {
    std::vector<RecordingTab*> tabs;
    HomeWindow& home = Home({false, true, true}, tabs);
    home.OnWindowOpened();
    // Two defaults: both open.
    EXPECT_EQ(log, (std::vector<std::string>{"select Tab1", "select Tab2"}));
    EXPECT_TRUE(tabs[1]->_selectedState->activeSelf());
    EXPECT_FALSE(tabs[1]->_deSelectedState->activeSelf());
    EXPECT_TRUE(tabs[0]->_deSelectedState->activeSelf());

    // Cleared before each click, so the next check sees that click's calls alone.
    log.clear();
    tabs[0]->OnClick();
    // The earlier tab opens first, the later ones close after it.
    EXPECT_EQ(log, (std::vector<std::string>{"select Tab0", "deselect Tab1", "deselect Tab2"}));
    log.clear();
    tabs[0]->OnClick();
    EXPECT_TRUE(log.empty());

    tabs[2]->unlocked = false;
    // Asked to look selected, a locked tab still shows its locked look and neither of the other
    // two.
    tabs[2]->UpdateState(true);
    EXPECT_TRUE(tabs[2]->_lockedState->activeSelf());
    EXPECT_FALSE(tabs[2]->_selectedState->activeSelf());
    EXPECT_FALSE(tabs[2]->_deSelectedState->activeSelf());
    tabs[2]->OnClick();  // a locked tab raises nothing
    EXPECT_TRUE(log.empty());

    // Tab0 is the one tab still selected, so closing down the window deselects it and no other.
    engine::DestroyImmediate(&home.gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"deselect Tab0"}));
}

TEST_F(LobbyWindowsTest, NoDefaultTabOpensNothing) {
    std::vector<RecordingTab*> tabs;
    Home({false, false}, tabs).OnWindowOpened();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(tabs[0]->_deSelectedState->activeSelf());
}

TEST_F(LobbyWindowsTest, HomeOpensTheMenuWhoseStartButtonStartsTheGame) {
    // Kept as a reference: the count goes up later, when the start button runs the sequence, and a
    // copy would stay at its first value.
    int& starts = CountRuns(FlowSequence::StartGame);
    // Set before the windows are created, so that the menu's label has level 3 to show.
    Service::Level().SetCurrentLevelNo(3);
    auto& home = Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(3);
    // The home screen opens its default tab's window by itself, and the newest window is last in
    // the list. The cast gives null if that is some other window.
    auto* menu = dynamic_cast<MenuWindow*>(Service::UI().CurrentWindows().back().get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->levelText->text(), "Level 3");
    // True only if the object exists and all its parents are active too; a path that isn't found
    // counts as not shown.
    auto shown = [&home](const char* path) {
        engine::Transform* t = home.transform().Find(std::string("Tabs/") + path);
        return t && t->gameObject().activeInHierarchy();
    };
    EXPECT_TRUE(shown("PlayTab/Selected"));
    // Every tab's window is in the game: each shows its ready look, none the locked one.
    for (const char* tab : {"ShopTab", "HeroTab", "LeaderboardTab"}) {
        EXPECT_TRUE(shown((std::string(tab) + "/DeSelected").c_str())) << tab;
        EXPECT_FALSE(shown((std::string(tab) + "/Locked").c_str())) << tab;
    }
    EXPECT_TRUE(shown("PlayTab/Selected"));
    EXPECT_EQ(Service::UI().CurrentWindows().back().get(), menu);

    ASSERT_TRUE(ui.ClickButton("StartButton"));
    EXPECT_EQ(starts, 1);

    // The raw pointer can't tell whether the window still lives; the Ref turns false once it is
    // destroyed.
    engine::Ref<MenuWindow> menuRef(menu);
    home.Close();
    app.Step(3);
    EXPECT_FALSE(menuRef);  // the selected tab's window goes with the home screen
}

TEST_F(LobbyWindowsTest, SettingsPopUpShowsTheVersionOpensThePrivacyPageAndCloses) {
    std::vector<std::string> opened;
    PlatformUtils::UrlOpener() = [&](const std::string& url) { opened.push_back(url); };
    Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(3);
    ASSERT_TRUE(ui.ClickButton("SettingsButton"));
    app.Step(2);
    EXPECT_TRUE(
        Service::UI().GetCanvas(WindowGroup::Popup)->transform().Find("SettingsWindowSimple"));
    EXPECT_EQ(TextOf("VersionLabel"), "v" + PlatformUtils::ApplicationVersion());
    // Both sides of the label check come from the same call, so it would pass with 0.0.0 as well.
    // This one asks for another version.
    EXPECT_NE(PlatformUtils::ApplicationVersion(), "0.0.0");
    ASSERT_TRUE(ui.ClickButton("PrivacyPolicyButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://hexpulse.example/privacy/"}));
    ASSERT_TRUE(ui.ClickButton("CloseButton"));
    app.Step(3);
    EXPECT_FALSE(Active("SettingsWindowSimple"));
    EXPECT_TRUE(Active("HomeWindow"));
}

TEST_F(LobbyWindowsTest, HomeAndMenuLookLikeALobby) {
    Service::Level().SetCurrentLevelNo(2);
    Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(5);
    Shot("home-menu");
    // Lobby backdrop, the green start button, the gold selected play tab, a blue tab not selected.
    // (the backdrop's drifting honeycomb lies over it, a little lighter, wherever it has moved to)
    const engine::Color32 backdrop = At(20, 600);
    EXPECT_TRUE(Near(backdrop, {26, 36, 61, 255}) || Near(backdrop, {33, 46, 77, 255}));
    // At counts rows from the top of the picture, so 1280 - 120 below means 120 pixels above the
    // bottom edge, in the tab bar.
    EXPECT_TRUE(Near(At(170, 710), Byte(ui::colors::Green))) << "start";
    EXPECT_TRUE(Near(At(364 + 20, 1280 - 120), Byte(ui::colors::Gold))) << "play tab";
    EXPECT_TRUE(Near(At(544 + 20, 1280 - 40), {61, 77, 117, 255})) << "leaderboard tab";
    EXPECT_TRUE(Near(At(720 - 30, 130), Byte(ui::colors::Grey))) << "settings";

    ASSERT_TRUE(ui.ClickButton("SettingsButton"));
    app.Step(5);
    Shot("settings");
    EXPECT_TRUE(Near(At(100, 640), Byte(ui::colors::Panel), 20)) << "settings panel";
    // The row works out to 640 + 280 - 40 - 30 = 850.
    EXPECT_TRUE(Near(At(180, 640 + 280 - 40 - 30), Byte(ui::colors::Red))) << "close";
}

}  // namespace

namespace {

// Every button of the shipped screens answers a press with the click sound.
TEST_F(LobbyWindowsTest, EveryButtonOfTheScreensClicks) {
    // The home window also opens the menu during the steps below, so the menu's buttons are walked
    // too.
    Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    Service::UI().CreateWindow<SettingsWindowSimple>(WindowGroup::Popup);
    Service::UI().CreateWindow<GameplayWindow>(WindowGroup::Default);
    app.Step(3);
    size_t buttons = 0;
    for (const auto& window : Service::UI().CurrentWindows()) {
        // The true takes in inactive children, so buttons hidden at the moment are checked as
        // well.
        for (engine::Button* button : window->GetComponentsInChildren<engine::Button>(true)) {
            ++buttons;
            auto* invoker = button->GetComponent<ButtonSoundInvoker>();
            // An assert, because the sound is read through this pointer next.
            ASSERT_NE(invoker, nullptr)
                << button->gameObject().name() << " of " << window->gameObject().name();
            EXPECT_EQ(invoker->_sound, "ButtonClick");
        }
    }
    // Without a count, the loop would pass just as well if it found no buttons at all.
    EXPECT_GT(buttons, 8u);
}

}  // namespace
