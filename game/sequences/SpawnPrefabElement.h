/*
 * A step that builds one object when it runs, not when the sequence is put together, and completes
 * within the call. Both routes, pool and plain instantiation, end in a single pointer to the
 * wanted type, so one check covers them before the callback gets a reference.
 */
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/flow/ISequenceElement.h"

namespace game {

// Makes an object from a template (through its pool, or fresh) under a parent, or at the scene
// root when there is none, and hands its T to the callback.
template <typename T>
class SpawnPrefabElement : public ISequenceElement {
public:
    // Leaves the parent reference empty, which puts the object at the scene root.
    SpawnPrefabElement(std::string prefab, bool usePooling, std::function<void(T&)> onSpawned)
        : _prefab(std::move(prefab)), _usePooling(usePooling), _onSpawned(std::move(onSpawned)) {}
    SpawnPrefabElement(std::string prefab, engine::Transform* parent, bool usePooling,
                       std::function<void(T&)> onSpawned)
        : _prefab(std::move(prefab)),
          _parent(parent),
          _usePooling(usePooling),
          _onSpawned(std::move(onSpawned)) {}

    engine::Task<> Execute() override {
        T* spawned = nullptr;
        if (_usePooling) {
            spawned = Service::Pools().Spawn<T>(_prefab, _parent.get());
        } else if (engine::Ref<engine::GameObject> go =
                       engine::Instantiate(_prefab, _parent.get())) {
            spawned = go->GetComponent<T>();
        }
        // Null here means that the pool gave nothing, that no object was made, or that the object
        // has no T on it.
        if (!spawned)
            throw std::runtime_error("SpawnPrefabElement: the template " + _prefab +
                                     " made nothing to use.");
        // The callback is optional; calling an empty std::function would throw.
        if (_onSpawned) _onSpawned(*spawned);
        return engine::CompletedTask();
    }

private:
    std::string _prefab;
    engine::Ref<engine::Transform> _parent;
    bool _usePooling;
    std::function<void(T&)> _onSpawned;
};

}  // namespace game
