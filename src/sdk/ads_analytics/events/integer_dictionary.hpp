#pragma once

#include <string>
#include <vector>

#include "engine/core/record.hpp"

namespace scoop::sdk {

// A small map of whole numbers, in insertion order, kept in one preference as {"keys":[...],"items":[...]}.
class IntegerSerializableDictionary2 {
public:
    explicit IntegerSerializableDictionary2(int currentValue = 0, int defaultValue = 0)
        : Current(currentValue), m_Default(defaultValue) {}

    // An absent or damaged record gives an empty one, which the next Save writes over it.
    static IntegerSerializableDictionary2 Load(const std::string& key);
    // Only a loaded dictionary has somewhere to save.
    void Save() const;

    bool Exist(int key) const;
    // The default for a missing key.
    int Get(int key) const;
    void Set(int key, int value);
    void ClearDict();
    // The pairs alone.
    IntegerSerializableDictionary2 Clone() const;

    const std::vector<int>& Keys() const { return keys; }
    int Count() const { return static_cast<int>(items.size()); }
    int Sum() const;
    int CountValue() const { return Sum(); }
    bool AnyValue() const { return Sum() > 0; }
    // The largest key, or -1.
    int Max() const;

    // A free slot that is not stored.
    int Current;
    RECORD_FIELDS(keys, items)

private:
    std::size_t PositionOf(int key) const;

    std::vector<int> keys;
    std::vector<int> items;
    int m_Default;
    std::string m_Key;
};

}  // namespace scoop::sdk
