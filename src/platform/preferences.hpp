#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scoop::platform {

// The device's key-value store. A key holds one integer, float or text; reading it as another type gives the
// fallback. Changes reach the disk by themselves within a second, and when the game is paused or ends. A kill at any
// moment leaves the values of one save, whole. Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Starts writing the present values and returns at once; cheap enough to call after every change.
    virtual void Save() = 0;
    // Saves and waits for the disk. False, with an error logged, when the values could not be written.
    virtual bool Flush() = 0;
};

Preferences& Prefs();

}  // namespace scoop::platform
