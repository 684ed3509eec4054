/*
 * Makes, activates, rests and destroys the items of one template. PoolBooks supplies the generic
 * pool with its callbacks: CreateItem instantiates under the holder, a get activates the item and
 * then calls OnSpawn, a release deactivates it, moves it under the holder and then calls
 * OnDespawn. Destruction comes back through PoolItemDestroyListener, which asks the pools service
 * to take the item off the books.
 */
#include "game/core/pools/Pool.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolConfig.h"
#include "game/core/pools/PoolsService.h"

namespace game {
namespace {

// The built-in sizes apply when there is no ConfigsData or it has no pool config.
PoolConfig Sizes() {
    if (ConfigsData::Exists())
        if (auto config = ConfigsData::Pool()) return *config;
    return PoolConfig();
}

}  // namespace

PoolBooks::PoolBooks(std::string prefab, std::type_index itemType, Finder finder,
                     engine::GameObject& holder)
    : _prefab(std::move(prefab)), _itemType(itemType), _finder(std::move(finder)), _holder(holder) {
    const PoolConfig sizes = Sizes();
    // The callbacks capture this, so the books must stay at one address; Pool::Setup creates them
    // in place inside a shared_ptr.
    _pool = std::make_unique<ObjectPool<engine::Component*>>(
        [this] { return CreateItem(); }, [this](engine::Component* c) { OnItemGetFromPool(c); },
        [this](engine::Component* c) { OnItemReleaseToPool(c); },
        [this](engine::Component* c) { OnItemDestroy(c); }, true, sizes.DefaultPoolCapacity,
        sizes.MaxPoolSize);
}

void PoolBooks::RequireItemType(std::type_index asked) const {
    if (asked != _itemType)
        throw std::invalid_argument("The pool of '" + _prefab + "' hands out " + _itemType.name() +
                                    ", not " + asked.name() + ".");
}

// Each failure throws before the generic pool counts the item, so a failed creation leaves the
// totals unchanged.
engine::Component* PoolBooks::CreateItem() {
    engine::GameObject* holder = _holder.get();
    if (!holder) throw std::logic_error("The pool of '" + _prefab + "' has been destroyed.");
    engine::Ref<engine::GameObject> made = engine::Instantiate(_prefab, &holder->transform());
    if (!made) throw std::invalid_argument("There is no template named '" + _prefab + "' to pool.");
    engine::Component* item = _finder(*made);
    if (!item) {
        // The clone has no listener yet and is on no books, so nothing else needs settling when it
        // goes.
        engine::DestroyImmediate(made.get());
        throw std::invalid_argument("The template '" + _prefab +
                                    "' has no component of the pooled type.");
    }
    // Runs for the first item only. The poolables map comes into being just when that item has
    // such components; otherwise later items skip both the search and the callbacks.
    if (!_templateSeen) {
        // The holder sits at the origin, unrotated: the new root's placement is the template's own.
        _templateSeen = true;
        _templatePosition = made->transform().localPosition();
        _templateRotation = made->transform().localRotation();
        if (!made->GetComponentsInChildren<IPoolable>(true).empty())
            _componentToPoolables.emplace();
    }
    // The component pointer handed over is the item's key, both in these books and in the pools
    // service.
    made->AddComponent<PoolItemDestroyListener>().Setup(item);
    if (_componentToPoolables) {
        std::vector<engine::Ref<IPoolable>> poolables;
        for (IPoolable* p : made->GetComponentsInChildren<IPoolable>(true))
            poolables.emplace_back(p);
        (*_componentToPoolables)[item] = std::move(poolables);
    }
    return item;
}

template <typename Fn>
void PoolBooks::ForEachPoolable(engine::Component* item, Fn&& fn) {
    // A callback may destroy the item, which takes it off the books: look the list up for every
    // entry rather than holding it (or copying it, which would allocate on every spawn).
    for (size_t i = 0; _componentToPoolables; ++i) {
        auto it = _componentToPoolables->find(item);
        if (it == _componentToPoolables->end() || i >= it->second.size()) return;
        const engine::Ref<IPoolable> p = it->second[i];
        // The Ref gives null for a component destroyed since the list was made; it is skipped and
        // the rest still get their call.
        if (IPoolable* poolable = p.get()) fn(*poolable);
    }
}

void PoolBooks::OnItemGetFromPool(engine::Component* item) {
    item->gameObject().SetActive(true);
    if (!_componentToPoolables) return;
    ForEachPoolable(item, [](IPoolable& p) { p.OnSpawn(); });
}

void PoolBooks::OnItemReleaseToPool(engine::Component* item) {
    item->gameObject().SetActive(false);
    engine::GameObject* holder = _holder.get();
    if (holder) item->transform().SetParent(&holder->transform(), true);
    ForEachPoolable(item, [](IPoolable& p) { p.OnDespawn(); });
    // With its pool gone there is nowhere to rest: the item goes (its listener settles the books).
    if (!holder) engine::Destroy(&item->gameObject());
}

// Only asks for the destruction; the listener's OnDestroy then takes the item off the list and the
// total.
void PoolBooks::OnItemDestroy(engine::Component* item) { engine::Destroy(&item->gameObject()); }

// The pointer serves only as a key and is not dereferenced, so this works while the item is being
// destroyed.
void PoolBooks::Remove(engine::Component* item) {
    _pool->Remove(item);
    if (_componentToPoolables) _componentToPoolables->erase(item);
}

void PoolBooks::Clear() {
    _pool->Clear();
    if (_componentToPoolables) _componentToPoolables->clear();
}

void Pool::Setup(const std::string& prefab, std::type_index itemType, PoolBooks::Finder finder) {
    _books = std::make_shared<PoolBooks>(prefab, itemType, std::move(finder), gameObject());
}

void PoolItemDestroyListener::OnDestroy() {
    // No pools service any more (the registry is going down): nothing left to keep in order.
    if (!_componentInPool) return;
    // IsSpawned stays true for a resting item that was handed out before, so its destruction is
    // settled too. The test is needed because RemoveFromPool throws for an item the service does
    // not know.
    if (PoolsService* pools = Service::TryGet<PoolsService>())
        if (pools->IsSpawned(_componentInPool)) pools->RemoveFromPool(_componentInPool);
}

}  // namespace game
