/*
 * Fills tables by level from the JSON text of their remote key, and logs samples in the same form.
 */
#include "sdk/core/remote/by_level_collection.hpp"

#include "engine/core/log.hpp"
#include "engine/core/record_json.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop::sdk {

template <class T>
std::string ByLevelCollectionRemote<T>::GetString() const {
    return RemoteConfigHelper::GetValueString(key, false);
}

// An empty text keeps the present table. So does one that throws, since the assignment comes after
// parsing.
template <class T>
void ByLevelCollectionRemote<T>::Load() {
    const std::string text = GetString();
    if (!text.empty()) this->data = ReadJsonAs<ByLevelCollection<T>>(ParseJson(text, GetKey()), GetKey()).data;
}

// The template bodies live in this file, so a further value type needs its own line here to link.
template struct ByLevelCollectionRemote<int>;
template struct ByLevelCollectionRemote<std::string>;

void JsonSampleCreator::LogTimeGap() const {
    Log::Info("{}", ToJson(interstitialTimeGapByLevel).dump());
    Log::Info("{}", ToJson(rewardedAdIdByLevel).dump());
}

}  // namespace scoop::sdk
