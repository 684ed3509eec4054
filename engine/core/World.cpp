/*
 * Runs the life of components, from waking to destruction, for the one world that can exist at a
 * time. A registered component is woken, enabled and queued for Start; once started it turns live
 * in the hook lists, and the per-frame runs call it. Destroy requests wait in queues until
 * FlushDestroys, which disables, notifies and frees. Callbacks may create, switch or destroy
 * anything, so loops go by index or through handles, and removed entries are only nulled until no
 * loop is running.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World() {
    if (g_current) throw std::logic_error("Only one world can exist at a time.");
    g_current = this;
    // The persistent scene goes in first, so the backward walk in DestroyEverything empties it
    // after the other scenes.
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", nextSceneHandle_++)));
    persistent_ = scenes_.back().get();
    active_ = &CreateScene("Untitled");
}

World::~World() {
    // Runs while the world is still current, so OnDisable and OnDestroy can still reach it through
    // Current().
    DestroyEverything();
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("There is no running world.");
    return *g_current;
}
bool World::HasCurrent() { return g_current != nullptr; }

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), nextSceneHandle_++)));
    return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
    if (&scene == persistent_) return;
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
    scene.loaded_ = false;
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    // Holds the scene until the function returns, so the reference stays valid after the erase.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene) {
        active_ = nullptr;
        // Without a break the last match wins, so the scene latest in the list becomes active. If
        // only the persistent one is left, a new empty scene keeps active_ from being null.
        for (auto& s : scenes_)
            if (s.get() != persistent_) active_ = s.get();
        if (!active_) active_ = &CreateScene("Untitled");
    }
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s.get() != persistent_) out.push_back(s.get());
    return out;
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s.get() != persistent_ && s->name() == name) return s.get();
    return nullptr;
}

// Searches the persistent scene too and finds active objects only. For "Canvas/Panel/Title" the
// first name must be a root, and the rest goes to Transform::Find; if that result is missing or
// inactive, the search moves on to the next root.
GameObject* World::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (auto& s : scenes_) {
        for (auto& root : s->roots_) {
            if (!root->activeInHierarchy()) continue;
            if (slash == std::string_view::npos) {
                if (root->name() == first) return root.get();
                // A plain name matches at any depth, depth first.
                std::vector<GameObject*> stack{root.get()};
                while (!stack.empty()) {
                    GameObject* g = stack.back();
                    stack.pop_back();
                    if (g->name() == first && g->activeInHierarchy()) return g;
                    // Pushed in reverse so that the first child is popped first and siblings are
                    // tried in order.
                    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
                        stack.push_back(it->get());
                }
            } else if (root->name() == first) {
                if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1)))
                    if (t->gameObject().activeInHierarchy()) return &t->gameObject();
            }
        }
    }
    return nullptr;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (buildDepth_ == 0) return;
    // Builds nest, and only the end of the outermost one wakes what was collected.
    if (--buildDepth_ > 0) return;
    // The list is moved out first, because an Awake below may open a build of its own and add to
    // pendingWake_.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& r : pending) {
        Component* c = r.get();
        if (!c) continue;
        // PropagateActive passes over components still marked as in a build, so the mark must be
        // gone before Awake can switch its object. Those later in the list keep theirs and wait
        // for their turn here.
        c->inBuild_ = false;
        WakeIfReady(*c);
    }
}

// Contains whatever a callback throws. An exception that escaped through RunHook would skip the
// rest of the list and leave iterating_ raised, blocking compaction from then on.
void World::Call(Component& c, void (Component::*hook)()) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::Write(LogType::Exception, "unknown exception in a component callback");
    }
}

// Every component joins all hook lists, not yet live. RunHook drops it from a list after the first
// call shows that its class doesn't use that hook.
void World::Register(Component& c) {
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    for (int h = 0; h < Component::kHookCount; ++h) {
        c.hookIndex_[h] = hooks_[h].items.size();
        hooks_[h].items.push_back(&c);
        hooks_[h].live.push_back(0);
    }
}

void World::UpdateLive(Component& c) {
    const uint8_t live = c.enabledNotified_ && c.started_ ? 1 : 0;
    for (int h = 0; h < Component::kHookCount; ++h) {
        const size_t i = c.hookIndex_[h];
        // The component may have given up this slot; its index is then the largest size_t and
        // fails the range test.
        if (i < hooks_[h].items.size() && hooks_[h].items[i] == &c) hooks_[h].live[i] = live;
    }
}

void World::Unregister(Component& c) {
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        // Nulled rather than erased, so the indices of a running loop and of the other components
        // stay right.
        components_[c.registryIndex_] = nullptr;
        ++removedCount_;
    }
    c.registryIndex_ = static_cast<size_t>(-1);
    for (int h = 0; h < Component::kHookCount; ++h) {
        HookList& list = hooks_[h];
        const size_t i = c.hookIndex_[h];
        if (i < list.items.size() && list.items[i] == &c) {
            list.items[i] = nullptr;
            list.live[i] = 0;
            ++list.removed;
        }
        c.hookIndex_[h] = static_cast<size_t>(-1);
    }
}

size_t World::componentCount() const { return components_.size() - removedCount_; }

void World::WakeIfReady(Component& c) {
    if (buildDepth_ > 0) {
        // During a build nothing wakes; inBuild_ keeps a component from being queued twice.
        if (!c.inBuild_ && !c.awoken_) {
            c.inBuild_ = true;
            pendingWake_.emplace_back(&c);
        }
        return;
    }
    if (c.IsBeingDestroyed() || !c.gameObject_->activeInHierarchy()) return;
    if (!c.awoken_) {
        // Set before the call, so an Awake that switches its own object off and on does not run
        // again.
        c.awoken_ = true;
        Call(c, &Component::Awake);
    }
    // Awake may have switched the object or the component off, or destroyed it.
    if (c.enabled_ && !c.IsBeingDestroyed() && c.gameObject_->activeInHierarchy()) NotifyEnabled(c);
}

void World::NotifyEnabled(Component& c) {
    if (c.enabledNotified_ || !c.awoken_) return;
    // Set before OnEnable, so a component that disables itself there gets its matching OnDisable.
    c.enabledNotified_ = true;
    UpdateLive(c);
    Call(c, &Component::OnEnable);
    // Going off and on again before RunStart queues it twice; the started_ check there skips the
    // second entry.
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void World::NotifyDisabled(Component& c) {
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    UpdateLive(c);
    Call(c, &Component::OnDisable);
}

void World::PropagateActive(GameObject& go, bool nowActive) {
    // Callbacks may destroy or switch what is being walked, so the walk holds handles. They sit
    // on two stacks kept between calls (pools switch objects on and off on every hit): each call
    // uses the part above where it found them, by index, as a callback may grow them.
    const size_t compBase = activeComps_.size();
    for (auto& c : go.components_) activeComps_.emplace_back(c.get());
    const size_t compEnd = activeComps_.size();
    for (size_t i = compBase; i < compEnd; ++i) {
        // A copy, not a reference: a callback that switches other objects can grow the stack and
        // move its storage.
        const Ref<Component> r = activeComps_[i];
        Component* c = r.get();
        if (!c || c->inBuild_ || c->removed_) continue;
        if (nowActive) {
            if (!go.activeInHierarchy()) {  // a callback switched it off again
                activeComps_.resize(compBase);
                return;
            }
            WakeIfReady(*c);
        } else {
            NotifyDisabled(*c);
        }
    }
    activeComps_.resize(compBase);
    const size_t kidBase = activeKids_.size();
    for (auto& k : go.children_) activeKids_.emplace_back(k.get());
    const size_t kidEnd = activeKids_.size();
    for (size_t i = kidBase; i < kidEnd; ++i) {
        const Ref<GameObject> r = activeKids_[i];
        GameObject* k = r.get();
        // A child switched off by itself was inactive before and stays so, so its subtree has
        // nothing to hear.
        if (k && k->activeSelf_ && !k->IsBeingDestroyed()) PropagateActive(*k, nowActive);
    }
    activeKids_.resize(kidBase);
}

void World::RunFixedUpdate() { RunHook(Component::kFixedUpdateHook, &Component::FixedUpdate); }

void World::RunHook(int hook, void (Component::*fn)()) {
    ++iterating_;
    HookList& list = hooks_[hook];
    const uint8_t bit = static_cast<uint8_t>(1u << hook);
    // By index, re-reading the size: a hook may add components (they join at the end).
    for (size_t i = 0; i < list.items.size(); ++i) {
        // The live byte rejects idle components without touching their memory; the flags are
        // tested again on the component itself.
        if (!list.live[i]) continue;
        Component* c = list.items[i];
        if (!c || !c->enabledNotified_ || !c->started_) continue;
        Call(*c, fn);
        // Still there (a destroyed one was nulled), and its class left this hook to the engine.
        if (list.items[i] == c && (c->emptyHooks_ & bit)) {
            list.items[i] = nullptr;
            list.live[i] = 0;
            // Gives up the slot for good, so UpdateLive and Unregister no longer match it in this
            // list.
            c->hookIndex_[hook] = static_cast<size_t>(-1);
            ++list.removed;
        }
    }
    --iterating_;
    CompactHooks();
}

namespace {
// Takes a queue's items for one batch, leaving the queue the spare's (empty) storage. A batch run
// inside another (a Start that instantiates and starts at once) finds no spare and takes a list
// of its own; GiveBack keeps whichever buffer is larger.
template <class T>
std::vector<T> TakeBatch(std::vector<T>& queue, std::vector<T>& spare) {
    std::vector<T> batch = std::move(spare);
    spare = {};
    batch.clear();
    // The queue is left empty and usable, so items added while the batch runs wait for the next
    // round.
    batch.swap(queue);
    return batch;
}
template <class T>
void GiveBack(std::vector<T>&& batch, std::vector<T>& spare) {
    batch.clear();
    if (batch.capacity() > spare.capacity()) spare = std::move(batch);
}
}  // namespace

void World::RunStart() {
    int rounds = 0;
    // A Start may enable components that need their own Start, and these run in the next round.
    // The cap stops an endless chain; what remains stays queued for the next call.
    while (!pendingStart_.empty() && rounds++ < 64) {
        auto list = TakeBatch(pendingStart_, startSpare_);
        for (auto& r : list) {
            Component* c = r.get();
            // A component disabled before its Start is dropped here, and NotifyEnabled queues it
            // again when it comes back.
            if (c && c->enabledNotified_ && !c->started_) {
                c->started_ = true;
                UpdateLive(*c);
                Call(*c, &Component::Start);
            }
        }
        GiveBack(std::move(list), startSpare_);
    }
}

void World::RunUpdate() { RunHook(Component::kUpdateHook, &Component::Update); }

void World::RunLateUpdate() { RunHook(Component::kLateUpdateHook, &Component::LateUpdate); }

void World::QueueDestroy(GameObject& go) {
    go.SetDestroyQueued();
    destroyObjects_.emplace_back(&go);
}
void World::QueueDestroy(Component& c) { destroyComponents_.emplace_back(&c); }

void World::FlushDestroys() {
    int rounds = 0;
    // Callbacks may queue further destroys, which later rounds pick up, at most 64 per call.
    // Within a round components go before objects.
    while ((!destroyObjects_.empty() || !destroyComponents_.empty()) && rounds++ < 64) {
        auto comps = TakeBatch(destroyComponents_, destroyComponentsSpare_);
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyNow(*c);
        GiveBack(std::move(comps), destroyComponentsSpare_);
        auto objs = TakeBatch(destroyObjects_, destroyObjectsSpare_);
        for (auto& r : objs)
            if (GameObject* g = r.get()) DestroyNow(*g);
        GiveBack(std::move(objs), destroyObjectsSpare_);
    }
    Compact();
}

void World::Compact() {
    CompactHooks();
    // NotifyApplicationQuit walks this list by index, so entries must not shift while any loop is
    // running.
    if (iterating_ > 0 || removedCount_ == 0) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    removedCount_ = 0;
}

// Closes the gaps in place and keeps the call order: A, null, C becomes A, C, with C's index going
// from 2 to 1. The live bytes move along with their items.
void World::CompactHooks() {
    if (iterating_ > 0) return;
    for (int h = 0; h < Component::kHookCount; ++h) {
        HookList& list = hooks_[h];
        if (list.removed == 0) continue;
        size_t kept = 0;
        for (size_t i = 0; i < list.items.size(); ++i) {
            Component* c = list.items[i];
            if (!c) continue;
            c->hookIndex_[h] = kept;
            list.items[kept] = c;
            list.live[kept] = list.live[i];
            ++kept;
        }
        list.items.resize(kept);
        list.live.resize(kept);
        list.removed = 0;
    }
}

// Marks the whole subtree before any callback runs, so WakeIfReady refuses to wake its components
// and a nested DestroyNow on part of it returns at once.
void World::MarkSubtree(GameObject& go) {
    go.SetBeingDestroyed();
    for (auto& c : go.components_) c->SetBeingDestroyed();
    for (auto& k : go.children_) MarkSubtree(*k);
}

void World::DisableSubtree(GameObject& go) {
    // The size is read again each time, as OnDisable may add or remove components.
    for (size_t i = 0; i < go.components_.size(); ++i) NotifyDisabled(*go.components_[i]);
    for (size_t i = 0; i < go.children_.size(); ++i) DisableSubtree(*go.children_[i]);
}

void World::DestroySubtreeCallbacks(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        // Cancelled even if the component never woke, whereas OnDestroy goes only to those that
        // had Awake.
        if (c.destroyCts_) c.destroyCts_->Cancel();
        if (c.awoken_) Call(c, &Component::OnDestroy);
    }
    for (size_t i = 0; i < go.children_.size(); ++i) DestroySubtreeCallbacks(*go.children_[i]);
}

void World::DestroyNow(GameObject& go) {
    if (go.IsBeingDestroyed()) return;
    MarkSubtree(go);
    // The passes stay separate so that OnDisable has reached the whole subtree before the first
    // OnDestroy, while all its objects still exist. Only then is the tree detached and freed.
    DisableSubtree(go);
    DestroySubtreeCallbacks(go);
    std::unique_ptr<GameObject> owned = go.DetachFromOwner();
    owned.reset();
    Compact();
}

void World::DestroyNow(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError(
            "Destroying the transform component is not permitted; destroy the game object instead.");
        return;
    }
    if (c.IsBeingDestroyed()) return;
    c.SetBeingDestroyed();
    NotifyDisabled(c);
    if (c.destroyCts_) c.destroyCts_->Cancel();
    if (c.awoken_) Call(c, &Component::OnDestroy);
    c.removed_ = true;
    Unregister(c);
    GameObject& go = *c.gameObject_;
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != go.components_.end()) {
        // Ownership leaves the list before the erase, so the component is freed at the end of this
        // block, when the list is already consistent.
        std::unique_ptr<Component> owned = std::move(*it);
        go.components_.erase(it);
        owned->ReleaseLife();
    }
    Compact();
}

void World::NotifyApplicationQuit() {
    ++iterating_;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Disabled components are told as well; having been woken is enough.
        if (c && c->awoken_ && !c->IsBeingDestroyed()) Call(*c, &Component::OnApplicationQuit);
    }
    --iterating_;
}

void World::DestroyEverything() {
    // An OnDestroy may create new objects, so passes repeat until one finds every scene empty, up
    // to 16 times.
    for (int guard = 0; guard < 16; ++guard) {
        bool any = false;
        for (size_t i = scenes_.size(); i-- > 0;) {
            Scene& s = *scenes_[i];
            while (!s.roots_.empty()) {
                any = true;
                DestroyNow(*s.roots_.back());
            }
        }
        if (!any) break;
    }
    pendingStart_.clear();
    pendingWake_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    Compact();
}

}  // namespace engine
