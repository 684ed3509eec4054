/*
 * Opens, closes and reopens windows through UIService and checks which events fire and in what
 * order. The test windows write their events into one shared list, which is cleared before a
 * sequence is compared as a whole. A window's fader decides whether opening and closing finish
 * inside the call or over later frames, and its registration decides whether closing destroys or
 * hides it. Templates and configuration must be in place before UIService is created, because it
 * builds the reusable windows from them in advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/ui/ScaleWindowFader.h"
#include "game/ui/ScaleWithFadeWindowFader.h"
#include "game/ui/UIService.h"
#include "game/ui/WindowTemplates.h"
#include "game/ui/WindowsConfig.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// Global because the handlers capture nothing. It outlives a single test, so the fixture clears
// it.
std::vector<std::string> g_events;

// Subscribes in Awake, before the window starts to open, so that even the first Opening is
// recorded. OnWindowOpened is the overridable hook and runs after the Opened event.
struct TestWindow : Window {
    void Awake() override {
        Window::Awake();
        Opening.Add([] { g_events.push_back("Opening"); });
        Opened.Add([] { g_events.push_back("Opened"); });
        Closing.Add([] { g_events.push_back("Closing"); });
        Closed.Add([] { g_events.push_back("Closed"); });
    }
    void OnWindowOpened() override { g_events.push_back("OnWindowOpened"); }
};
// Windows are registered and looked up by type, so each mix of fader and closing mode gets its
// own, even though the bodies are empty.
struct DefaultWindow : TestWindow {};
struct ScaleWindow : TestWindow {};
struct FadeWindow : TestWindow {};
struct ReusableWindow : TestWindow {};
struct OtherReusable : TestWindow {};

// With destroyOnClose false a closed window is hidden and kept for the next request instead of
// being destroyed.
template <typename W, typename Fader>
void RegisterWindow(const std::string& name, bool destroyOnClose) {
    WindowTemplates::Register<W>(
        name, name, destroyOnClose, [](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::CreateWith<engine::RectTransform>("W", parent);
            // DefaultFader stands for having no fader component. The other faders are added before
            // the window, so they are already on the object when it is added.
            if constexpr (!std::is_same_v<Fader, DefaultFader>) go.AddComponent<Fader>();
            go.AddComponent<W>();
            return go;
        });
}

class WindowFrameworkTest : public ::testing::Test {
protected:
    WindowFrameworkTest() {
        g_events.clear();
        RegisterGameContent();
        RegisterWindow<DefaultWindow, DefaultFader>("DefaultWindow", true);
        RegisterWindow<ScaleWindow, ScaleWindowFader>("ScaleWindow", true);
        RegisterWindow<FadeWindow, ScaleWithFadeWindowFader>("FadeWindow", true);
        RegisterWindow<ReusableWindow, DefaultFader>("ReusableWindow", false);
        RegisterWindow<OtherReusable, ScaleWindowFader>("OtherReusable", false);
        auto config = std::make_shared<WindowsConfig>();
        config->_canvasPrefab = "WindowCanvas";
        config->_windows = {"DefaultWindow", "ScaleWindow", "FadeWindow", "ReusableWindow",
                            "OtherReusable"};
        // Injected before the configs are loaded, so that the load picks up this window list. The
        // reset drops what an earlier test may have loaded.
        engine::Resources::Inject("Configs/WindowsConfig", config);
        ConfigsData::ResetForTests();
        auto load = ConfigsData::Create();
        // Loading is a task that needs frames to finish, and UIService must not be created before
        // it has.
        app.StepUntil([&] { return load.IsCompleted(); }, 10);
        Service::Create();
        Service::Register(std::make_shared<UIService>());
        // Cleared again because creating the service builds hidden windows, and their events must
        // not count in a test.
        g_events.clear();
    }
    // The body runs before the app member is destroyed, so the services are released while the
    // world they refer to still exists.
    ~WindowFrameworkTest() override {
        Service::ReleaseAtExit();
        ConfigsData::ResetForTests();
    }

    hexpulse::test::TestApp app;
};

TEST_F(WindowFrameworkTest, LayersAreFourCanvasesKeptAcrossLoadsInSortingOrder) {
    auto& ui = Service::UI();
    auto* root = engine::World::Current().Find("WindowGroups");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsDontDestroyOnLoad());
    const char* names[] = {"Underlay", "Default", "Popup", "Overlay"};
    // The enum value doubles as the sorting order, so Underlay at 0 is drawn first and Overlay at
    // 3 on top. Reordering the enum would change which windows cover others.
    for (int i = 0; i < 4; ++i) {
        auto* canvas = ui.GetCanvas(static_cast<WindowGroup>(i));
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->gameObject().name(), names[i]);
        EXPECT_EQ(canvas->sortingOrder(), i);
    }
}

TEST_F(WindowFrameworkTest, DefaultFaderOpensEverythingInsideTheCall) {
    auto& ui = Service::UI();
    // Subscribed before the window is made because the whole sequence runs inside CreateWindow.
    // NewWindowOpened comes last, so its handlers receive a window that is already open.
    ui.NewWindowOpened.Add([](Window&) { g_events.push_back("NewWindowOpened"); });
    auto& w = ui.CreateWindow<DefaultWindow>(WindowGroup::Popup);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Opening", "Opened", "OnWindowOpened", "NewWindowOpened"}));
    EXPECT_EQ(w.transform().parent(), &ui.GetCanvas(WindowGroup::Popup)->transform());
    EXPECT_EQ(&ui.TryGetWindow<DefaultWindow>(), &w);
    EXPECT_EQ(ui.CurrentWindows().size(), 1u);
}

// framesToSettle is how long a fader gets to finish: 0 when it works inside the call, and 40
// frames, 0.625 s, for the animated ones.
struct LifecycleCase {
    const char* name;
    std::function<Window&(UIService&)> open;
    int framesToSettle;
};

TEST_F(WindowFrameworkTest, OpenCloseTwiceAndReopenAcrossFaders) {
    const LifecycleCase cases[] = {
        {"default",
         [](UIService& ui) -> Window& {
             return ui.CreateWindow<DefaultWindow>(WindowGroup::Default);
         },
         0},
        {"scale",
         [](UIService& ui) -> Window& {
             return ui.CreateWindow<ScaleWindow>(WindowGroup::Default);
         },
         40},
        {"fade",
         [](UIService& ui) -> Window& { return ui.CreateWindow<FadeWindow>(WindowGroup::Default); },
         40},
    };
    auto& ui = Service::UI();
    int closedEvents = 0;
    ui.WindowClosed.Add([&](Window&) { ++closedEvents; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_events.clear();
        closedEvents = 0;
        Window& w = c.open(ui);
        // Taken while the window is alive, since the plain reference is no longer valid once
        // closing has destroyed it.
        engine::Ref<Window> ref(&w);
        app.Step(c.framesToSettle + 1);
        EXPECT_EQ(g_events, (std::vector<std::string>{"Opening", "Opened", "OnWindowOpened"}));
        // The task is taken before the closing starts and is held apart from the window, so it can
        // still be asked after the window has gone.
        auto closeTask = w.CloseTask();
        w.Close();
        // A second Close during or after the first must do nothing; otherwise the events would be
        // counted twice.
        w.Close();
        // The window leaves the open list and WindowClosed fires at once, even if its fade-out
        // still has frames to run. The Closed event and the destruction are checked after those
        // frames.
        EXPECT_TRUE(ui.CurrentWindows().empty());
        EXPECT_EQ(closedEvents, 1);
        app.Step(c.framesToSettle + 2);
        EXPECT_TRUE(closeTask.IsCompletedSuccessfully());
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Closing"), 1);
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Closed"), 1);
        EXPECT_FALSE(ref);  // destroyed on close
    }
}

TEST_F(WindowFrameworkTest, ReusableWindowIsHiddenOnceAndComesBackFreshInTheAskedLayer) {
    auto& ui = Service::UI();
    int closedEvents = 0;
    ui.WindowClosed.Add([&](Window&) { ++closedEvents; });
    auto& first = ui.CreateWindow<ReusableWindow>(WindowGroup::Default);
    // The first request builds a new instance; the pre-build made a hidden one of each reusable
    // type.
    EXPECT_EQ(ui.DisabledWindows().size(), 2u);
    auto task1 = first.CloseTask();
    first.Close();
    EXPECT_TRUE(task1.IsCompleted());
    // The closed window joins the two built in advance, which makes three.
    EXPECT_EQ(ui.DisabledWindows().size(), 3u);
    // The service picks which hidden instance to show, so the checks follow the returned reference
    // and don't assume that it is the first window. The layer comes from this request, not from
    // the one the instance was built for.
    auto& again = ui.CreateWindow<ReusableWindow>(WindowGroup::Popup);
    EXPECT_EQ(again.transform().parent(), &ui.GetCanvas(WindowGroup::Popup)->transform());
    EXPECT_TRUE(again.gameObject().activeSelf());
    auto task2 = again.CloseTask();
    EXPECT_FALSE(task2.IsCompleted());  // a fresh close task for this showing
    again.Close();
    EXPECT_TRUE(task2.IsCompleted());
    EXPECT_EQ(closedEvents, 2);
    // Hiding must add the instance once; a second entry could hand the same window out to two
    // requests.
    const auto& hidden = ui.DisabledWindows();
    EXPECT_EQ(
        std::count_if(hidden.begin(), hidden.end(), [&](auto& r) { return r.get() == &again; }), 1);
}

TEST_F(WindowFrameworkTest, ScaleFaderReturnsToTheDesignScaleWhenShownAgain) {
    auto& ui = Service::UI();
    auto& w = ui.CreateWindow<OtherReusable>(WindowGroup::Default);
    app.Step(40);
    EXPECT_NEAR(w.transform().localScale().x, 1.0f, 1e-4f);
    w.Close();
    // 20 frames, 0.31 s, are enough for the fade-out to bring the scale down to 0.9.
    app.Step(20);
    EXPECT_NEAR(w.transform().localScale().x, 0.9f, 1e-4f);
    // The copy pre-built (and hidden, so shrunk to 0.9) comes first; it grows back to its design
    // scale, not to the scale its fade-out left.
    auto& again = ui.CreateWindow<OtherReusable>(WindowGroup::Default);
    // The fade-in starts at 0.8 of the design scale. Had the leftover 0.9 been taken as the design
    // scale, the window would start at 0.9 * 0.8 = 0.72 and stop growing at 0.9.
    EXPECT_NEAR(again.transform().localScale().x, 0.8f, 1e-4f);
    app.Step(40);
    EXPECT_NEAR(again.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(WindowFrameworkTest, CloseAllEmptiesTheOpenListAndMissingTemplatesOpenNothing) {
    auto& ui = Service::UI();
    ui.CreateWindow<DefaultWindow>(WindowGroup::Default);
    ui.CreateWindow<ReusableWindow>(WindowGroup::Default);
    // One of the open windows is destroyed on close and the other is hidden, so both ways of
    // closing have to empty the list.
    ui.CloseAll();
    EXPECT_TRUE(ui.CurrentWindows().empty());
    EXPECT_FALSE(ui.TryClose<DefaultWindow>());
    struct Unlisted : Window {};
    // A type without a template throws before anything is added to the open list, while closing a
    // window that isn't open just returns false.
    EXPECT_THROW(ui.CreateWindow<Unlisted>(WindowGroup::Default), KeyNotFoundException);
    EXPECT_TRUE(ui.CurrentWindows().empty());
}

// A DefaultWindow made by another template, counting the instances that exist.
struct CountedWindow : DefaultWindow {
    // Counted in the constructor and destructor, so an instance left behind by a failed creation
    // shows up even if the service doesn't list it.
    static inline int alive = 0;
    CountedWindow() { ++alive; }
    ~CountedWindow() override { --alive; }
};

TEST_F(WindowFrameworkTest, AWindowMadeFromAGivenTemplateOpensAndAWrongTemplateLeavesNothing) {
    WindowTemplates::Register<CountedWindow>(
        "CountedWindow", "CountedWindow", true,
        [](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::CreateWith<engine::RectTransform>("Counted", parent);
            go.AddComponent<CountedWindow>();
            return go;
        });
    auto& ui = Service::UI();
    // The name picks the template and the type argument says what the caller expects. A
    // CountedWindow is a DefaultWindow, so it is accepted.
    DefaultWindow& made = ui.CreateWindow<DefaultWindow>("CountedWindow", WindowGroup::Default);
    EXPECT_NE(dynamic_cast<CountedWindow*>(&made), nullptr);
    ASSERT_EQ(ui.CurrentWindows().size(), 1u);
    EXPECT_EQ(ui.CurrentWindows()[0].get(), &made);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Opening", "Opened", "OnWindowOpened"}));
    EXPECT_EQ(CountedWindow::alive, 1);

    // A CountedWindow is not a ScaleWindow, so the request fails and the window opened before must
    // stay the only one.
    EXPECT_THROW(ui.CreateWindow<ScaleWindow>("CountedWindow", WindowGroup::Default),
                 std::invalid_argument);
    EXPECT_EQ(ui.CurrentWindows().size(), 1u);
    // Gives an object queued for destruction the frame it needs to go before the instances are
    // counted.
    app.Step();
    EXPECT_EQ(CountedWindow::alive, 1);
}

TEST_F(WindowFrameworkTest, ValidationNamesTheFirstDuplicatePair) {
    WindowsConfig config;
    // Two pairs repeat, at 0 and 2 and at 1 and 3, and only the first is reported. The result
    // holds a message when something is wrong and is empty for a valid list.
    config._windows = {"DefaultWindow", "ScaleWindow", "DefaultWindow", "ScaleWindow"};
    ASSERT_TRUE(config.Validate());
    EXPECT_EQ(*config.Validate(),
              "Windows at 0 and 2 indexes have same type(DefaultWindow) in WindowSettings");
    config._windows = {"DefaultWindow", "ScaleWindow"};
    EXPECT_FALSE(config.Validate());
}

TEST_F(WindowFrameworkTest, DestroyedWindowStillEndsItsCloseTask) {
    auto& ui = Service::UI();
    auto& w = ui.CreateWindow<ScaleWindow>(WindowGroup::Default);
    app.Step(40);
    auto task = w.CloseTask();
    w.Close();
    // The fade-out has just begun, so it can no longer finish by itself. Destruction has to
    // complete the task and raise Closed once, or code awaiting the close would wait forever.
    engine::DestroyImmediate(&w.gameObject());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Closed"), 1);
}

}  // namespace
