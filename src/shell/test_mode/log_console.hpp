#pragma once

#include <deque>
#include <mutex>

#include "engine/core/log.hpp"
#include "foundation/single_instance.hpp"
#include "sdk/core/tools/overlay_console.hpp"

namespace scoop {

// The in-game console: the newest lines of the engine's log since it was made, the last on top.
class LogConsole : public SingleInstance<LogConsole, sdk::OverlayConsole> {
public:
    ~LogConsole() override;

    // Does nothing while there is no console.
    static void SetVisible(bool visible);

    void Awake() override;

private:
    std::vector<std::string> Lines() const override;
    void ClearLines() override;
    void Keep(LogLevel level, const std::string& line);

    std::optional<int> m_Listener;
    // Any thread may log.
    mutable std::mutex m_Mutex;
    std::deque<std::string> m_Log;
};

}  // namespace scoop
