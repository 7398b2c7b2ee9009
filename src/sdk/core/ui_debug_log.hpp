#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/named_enum.hpp"

namespace scoop {
class Button;
class Image;
class Text;
}  // namespace scoop

namespace scoop::sdk {

NAMED_ENUM(LogType, Bypass, Ads, Service, PopupAndScreen);

// The SDK's logger, and the optional panel that shows its last lines by area. While there is no panel, the forced lines
// of the area Service are kept in a small buffer.
class UIDebugLog : public Component {
public:
    static constexpr std::size_t DefaultMaxLengthOfLog = 50;

    static void Log(const std::string& log, bool force = false, LogType logType = LogType::Service);
    // These log while TestingSettings::DebugLevel is at most their number.
    static void Log0(const std::string& log, bool force = false, LogType logType = LogType::Service);
    static void Log1(const std::string& log, bool force = false, LogType logType = LogType::Service);
    static void Log2(const std::string& log, bool force = false, LogType logType = LogType::Service);
    // These reach the panel or the buffer, but not the engine's log.
    static void LogError(const std::string& log, bool force = false, LogType logType = LogType::Service);
    static void LogWarning(const std::string& log, bool force = false, LogType logType = LogType::Service);
    // Oldest first, unfiltered.
    static std::vector<std::string> GetLogs();
    static void Clear() { Logs.clear(); }

    Ref<Text> txt;
    Ref<Button> close;
    Ref<Button> deleteLog;
    bool deactivateOnStart = false;
    std::size_t maxLog = 5;
    // The areas shown, and for each a colour, an image that shows its filter and a button that flips it.
    std::vector<LogType> acceptedLogs;
    std::vector<Color> colors;
    std::vector<Ref<Image>> filterImgs;
    std::vector<Ref<Button>> filterToggle;

    void Awake() override;

private:
    struct LogData {
        // The area's position in acceptedLogs.
        std::size_t TypeIndex;
        std::string Mess;
    };

    static void Keep(const std::string& log, bool force, LogType logType);
    static void Append(LogData line, std::size_t limit);
    void Show(const std::string& log, LogType logType);
    void Refresh();

    static inline Ref<UIDebugLog> Instance;
    static inline std::deque<LogData> Logs;
    std::vector<bool> m_FilteredOut;
};

}  // namespace scoop::sdk
