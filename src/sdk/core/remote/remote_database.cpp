/*
 * Syncs a stored JSON text with the remote configuration and builds the overriding copy from it.
 * LoadRemote updates the text if a fetch is ready, then resolves the copy from whatever is stored,
 * so Register has to come first.
 */
#include "sdk/core/remote/remote_database.hpp"

#include "engine/core/log.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"

namespace scoop::sdk {

void BaseRemoteDatabaseScript::Register(std::shared_ptr<const Database> origin) {
    const Database* database = origin.get();
    // The exact match keeps the static_cast in CopyWith valid; a subclass is refused as well.
    if (database && GetDatabaseType() == typeid(*database)) m_Origin = std::move(origin);
}

void BaseRemoteDatabaseScript::LoadRemote() {
    if (FireBaseController::FireBaseRemoteReady) {
        const std::string key = EnumName(remoteKey);
        if (!RemoteConfigHelper::HasKey(key)) {
            Clear();
        } else {
            const std::string text = RemoteConfigHelper::GetValueString(key);
            // The same text is skipped only once a copy exists, so the first load after a start
            // still builds one.
            if (m_Copy && text == StoredText().Value()) return;
            StoredText().SetValue(text);
        }
    }
    ResolveDatabase();
}

void BaseRemoteDatabaseScript::Clear() { StoredText().Clear(); }

void BaseRemoteDatabaseScript::ResolveDatabase() {
    if (!StoredText().Exist()) return m_Copy.reset();
    if (!m_Origin) return;
    try {
        m_Copy = CopyWith(*m_Origin, ParseJson(StoredText().Value(), "its text"));
    } catch (const std::exception& error) {
        Log::Warning("The remote database {} is not used: {}", EnumName(remoteKey), error.what());
        // The failed copy was dropped by the throw; this one has no members applied, so
        // GetDatabase still gives a database.
        m_Copy = CopyWith(*m_Origin, Json::object());
    }
}

}  // namespace scoop::sdk
