#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// The local-to-world matrix worked out from the local values up the chain, without any cache.
glm::mat4 FromScratch(const Transform& t) {
    glm::mat4 m(1.0f);
    for (const Transform* p = &t; p; p = p->parent())
        m = glm::translate(glm::mat4(1.0f), p->localPosition()) *
            glm::mat4_cast(p->localRotation()) * glm::scale(glm::mat4(1.0f), p->localScale()) * m;
    return m;
}

void ExpectNear(const glm::mat4& a, const glm::mat4& b, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
};

// root -> mid -> leaf, and a second root `other`: every change above the leaf, whatever its kind,
// reaches the leaf's world matrix and point mapping, also after the leaf was read and kept.
TEST_F(TransformTest, ChangesAboveReachTheKeptWorldMatrix) {
    Transform& root = GameObject::Create("root").transform();
    Transform& mid = GameObject::Create("mid", &root).transform();
    Transform& leaf = GameObject::Create("leaf", &mid).transform();
    Transform& other = GameObject::Create("other").transform();
    leaf.SetLocalPosition({1, 2, 3});
    other.SetLocalPosition({-4, 0, 9});
    other.SetLocalEulerAngles({0, 90, 0});

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root local position",
         [&] {
             root.SetLocalPosition({5, 0, -2});
         }},
        {"root rotation",
         [&] {
             root.SetRotation(EulerToQuat({0, 30, 0}));
         }},
        {"mid local scale",
         [&] {
             mid.SetLocalScale({2, 0.5f, 3});
         }},
        {"mid world position",
         [&] {
             mid.SetPosition({7, 1, 1});
         }},
        {"mid euler angles",
         [&] {
             mid.SetEulerAngles({10, 20, 30});
         }},
        {"root translate",
         [&] {
             root.Translate({0, 0, 4});
         }},
        {"mid look at",
         [&] {
             mid.LookAt({0, 0, 50});
         }},
        {"leaf to other, keeping its place", [&] { leaf.SetParent(&other); }},
        {"other moves the leaf",
         [&] {
             other.SetLocalPosition({3, 3, 3});
         }},
        {"leaf back to mid, local values kept", [&] { leaf.SetParent(&mid, false); }},
        {"root moves the leaf again",
         [&] {
             root.SetLocalScale({0.5f, 0.5f, 0.5f});
         }},
        {"leaf to the top", [&] { leaf.SetParent(nullptr); }},
        {"old parents no longer move it",
         [&] {
             root.SetLocalPosition({100, 0, 0});
         }},
    };
    ExpectNear(leaf.localToWorldMatrix(), FromScratch(leaf), "first read");
    for (const auto& [what, change] : changes) {
        const glm::vec3 before = leaf.position();
        change();
        const glm::mat4 expected = FromScratch(leaf);
        ExpectNear(leaf.localToWorldMatrix(), expected, what);
        const glm::vec3 p = leaf.TransformPoint({1, -1, 2});
        const glm::vec3 q = glm::vec3(expected * glm::vec4(1, -1, 2, 1));
        EXPECT_NEAR(glm::distance(p, q), 0.0f, 1e-4f) << what;
        EXPECT_NEAR(glm::distance(leaf.position(), glm::vec3(expected[3])), 0.0f, 1e-4f) << what;
        if (what.find("keeping its place") != std::string::npos) {
            EXPECT_NEAR(glm::distance(leaf.position(), before), 0.0f, 1e-4f) << what;
        }
    }
}

// A child made under a parent that was already read and kept sees the parent's place.
TEST_F(TransformTest, ChildMadeUnderAKeptParentStartsWhereTheParentIs) {
    Transform& root = GameObject::Create("root").transform();
    root.SetLocalPosition({2, 0, 0});
    (void)root.localToWorldMatrix();
    Transform& child = GameObject::Create("child", &root).transform();
    child.SetLocalPosition({0, 1, 0});
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3(2, 1, 0)), 0.0f, 1e-6f);
    root.SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3(0, 1, 0)), 0.0f, 1e-6f);
}

// Records where its object is as the enable and disable hooks see it.
struct WhereProbe : Component {
    std::vector<glm::vec3> seen;
    void OnEnable() override { seen.push_back(transform().position()); }
    void OnDisable() override { seen.push_back(transform().position()); }
};

// A move that wakes or puts to sleep a subtree whose world matrices were read and kept: the hooks
// it runs read the places the move ends at, whether the world values stay or the local ones do.
TEST_F(TransformTest, HooksRunByAMoveReadTheNewPlaces) {
    struct Case {
        const char* what;
        bool fromAsleep;
        bool worldPositionStays;
    };
    const Case cases[] = {
        {"to a sleeping parent, local values kept", false, false},
        {"to a sleeping parent, world values kept", false, true},
        {"to an awake parent, local values kept", true, false},
        {"to an awake parent, world values kept", true, true},
    };
    for (const Case& c : cases) {
        auto& awake = GameObject::Create("awake");
        auto& asleep = GameObject::Create("asleep");
        asleep.SetActive(false);
        awake.transform().SetLocalPosition({10, 0, 0});
        awake.transform().SetLocalEulerAngles({0, 90, 0});
        asleep.transform().SetLocalPosition({0, -5, 3});
        asleep.transform().SetLocalScale({2, 2, 2});
        auto& mover =
            GameObject::Create("mover", c.fromAsleep ? &asleep.transform() : &awake.transform());
        mover.transform().SetLocalPosition({1, 2, 0});
        auto& leaf = GameObject::Create("leaf", &mover.transform());
        leaf.transform().SetLocalPosition({0, 0, 4});
        auto& probe = leaf.AddComponent<WhereProbe>();
        probe.seen.clear();
        (void)leaf.transform().position();  // kept at the old place

        mover.transform().SetParent(c.fromAsleep ? &awake.transform() : &asleep.transform(),
                                    c.worldPositionStays);
        const glm::vec3 now = glm::vec3(FromScratch(leaf.transform())[3]);
        ASSERT_EQ(probe.seen.size(), 1u) << c.what;
        EXPECT_NEAR(glm::distance(probe.seen[0], now), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(glm::distance(leaf.transform().position(), now), 0.0f, 1e-4f) << c.what;
    }
}

}  // namespace
