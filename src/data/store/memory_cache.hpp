/*
 * Keeps records in memory by type and key, handing out shared pointers to them. MemoryCache finds
 * the table for a type through its type_index and passes each call on to it. Inside a table, a map
 * finds a record by key while a vector holds the order of the keys, so whatever adds or removes a
 * key must change both.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "data/records/cachable_object.hpp"

namespace scoop {

// The cached records of one type, by key, in the order in which the keys first came. A record without a key is not
// kept.
template <CachableObject T>
class CacheTable {
public:
    using Item = std::shared_ptr<T>;

    // The caller gets the cached object itself, so a change made through the pointer is seen by
    // later readers.
    Item GetItem(const std::string& id) const {
        const auto entry = m_ById.find(id);
        return entry != m_ById.end() ? entry->second : nullptr;
    }
    std::vector<Item> GetListItems() const {
        std::vector<Item> items;
        items.reserve(m_Order.size());
        // The lookup throws if a key in m_Order is missing from m_ById.
        for (const std::string& id : m_Order) items.push_back(m_ById.at(id));
        return items;
    }
    // A table that was filled from an empty list looks the same as one never filled, so both ask
    // for a reload.
    bool NeedReload() const { return m_ById.empty(); }

    void SaveItem(Item item) {
        // The key is copied before the item is moved away. A null item gets an empty key and is
        // dropped below.
        const std::string id = item ? item->getId() : "";
        // The second value is true only for a new key: saving a, b and then a again keeps the
        // order a, b, with the newer a.
        if (!id.empty() && m_ById.insert_or_assign(id, std::move(item)).second) m_Order.push_back(id);
    }
    void AddItems(const std::vector<T>& items) {
        for (const T& item : items) SaveItem(std::make_shared<T>(item));
    }
    void ReplaceItems(const std::vector<T>& items) {
        ClearItems();
        AddItems(items);
    }
    void DeleteId(const std::string& id) {
        m_ById.erase(id);
        std::erase(m_Order, id);
    }
    void DeleteIds(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) DeleteId(id);
    }
    void ClearItems() { *this = {}; }

private:
    std::map<std::string, Item> m_ById;
    std::vector<std::string> m_Order;
};

// One CacheTable for each record type, made on first use. It knows nothing of the database. Main thread only.
class MemoryCache {
public:
    template <class T>
    CacheTable<T>& GetCacheTable() {
        // The pointer to void still destroys the table as its real type, because it is made from a
        // typed shared pointer.
        std::shared_ptr<void>& table = cacheTableDict[typeid(T)];
        if (!table) table = std::make_shared<CacheTable<T>>();
        return *static_cast<CacheTable<T>*>(table.get());
    }
    template <class T>
    bool NeedReloadCache() {
        // Checking for the entry first avoids creating a table just to answer.
        return !cacheTableDict.contains(typeid(T)) || GetCacheTable<T>().NeedReload();
    }
    // References from GetCacheTable dangle after this, but records already handed out live on.
    void ClearCache() { cacheTableDict.clear(); }

    template <class T>
    auto GetItem(const std::string& id) {
        return GetCacheTable<T>().GetItem(id);
    }
    template <class T>
    auto GetListItems() {
        return GetCacheTable<T>().GetListItems();
    }
    template <class T>
    void SaveItem(std::shared_ptr<T> item) {
        GetCacheTable<T>().SaveItem(std::move(item));
    }
    template <class T>
    void AddItems(const std::vector<T>& items) {
        GetCacheTable<T>().AddItems(items);
    }
    template <class T>
    void ReplaceItems(const std::vector<T>& items) {
        GetCacheTable<T>().ReplaceItems(items);
    }
    template <class T>
    void SaveConfigs(const std::vector<T>& items) {
        GetCacheTable<T>().ReplaceItems(items);
    }
    template <class T>
    void DeleteId(const std::string& id) {
        GetCacheTable<T>().DeleteId(id);
    }
    template <class T>
    void DeleteIds(const std::vector<std::string>& ids) {
        GetCacheTable<T>().DeleteIds(ids);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> cacheTableDict;
};

}  // namespace scoop
