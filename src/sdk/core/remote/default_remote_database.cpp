/*
 * Fills gaps in the remote defaults from another database, without overriding an entry that is
 * already here.
 */
#include "sdk/core/remote/default_remote_database.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "sdk/core/sdk_extensions.hpp"

namespace scoop::sdk {

void DefaultRemoteDatabase::Copy() {
    if (!other) return;
    // The check sees entries just appended, so the first of two equal keys wins.
    for (const RemoteConfigDefaultByKey& entry : other->defaultConfigs)
        if (std::ranges::count(defaultConfigs, entry.key, &RemoteConfigDefaultByKey::key) == 0)
            defaultConfigs.push_back(entry);
}

void DefaultRemoteDatabase::Log() const {
    // Qualified because the member function Log hides the class of that name.
    scoop::Log::Info("{}", PelkoSerializationExtensions::ToString(setting.LogPaidAd.Value()));
}

}  // namespace scoop::sdk
