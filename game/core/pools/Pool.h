#pragma once
// One pool per object template, on a holder object of its own. Its books (the generic pool, the
// items' poolable components, the template's placement) are shared with the pools service's
// entries of its items, so an item that outlives its holder can still be despawned or
// destroyed safely.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/pools/IPoolable.h"
#include "game/core/pools/ObjectPool.h"

namespace game {

class PoolBooks {
public:
    using Finder = std::function<engine::Component*(engine::GameObject&)>;

    PoolBooks(std::string prefab, std::type_index itemType, Finder finder,
              engine::GameObject& holder);

    const std::string& Prefab() const { return _prefab; }
    std::type_index ItemType() const { return _itemType; }
    // Refuses (std::invalid_argument) a type other than the one the pool hands out, so a wrong
    // request fails before an item leaves the pool.
    void RequireItemType(std::type_index asked) const;
    engine::Ref<engine::GameObject> Holder() const { return _holder; }
    ObjectPool<engine::Component*>& Items() { return *_pool; }
    const ObjectPool<engine::Component*>& Items() const { return *_pool; }
    bool HasPoolables() const { return _componentToPoolables.has_value(); }

    // The placement the template's root gets from its builder (known once an item exists).
    const glm::vec3& TemplateLocalPosition() const { return _templatePosition; }
    const glm::quat& TemplateLocalRotation() const { return _templateRotation; }

    void Remove(engine::Component* item);
    void Clear();

private:
    engine::Component* CreateItem();
    void OnItemGetFromPool(engine::Component* item);
    void OnItemReleaseToPool(engine::Component* item);
    void OnItemDestroy(engine::Component* item);
    template <typename Fn>
    void ForEachPoolable(engine::Component* item, Fn&& fn);

    std::string _prefab;
    std::type_index _itemType;
    Finder _finder;
    engine::Ref<engine::GameObject> _holder;
    std::unique_ptr<ObjectPool<engine::Component*>> _pool;
    std::optional<std::unordered_map<engine::Component*, std::vector<engine::Ref<IPoolable>>>>
        _componentToPoolables;
    bool _templateSeen = false;
    glm::vec3 _templatePosition{0.0f};
    glm::quat _templateRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Pool : public engine::Component {
public:
    // Items are made from the template `prefab` and handed out as its root's first T.
    template <typename T>
    void Setup(const std::string& prefab) {
        Setup(prefab, std::type_index(typeid(T)),
              [](engine::GameObject& g) -> engine::Component* { return g.GetComponent<T>(); });
    }
    void Setup(const std::string& prefab, std::type_index itemType, PoolBooks::Finder finder);

    // An item, active and with OnSpawn done; a T other than the pool's own is refused
    // (std::invalid_argument) and the pool keeps its items.
    template <typename T>
    T* Get() {
        _books->RequireItemType(std::type_index(typeid(T)));
        engine::Component* item = _books->Items().Get();
        T* typed = dynamic_cast<T*>(item);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    engine::Component* GetItem() { return _books->Items().Get(); }
    void Release(engine::Component* item) { _books->Items().Release(item); }
    void Remove(engine::Component* item) { _books->Remove(item); }
    void Clear() { _books->Clear(); }

    bool IsEmpty() const { return !_books || _books->Items().CountAll() == 0; }
    const std::string& Prefab() const { return _books->Prefab(); }
    const std::shared_ptr<PoolBooks>& Books() const { return _books; }

private:
    std::shared_ptr<PoolBooks> _books;
};

// On every pooled item: reports the item's destruction, so it leaves the pools' books.
class PoolItemDestroyListener : public engine::Component {
public:
    void Setup(engine::Component* componentInPool) { _componentInPool = componentInPool; }

protected:
    void OnDestroy() override;

private:
    engine::Component* _componentInPool = nullptr;
};

}  // namespace game
