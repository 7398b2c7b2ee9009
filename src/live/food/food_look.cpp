/*
 * Reads the food looks from their JSON files into one table, checks them on the way, and answers
 * lookups by name code.
 */
#include "live/food/food_look.hpp"

#include "content/items/item_table.hpp"
#include "engine/core/log.hpp"
#include "engine/core/record_json.hpp"

namespace scoop {
namespace {

// Empty if nothing is wrong.
std::string FaultOf(const FoodLook& look) {
    for (const std::vector<float>& bite : look.bites)
        if (bite.size() == 2 || bite.size() > 3) return "a bite is [x, y, radius], [y] or []";
    // A food may be drawn wholly in pieces, and then its first piece is enough.
    if (!look.Part() && !look.Piece(1)) return "it has no picture in " + look.art;
    return {};
}

ItemTable<FoodLook, std::string> LoadLooks() {
    ItemTable<FoodLook, std::string> looks;
    for (const std::string& file : Resources::List("content/ScriptableObjects/FoodLook")) {
        // The whole file is read before its first record is added, so a file that fails to read
        // adds nothing, and the loop goes on with the next one.
        try {
            for (const FoodLook& look : ReadJsonAs<std::vector<FoodLook>>(Resources::ReadJson(file), file)) {
                std::string fault = FaultOf(look);
                // A record with a fault is not added, so it does not take up its code.
                if (fault.empty() && !looks.Add(look.name_code, look)) fault = "it is described twice";
                if (!fault.empty()) Log::Error("{}: {}: {}", file, look.name_code, fault);
            }
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
    }
    return looks;
}

}  // namespace

const FoodLook* FoodLook::Find(const std::string& nameCode) {
    // Read on the first call and kept to the end of the program; the templates of the food view
    // hold on to these pointers.
    static const ItemTable<FoodLook, std::string> looks = LoadLooks();
    return looks.Find(nameCode);
}

}  // namespace scoop
