/*
 * Runs the sequence elements one at a time against real services and checks when each finishes and
 * what it leaves behind. InjectContent fills the engine's template and resource registries with
 * small in-memory settings, and the fixture adds the services that work from them. Most tests pass
 * an element to Run, which wraps it in a sequence and returns a flag that the sequence's Finished
 * event sets. They then step the app frame by frame and read the flag, so a flag that is already
 * true before a step means the element finished inside the starting call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/RectTransform.h"
#include "game/core/pools/PoolsService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelService.h"
#include "game/flow/SequenceService.h"
#include "game/input/CameraConfig.h"
#include "game/sequences/ActionElement.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/sequences/CreateCameraElement.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/DespawnLevelGroupPrefabElement.h"
#include "game/sequences/FramesDelayElement.h"
#include "game/sequences/SecondsDelayElement.h"
#include "game/sequences/SpawnLevelGroupPrefabElement.h"
#include "game/sequences/StartSequenceElement.h"
#include "game/sequences/WaitForWindowCloseElement.h"
#include "game/sequences/WaitForWindowOpenElement.h"
#include "game/ui/ScaleWindowFader.h"
#include "game/ui/UIService.h"
#include "game/ui/WindowTemplates.h"
#include "game/ui/WindowsConfig.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// These windows add no behaviour because only their exact types matter. The derived one shows that
// elements addressing ResultWindow do not also react to its subclasses.
struct ResultWindow : Window {};
struct DerivedResultWindow : ResultWindow {};
struct OtherWindow : Window {};
// Fades out over a while, so its closing lasts several frames.
struct SlowResultWindow : Window {};

// One name serves as both the template name and the name of the created object. With slow set, the
// object also gets a fader, which keeps it around for a while after Close.
template <typename W, bool slow = false>
void RegisterWindow(const std::string& name) {
    WindowTemplates::Register<W>(
        name, name, true, [name](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
            if constexpr (slow) go.AddComponent<ScaleWindowFader>();
            go.AddComponent<W>();
            return go;
        });
}

// A level group template without a board: enough to spawn, register and despawn.
void RegisterGroupTemplate(const std::string& name) {
    // The name is captured by copy because the registered factory outlives this call, and a
    // captured reference would dangle.
    engine::Templates::Register(name, [name](engine::Transform* parent) -> engine::GameObject& {
        auto& go = engine::GameObject::Create(name, parent);
        go.AddComponent<LevelGroup>();
        return go;
    });
}

// Each call allocates its own LevelGroupData, so two groups built with the same template name can
// still be told apart by their Data pointer. The group holds one level with two waves.
LevelGroupPrefab Group(const std::string& name) {
    LevelGroupPrefab g;
    g.Template = name;
    g.Data = std::make_shared<LevelGroupData>();
    g.Data->LevelsData.resize(1);
    g.Data->LevelsData[0].Waves.resize(2);
    return g;
}

// The flag changes two things at once: the debug level switch is turned on and the list of camera
// handlers becomes empty. DebugLevelNo is 2 in both setups, but only counts when the switch is on.
void InjectContent(bool debugLevel) {
    RegisterWindow<ResultWindow>("ResultWindow");
    RegisterWindow<DerivedResultWindow>("DerivedResultWindow");
    RegisterWindow<OtherWindow>("OtherWindow");
    RegisterWindow<SlowResultWindow, true>("SlowResultWindow");
    auto windows = std::make_shared<WindowsConfig>();
    windows->_canvasPrefab = "WindowCanvas";
    // These names have to match the ones registered above, since they are the only link between
    // the settings and the window factories.
    windows->_windows = {"ResultWindow", "DerivedResultWindow", "OtherWindow", "SlowResultWindow"};
    engine::Resources::Inject(ConfigPath::Ui, windows);

    RegisterGroupTemplate("TestGroupA");
    RegisterGroupTemplate("TestGroupB");
    auto funnel = std::make_shared<LevelFunnelData>();
    // With one level per group, level 1 falls into TestGroupA and level 2 into TestGroupB. The
    // tests rely on this to see from the spawned object's name which level was used.
    funnel->NonLoopedLevelGroups = {Group("TestGroupA"), Group("TestGroupB")};
    funnel->LoopedLevelGroups = {Group("TestGroupA")};
    engine::Templates::Register(
        "TestCameraHandler", [](engine::Transform* parent) -> engine::GameObject& {
            // The object deliberately gets a name that differs from its template's, so the camera
            // test can tell that the element renamed it.
            return engine::GameObject::Create("TestCameraHandler(Clone)", parent);
        });
    auto cameras = std::make_shared<CameraConfig>();
    cameras->CameraHandlerPrefabs =
        debugLevel ? std::vector<std::string>{} : std::vector<std::string>{"TestCameraHandler"};
    engine::Resources::Inject(ConfigPath::Camera, cameras);

    auto config = std::make_shared<LevelFunnelConfig>();
    config->UseDebugLevelNo = debugLevel;
    config->DebugLevelNo = 2;
    config->LevelFunnels = {funnel};
    engine::Resources::Inject(ConfigPath::LevelFunnel, config);
}

class SequenceElementsTest : public hexpulse::test::GameFixture {
protected:
    explicit SequenceElementsTest(bool debugLevel = false)
        : GameFixture([debugLevel] { InjectContent(debugLevel); }) {
        Add<UIService>();
        Add<SequenceService>();
        Add<PoolsService>();
        Add<GameFlowService>();
        Add<LevelService>();
    }
    // The time scale is global state, so it is put back here even if a test ends while the game is
    // still paused.
    ~SequenceElementsTest() override { engine::Time::SetTimeScale(1.0f); }

    // Runs one element as a one-step sequence; answers whether it has finished.
    std::shared_ptr<bool> Run(std::shared_ptr<ISequenceElement> element) {
        // The flag is shared between the caller and the callback, so it stays valid whichever of
        // them lives longer. It stays false when the sequence fails, which the despawn test uses.
        auto done = std::make_shared<bool>(false);
        auto sequence = std::make_shared<GameSequence>();
        sequence->AppendElement(std::move(element));
        // Subscribing has to come before the start, because an element that never waits raises
        // Finished inside StartSequence and a later subscriber would miss it.
        sequence->Finished.Add([done] { *done = true; });
        Service::Sequence().StartSequence(sequence);
        return done;
    }
};

class SequenceElementsDebugLevelTest : public SequenceElementsTest {
protected:
    SequenceElementsDebugLevelTest() : SequenceElementsTest(true) {}
};

TEST_F(SequenceElementsTest, SecondsDelayWaitsScaledTimeAndStandsStillWhilePaused) {
    // One second is 64 frames of 1/64 s.
    auto done = Run(std::make_shared<SecondsDelayElement>(1.0f));
    // 63 frames are 63/64 s, just short of the delay. The 200 paused frames add nothing, and the
    // last two bring the total to 65/64 s, one frame past the mark.
    app.Step(63);
    EXPECT_FALSE(*done);
    engine::Time::SetTimeScale(0.0f);
    app.Step(200);
    EXPECT_FALSE(*done);
    engine::Time::SetTimeScale(1.0f);
    app.Step(2);
    EXPECT_TRUE(*done);
}

TEST_F(SequenceElementsTest, FramesDelayCompletesThatManyFramesLater) {
    auto done = Run(std::make_shared<FramesDelayElement>(3));
    app.Step(2);
    EXPECT_FALSE(*done);
    app.Step(1);
    EXPECT_TRUE(*done);
}

TEST_F(SequenceElementsTest, ActionElementRunsPlainAndAsynchronousCallbacks) {
    // The tally goes from 1 after the plain callback to 11 after the one given 10, and to 12 after
    // the asynchronous one. It is read before any step, so the asynchronous body must have run at
    // once, with only its returned task holding the sequence for two frames.
    int calls = 0;
    EXPECT_TRUE(*Run(std::make_shared<ActionElement<>>([&] { ++calls; })));
    EXPECT_TRUE(*Run(std::make_shared<ActionElement<int>>([&](int v) { calls += v; }, 10)));
    auto async = Run(std::make_shared<ActionElement<>>([&]() -> engine::Task<> {
        ++calls;
        return engine::DelayFrame(2);
    }));
    EXPECT_EQ(calls, 12);
    EXPECT_FALSE(*async);
    app.Step(2);
    EXPECT_TRUE(*async);
}

TEST_F(SequenceElementsTest, CloseWaitSeesOnlyTheExactWindowType) {
    auto& ui = Service::UI();
    ui.CreateWindow<ResultWindow>(WindowGroup::Default);
    ui.CreateWindow<DerivedResultWindow>(WindowGroup::Default);
    ui.CreateWindow<OtherWindow>(WindowGroup::Default);
    auto done = Run(std::make_shared<WaitForWindowCloseElement<ResultWindow>>());
    app.Step();
    EXPECT_FALSE(*done);
    ui.TryClose<OtherWindow>();
    // The derived window is found by type only through its own exact type.
    for (auto& r : ui.CurrentWindows())
        if (r && typeid(*r.get()) == typeid(DerivedResultWindow)) r->Close();
    app.Step();
    EXPECT_FALSE(*done);
    for (auto& r : ui.CurrentWindows())
        if (r && typeid(*r.get()) == typeid(ResultWindow)) r->Close();
    // No frame is stepped after Close, so the wait has to end within the closing call itself.
    EXPECT_TRUE(*done);
}

TEST_F(SequenceElementsTest, CloseWaitStartedAfterTheWindowClosedDoesNotWaitForGood) {
    auto& ui = Service::UI();
    struct Case {
        const char* what;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"closed before the wait",
         [&] { ui.CreateWindow<ResultWindow>(WindowGroup::Default).Close(); }},
        {"never opened", [] {}},
        {"still fading out",
         [&] { ui.CreateWindow<SlowResultWindow>(WindowGroup::Default).Close(); }},
    };
    // Both waits must finish inside Run in every case, since no window of either type is still
    // properly open. The cases share one UI service, and the 60 frames let a fade run out before
    // anything else happens.
    for (const Case& c : cases) {
        c.before();
        auto exact = Run(std::make_shared<WaitForWindowCloseElement<ResultWindow>>());
        auto slow = Run(std::make_shared<WaitForWindowCloseElement<SlowResultWindow>>());
        EXPECT_TRUE(*exact) << c.what;
        EXPECT_TRUE(*slow) << c.what;
        app.Step(60);
    }
}

TEST_F(SequenceElementsTest, WindowElementsOpenCloseAndWaitForTheOpening) {
    // The wait starts with no window open. Opening the derived window must not satisfy it, while
    // opening the exact type completes it without a frame passing.
    auto opened = Run(std::make_shared<WaitForWindowOpenElement<ResultWindow>>());
    Run(std::make_shared<CreateWindowElement<DerivedResultWindow>>(WindowGroup::Popup));
    EXPECT_FALSE(*opened);
    Run(std::make_shared<CreateWindowElement<ResultWindow>>());
    EXPECT_TRUE(*opened);
    auto& ui = Service::UI();
    EXPECT_EQ(ui.CurrentWindows().size(), 2u);
    EXPECT_TRUE(
        *Run(std::make_shared<CloseWindowElement<OtherWindow>>()));  // none open: nothing happens
    Run(std::make_shared<CloseWindowElement<DerivedResultWindow>>());
    // A fatal check, because the next line indexes the first window and needs the list to be
    // non-empty.
    ASSERT_EQ(ui.CurrentWindows().size(), 1u);
    EXPECT_EQ(typeid(*ui.CurrentWindows()[0].get()), typeid(ResultWindow));
}

// A sequence that records the level number it saw when it was built.
int g_levelSeenAtConstruction = 0;
struct LevelReadingSequence : GameSequence {
    // The element creates the sequence itself and the test never holds the instance, so the value
    // is passed out through a global.
    LevelReadingSequence() { g_levelSeenAtConstruction = Service::Level().CurrentLevelNo(); }
};
struct WaitingSequence : GameSequence {
    WaitingSequence() { AppendElement(std::make_shared<FramesDelayElement>(2)); }
};

TEST_F(SequenceElementsTest, StartSequenceBuildsItsSequenceWhenTheStepRunsAndWaitsForIt) {
    auto outer = std::make_shared<GameSequence>();
    outer->AppendElement(
        std::make_shared<ActionElement<>>([] { Service::Level().SetCurrentLevelNo(3); }));
    // Built when appended, the sub-sequence would have read the level before the previous step set
    // it to 3. Seeing 3 proves it was constructed only when its turn came.
    outer->AppendElement(std::make_shared<StartSequenceElement<LevelReadingSequence>>());
    bool done = false;
    outer->Finished.Add([&] { done = true; });
    Service::Sequence().StartSequence(outer);
    EXPECT_TRUE(done);  // a sub-sequence that never waits finishes inside the call
    EXPECT_EQ(g_levelSeenAtConstruction, 3);

    auto waiting = Run(std::make_shared<StartSequenceElement<WaitingSequence>>());
    app.Step(1);
    EXPECT_FALSE(*waiting);
    app.Step(1);
    EXPECT_TRUE(*waiting);
}

TEST_F(SequenceElementsTest, LevelGroupIsSpawnedFromTheTemplateOfConstructionAndDespawned) {
    LevelService& levels = Service::Level();
    const LevelGroupPrefab* atConstruction = levels.CurrentLevelGroupPrefab();
    auto spawn = std::make_shared<SpawnLevelGroupPrefabElement>(atConstruction, nullptr);
    // Level 2 belongs to TestGroupB, so an element that looked up the current level when run would
    // spawn the wrong group and fail the name check below.
    levels.SetCurrentLevelNo(2);  // later changes do not move the template
    EXPECT_TRUE(*Run(spawn));
    LevelGroup* group = levels.CurrentLevelGroup.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject().name(), "TestGroupA");
    // The looped list also has a TestGroupA, but with its own Data, so this comparison pins down
    // the exact prefab entry and not just its name.
    EXPECT_EQ(group->Data, atConstruction->Data);

    EXPECT_TRUE(*Run(std::make_shared<DespawnLevelGroupPrefabElement>()));
    app.Step();
    EXPECT_EQ(levels.CurrentLevelGroup.get(), nullptr);
    // Without a group in play the despawn fails its sequence.
    EXPECT_FALSE(*Run(std::make_shared<DespawnLevelGroupPrefabElement>()));
}

TEST_F(SequenceElementsTest,
       CameraHandlersAreMadeInactiveUnderTheirTemplateNameThenAFrameIsYielded) {
    auto done = Run(std::make_shared<CreateCameraElement>());
    EXPECT_FALSE(*done);
    engine::GameObject* handler = nullptr;
    // The search comes before any step, which shows that the handler already exists while the
    // element is still waiting for its frame. It looks among the scene's root objects for the bare
    // template name, without the suffix its factory gave it.
    for (engine::GameObject* root : engine::World::Current().activeScene().GetRootGameObjects())
        if (root->name() == "TestCameraHandler") handler = root;
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->activeSelf());
    app.Step();
    EXPECT_TRUE(*done);
}

// The debug fixture's camera settings list no handler: the element still yields once.
TEST_F(SequenceElementsDebugLevelTest, CameraElementWithoutHandlersStillYieldsOnce) {
    auto done = Run(std::make_shared<CreateCameraElement>());
    EXPECT_FALSE(*done);
    app.Step();
    EXPECT_TRUE(*done);
}

TEST_F(SequenceElementsDebugLevelTest, DebugLevelSwitchSpawnsTheDebugLevelsGroup) {
    LevelService& levels = Service::Level();
    // The test never sets a level. The debug switch in the injected settings makes the current
    // level 2, which selects TestGroupB, the second group.
    EXPECT_TRUE(*Run(
        std::make_shared<SpawnLevelGroupPrefabElement>(levels.CurrentLevelGroupPrefab(), nullptr)));
    EXPECT_EQ(levels.CurrentLevelNo(), 2);
    ASSERT_NE(levels.CurrentLevelGroup.get(), nullptr);
    EXPECT_EQ(levels.CurrentLevelGroup->gameObject().name(), "TestGroupB");
}

}  // namespace
