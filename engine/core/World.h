#pragma once
// The world: every loaded scene, every component in creation order, and the frame stages that
// call them. One world lives inside the running Application.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Scene& activeScene() { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene& dontDestroyOnLoadScene() { return *persistent_; }
    Scene& CreateScene(std::string name);
    // Destroys every object of the scene now and forgets the scene.
    void UnloadScene(Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    Scene* GetSceneByName(std::string_view name) const;

    // Finds an active object by name anywhere, or by path "root/child/leaf".
    GameObject* Find(std::string_view nameOrPath) const;

    // Inside a build scope new components are not woken at once: when the outermost scope ends,
    // each one gets Awake and OnEnable in creation order, so a template's components see each
    // other.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Frame stages, in the order the application calls them.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys();
    void NotifyApplicationQuit();
    void DestroyEverything();

    // Calls `fn` for every enabled and active component in creation order.
    template <typename Fn>
    void ForEachActive(Fn&& fn) {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (c && c->enabledNotified_) fn(*c);
        }
    }

    size_t componentCount() const;

    // Used by objects and components.
    void Register(Component& c);
    void Unregister(Component& c);
    void WakeIfReady(Component& c);
    void PropagateActive(GameObject& go, bool nowActive);
    void NotifyEnabled(Component& c);
    void NotifyDisabled(Component& c);
    void QueueDestroy(GameObject& go);
    void QueueDestroy(Component& c);
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& c);

private:
    void Call(Component& c, void (Component::*hook)());
    // Calls one per-frame hook on every enabled, started component of its list, in creation
    // order; a component whose hook turned out to be the engine's empty one leaves the list.
    void RunHook(int hook, void (Component::*fn)());
    void Compact();
    void CompactHooks();
    void MarkSubtree(GameObject& go);
    void DisableSubtree(GameObject& go);
    void DestroySubtreeCallbacks(GameObject& go);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextSceneHandle_ = 1;

    std::vector<Component*> components_;  // creation order; null where one was removed
    size_t removedCount_ = 0;
    // Per per-frame hook: the components that may override it, in creation order (null where one
    // left), beside each one whether it is enabled and started (so the walk passes over switched
    // off ones without reaching into them), and how many left since the last compaction.
    struct HookList {
        std::vector<Component*> items;
        std::vector<uint8_t> live;
        size_t removed = 0;
    };
    // Copies a component's enabled-and-started state into its places in the hook lists.
    void UpdateLive(Component& c);
    HookList hooks_[Component::kHookCount];
    std::vector<Ref<Component>> pendingStart_;
    // The handles PropagateActive walks, kept so switching objects on and off allocates nothing.
    std::vector<Ref<Component>> activeComps_;
    std::vector<Ref<GameObject>> activeKids_;
    std::vector<Ref<Component>> pendingWake_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    // Spare storage for the queues above while a batch of them runs: the queue and its spare
    // trade buffers, so starting and destroying objects frame after frame allocates nothing.
    std::vector<Ref<Component>> startSpare_;
    std::vector<Ref<GameObject>> destroyObjectsSpare_;
    std::vector<Ref<Component>> destroyComponentsSpare_;
    int buildDepth_ = 0;
    int iterating_ = 0;
};

// Builds inside one scope (see World::BeginBuild).
class BuildScope {
public:
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
