#pragma once
// How walkable ground is turned into a navigation mesh. The ground is sampled on a grid of
// `cellSize` world units; the walkable area is then shrunk by `agentRadius`, so an agent's body
// stays on the ground. A finer grid follows the ground's outline more closely and costs more to
// build (the cost grows with the square of the grid's resolution). A fifth of a hexagonal tile's
// corner radius keeps the gaps between holes open and the paths clear of them: 0.1 suits tiles
// of one unit across (the default), 0.2 tiles of two.
namespace engine {

struct NavMeshBuildSettings {
    float cellSize = 0.1f;     // horizontal sample size, world units
    float cellHeight = 0.05f;  // vertical sample size
    float agentRadius = 0.1f;  // the walkable area keeps this far from every edge
    float agentHeight = 1.0f;
    float agentMaxClimb = 0.2f;
    float maxSlope = 45.0f;      // degrees
    float minRegionArea = 0.0f;  // islands smaller than this (square units) are dropped
};

}  // namespace engine
