/*
 * Edits and walks the transform tree: removing children, setting a layer on a whole subtree,
 * indexing objects by name and building a path. The two removers in TransformExtension work from a
 * list of children taken beforehand, while DestroyImmediateAllChildren reads the live child count.
 */
#include "game/core/tools/TransformExtension.h"

#include <deque>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {
namespace {

// A separate list, so that destroying objects cannot shift the indices being walked.
std::vector<engine::GameObject*> ChildObjects(const engine::Transform& t) {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < t.childCount(); ++i) out.push_back(&t.GetChild(i)->gameObject());
    return out;
}

std::string WithoutClone(std::string name) {
    const std::string clone = "(Clone)";
    // The search restarts at the beginning until no marker is left: "Troop(Clone)(Clone)" becomes
    // "Troop".
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    return name;
}

}  // namespace

void TransformExtension::RemoveChildren(engine::Transform& transform) {
    for (engine::GameObject* child : ChildObjects(transform)) engine::Destroy(child);
}

void TransformExtension::RemoveChildrenImmediate(engine::Transform& transform) {
    for (engine::GameObject* child : ChildObjects(transform)) engine::DestroyImmediate(child);
}

void TransformExtension::SetLayer(engine::Transform& transform, int layer) {
    transform.gameObject().SetLayer(layer);
    for (size_t i = 0; i < transform.childCount(); ++i) SetLayer(*transform.GetChild(i), layer);
}

void TransformExtension::FillChildrenNames(engine::Transform& transform,
                                           std::map<std::string, engine::Transform*>& names) {
    // The queue makes the walk breadth-first, starting with the transform itself.
    std::deque<engine::Transform*> queue{&transform};
    while (!queue.empty()) {
        engine::Transform* t = queue.front();
        queue.pop_front();
        // emplace keeps an existing entry, so for equal names the object nearest the root wins,
        // and names already in the map stay.
        names.emplace(t->gameObject().name(), t);
        for (size_t i = 0; i < t->childCount(); ++i) queue.push_back(t->GetChild(i));
    }
}

std::string TransformExtension::GetFullPath(const engine::Transform& transform) {
    // Only ancestors lose the clone marker: "Bar(Clone)" under "Troop(Clone)" gives
    // "Troop/Bar(Clone)".
    std::string path = transform.gameObject().name();
    for (const engine::Transform* p = transform.parent(); p; p = p->parent())
        path = WithoutClone(p->gameObject().name()) + "/" + path;
    return path;
}

void DestroyExtension::DestroyAllChildren(engine::Transform& transform) {
    TransformExtension::RemoveChildren(transform);
}

void DestroyExtension::DestroyImmediateAllChildren(engine::Transform& transform) {
    // The loop ends only because immediate destruction takes the first child off the list; a
    // deferred Destroy would not fit here.
    while (transform.childCount() > 0)
        engine::DestroyImmediate(&transform.GetChild(0)->gameObject());
}

}  // namespace game
