#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/random.hpp"

namespace scoop {

namespace MyUtils {

template <class Dictionary>
void AddRange(Dictionary& target, const Dictionary& source) {
    for (const auto& [key, value] : source) target[key] = value;
}

template <class Dictionary>
void AddRangeOverride(Dictionary& target, const Dictionary& source) {
    AddRange(target, source);
}

template <class Dictionary>
void AddRangeNewOnly(Dictionary& target, const Dictionary& source) {
    target.insert(source.begin(), source.end());
}

// Copies the fields that two records have under the same name and type.
template <class Target, class Source>
Target& Map(Target& target, Source source) {
    target.VisitFields([&]<class Field>(const std::string& name, Field& field) {
        source.VisitFields([&]<class Other>(const std::string& otherName, Other& other) {
            if constexpr (std::is_same_v<Field, Other>)
                if (name == otherName) field = other;
        });
    });
    return target;
}

// Swaps each item with any other. Random::Shuffle is the even shuffle.
template <class List>
void MixRandom(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(0, count)]);
}

// An even shuffle that settles the items from the front.
template <class List>
void ShuffleList(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace MyUtils

struct MiscExtensions {
    template <class Sequence>
    static auto TakeLast(const Sequence& sequence, int count) {
        const int kept = std::clamp(count, 0, static_cast<int>(std::size(sequence)));
        return std::vector<typename Sequence::value_type>(std::prev(sequence.end(), kept), sequence.end());
    }
};

struct DictionaryCustomExtensions {
    template <class Dictionary, class Value = typename Dictionary::mapped_type>
    static Value GetOrDefault(const Dictionary* dictionary, const typename Dictionary::key_type& key,
                              std::type_identity_t<Value> defaultValue = {}) {
        if (!dictionary) return defaultValue;
        const auto found = dictionary->find(key);
        return found == dictionary->end() ? defaultValue : found->second;
    }
};

}  // namespace scoop
