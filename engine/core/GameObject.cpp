/*
 * Builds scene objects, links them into the ownership tree and keeps their active state in step
 * with it. Each object is owned by one list, its parent's children or a scene's roots, and
 * creation and reparenting both hand it over as a unique_ptr. Creation and attachment put a
 * component in its place first, then register it with the current World and ask for it to be
 * woken. Activation and reparenting compare the effective active state before and after the
 * change, and have the World propagate it only when it differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
    // The raw pointer is taken before the move below empties the unique_ptr. The transform becomes
    // component 0.
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Every handle to this subtree reads as null before any of its memory goes.
    ReleaseLife();
    for (auto& c : components_) c->ReleaseLife();
    // Children go while this object's components still exist. The components then go last to
    // first, so the transform at index 0 outlives the others.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return CreateImpl(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& GameObject::CreateImpl(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    World& world = World::Current();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), std::move(transform)));
    // Taken before ownership moves into a list, since `go` is null afterwards.
    GameObject& ref = *go;
    if (parent) {
        GameObject& p = parent->gameObject();
        go->parent_ = &p;
        p.AdoptChild(std::move(go));
    } else {
        Scene& scene = world.activeScene();
        go->rootScene_ = &scene;
        scene.roots_.push_back(std::move(go));
    }
    world.Register(*ref.transform_);
    world.WakeIfReady(*ref.transform_);
    return ref;
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    // Only the topmost object carries a scene, so a child's own rootScene_ stays null.
    return g->rootScene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    const bool now = activeInHierarchy();
    // Under an inactive parent, activeSelf_ can go from false to true while both `was` and `now`
    // are false, so nothing is propagated.
    if (was != now && !IsBeingDestroyed()) World::Current().PropagateActive(*this, now);
}

bool GameObject::IsDontDestroyOnLoad() const {
    // Without a current World the answer is false, and Current() is not called.
    return World::HasCurrent() && scene() == &World::Current().dontDestroyOnLoadScene();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    World& world = World::Current();
    world.Register(ref);
    // A component added during destruction is owned and registered, but not woken here.
    if (IsBeingDestroyed()) return;
    world.WakeIfReady(ref);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : rootScene_->roots_;
    // The object must be in its owner's list, as the result is used unchecked.
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    rootScene_ = nullptr;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    // A parent's first child makes room for a few: a troop is built with some and later takes a
    // hit number or two under it mid-fight, which should not grow the list then.
    if (children_.capacity() == 0) children_.reserve(kFirstChildren);
    children_.push_back(std::move(child));
}

void GameObject::Reparent(GameObject* newParent, Scene* rootScene) {
    // Read before detaching, because clearing parent_ changes the answer.
    const bool was = activeInHierarchy();
    auto owned = DetachFromOwner();
    if (newParent) {
        parent_ = newParent;
        newParent->AdoptChild(std::move(owned));
    } else {
        rootScene_ = rootScene;
        rootScene->roots_.push_back(std::move(owned));
    }
    // The moved subtree's kept world matrices belong to the old place: they go stale before the
    // enable and disable hooks below, which may read positions down there.
    transform_->MarkWorldStale();
    const bool now = activeInHierarchy();
    if (was != now && !IsBeingDestroyed()) World::Current().PropagateActive(*this, now);
}

void Destroy(GameObject* object) {
    if (object) World::Current().QueueDestroy(*object);
}
void Destroy(Component* component) {
    if (component) World::Current().QueueDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) World::Current().DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) World::Current().DestroyNow(*component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parentObject()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene& keep = World::Current().dontDestroyOnLoadScene();
    // Stops a repeated call from moving the object to the end of the root list.
    if (object->scene() == &keep) return;
    object->Reparent(nullptr, &keep);
}

}  // namespace engine
