/*
 * Checks the order of component hooks across creation, activation, frames, destruction and
 * shutdown, along with references, look-ups, scenes and transforms. Probe components append
 * "tag.Hook" to the list that g_calls points to, and tests compare that whole list, clearing it
 * between phases so that each comparison covers one phase. Objects are made directly or inside a
 * BuildScope, app.Step() then runs frames, and the order of the entries shows which hook ran when.
 * The fixture points g_calls at its own list before the test body and clears the pointer
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/task/DelayedDestroy.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// While this is null nothing is recorded, so hooks may run outside a test's recording period.
std::vector<std::string>* g_calls = nullptr;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Log(const char* what) {
        if (g_calls) g_calls->push_back(tag + "." + what);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationQuit() override { Log("OnApplicationQuit"); }
};

// Looks for its sibling during Awake, so the flag tells whether the Probe was already attached at
// that moment.
struct SeesSibling : Component {
    bool sawProbe = false;
    void Awake() override { sawProbe = GetComponent<Probe>() != nullptr; }
};

// Deliberately not a Component, so look-ups and Refs by this type have to cross from the component
// to an unrelated base.
struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};
struct Thing : Component, IThing {
    int Value() const override { return 7; }
};

// Each Start makes a child probe and destroys its own object, so every frame's start and destroy
// batches make more of the same while they run.
struct Spawner : Component {
    // Counter shared by the whole chain and owned by the test; null ends the chain. It is assigned
    // after AddComponent returns, which is early enough because Start runs later, in the frame.
    int* left = nullptr;
    void Start() override {
        if (g_calls) g_calls->push_back("s.Start");
        if (left && (*left)-- > 0) GameObject::Create("next").AddComponent<Spawner>().left = left;
        gameObject().AddComponent<Probe>("c");
        Destroy(&gameObject());
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Runs before the fixture's members are destroyed, so the hooks set off by the app's own
    // shutdown are not recorded.
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
    hexpulse::test::TestApp app;
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossAFrame) {
    auto& go = GameObject::Create("a");
    go.AddComponent<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    calls.clear();
    app.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
    calls.clear();
    go.SetActive(false);
    go.SetActive(true);
    Destroy(&go);
    // Destroy adds nothing here since it is deferred, and reactivating repeats neither Awake nor
    // Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
    calls.clear();
    app.Step();  // the deferred destroy happens at the end of the frame
    EXPECT_EQ(calls,
              (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

// Starting and destroying reuse their batches' storage frame after frame; what a batch adds while
// it runs still starts in the same frame, and every object is started and destroyed once.
TEST_F(LifecycleTest, StartsAndDestroysQueuedWhileTheirBatchRunsHappenOnce) {
    int left = 5;
    GameObject::Create("first").AddComponent<Spawner>().left = &left;
    app.Step();
    // Each round starts the spawner made in the round before, then the probe made beside it.
    std::vector<std::string> want{"s.Start", "c.Awake", "c.OnEnable"};
    // With left at 5 the first spawner makes a second, and so on until the sixth finds 0: six
    // spawners and six probes. The next spawner is queued before the probe beside it, so its Start
    // comes ahead of that probe's.
    for (int i = 0; i < 5; ++i)
        want.insert(want.end(), {"s.Start", "c.Awake", "c.OnEnable", "c.Start"});
    want.push_back("c.Start");
    // Destroy called in Start waits for the end of the frame, so all six probes still get Update
    // and LateUpdate.
    want.insert(want.end(), 6, "c.Update");
    want.insert(want.end(), 6, "c.LateUpdate");
    for (int i = 0; i < 6; ++i) want.insert(want.end(), {"c.OnDisable", "c.OnDestroy"});
    EXPECT_EQ(calls, want);
    calls.clear();
    app.Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, InactiveObjectIsWokenOnFirstActivationOnly) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active itself but its parent is not, which is enough to hold back Awake and
    // OnEnable.
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeWakesAfterTheWholeHierarchyExists) {
    SeesSibling* sees = nullptr;
    {
        BuildScope scope;
        auto& go = GameObject::Create("built");
        // Added before the Probe on purpose: if Awake ran at once, as it does outside a scope, the
        // sibling would not be found.
        sees = &go.AddComponent<SeesSibling>();
        go.AddComponent<Probe>();
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_TRUE(sees->sawProbe);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatedRightAfterBuildStillGotAwake) {
    GameObject* go = nullptr;
    {
        BuildScope scope;
        go = &GameObject::Create("t");
        go->AddComponent<Probe>();
    }
    // Closing the scope has already woken the object, so this deactivation is recorded after a
    // full Awake and OnEnable.
    go->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndThrowsOnAccess) {
    auto& go = GameObject::Create("a");
    Ref<Probe> probe = &go.AddComponent<Probe>();
    Ref<GameObject> obj = &go;
    // Converts a Ref to the component into a Ref to its interface, which must still notice the
    // destruction below.
    Ref<IThing> thing = Ref<Thing>(&go.AddComponent<Thing>());
    EXPECT_EQ(thing->Value(), 7);
    DestroyImmediate(&go);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(thing);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_THROW(probe->tag, MissingReferenceException);
}

TEST_F(LifecycleTest, GetComponentsByTypeBaseAndInterfaceInHierarchyOrder) {
    auto& root = GameObject::Create("root");
    auto& a = GameObject::Create("a", &root.transform());
    auto& b = GameObject::Create("b", &root.transform());
    auto& a1 = GameObject::Create("a1", &a.transform());
    b.AddComponent<Thing>();
    a1.AddComponent<Thing>();
    a.SetActive(false);
    // Only b's Thing counts, because a1 is inactive through its parent; passing true below
    // includes it.
    EXPECT_EQ(root.GetComponentsInChildren<IThing>().size(), 1u);
    auto all = root.GetComponentsInChildren<IThing>(true);
    ASSERT_EQ(all.size(), 2u);
    // a1 comes first although its Thing was added last: a precedes b among root's children, and
    // the order follows the hierarchy.
    EXPECT_EQ(dynamic_cast<Thing*>(all[0])->gameObject().name(), "a1");
    EXPECT_EQ(root.GetComponentInChildren<Component>(), &root.transform());
    // The search starts at the object itself, not at its parent.
    EXPECT_EQ(a1.GetComponentInParent<Transform>(), &a1.transform());
}

TEST_F(LifecycleTest, DestroyCancelsTheObjectsToken) {
    auto& go = GameObject::Create("a");
    auto& p = go.AddComponent<Probe>();
    // The token is held apart from the component, so it can still be asked after the object is
    // gone.
    CancellationToken token = p.destroyCancellationToken();
    EXPECT_FALSE(token.IsCancellationRequested());
    DestroyImmediate(&go);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
    auto& keep = GameObject::Create("keep");
    DontDestroyOnLoad(&keep);
    Ref<GameObject> gone = &GameObject::Create("gone");
    Ref<GameObject> kept = &keep;
    World& w = World::Current();
    Scene& next = w.CreateScene("Next");
    // Taken before the switch, since activeScene() would return the new scene afterwards.
    Scene* old = &w.activeScene();
    w.SetActiveScene(next);
    w.UnloadScene(*old);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->IsDontDestroyOnLoad());
}

// Uses no fixture, so that the app can be destroyed inside the test while the list is still alive
// to record it.
TEST(ApplicationShutdown, QuitNotifiesThenDestroysEverything) {
    std::vector<std::string> calls;
    g_calls = &calls;
    {
        hexpulse::test::TestApp app;
        auto& go = GameObject::Create("a");
        go.AddComponent<Probe>();
        // Surviving scene loads does not exempt an object from shutdown.
        DontDestroyOnLoad(&go);
        app.Step();
        calls.clear();
    }
    g_calls = nullptr;
    EXPECT_EQ(calls,
              (std::vector<std::string>{"p.OnApplicationQuit", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, TransformWorldMathRoundTrips) {
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 5});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    const glm::vec3 p = child.transform().position();
    // The local offset (0, 0, 1) doubles to (0, 0, 2), the 90 degree yaw turns it to (2, 0, 0),
    // and adding (10, 0, 5) gives (12, 0, 5).
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);
    EXPECT_NEAR(p.z, 5.0f, 1e-4f);
    // Unparenting keeps the world position and rotation by default, so the local values are
    // rewritten.
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(child.transform().eulerAngles().y, 90.0f, 1e-3f);
    const glm::vec3 e = QuatToEuler(EulerToQuat({30, 45, 60}));
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 60, 1e-3);
}

}  // namespace

// An effect destroyed with a delay lives that long in game time: a paused game keeps it, and one
// destroyed by other means meanwhile leaves nothing behind.
TEST_F(LifecycleTest, ATimedDestroyWaitsItsScaledSeconds) {
    GameObject& fx = GameObject::Create("Fx");
    Ref<GameObject> ref(&fx);
    Destroy(&fx, 0.5f);
    // At 64 steps a second this is 0.4375 s, just short of the delay.
    app.Step(28);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    // A full unscaled second, which would outlast the delay if paused time counted.
    app.Step(64);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    // Brings the scaled total to 36 steps, 0.5625 s, past the half second.
    app.Step(8);
    EXPECT_FALSE(ref);

    GameObject& gone = GameObject::Create("Gone");
    Ref<GameObject> goneRef(&gone);
    Destroy(&gone, 1.0f);
    DestroyImmediate(&gone);
    EXPECT_FALSE(goneRef);
    // About 1.09 s, so the pending one-second destroy comes due with its object already gone.
    app.Step(70);
    EXPECT_EQ(World::Current().Find("Gone"), nullptr);
}
