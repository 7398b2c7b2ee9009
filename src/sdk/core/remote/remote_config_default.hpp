#pragma once

#include <cstdint>
#include <string>

#include "engine/core/record.hpp"
#include "platform/remote_config.hpp"
#include "sdk/core/remote/remote_config_key.hpp"

namespace scoop::sdk {

// Only the first five have a remote form.
NAMED_ENUM(DataType, String, Int, Float, Boolean, Json, Vector2, Vector3, Point, Point3);

using platform::RemoteDefaults;

// The registered default of one remote key. Each successful fetch stores a copy of the key's value on the device, which
// then stands in for the default.
struct BaseRemoteConfigDefault {
    DataType dataType = DataType::String;
    std::string defaultString;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBoolean = false;
    // The resource whose whole text is the default of a Json entry.
    std::string jsonTextAsset;
    RECORD_FIELDS(dataType, defaultString, defaultInt, defaultFloat, defaultBoolean, jsonTextAsset)

    virtual ~BaseRemoteConfigDefault() = default;
    virtual std::string GetKey() const = 0;

    // The registered defaults as wider types; both forms of each give the same value.
    double DefaultDoubleValue() const { return defaultFloat; }
    double DoubleValue() const { return DefaultDoubleValue(); }
    std::int64_t DefaultLongValue() const { return defaultInt; }
    std::int64_t LongValue() const { return DefaultLongValue(); }
    const std::string& DefaultStringValue() const { return defaultString; }
    const std::string& StringValue() const { return DefaultStringValue(); }
    bool DefaultBooleanValue() const { return defaultBoolean; }
    bool BooleanValue() const { return DefaultBooleanValue(); }

    static std::string PlayerPrefKey(const std::string& key) { return "remote_value_" + key; }
    std::string PlayerPrefKey() const { return PlayerPrefKey(GetKey()); }
    void SavePlayerPref() const;
    // With playerPrefsOr, the stored copy if there is one.
    int GetDefaultInt(bool playerPrefsOr) const;
    bool GetDefaultBoolean(bool playerPrefsOr) const;
    float GetDefaultFloat(bool playerPrefsOr) const;
    std::string GetDefaultString(bool playerPrefsOr) const;
};

template <class Key>
struct RemoteConfigDefaultBy : BaseRemoteConfigDefault {
    Key key{};
    DERIVED_RECORD_FIELDS(BaseRemoteConfigDefault, key)

    RemoteConfigDefaultBy() = default;
    RemoteConfigDefaultBy(Key name, int value) : key(name) { dataType = DataType::Int, defaultInt = value; }
    RemoteConfigDefaultBy(Key name, float value) : key(name) { dataType = DataType::Float, defaultFloat = value; }
    RemoteConfigDefaultBy(Key name, bool value) : key(name) { dataType = DataType::Boolean, defaultBoolean = value; }
    RemoteConfigDefaultBy(Key name, std::string value) : key(name) { defaultString = std::move(value); }
    RemoteConfigDefaultBy(Key name, const char* value) : RemoteConfigDefaultBy(name, std::string(value)) {}

    std::string GetKey() const override {
        if constexpr (NamedEnum<Key>)
            return EnumName(key);
        else
            return key;
    }
};

using RemoteConfigDefaultByKey = RemoteConfigDefaultBy<RemoteConfigKey>;
using RemoteConfigDefaultByString = RemoteConfigDefaultBy<std::string>;

}  // namespace scoop::sdk
