/*
 * Opens reward boxes and turns what they give into bundles. A box with any weight yields one line;
 * otherwise, with any chance, each line is rolled on its own; with neither, all lines are granted.
 * A chosen line names either a currency, resolved by GetByBoxItemByName, or another box, which is
 * opened one level deeper. GetRandomGachaBoxes makes a similar choice but returns the lines
 * themselves, and the BP functions read bundles from text.
 */
#include "data/rewards/gacha_manager.hpp"

#include "data/db_helper.hpp"
#include "data/records/amounts.hpp"
#include "engine/core/random.hpp"
#include "foundation/simple_log.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {
namespace {

// Ends the recursion when boxes contain each other or themselves: a line at depth 6 can still give
// a currency but opens no further box.
constexpr int kMaxDepth = 6;
// Chances are parts of this number, so 2500 hits about one time in four.
constexpr int kChanceScale = 10000;

using Lines = std::vector<DBGachaBox>;

// A line chosen for granting, with its drawn amount.
struct GachaBoxWrapper {
    // Points into the list being opened, which must outlive the wrapper.
    const DBGachaBox* gachaBox;
    int count;
    bool randomEach;

    explicit GachaBoxWrapper(const DBGachaBox& line)
        : gachaBox(&line), count(Random::Range(line.min, line.max)), randomEach(line.random_each > 0) {}
};

bool AnyHas(const Lines& lines, int DBGachaBox::*odds) {
    return std::ranges::any_of(lines, [&](const DBGachaBox& line) { return line.*odds > 0; });
}

// The bonus touches just this one item name. The result is cut to a whole number: odds 15 with
// bonus 1.5 give 22.
int WithBonus(const DBGachaBox& line, int odds, float bonus) {
    return line.item == "SpecialChestEquipment" ? static_cast<int>(static_cast<float>(odds) * bonus) : odds;
}

// The line at which the weights use up the roll, if any.
const DBGachaBox* PickByWeight(const Lines& lines, std::int64_t roll, float bonus) {
    for (const DBGachaBox& line : lines) {
        // With weights 10, 30 and 60, a roll of 35 becomes 25, then -5, which picks the second
        // line. Rolls start at 1, so a line of weight 0 is passed over.
        roll -= WithBonus(line, line.weight, bonus);
        if (roll <= 0) return &line;
    }
    return nullptr;
}

bool Hits(const DBGachaBox& line, const DropData* data, float bonus) {
    std::int64_t chance = WithBonus(line, line.chance, bonus);
    // Added after the bonus, so it is not scaled, and its fraction is dropped.
    if (data && line.tag == "Material") chance += static_cast<int>(data->materialChance);
    return Random::Range(0, kChanceScale) <= chance;
}

OfferData DoGetOne(const GachaBoxWrapper& chosen, int multiply, int depth) {
    const DBGachaBox& line = *chosen.gachaBox;
    SimpleLog::Log("Wrapper", chosen.count, chosen.randomEach);
    SimpleLog::Log("Do get one", line.item, line.min, line.max, multiply, depth);
    // No value means that the name is not a currency, and only then is it tried as a box id.
    std::optional<OfferData> offer = GachaManager::GetByBoxItemByName(line.item, chosen.count);
    if (!offer && depth >= kMaxDepth) SimpleLog::Log("Gache depth too high", depth);
    // The drawn count becomes the inner box's multiplier: a count of 3 draws the box once and
    // triples the result, rather than drawing three times. Drop data and bonus are not handed
    // down, so the inner box uses the defaults.
    if (!offer && depth < kMaxDepth) offer = GachaManager::OpenGachaBox(line.item, chosen.count, depth + 1);
    if (!offer) return {};
    // Multiple leaves remove_ads unscaled and ignores factors below 2.
    offer->Multiple(multiply);
    return *offer;
}

std::optional<OfferData> DoGetAll(const std::vector<GachaBoxWrapper>& chosen, int multiply, int depth) {
    // Lets the caller tell that no line was chosen from a bundle that is merely empty. A draw by
    // weight always returns a bundle instead.
    if (chosen.empty()) return std::nullopt;
    OfferData offer;
    for (const GachaBoxWrapper& each : chosen) offer.AddOffer(DoGetOne(each, multiply, depth));
    return offer;
}

OfferData DrawByWeight(const Lines& lines, int multiply, int depth, float bonus) {
    SimpleLog::Log("Gacha random weight");
    // Summed in 64 bits so that large weights cannot overflow before the limit is applied.
    std::int64_t total = 0;
    // The bonus must be the same here and in PickByWeight, or the roll would not fit the weights
    // it is walked through.
    for (const DBGachaBox& line : lines) total += WithBonus(line, line.weight, bonus);
    const DBGachaBox* line = PickByWeight(lines, Random::Range(1, amounts::Limit(total + 1)), bonus);
    return line ? DoGetOne(GachaBoxWrapper(*line), multiply, depth) : OfferData();
}

}  // namespace

