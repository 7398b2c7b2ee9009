#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/records/item_reward_data.hpp"

// The arithmetic and the listing that a reward bundle and a reward result share.
namespace scoop::amounts {

// Amounts stop at the limits of an int instead of wrapping.
inline int Limit(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void AddTo(int& amount, int more) { amount = Limit(std::int64_t{amount} + more); }
inline void Scale(int& amount, int factor) { amount = Limit(std::int64_t{amount} * factor); }

inline void AddDict(TextMap<int>& source, const TextMap<int>& more) {
    for (const auto& [key, count] : more) AddTo(source[key], count);
}

inline void MultipleDict(TextMap<int>& source, int factor) {
    for (auto& [key, count] : source) Scale(count, factor);
}

template <class Reward>
void AddShared(Reward& reward, const Reward& more) {
    for (auto amount : {&Reward::exp, &Reward::gold, &Reward::ruby, &Reward::follower, &Reward::stamina,
                        &Reward::daily_quest_token, &Reward::weekly_quest_token})
        AddTo(reward.*amount, more.*amount);
    for (auto items : {&Reward::skins, &Reward::foods, &Reward::pets, &Reward::tables, &Reward::walls})
        AddDict(reward.*items, more.*items);
}

template <class Reward>
void ScaleShared(Reward& reward, int factor) {
    for (int* amount : {&reward.exp, &reward.gold, &reward.ruby, &reward.follower, &reward.stamina,
                        &reward.daily_quest_token, &reward.weekly_quest_token})
        Scale(*amount, factor);
    for (auto* items : {&reward.skins, &reward.foods, &reward.pets, &reward.tables, &reward.walls})
        MultipleDict(*items, factor);
}

// Collects the lines of a reward: one for each positive amount and one for each decoration.
struct LineList {
    std::vector<ItemRewardData> lines;

    void Add(RewardType type, int amount) {
        if (amount > 0) lines.emplace_back(type, amount, type == RewardType::remove_ads ? "" : EnumName(type));
    }
    void Add(RewardType type, const TextMap<int>& items) {
        for (const auto& [nameCode, count] : items) lines.emplace_back(type, count, nameCode);
    }
};

}  // namespace scoop::amounts
