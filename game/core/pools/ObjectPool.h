/*
 * Hands out items, reusing resting ones before making new ones, and calls optional callbacks on
 * get, release and destroy. The list holds only resting items; the number in use is just the
 * difference between the total count and the list size. Creation raises the total and only Remove
 * lowers it, so whoever destroys an item must also call Remove. PooledObject ties a release to a
 * scope.
 */
#pragma once
// A generic pool of inactive items: the last item returned is the next handed out.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace game {

template <typename T>
class PooledObject;

template <typename T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual int CountAll() const = 0;
    virtual int CountInactive() const = 0;
    virtual T Get() = 0;
    virtual PooledObject<T> Get(T& value) = 0;
    virtual void Release(T element) = 0;
    virtual void Remove(T element) = 0;
    virtual void Clear() = 0;
};

// Releases its item to the pool when it goes out of scope.
template <typename T>
class PooledObject {
public:
    // Holds a plain pointer to the pool, which must therefore outlive this object unless Dispose
    // has already run.
    PooledObject(T value, IObjectPool<T>& pool) : m_ToReturn(std::move(value)), m_Pool(&pool) {}
    // The source is left with a null pool, so its destructor releases nothing and the item goes
    // back once.
    PooledObject(PooledObject&& other) noexcept
        : m_ToReturn(std::move(other.m_ToReturn)), m_Pool(std::exchange(other.m_Pool, nullptr)) {}
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;
    PooledObject& operator=(PooledObject&&) = delete;
    ~PooledObject() { Dispose(); }

    void Dispose() {
        // The pointer is cleared before the release, so an early Dispose followed by the
        // destructor releases once.
        if (IObjectPool<T>* pool = std::exchange(m_Pool, nullptr)) pool->Release(m_ToReturn);
    }

private:
    T m_ToReturn;
    IObjectPool<T>* m_Pool;
};

template <typename T>
class ObjectPool : public IObjectPool<T> {
public:
    using Action = std::function<void(T)>;

    // defaultCapacity only reserves room in the list, and a negative one counts as 0; maxSize
    // limits the resting items, not the items in use.
    ObjectPool(std::function<T()> createFunc, Action actionOnGet = nullptr,
               Action actionOnRelease = nullptr, Action actionOnDestroy = nullptr,
               bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : m_CreateFunc(std::move(createFunc)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)),
          m_ActionOnDestroy(std::move(actionOnDestroy)),
          m_MaxSize(maxSize),
          m_CollectionCheck(collectionCheck) {
        if (!m_CreateFunc)
            throw std::invalid_argument("Value cannot be null. (Parameter 'createFunc')");
        if (maxSize <= 0)
            throw std::invalid_argument("Max Size must be greater than 0 (Parameter 'maxSize')");
        m_List.reserve(static_cast<size_t>(std::max(defaultCapacity, 0)));
    }
    ~ObjectPool() override = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int CountAll() const override { return m_CountAll; }
    int CountInactive() const override { return static_cast<int>(m_List.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    T Get() override {
        T element;
        if (m_List.empty()) {
            element = m_CreateFunc();
            // Counted after the factory returns, so a factory that throws leaves the total as it
            // was.
            ++m_CountAll;
        } else {
            element = std::move(m_List.back());
            m_List.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    PooledObject<T> Get(T& value) override {
        value = Get();
        return PooledObject<T>(value, *this);
    }

    void Release(T element) override {
        // A linear search of the resting items, made before the release callback, so a repeated
        // release does nothing beyond the warning.
        if (m_CollectionCheck && std::find(m_List.begin(), m_List.end(), element) != m_List.end()) {
            engine::Debug::LogWarning(
                "Trying to release an object that has already been released to the pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        // With maxSize 2 and two items resting, a third released item goes to the destroy callback
        // instead; the total still includes it until Remove.
        if (CountInactive() < m_MaxSize) {
            m_List.push_back(std::move(element));
        } else if (m_ActionOnDestroy) {
            m_ActionOnDestroy(element);
        }
    }

    // Works for items in use too: they are not in the list, and only the total drops.
    void Remove(T element) override {
        auto it = std::find(m_List.begin(), m_List.end(), element);
        if (it != m_List.end()) m_List.erase(it);
        --m_CountAll;
    }

    // Destroys every resting item through the destroy callback; the books are kept until each
    // destroyed item is removed.
    void Clear() override {
        if (!m_ActionOnDestroy) return;
        // Walks a copy, because a destroy callback may call Remove and so change m_List.
        const std::vector<T> resting = m_List;
        for (const T& item : resting) m_ActionOnDestroy(item);
    }
    void Dispose() { Clear(); }

private:
    std::vector<T> m_List;
    std::function<T()> m_CreateFunc;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    Action m_ActionOnDestroy;
    int m_MaxSize;
    bool m_CollectionCheck;
    int m_CountAll = 0;
};

}  // namespace game
