#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/HexGround.h"
#include "tests/support/TestApp.h"

using namespace engine;
using hexpulse::test::HexBoard;
using hexpulse::test::HexCentre;

namespace {

constexpr float kHex = 0.5f;  // tiles one unit across

class Navigation : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
    NavMeshSurface& surface = GameObject::Create("Board").AddComponent<NavMeshSurface>();

    void Build(const std::set<hexpulse::test::Axial>& holes = {}, int rings = 3) {
        surface.SetWalkablePolygons(HexBoard(rings, kHex, holes));
        ASSERT_TRUE(surface.BuildNavMesh());
    }
    NavMeshAgent& Agent(const glm::vec3& at) {
        GameObject& g = GameObject::Create("Troop");
        g.transform().SetPosition(at);
        auto& a = g.AddComponent<NavMeshAgent>();
        a.SetSpeed(2.0f);
        a.SetRadius(0.15f);
        return a;
    }
    // The least distance from `centre` to the path's segments.
    static float Clearance(const NavMeshPath& path, const glm::vec3& centre) {
        float best = 1e9f;
        for (size_t i = 1; i < path.corners.size(); ++i)
            for (int k = 0; k <= 50; ++k) {
                const glm::vec3 p =
                    glm::mix(path.corners[i - 1], path.corners[i], static_cast<float>(k) / 50.0f);
                best = std::min(best,
                                glm::distance(glm::vec2(p.x, p.z), glm::vec2(centre.x, centre.z)));
            }
        return best;
    }
};

TEST_F(Navigation, PathsGoAroundHolesAndNeverIntoEnclosedGround) {
    const glm::vec3 west = HexCentre({-2, 1}, kHex), east = HexCentre({2, -1}, kHex);
    Build();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);  // open ground: straight across
    EXPECT_NEAR(path.corners.front().x, west.x, 1e-2f);
    EXPECT_NEAR(path.corners.back().z, east.z, 1e-2f);

    // A hole in the middle: the path bends round it and keeps off its tile.
    Build({{0, 0}});
    ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u);
    EXPECT_GT(path.Length(), glm::distance(west, east) + 0.05f);
    EXPECT_GE(Clearance(path, HexCentre({0, 0}, kHex)), 0.433f);  // the hole's inner radius

    // The centre tile walled off by holes all round: only a partial path, ending outside the wall.
    Build(hexpulse::test::FirstRing());
    ASSERT_TRUE(NavMesh::CalculatePath(west, HexCentre({0, 0}, kHex), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_GT(glm::length(path.corners.back()), 0.95f);

    // Ends far off the ground: no path at all.
    EXPECT_FALSE(NavMesh::CalculatePath(west, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(Navigation, SamplePositionFindsTheNearestGroundWithinReach) {
    Build({{0, 0}});
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0.05f, 0, 0}, hit, 2.0f, NavMesh::AllAreas));
    // Out of the hole onto the nearest walkable ground (the hole's edge plus the agent margin).
    EXPECT_GT(glm::length(glm::vec2(hit.position.x, hit.position.z)), 0.43f);
    EXPECT_LT(glm::length(glm::vec2(hit.position.x, hit.position.z)), 0.75f);
    EXPECT_NEAR(hit.position.y, 0.0f, 1e-3f);  // the mesh lies on the ground
    EXPECT_NEAR(hit.distance, glm::distance(hit.position, glm::vec3(0.05f, 0, 0)), 1e-5f);

    const glm::vec3 onGround = HexCentre({2, 0}, kHex);
    ASSERT_TRUE(NavMesh::SamplePosition(onGround + glm::vec3(0, 0.5f, 0), hit, 2.0f));
    EXPECT_NEAR(hit.position.x, onGround.x, 1e-3f);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);

    EXPECT_FALSE(NavMesh::SamplePosition({9, 0, 0}, hit, 2.0f));
    EXPECT_FALSE(hit.hit);
    surface.RemoveData();
    EXPECT_FALSE(NavMesh::hasData());
    EXPECT_FALSE(NavMesh::SamplePosition(onGround, hit, 2.0f));
}

