/*
 * Checks ray, screen-point and overlap queries against boxes, a sphere and hexagonal prisms at
 * known places. The tests build their scene through the fixture, and several then move, mask,
 * switch off or destroy colliders and ask again. None of them steps the app in between, so a query
 * has to answer from the current state of the objects. Expected distances follow from the sizes
 * and positions, which means that changing a helper's defaults shifts the numbers in several
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrismCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class PhysicsQueries : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;

    // The size stays at the collider's default, which the expected distances take to be one unit a
    // side: a box at height 10 has its top at 10.5.
    BoxCollider& Box(const std::string& name, const glm::vec3& at, int layer = 0) {
        GameObject& g = GameObject::Create(name);
        g.transform().SetPosition(at);
        g.SetLayer(layer);
        return g.AddComponent<BoxCollider>();
    }
    // A flat-topped hexagon of radius 1 lying on the board plane.
    PrismCollider& Hex(const std::string& name, const glm::vec3& at) {
        GameObject& g = GameObject::Create(name);
        g.transform().SetPosition(at);
        auto& c = g.AddComponent<PrismCollider>();
        c.SetRegularPolygon(6, 1.0f);
        return c;
    }
    // Keeps the order of the hits, so comparing names also checks that the nearest comes first.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->name());
        return out;
    }
    // Sorted, so the overlap checks don't depend on the order in which colliders are found.
    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& cs) {
        std::vector<std::string> out;
        for (auto& c : cs) out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Starts at height 20 and points straight down, so a hit at height y has distance 20 - y: the
    // top of "high" at 10.5 gives 9.5.
    const Ray down{{0.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
};

TEST_F(PhysicsQueries, RaysAnswerTheNearestHitFirstWithinTheirReach) {
    Box("low", {0, 0, 0});
    Box("high", {0, 10, 0});
    Box("middle", {0, 5, 0});
    Box("aside", {5, 5, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider->name(), "high");
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    EXPECT_EQ(hit.point, glm::vec3(0, 10.5f, 0));
    EXPECT_EQ(hit.normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(hit.transform(), &hit.collider->transform());

    EXPECT_EQ(Names(Physics::RaycastAll(down)),
              (std::vector<std::string>{"high", "middle", "low"}));
    // A reach of 15 ends at height 5. The top of "middle" is 14.5 away and counts; the top of
    // "low" is 19.5 away and does not.
    EXPECT_EQ(Names(Physics::RaycastAll(down, 15.0f)),
              (std::vector<std::string>{"high", "middle"}));
    // The nearest top is 9.5 away, just out of reach.
    EXPECT_FALSE(Physics::Raycast(down, hit, 9.0f));
    // A ray that starts inside a collider does not hit that one.
    EXPECT_EQ(Names(Physics::RaycastAll({{0, 10, 0}, {0, -2, 0}})),
              (std::vector<std::string>{"middle", "low"}));
}

TEST_F(PhysicsQueries, MasksChooseLayersAndOnlyLiveEnabledCollidersTakePart) {
    Box("low", {0, 0, 0});
    BoxCollider& high = Box("high", {0, 10, 0}, 3);
    BoxCollider& middle = Box("middle", {0, 5, 0}, 5);
    RaycastHit hit;

    // Bit n of the mask stands for layer n. Clearing bit 3 lets the ray pass through "high" to the
    // next box.
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::Infinity, ~(1u << 3)));
    EXPECT_EQ(hit.collider->name(), "middle");
    EXPECT_EQ(Names(Physics::RaycastAll(down, Physics::Infinity, (1u << 3) | 1u)),
              (std::vector<std::string>{"high", "low"}));
    EXPECT_FALSE(Physics::Raycast(down, hit, Physics::Infinity, 1u << 7));

    // One box goes through its object and the other through its component; either way the ray must
    // pass it.
    high.gameObject().SetActive(false);
    middle.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider->name(), "low");

    high.gameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider->name(), "high");

    // A child collider goes with its inactive parent; a destroyed one is gone.
    GameObject& parent = GameObject::Create("parent");
    BoxCollider& child =
        GameObject::Create("child", &parent.transform()).AddComponent<BoxCollider>();
    // Its top at 15.5 is now the nearest to the ray's start, so the child hides "high" until the
    // parent is switched off.
    child.transform().SetPosition({0, 15, 0});
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider->name(), "child");
    parent.SetActive(false);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider->name(), "high");
    // "middle" is still disabled and the child's parent still inactive, so "low" is the only one
    // left. The reference to "high" must not be used after this.
    DestroyImmediate(&high.gameObject());
    EXPECT_EQ(Names(Physics::RaycastAll(down)), (std::vector<std::string>{"low"}));
}

TEST_F(PhysicsQueries, CollidersFollowTheirObjectsMovesTurnsAndScale) {
    BoxCollider& box = Box("box", {0, 0, 0});
    box.SetSize({2, 1, 1});
    const Ray along{{0, 0, -20}, {0, 0, 1}};
    // Runs at x = 1.5, beyond the box's half width of 1, so it misses until the box is scaled.
    const Ray aside{{1.5f, 0, -20}, {0, 0, 1}};
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(aside, hit));

    // The near face moves from z = -0.5 to z = -1, so the distance from -20 is 19; an unturned box
    // would give 19.5.
    box.transform().SetEulerAngles({0, 90, 0});  // long side now along z
    ASSERT_TRUE(Physics::Raycast(along, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    // Scale applies along the box's own axes, before the turn. World x now reaches 2 and covers
    // the ray at 1.5, while the near face stays at z = -1.
    box.transform().SetLocalScale({1, 1, 4});  // local z (now world x) is 4 wide
    ASSERT_TRUE(Physics::Raycast(aside, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-4f);

    // The near face is at 30 - 1 = 29, which is 49 from the ray's start.
    box.transform().SetPosition({0, 0, 30});
    ASSERT_TRUE(Physics::Raycast(along, hit));
    EXPECT_NEAR(hit.distance, 49.0f, 1e-4f);
}

TEST_F(PhysicsQueries, AScreenPointThroughTheOrthographicCameraHitsTheTileUnderIt) {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 10, 0});
    // Tilts the camera to look straight down, so screen x follows world x and screen y follows
    // world z.
    cam.transform().SetEulerAngles({90, 0, 0});
    Camera& camera = cam.AddComponent<Camera>();
    camera.SetOrthographicSize(5.0f);  // 10 world units over 1280 pixels

    // Two neighbouring tiles; their bounding boxes overlap near the shared edge.
    Hex("left", {0, 0, 0});
    // This offset makes the two hexagons share the slanted edge from (1, 0) to (0.5, 0.866) on x
    // and z.
    Hex("right", {1.5f, 0, 0.8660254f});
    // 1280 pixels / 10 units; it holds only while the screen is 1280 high and the orthographic
    // size is 5.
    const float perUnit = 128.0f;
    const glm::vec2 centre(Screen::width * 0.5f, Screen::height * 0.5f);
    struct Case {
        glm::vec2 world;  // x, z on the board
        const char* expected;
    };
    // At x = 0.9 the shared edge lies at z = 0.1 * 1.732 = 0.173, so 0.1 falls in the left tile
    // and 0.25 in the right. Both points are inside both bounding boxes, so a test of the boxes
    // alone could not tell them apart.
    const Case cases[] = {
        {{0.0f, 0.0f}, "left"},
        {{0.9f, 0.1f}, "left"},    // just inside the left hexagon's slanted edge
        {{0.9f, 0.25f}, "right"},  // same column, just across it
        {{1.5f, 0.8f}, "right"},
        {{0.0f, -0.8f}, "left"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // World (1.5, 0.8) becomes 192 pixels right of the screen's centre and 102.4 above it.
        const glm::vec3 screen(centre.x + c.world.x * perUnit, centre.y + c.world.y * perUnit,
                               0.0f);
        ASSERT_TRUE(Physics::RaycastFromScreen(camera, screen, hit)) << c.expected;
        EXPECT_EQ(hit.collider->name(), c.expected) << c.world.x << "," << c.world.y;
        EXPECT_NEAR(hit.point.x, c.world.x, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.world.y, 1e-3f);
    }
    RaycastHit hit;
    // z = -0.9 is past the left hexagon's flat side at -0.866, so there is no tile under this
    // point.
    EXPECT_FALSE(Physics::RaycastFromScreen(camera, {centre.x, centre.y - 0.9f * perUnit, 0}, hit));
}

TEST_F(PhysicsQueries, OverlapsFindCollidersAtAPointAndWithinASphere) {
    BoxCollider& box = Box("box", {0, 0, 0});
    box.SetSize({2, 2, 2});
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({4, 0, 0});
    ball.AddComponent<SphereCollider>().SetRadius(1.0f);
    PrismCollider& hex = Hex("hex", {0, 0, 5});
    hex.gameObject().SetLayer(2);

    using V = std::vector<std::string>;
    EXPECT_EQ(Names(Physics::OverlapPoint({0.5f, 0.5f, 0.5f})), V{"box"});
    EXPECT_EQ(Names(Physics::OverlapPoint({2.0f, 0, 0})), V{});
    // The box's face at x = 1 and the ball's edge at x = 3 are each exactly 1 from the centre, so
    // touching counts as overlapping. With a radius of 0.9 both are missed by 0.1.
    EXPECT_EQ(Names(Physics::OverlapSphere({2.0f, 0, 0}, 1.0f)), (V{"ball", "box"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({2.0f, 0, 0}, 0.9f)), V{});
    EXPECT_EQ(Names(Physics::OverlapSphere({2.0f, 0, 0}, 1.0f, 1u)), (V{"ball", "box"}));
    // The hexagon's flat side is 0.866 from its centre, its corner 1.
    EXPECT_EQ(Names(Physics::OverlapPoint({0, 0, 5.8f})), V{"hex"});
    // 0.9 from the centre is outside across the flat side, while 0.95 towards a corner, in the
    // next check, is still inside.
    EXPECT_EQ(Names(Physics::OverlapPoint({0, 0, 5.9f})), V{});
    EXPECT_EQ(Names(Physics::OverlapPoint({0.95f, 0, 5.0f})), V{"hex"});
    // The point is inside the hexagon, but the mask admits only layer 0 and the hexagon is on
    // layer 2.
    EXPECT_EQ(Names(Physics::OverlapPoint({0, 0, 5.8f}, 1u)), V{});
    ball.SetActive(false);
    EXPECT_EQ(Names(Physics::OverlapSphere({2.0f, 0, 0}, 1.0f)), V{"box"});
}

}  // namespace
