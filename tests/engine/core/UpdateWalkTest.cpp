// The per-frame walks leave out components that do nothing in a hook, yet call the others in
// creation order however components come and go around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

struct Ticker : Component {
    std::string tag;
    Ref<GameObject> destroyInUpdate;  // destroyed at once from inside this Update
    bool addOnUpdate = false;         // adds a ticker next to itself on its first Update
    explicit Ticker(std::string t) : tag(std::move(t)) {}
    void Update() override {
        g_calls.push_back(tag + ".U");
        if (GameObject* g = destroyInUpdate.get()) DestroyImmediate(g);
        if (addOnUpdate) {
            addOnUpdate = false;
            gameObject().AddComponent<Ticker>(tag + "+");
        }
    }
};
struct LateOnly : Component {
    std::string tag;
    explicit LateOnly(std::string t) : tag(std::move(t)) {}
    void LateUpdate() override { g_calls.push_back(tag + ".L"); }
};
struct Silent : Component {};

class UpdateWalkTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    std::vector<std::string> Frame() {
        g_calls.clear();
        app.Step();
        return g_calls;
    }
    hexpulse::test::TestApp app;
};

using Calls = std::vector<std::string>;

TEST_F(UpdateWalkTest, CreationOrderHoldsAsComponentsComeAndGo) {
    auto& a = GameObject::Create("a");
    a.AddComponent<Ticker>("a");
    a.AddComponent<Silent>();
    auto& b = GameObject::Create("b");
    b.AddComponent<LateOnly>("b");
    auto& c = GameObject::Create("c");
    auto& ct = c.AddComponent<Ticker>("c");
    auto& d = GameObject::Create("d");
    d.AddComponent<Ticker>("d");
    EXPECT_EQ(Frame(), (Calls{"a.U", "c.U", "d.U", "b.L"}));
    EXPECT_EQ(Frame(), (Calls{"a.U", "c.U", "d.U", "b.L"}));

    // A silent component added later, and a ticker on the object of a silent one: in order.
    b.AddComponent<Ticker>("b");
    a.AddComponent<Silent>();
    EXPECT_EQ(Frame(), (Calls{"a.U", "c.U", "d.U", "b.U", "b.L"}));

    // A later one destroyed by an earlier one's Update is not called; one added in an Update
    // starts on the next frame, after the ones made before it.
    ct.destroyInUpdate = &d;
    ct.addOnUpdate = true;
    EXPECT_EQ(Frame(), (Calls{"a.U", "c.U", "b.U", "b.L"}));
    EXPECT_EQ(Frame(), (Calls{"a.U", "c.U", "b.U", "c+.U", "b.L"}));

    // Switched off and on again, a component keeps its place.
    a.SetActive(false);
    EXPECT_EQ(Frame(), (Calls{"c.U", "b.U", "c+.U", "b.L"}));
    a.SetActive(true);
    EXPECT_EQ(Frame(), (Calls{"a.U", "c.U", "b.U", "c+.U", "b.L"}));
    DestroyImmediate(&c);
    EXPECT_EQ(Frame(), (Calls{"a.U", "b.U", "b.L"}));
}

}  // namespace
