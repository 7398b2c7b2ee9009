/*
 * Sends log lines to the engine's log and to a shared static list, which the panel draws as
 * coloured text with one filter per area. Keep chooses the route: with a panel, Show tags the line
 * with its area and redraws; without one, only forced Service lines are stored. Because the list
 * is static, lines buffered early are still there when Awake draws the panel for the first time.
 */
#include "sdk/core/ui_debug_log.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/text.hpp"
#include "engine/ui/button.hpp"
#include "sdk/core/testing_settings.hpp"

namespace scoop::sdk {
namespace {

// Where a panel is expected to list the area Service.
constexpr std::size_t kBufferedIndex = 1;

// Clamping keeps the result within 0 to 255, so it fits two hex digits; the fraction is cut, so
// 0.5 gives 127.
int Channel(float value) { return static_cast<int>(Clamp01(value) * 255); }

}  // namespace

void UIDebugLog::Log(const std::string& log, bool force, LogType logType) {
    scoop::Log::Info("{}:Kelvo {}", EnumName(logType), log);
    Keep(log, force, logType);
}

void UIDebugLog::Log0(const std::string& log, bool force, LogType logType) {
    // At DebugLevel 1 this stays silent while Log1 and Log2 still write.
    if (TestingSettings::DebugLevel <= 0) Log(log, force, logType);
}

void UIDebugLog::Log1(const std::string& log, bool force, LogType logType) {
    if (TestingSettings::DebugLevel <= 1) Log(log, force, logType);
}

void UIDebugLog::Log2(const std::string& log, bool force, LogType logType) {
    if (TestingSettings::DebugLevel <= 2) Log(log, force, logType);
}

void UIDebugLog::LogError(const std::string& log, bool force, LogType logType) { Keep(log, force, logType); }

void UIDebugLog::LogWarning(const std::string& log, bool force, LogType logType) { Keep(log, force, logType); }

std::vector<std::string> UIDebugLog::GetLogs() {
    std::vector<std::string> texts;
    texts.reserve(Logs.size());
    for (const LogData& line : Logs) texts.push_back(line.Mess);
    return texts;
}

void UIDebugLog::Keep(const std::string& log, bool force, LogType logType) {
    // With a panel, force has no effect: the panel's own areas decide what is kept.
    if (Instance)
        Instance->Show(log, logType);
    else if (force && logType == LogType::Service)
        Append({kBufferedIndex, log}, DefaultMaxLengthOfLog);
}

void UIDebugLog::Append(LogData line, std::size_t limit) {
    Logs.push_back(std::move(line));
    // The oldest line goes first: with a limit of 5, the sixth line pushes out the first.
    if (Logs.size() > limit) Logs.pop_front();
}

void UIDebugLog::Awake() {
    close->onClick.Add(this, [this] { SetActive(false); });
    deleteLog->onClick.Add(this, [this] {
        // Clear empties only the stored lines; the text on screen stays until Refresh rebuilds it.
        Clear();
        Refresh();
    });
    // Must come before Refresh, which reads one flag for each accepted area.
    m_FilteredOut.assign(acceptedLogs.size(), false);
    for (std::size_t area = 0; area < filterToggle.size(); ++area) {
        // Buttons beyond the accepted areas are hidden, so they cannot be clicked to reach a flag
        // that does not exist.
        filterToggle[area]->SetActive(area < acceptedLogs.size());
        filterToggle[area]->onClick.Add(this, [this, area] {
            m_FilteredOut.at(area).flip();
            Refresh();
        });
    }
    Refresh();
    // Set before the panel may be hidden, so a hidden panel goes on collecting lines.
    Instance = this;
    if (deactivateOnStart) SetActive(false);
}

void UIDebugLog::Show(const std::string& log, LogType logType) {
    // The loop does not stop at a match: a type listed twice in acceptedLogs gives two lines, each
    // with its own colour and filter, and an unlisted type gives none.
    for (std::size_t area = 0; area < acceptedLogs.size(); ++area) {
        if (acceptedLogs[area] != logType) continue;
        const Color color = colors[area];
        Append({area, fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>: {}", Channel(color.r), Channel(color.g),
                                  Channel(color.b), EnumName(logType), log)},
               maxLog);
        Refresh();
    }
}

void UIDebugLog::Refresh() {
    for (std::size_t area = 0; area < acceptedLogs.size(); ++area) {
        const Color color = colors.at(area);
        // A filtered area is drawn at half brightness with its opacity unchanged.
        filterImgs.at(area)->color = m_FilteredOut[area] ? (color * 0.5f).WithAlpha(color.a) : color;
    }
    std::vector<std::string_view> shown;
    // Filtering only hides lines, so they return when the area is switched on again. A line whose
    // index lies beyond this panel's areas, as a buffered one may, has no filter and is shown.
    for (const LogData& line : Logs)
        if (line.TypeIndex >= m_FilteredOut.size() || !m_FilteredOut[line.TypeIndex]) shown.push_back(line.Mess);
    txt->SetText(fmt::format("{}", fmt::join(shown, " \n")));
}

}  // namespace scoop::sdk
