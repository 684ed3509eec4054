#pragma once
// Pooled spawning of scene objects, one pool per template. Templates are named by their
// registered template names; an item is handed out as a component T of the template's root.
//   auto* troop = Service::Pools().Spawn<TroopActor>(config.Prefab, position, rotation);
//   ...  Service::Pools().Despawn(troop);
// Every spawn of an item counts a generation, so a delayed despawn meant for one use never
// returns the item during a later use.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "game/core/IService.h"
#include "game/core/pools/Pool.h"

namespace game {

class PoolsService : public IService {
public:
    template <typename T>
    T* Spawn(const std::string& prefab) {
        return Typed<T>(
            SpawnItem(Key<T>(prefab), Placement::TemplateLocal, {}, {}, nullptr, false));
    }
    template <typename T>
    T* Spawn(const std::string& prefab, engine::Transform* parent) {
        return Typed<T>(SpawnItem(Key<T>(prefab), Placement::TemplateLocal, {}, {}, parent, false));
    }
    template <typename T>
    T* Spawn(const std::string& prefab, engine::Transform* parent, bool worldPositionStays) {
        const Placement placement =
            parent && worldPositionStays ? Placement::TemplateWorld : Placement::TemplateLocal;
        return Typed<T>(SpawnItem(Key<T>(prefab), placement, {}, {}, parent, worldPositionStays));
    }
    template <typename T>
    T* Spawn(const std::string& prefab, const glm::vec3& position, const glm::quat& rotation) {
        return Typed<T>(
            SpawnItem(Key<T>(prefab), Placement::Given, position, rotation, nullptr, false));
    }
    template <typename T>
    T* Spawn(const std::string& prefab, const glm::vec3& position, const glm::quat& rotation,
             engine::Transform* parent, bool worldPositionStays) {
        return Typed<T>(SpawnItem(Key<T>(prefab), Placement::Given, position, rotation, parent,
                                  worldPositionStays));
    }

    // Returns the item to its pool; an item the pools did not make is a failure
    // (std::out_of_range).
    void Despawn(engine::Component* item);
    // Despawns after `delay` seconds of unscaled time, unless the item is destroyed first or has
    // been despawned and spawned again meanwhile (that later use is left alone).
    void Despawn(engine::Component* item, float delay);
    // Forgets an item that is being destroyed.
    void RemoveFromPool(engine::Component* item);
    // True for an item the pools made that still exists, in use or resting.
    bool IsSpawned(const engine::Component* item) const;

    void DestroyPool(const std::string& prefab);
    void DestroyPool(Pool& pool) { DestroyPool(pool.Prefab()); }
    engine::Task<> DestroyAllPools();

    // The pool of a template, made on first use; its items are handed out as the first T asked for,
    // and a spawn through another type is refused (std::invalid_argument) before an item leaves.
    template <typename T>
    Pool& GetPool(const std::string& prefab) {
        return GetPool(Key<T>(prefab));
    }

    // How often an item has been spawned (0 for an item the pools do not know).
    std::uint64_t SpawnCount(const engine::Component* item) const;

    // Returns the items whose delayed despawn has come due.
    void OnUpdate() override;
    void DeInit() override {}
    // Delayed despawns still waiting.
    size_t PendingReturns() const { return _timedReturns.size(); }

private:
    enum class Placement { TemplateLocal, TemplateWorld, Given };
    // Lives only for the call it is made for, so it borrows the caller's name.
    struct PoolKey {
        const std::string& prefab;
        std::type_index type;
        PoolBooks::Finder finder;
    };
    struct CloneEntry {
        std::shared_ptr<PoolBooks> pool;
        std::uint64_t spawns = 0;
    };

    template <typename T>
    static PoolKey Key(const std::string& prefab) {
        static_assert(std::is_base_of_v<engine::Component, T>, "pooled items are components");
        return PoolKey{
            prefab, std::type_index(typeid(T)),
            [](engine::GameObject& g) -> engine::Component* { return g.GetComponent<T>(); }};
    }
    template <typename T>
    static T* Typed(engine::Component* item) {
        T* typed = dynamic_cast<T*>(item);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    Pool& GetPool(const PoolKey& key);
    engine::Component* SpawnItem(const PoolKey& key, Placement placement, const glm::vec3& position,
                                 const glm::quat& rotation, engine::Transform* parent,
                                 bool worldPositionStays);
    // A delayed despawn: the item (null once destroyed, which cancels it), the use it was asked
    // for, and the unscaled clock's reading when it was asked.
    struct TimedReturn {
        engine::Ref<engine::Component> item;
        std::uint64_t spawn = 0;
        double askedAt = 0.0;
        int askedInFrame = 0;
        double seconds = 0.0;
    };

    std::unordered_map<const engine::Component*, CloneEntry> _cloneToPool;
    std::vector<std::pair<std::string, engine::Ref<Pool>>> _prefabToPool;  // in creation order
    // One list walked every frame rather than a waiting task per return: hit effects ask for
    // one on every hit, and the list's storage is kept between frames.
    std::vector<TimedReturn> _timedReturns;
};

}  // namespace game