std::optional<OfferData> GachaManager::OpenGachaBox(const std::string& boxId, int multiply, int depth,
                                                    const DropData* data, float bonusSChance) {
    return OpenGachaBox(DBHelper::GetListGachaBox(boxId), multiply, depth, data, bonusSChance);
}

std::optional<OfferData> GachaManager::OpenGachaBox(const Lines& listGachaBox, int multiply, int depth,
                                                    const DropData* data, float bonusSChance) {
    // One weighted line is enough to choose this mode; chances in the same box are then ignored.
    if (AnyHas(listGachaBox, &DBGachaBox::weight)) return DrawByWeight(listGachaBox, multiply, depth, bonusSChance);

    const bool byChance = AnyHas(listGachaBox, &DBGachaBox::chance);
    if (byChance)
        SimpleLog::Log("Gacha random chance");
    else
        SimpleLog::Log("Gacha all", listGachaBox.empty() ? "" : listGachaBox.front().boxId, listGachaBox.size());
    std::vector<GachaBoxWrapper> chosen;
    for (const DBGachaBox& line : listGachaBox)
        if (!byChance || Hits(line, data, bonusSChance)) chosen.emplace_back(line);
    return DoGetAll(chosen, multiply, depth);
}

bool GachaManager::HasRemoveAds(const std::string& boxId) {
    // This really draws the box, so for a random one the answer can differ from call to call.
    const auto offer = OpenGachaBox(boxId);
    return offer && offer->remove_ads > 0;
}

std::optional<OfferData> GachaManager::GetByBoxItemByName(const std::string& itemName, int count) {
    // An empty name is a valid "nothing": it gives an empty bundle, so DoGetOne does not go
    // looking for a box.
    if (itemName.empty()) return OfferData();
    if (itemName == "Gold") return OfferData{.gold = count};
    // Pays count hours of patrol gold: 2 at 300 an hour give 600. The product is made in 64 bits
    // and then limited to an int.
    if (itemName == "PatrolGold_Hour")
        return OfferData{.gold = amounts::Limit(std::int64_t{count} * DBHelper::GetGoldPatrolHourly())};
    if (itemName == "Ruby") return OfferData{.ruby = count};
    if (itemName == "Stamina") return OfferData{.stamina = count};
    if (itemName == "RemoveAds") return OfferData{.remove_ads = count};
    if (itemName == "SkipAdsToken") return OfferData{.skip_ads_token = count};
    return std::nullopt;
}

Lines GachaManager::GetRandomGachaBoxes(const std::string& boxId) {
    Lines lines = DBHelper::GetListGachaBox(boxId);
    if (AnyHas(lines, &DBGachaBox::weight)) {
        // The roll goes up to 100 whatever the weights add up to. With weights 20 and 30, a roll
        // of 70 uses up neither and the result is an empty list.
        const DBGachaBox* line = PickByWeight(lines, Random::Range(1, 101), 1);
        return line ? Lines{*line} : Lines();
    }
    // No drop data and a bonus of 1, so the configured chances apply unchanged.
    if (AnyHas(lines, &DBGachaBox::chance))
        std::erase_if(lines, [](const DBGachaBox& line) { return !Hits(line, nullptr, 1); });
    return lines;
}

OfferData GachaManager::GetBPOffer(const std::string& bpReward) {
    const auto fields = StringUtils::Split(bpReward, ':');
    // Relies on Split giving at least one part, even for empty text.
    const std::string& name = fields.front();
    // Accepts fewer names than GetByBoxItemByName; any other name, or a part without a colon,
    // gives an empty bundle.
    if (fields.size() < 2 || (name != "Gold" && name != "Ruby" && name != "Stamina")) return {};
    // Never empty for these three names.
    return GetByBoxItemByName(name, StringUtils::ParseInt(fields[1]).value_or(0)).value_or(OfferData());
}

// "Gold:50;Ruby:5" gives one bundle with 50 gold and 5 ruby. Parts that cannot be read add nothing
// and do not stop the rest.
OfferData GachaManager::GetListBPOffer(const std::string& bpReward) {
    OfferData offer;
    for (const std::string& part : StringUtils::Split(bpReward, ';')) offer.AddOffer(GetBPOffer(part));
    return offer;
}

}  // namespace scoop
