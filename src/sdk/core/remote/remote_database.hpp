#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/record_json.hpp"
#include "sdk/core/kernel.hpp"

namespace scoop::sdk {

// A member's name is both the remote key and the preference key of its database.
NAMED_ENUM(RemoteConfigDatabaseKey, game_setting, shop_database, level_database);

// Lets a remote JSON text override members of one of the kernel's databases. The text is stored, so that it applies on
// later starts before any fetch, until a fetch finds the key empty. The database itself is never changed.
class BaseRemoteDatabaseScript : public Component {
public:
    RemoteConfigDatabaseKey remoteKey{};

    virtual std::type_index GetDatabaseType() const = 0;
    // The overriding copy, or null. It is replaced when the text changes, so do not keep it.
    Database* GetDatabase() const { return m_Copy.get(); }
    // Takes only a database of exactly the class served.
    virtual void Register(std::shared_ptr<const Database> origin);
    virtual void LoadRemote();
    // Forgets the stored text.
    virtual void Clear();

protected:
    // A copy of the origin with the JSON's members applied; throws DataError if they do not fit.
    virtual std::unique_ptr<Database> CopyWith(const Database& origin, const Json& members) const = 0;

private:
    PlayerPrefString StoredText() const { return PlayerPrefString(EnumName(remoteKey)); }
    void ResolveDatabase();

    std::shared_ptr<const Database> m_Origin;
    std::unique_ptr<Database> m_Copy;
};

// T is a Database and a record.
template <class T>
class BaseRemoteDatabase : public BaseRemoteDatabaseScript {
public:
    std::type_index GetDatabaseType() const override { return typeid(T); }

protected:
    std::unique_ptr<Database> CopyWith(const Database& origin, const Json& members) const override {
        auto copy = std::make_unique<T>(static_cast<const T&>(origin));
        FromJson(members, *copy);
        return copy;
    }
};

}  // namespace scoop::sdk
