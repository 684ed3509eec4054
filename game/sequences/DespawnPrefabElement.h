#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/flow/ISequenceElement.h"

namespace game {

// Gives a pooled object back to its pool, or destroys one that is not pooled. An object already
// gone is left alone.
template <typename T>
class DespawnPrefabElement : public ISequenceElement {
public:
    explicit DespawnPrefabElement(T* objectToDespawn) : _objectToDespawn(objectToDespawn) {}

    engine::Task<> Execute() override {
        T* item = _objectToDespawn.get();
        if (!item) return engine::CompletedTask();
        PoolsService& pools = Service::Pools();
        if (pools.IsSpawned(item)) pools.Despawn(item);
        else engine::Destroy(&item->gameObject());
        return engine::CompletedTask();
    }

private:
    engine::Ref<T> _objectToDespawn;
};

}  // namespace game
