#pragma once

#include <optional>

#include "data/game_enums.hpp"
#include "data/records/db_gacha_box.hpp"
#include "data/records/offer_data.hpp"

namespace scoop {

struct DropData {
    float rateRuby = 0;
    float materialChance = 0;  // Added to the chance of lines tagged "Material".
};

template <class T>
struct GachaRate {
    float rate = 0;
    GameEnums::ItemRarity itemRarity = GameEnums::ItemRarity::Common;
    std::vector<T> rewards;
};

// Draws reward bundles from gacha boxes: one line if any has a weight, else each line by its own chance if any has one,
// else every line. A line may name another box, up to six levels deep. Drawing changes no line.
class GachaManager {
public:
    // No bundle for a box without lines, or when no line of a chance box hits. `bonusSChance` scales the odds of the
    // "SpecialChestEquipment" line.
    static std::optional<OfferData> OpenGachaBox(const std::string& boxId, int multiply = 1, int depth = 0,
                                                 const DropData* data = nullptr, float bonusSChance = 1);
    static std::optional<OfferData> OpenGachaBox(const std::vector<DBGachaBox>& listGachaBox, int multiply = 1,
                                                 int depth = 0, const DropData* data = nullptr, float bonusSChance = 1);
    // Whether one sample draw removes advertisements.
    static bool HasRemoveAds(const std::string& boxId);
    // No bundle for a name that is not a currency.
    static std::optional<OfferData> GetByBoxItemByName(const std::string& itemName, int count);
    // Picks lines without drawing amounts. Weights are read as percentages here.
    static std::vector<DBGachaBox> GetRandomGachaBoxes(const std::string& boxId);

    // Reads "Gold:100", and several of those joined by ";". Only gold, ruby and stamina give anything.
    static OfferData GetBPOffer(const std::string& bpReward);
    static OfferData GetListBPOffer(const std::string& bpReward);
};

}  // namespace scoop
