#pragma once
// Hierarchy helpers: removing children, layers, names and paths.
#include <map>
#include <string>

#include "engine/core/Transform.h"

namespace game {

class TransformExtension {
public:
    // Destroys every child's object at the end of the frame.
    static void RemoveChildren(engine::Transform& transform);
    // Destroys every child's object at once.
    static void RemoveChildrenImmediate(engine::Transform& transform);
    // The layer of the object and, depth first, of every descendant.
    static void SetLayer(engine::Transform& transform, int layer);
    // Breadth first over the transform and its descendants; the first transform met of a name
    // wins, and names already in the map stay.
    static void FillChildrenNames(engine::Transform& transform,
                                  std::map<std::string, engine::Transform*>& names);
    // "Root/Child/Leaf": each ancestor's name without "(Clone)"; the transform's own name as it is.
    static std::string GetFullPath(const engine::Transform& transform);
};

class DestroyExtension {
public:
    static void DestroyAllChildren(engine::Transform& transform);
    static void DestroyImmediateAllChildren(engine::Transform& transform);
};

}  // namespace game
