/*
 * Loads the part-time job's list of goods once, on first use, and looks up a product's supermarket
 * code and its content record.
 */
#include "modes/supermarket_parttime/part_time_job_config_so.hpp"

#include "content/game_resource_manager.hpp"
#include "engine/core/record_json.hpp"
#include "foundation/text/string_utils.hpp"

namespace scoop {

const PartTimeJobConfigSO& PartTimeJobConfigSO::Get() {
    // If the load throws, the static stays unset and the next call tries again.
    static const auto config = LoadContent<PartTimeJobConfigSO>("ScriptableObjects/DataConfig/PartTimeJobConfigSO");
    return config;
}

std::string SupermarketCodeOf(PJProduct product) { return EnumConverter::ConvertToSnakeCase(EnumName(product)); }

const PJProductSO* FindPartTimeProduct(PJProduct product) {
    return GameResourceManager::getInstance().PartTimeProductDatabase().FindIf(
        [product](const PJProductSO& record) { return record.product == product; });
}

}  // namespace scoop
