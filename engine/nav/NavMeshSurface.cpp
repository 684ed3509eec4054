/*
 * Builds a mesh from the stored polygons and hands it to NavigationSystem, naming this surface as
 * its owner.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    DetourMesh mesh = NavMeshBuilder::Build(polygons_, settings_);
    if (!mesh)
        Debug::LogWarning("NavMeshSurface: no walkable ground to build a navigation mesh on");
    // Must be read before the move below empties the pointer.
    built_ = mesh != nullptr;
    // A null mesh is passed on too, which removes the old one.
    NavigationSystem::Current().SetMesh(std::move(mesh), this);
    return built_;
}

void NavMeshSurface::RemoveData() {
    built_ = false;
    if (auto* nav = NavigationSystem::Find()) nav->ClearMesh(this);
}

void NavMeshSurface::OnDisable() { RemoveData(); }

}  // namespace engine
