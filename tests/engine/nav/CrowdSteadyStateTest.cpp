/*
 * Sends 150 agents across a hex board from two sides and counts the allocations of 120 crowd
 * ticks. The 30 frames before the count give path planning, which may allocate, time to finish.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/HexGround.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A battle's worth of agents crossing the board: once their paths are planned, a crowd step
// (steering, avoidance, arrivals, moving the objects) allocates nothing.
TEST(CrowdSteadyState, AFullCrowdStepsWithoutAllocating) {
    hexpulse::test::TestApp app;
    auto& surface = GameObject::Create("Board").AddComponent<NavMeshSurface>();
    surface.SetWalkablePolygons(hexpulse::test::HexBoard(6, 0.5f, {{1, 1}, {0, -2}}));
    ASSERT_TRUE(surface.BuildNavMesh());
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 150; ++i) {
        // Even agents start at +5 and head for -5, odd ones the other way, so the two streams
        // meet.
        const int side = i % 2 == 0 ? 1 : -1;
        auto& g = GameObject::Create("Troop");
        // (i / 2) % 5 - 2 runs from -2 to 2: each side has five start cells, shared by 15 agents
        // each.
        g.transform().SetPosition(
            hexpulse::test::HexCentre({side * 5, -side * 2 + (i / 2) % 5 - 2}, 0.5f));
        auto& a = g.AddComponent<NavMeshAgent>();
        a.SetRadius(0.12f);
        a.SetStoppingDistance(0.2f);
        agents.push_back(&a);
    }
    for (size_t i = 0; i < agents.size(); ++i)
        ASSERT_TRUE(
            agents[i]->SetDestination(hexpulse::test::HexCentre({i % 2 == 0 ? -5 : 5, 0}, 0.5f)));
    app.Step(30);
    NavigationSystem& nav = NavigationSystem::Current();
    ASSERT_EQ(nav.crowdAgentCount(), 150);
    const glm::vec3 before = agents[0]->transform().position();

    long allocations = 0;
    {
        hexpulse::test::AllocationCount counting;
        // Ticks the navigation directly, so allocations by the rest of a frame are not counted.
        for (int i = 0; i < 120; ++i) nav.Tick(1.0f / 64.0f);
        allocations = counting.count();
    }
    EXPECT_EQ(allocations, 0);
    // A crowd that stood still would also allocate nothing, so real movement is required.
    EXPECT_GT(glm::distance(agents[0]->transform().position(), before), 1.0f);
}

}  // namespace
