#pragma once
// A scene object: a name, an active flag, a transform, components and child objects.
// A parent owns its children; a scene owns its root objects. Code outside holds objects through
// Ref<GameObject> or Ref<Component>, never through owning pointers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

namespace detail {
// dynamic_cast<T*> of a component, with the answer remembered per most-derived class: where a T
// sits inside an object (or that it has none) depends on that class alone, so the walk of the
// class tree (and its type-name comparisons) runs once per class instead of on every look-up.
// Each thread keeps its own small table; a slot taken by another class is simply cast again.
template <typename T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
        };
        constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
        constexpr size_t kSlots = 16;
        thread_local Slot slots[kSlots];
        const std::type_info* type = &typeid(*c);
        const auto key = reinterpret_cast<std::uintptr_t>(type);
        Slot& slot = slots[((key >> 3) ^ (key >> 9)) % kSlots];
        char* base = reinterpret_cast<char*>(c);
        if (slot.type != type) {
            T* t = dynamic_cast<T*>(c);
            slot.type = type;
            slot.offset = t ? reinterpret_cast<char*>(t) - base : kNone;
            return t;
        }
        return slot.offset == kNone ? nullptr : reinterpret_cast<T*>(base + slot.offset);
    }
}
}  // namespace detail

class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The same, with a transform of a derived kind (UI objects use rectangle transforms).
    template <typename TTransform>
    static GameObject& CreateWith(std::string name, Transform* parent = nullptr) {
        return CreateImpl(std::move(name), parent, std::make_unique<TTransform>());
    }

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Transform& transform() const { return *transform_; }
    GameObject* parentObject() const { return parent_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // First component that is a T (the exact type, a base class or an interface), or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Calls fn(T&) for each component that is a T, with no list made; fn must neither add nor
    // remove components of this object.
    template <typename T, typename Fn>
    void ForEachComponent(Fn&& fn) const {
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) fn(*t);
    }
    // GetComponents into the end of `out`, for walks that keep their list between calls.
    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
    }
    template <typename T>
    T* GetComponentExact() const {
        for (auto& c : components_)
            if (!c->removed_ && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        return nullptr;
    }
    // Depth first, this object first, children in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (includeInactive || child->activeSelf_)
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        if (!includeInactive && !activeInHierarchy()) return out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    bool IsDontDestroyOnLoad() const;

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject* object);

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject& CreateImpl(std::string name, Transform* parent,
                                  std::unique_ptr<Transform> transform);

    void Attach(std::unique_ptr<Component> c);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (!c->removed_)
                if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
        for (auto& child : children_)
            if (includeInactive || child->activeSelf_)
                child->CollectInChildren(out, includeInactive);
    }

    // Moves ownership of this object to a new parent (or scene root list when null).
    void Reparent(GameObject* newParent, Scene* rootScene);
    void AdoptChild(std::unique_ptr<GameObject> child);
    static constexpr size_t kFirstChildren = 8;
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string name_;
    bool activeSelf_ = true;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    GameObject* parent_ = nullptr;
    Scene* rootScene_ = nullptr;  // set on root objects only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

// Destroys at the end of the frame (after the late update and rendering).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys now: OnDisable and OnDestroy run inside this call.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object (or the root of the given object) into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
