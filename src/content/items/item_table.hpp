#pragma once

#include <deque>
#include <unordered_map>

namespace scoop {

// One set of records, in the order in which they were loaded and by key. A record stays where it is for good.
template <class T, class Key = int>
class ItemTable {
public:
    // False, keeping the first, when the key is taken.
    bool Add(const Key& key, T record) {
        if (m_ByKey.contains(key)) return false;
        m_ByKey[key] = &m_Records.emplace_back(std::move(record));
        return true;
    }

    const T* Find(const Key& key) const {
        const auto found = m_ByKey.find(key);
        return found == m_ByKey.end() ? nullptr : found->second;
    }
    template <class Test>
    const T* FindIf(Test test) const {
        for (const T& record : m_Records)
            if (test(record)) return &record;
        return nullptr;
    }

    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }
    const T& operator[](std::size_t position) const { return m_Records.at(position); }
    std::size_t size() const { return m_Records.size(); }
    bool empty() const { return m_Records.empty(); }

private:
    std::deque<T> m_Records;
    std::unordered_map<Key, const T*> m_ByKey;
};

}  // namespace scoop
