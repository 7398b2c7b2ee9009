/*
 * Draws random ice cream recipes from the loaded materials. For each part, the materials that fit
 * become candidates, and those the player does not own yet form a preferred subset. A configured
 * priority decides how often the pick is made from that subset. With no player, the level limit
 * and the preference both fall away, so one drawing routine serves both public methods.
 */
#include <algorithm>

#include "content/game_resource_manager.hpp"
#include "data/db_helper.hpp"
#include "engine/core/random.hpp"

namespace scoop {
namespace {

constexpr int kCupScoops = 4;

// The indexes that one part of a recipe may take, and those of them that the player could still unlock.
struct Candidates {
    std::vector<int> all;
    std::vector<int> preferred;

    // The random value is drawn only if there is something to prefer. At a priority of 0.3, a draw
    // of 0.25 prefers and 0.6 does not.
    bool Prefers(float priority) const { return !preferred.empty() && Random::Value() <= priority; }
    int Pick(float priority) const {
        // -1 marks a part for which no material fits.
        if (all.empty()) return -1;
        return Random::Pick(Prefers(priority) ? preferred : all);
    }
};

// Draws recipes for a player; without one, from everything alike.
class RecipeDraw {
public:
    RecipeDraw(const GameResourceManager& content, const DBGameData* player) : m_Content(content), m_Player(player) {}

    IceCreamCreationModel Draw(IceCreamType kind) const {
        const IceCreamPriorityConfig& priority = m_Content.priorityConfig;
        const KindMaterials materials = KindMaterials::Of(kind);
        IceCreamCreationModel recipe;
        recipe.iceCreamType = kind;
        recipe.creamIndexs = Scoops(Of(materials.cream), kind == IceCreamType::Basic ? kCupScoops : 1);
        recipe.cupIndex = Of(materials.cup).Pick(priority.cupPriority);
        // A cone's middle position is skipped, so it keeps the value of a new recipe.
        for (const DecorationPos position : EnumValues<DecorationPos>())
            if (kind != IceCreamType::Cone || position != DecorationPos::Middle)
                recipe.DecoIndex(position) = Of(materials.decoration, position).Pick(priority.decoPriority);
        if (kind == IceCreamType::Basic)
            recipe.siroIndex = Of(IceCreamMaterialCategory::Siro).Pick(priority.siroPriority);
        recipe.toppingIndex = Of(materials.topping).Pick(priority.toppingPriority);
        return recipe;
    }

private:
    // The locked list dates from start-up, so what the player has gained since is taken out here.
    // Without a player the answer is false.
    bool CouldUnlock(const MaterialSO& material) const {
        const std::string name = EnumName(material.category);
        const auto unlockable = m_Content.unlockables_items.find(name);
        return m_Player && unlockable != m_Content.unlockables_items.end() &&
               std::ranges::count(unlockable->second, material.index) > 0 &&
               std::ranges::count(m_Player->data.item_unlocked.Get(name), material.index) == 0;
    }

    Candidates Of(IceCreamMaterialCategory category, std::optional<DecorationPos> position = {}) const {
        Candidates candidates;
        for (const MaterialSO* material : m_Content.Materials(category)) {
            if (m_Player && material->level_unlocked > m_Player->level) continue;
            // The cast relies on a position being passed only with a decoration category, as Draw
            // does.
            if (position && static_cast<const DecorationMaterialSO*>(material)->position != position) continue;
            candidates.all.push_back(material->index);
            if (CouldUnlock(*material)) candidates.preferred.push_back(material->index);
        }
        return candidates;
    }

    // At most one scoop is chosen for being locked.
    std::vector<int> Scoops(Candidates creams, int count) const {
        std::vector<int> scoops;
        for (int i = 0; i < count && !creams.all.empty(); ++i) {
            const bool preferred = creams.Prefers(m_Content.priorityConfig.ingredientPriority);
            scoops.push_back(Random::Pick(preferred ? creams.preferred : creams.all));
            // Later scoops then come from all creams, where a locked one can still turn up by
            // chance. The list is a copy, so clearing it affects this recipe alone.
            if (preferred) creams.preferred.clear();
        }
        return scoops;
    }

    const GameResourceManager& m_Content;
    const DBGameData* m_Player;
};

}  // namespace

IceCreamCreationModel GameResourceManager::GetRandomRecommendations(IceCreamType kind) const {
    return RecipeDraw(*this, &DBHelper::GameData()).Draw(kind);
}

IceCreamCreationModel GameResourceManager::GetRandomIceCreamModel() const {
    return RecipeDraw(*this, nullptr).Draw(IceCreamType::Basic);
}

}  // namespace scoop