TEST_F(Navigation, AnAgentWalksItsPathAndStopsWithinStoppingDistance) {
    Build({{0, 0}, {0, -1}});
    const glm::vec3 start = HexCentre({-2, 1}, kHex), goal = HexCentre({2, -1}, kHex);
    NavMeshAgent& agent = Agent(start);
    agent.SetStoppingDistance(0.3f);
    agent.SetUpdateRotation(false);
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination(goal));

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(start, goal, NavMesh::AllAreas, path));
    float nearestToHole = 1e9f;
    int frames = 0;
    const bool arrived = app.StepUntil(
        [&] {
            ++frames;
            const glm::vec3 p = agent.transform().position();
            nearestToHole =
                std::min(nearestToHole, glm::distance(glm::vec2(p.x, p.z), glm::vec2(0, 0)));
            return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance() &&
                   agent.velocity() == glm::vec3(0.0f);
        },
        64 * 10);
    ASSERT_TRUE(arrived);
    const glm::vec3 stop = agent.transform().position();
    EXPECT_LE(glm::distance(stop, goal), 0.3f + 0.02f);
    EXPECT_NEAR(stop.y, 0.0f, 1e-3f);
    EXPECT_GE(glm::distance(stop, goal),
              0.2f);  // it stopped short instead of walking onto the goal
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GE(nearestToHole, 0.43f);
    // The walk took about as long as the path at its speed (acceleration adds a little).
    EXPECT_GT(static_cast<float>(frames) / 64.0f, (path.Length() - 0.3f) / agent.speed());
    EXPECT_LT(static_cast<float>(frames) / 64.0f, (path.Length() - 0.3f) / agent.speed() + 1.0f);

    app.Step(64);
    EXPECT_EQ(agent.transform().position(), stop);

    // Stopped keeps the destination without moving; released, it goes on.
    ASSERT_TRUE(agent.SetDestination(start));
    agent.SetIsStopped(true);
    app.Step(32);
    EXPECT_EQ(agent.transform().position(), stop);
    agent.SetIsStopped(false);
    app.Step(32);
    EXPECT_GT(glm::distance(agent.transform().position(), stop), 0.3f);
}

TEST_F(Navigation, AgentsLeaveTheCrowdWithTheirComponentAndSurviveARebuild) {
    Build();
    NavigationSystem& nav = NavigationSystem::Current();
    NavMeshAgent& a = Agent(HexCentre({-2, 0}, kHex));
    NavMeshAgent& b = Agent(HexCentre({2, 0}, kHex));
    NavMeshAgent& c = Agent(HexCentre({0, 2}, kHex));
    EXPECT_EQ(nav.crowdAgentCount(), 3);

    b.SetEnabled(false);
    EXPECT_EQ(nav.crowdAgentCount(), 2);
    EXPECT_FALSE(b.isOnNavMesh());
    EXPECT_FALSE(b.SetDestination({0, 0, 0}));
    b.SetEnabled(true);
    EXPECT_EQ(nav.crowdAgentCount(), 3);
    c.gameObject().SetActive(false);
    EXPECT_EQ(nav.crowdAgentCount(), 2);
    Destroy(&b.gameObject());
    app.Step();
    EXPECT_EQ(nav.crowdAgentCount(), 1);

    // A rebuild with a new hole on the way: the agent is put back on the new mesh, keeps its
    // destination and walks round the hole.
    const glm::vec3 goal = HexCentre({2, 0}, kHex);
    ASSERT_TRUE(a.SetDestination(goal));
    app.Step(8);
    Build({{0, 0}, {0, -1}, {0, 1}});
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_EQ(nav.crowdAgentCount(), 1);
    float nearestToHole = 1e9f;
    ASSERT_TRUE(app.StepUntil(
        [&] {
            const glm::vec3 p = a.transform().position();
            nearestToHole =
                std::min(nearestToHole, glm::distance(glm::vec2(p.x, p.z), glm::vec2(0, 0)));
            return glm::distance(a.transform().position(), goal) < 0.05f;
        },
        64 * 10));
    EXPECT_GE(nearestToHole, 0.43f);

    // Moved by hand, the agent goes on from where it was put.
    a.transform().SetPosition(HexCentre({-2, 2}, kHex));
    ASSERT_TRUE(a.SetDestination(HexCentre({-2, 0}, kHex)));
    app.Step();
    EXPECT_LT(glm::distance(a.transform().position(), HexCentre({-2, 2}, kHex)), 0.1f);

    // The surface going away takes every agent off the mesh.
    DestroyImmediate(&surface.gameObject());
    EXPECT_FALSE(NavMesh::hasData());
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_EQ(nav.crowdAgentCount(), 0);
}

}  // namespace
