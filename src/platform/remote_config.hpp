#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/date_time.hpp"
#include "platform/outcome.hpp"

namespace scoop::platform {

// A remote value is a text. A conversion gives none when the text is not of that kind, the empty text included.
struct RemoteValue {
    std::string text;

    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
    // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", in any case.
    std::optional<bool> AsBool() const;
};

using RemoteDefault = std::variant<std::string, int64_t, double, bool>;
using RemoteDefaults = std::map<std::string, RemoteDefault>;

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    DateTime throttledEndTime;
    DateTime fetchTime;
};

// Values that can be changed without a new build. A key reads as its activated value, else its default, else the
// empty text. Activated values are kept for the next run.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Adds to the earlier defaults, so that the game and the SDK can each register their own.
    virtual void SetDefaults(const RemoteDefaults& defaults) = 0;
    // Always completes, in a later frame, with `Info()` already up to date.
    virtual void Fetch(std::function<void(Outcome)> done) = 0;
    // Puts the last fetched values in force, at once.
    virtual void Activate() = 0;
    virtual RemoteConfigInfo Info() const = 0;

    virtual RemoteValue GetValue(const std::string& key) const = 0;
    // Whether the key has an activated value or a default.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::map<std::string, RemoteValue> AllValues() const = 0;
};

RemoteConfigService& RemoteConfig();

}  // namespace scoop::platform
