/*
 * Keeps one pool per template name and remembers, for each item handed out, the books it belongs
 * to and a count of its spawns. SpawnItem finds or makes the pool, takes an item and places it;
 * Despawn goes from the item back to its books. An entry survives the despawn and goes only in
 * RemoveFromPool or when all pools are destroyed. Delayed despawns wait in a list that OnUpdate
 * works through on unscaled time.
 */
#include "game/core/pools/PoolsService.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "game/core/Service.h"

namespace game {

// An existing pool is matched by name alone; the key's type and finder are used only to make a new
// one, which is why SpawnItem checks the type afterwards.
Pool& PoolsService::GetPool(const PoolKey& key) {
    for (auto& [prefab, pool] : _prefabToPool)
        if (prefab == key.prefab && pool) return *pool;
    // A pool whose holder was destroyed by someone else is made anew.
    std::erase_if(_prefabToPool, [&](const auto& e) { return e.first == key.prefab; });
    engine::GameObject& holder = engine::GameObject::Create(fmt::format("Pool ({0})", key.prefab));
    Pool& pool = holder.AddComponent<Pool>();
    pool.Setup(key.prefab, key.type, key.finder);
    _prefabToPool.emplace_back(key.prefab, engine::Ref<Pool>(pool));
    return pool;
}

engine::Component* PoolsService::SpawnItem(const PoolKey& key, Placement placement,
                                           const glm::vec3& position, const glm::quat& rotation,
                                           engine::Transform* parent, bool worldPositionStays) {
    if (key.prefab.empty()) throw std::invalid_argument("Attempting to spawn a null prefab.");
    Pool& pool = GetPool(key);
    std::shared_ptr<PoolBooks> books = pool.Books();
    books->RequireItemType(key.type);
    engine::Component* item = pool.GetItem();  // active, OnSpawn done
    // Finds the entry of a reused item or makes one. The rising count tells this use from earlier
    // ones.
    CloneEntry& entry = _cloneToPool[item];
    entry.pool = books;
    ++entry.spawns;

    glm::vec3 p = position;
    glm::quat r = rotation;
    if (placement == Placement::TemplateLocal) {
        p = books->TemplateLocalPosition();
        r = books->TemplateLocalRotation();
    } else if (placement == Placement::TemplateWorld) {
        p = books->TemplateLocalPosition();  // a template's root has no parent: world is local
        r = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    engine::Transform& t = item->transform();
    t.SetPosition(p);
    t.SetRotation(r);
    // The parent comes last, so worldPositionStays decides how the placement just given carries
    // over to it.
    t.SetParent(parent, worldPositionStays);
    return item;
}

void PoolsService::Despawn(engine::Component* item) {
    auto it = _cloneToPool.find(item);
    if (it == _cloneToPool.end())
        throw std::out_of_range("The given key was not present in the dictionary.");
    // A copy of the shared_ptr, since a callback during the release may remove the item's entry
    // and with it the last hold on the books.
    const std::shared_ptr<PoolBooks> pool = it->second.pool;
    pool->Items().Release(item);
}

void PoolsService::Despawn(engine::Component* item, float delay) {
    auto it = _cloneToPool.find(item);
    if (it == _cloneToPool.end())
        throw std::out_of_range("The given key was not present in the dictionary.");
    // Negative delays count as 0 and the rest is rounded to whole milliseconds: 0.0126 becomes 13
    // ms, stored as 0.013.
    const long ms = std::lround(std::max(delay, 0.0f) * 1000.0f);
    // The spawn count goes with the request: if the item is despawned early and spawned again, a
    // stored 1 no longer equals 2 and OnUpdate drops the request.
    _timedReturns.push_back(TimedReturn{
        engine::Ref<engine::Component>(item), it->second.spawns, engine::Time::unscaledTimeAsDouble,
        engine::Time::frameCount, static_cast<double>(ms) / 1000.0});
}

void PoolsService::OnUpdate() {
    const double now = engine::Time::unscaledTimeAsDouble;
    const int frame = engine::Time::frameCount;
    // In the order they were asked for. A despawn may ask for another delayed one (an item's
    // OnDespawn), which lands past `asked` and waits for the next frame: walk by index.
    const size_t asked = _timedReturns.size();
    // Entries still waiting move down to index kept, which never passes i, so no unread entry is
    // overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < asked; ++i) {
        TimedReturn r = std::move(_timedReturns[i]);
        engine::Component* item = r.item.get();
        // Not in the frame it was asked in; then once its unscaled seconds have passed.
        if (item && (frame == r.askedInFrame || now - r.askedAt < r.seconds)) {
            _timedReturns[kept++] = std::move(r);
            continue;
        }
        // Destroyed meanwhile, or meant for an earlier use than the present one: nothing to do.
        if (item && SpawnCount(item) == r.spawn) Despawn(item);
    }
    // Requests added during the walk move up behind the kept ones, so the order of asking holds.
    for (size_t i = asked; i < _timedReturns.size(); ++i)
        _timedReturns[kept++] = std::move(_timedReturns[i]);
    _timedReturns.resize(kept);
}

void PoolsService::RemoveFromPool(engine::Component* item) {
    auto it = _cloneToPool.find(item);
    if (it == _cloneToPool.end())
        throw std::out_of_range("The given key was not present in the dictionary.");
    // The entry may be the last owner of the books, so this copy keeps them alive until the method
    // ends.
    const std::shared_ptr<PoolBooks> pool = it->second.pool;
    pool->Remove(item);
    _cloneToPool.erase(item);
}

// True from the first spawn until the item leaves the books, also while it rests in its pool.
bool PoolsService::IsSpawned(const engine::Component* item) const {
    return _cloneToPool.contains(item);
}

std::uint64_t PoolsService::SpawnCount(const engine::Component* item) const {
    auto it = _cloneToPool.find(item);
    return it == _cloneToPool.end() ? 0 : it->second.spawns;
}

void PoolsService::DestroyPool(const std::string& prefab) {
    auto it = std::find_if(_prefabToPool.begin(), _prefabToPool.end(),
                           [&](const auto& e) { return e.first == prefab; });
    if (it == _prefabToPool.end()) return;
    // Items in use still reach the books through their entries; once the holder is gone, releasing
    // one ends in its destruction.
    if (Pool* pool = it->second.get()) engine::Destroy(&pool->gameObject());
    _prefabToPool.erase(it);
}

engine::Task<> PoolsService::DestroyAllPools() {
    // A copy, because other code may add or drop pools during the waits and so change the list
    // being walked.
    const std::vector<std::pair<std::string, engine::Ref<Pool>>> pools = _prefabToPool;
    for (const auto& entry : pools) {
        engine::Ref<Pool> pool = entry.second;
        if (!pool) continue;
        pool->Clear();
        co_await engine::NextFrame();  // the engine destroys the cleared items meanwhile
        // Tested again, as the pool may have been destroyed during the wait.
        if (pool) engine::Destroy(&pool->gameObject());
    }
    _prefabToPool.clear();
    // Cleared only after the waits, so the listeners of items destroyed meanwhile still find their
    // entries.
    _cloneToPool.clear();
    _timedReturns.clear();
}

}  // namespace game
