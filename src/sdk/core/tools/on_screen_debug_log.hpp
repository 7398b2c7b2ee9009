#pragma once

#include <deque>

#include "sdk/core/tools/overlay_console.hpp"

namespace scoop::sdk {

// The console of the analytics events and of whatever else is logged through it. Its lines outlive it.
class OnScreenDebugLog : public OverlayConsole {
public:
    // The last one created.
    static inline Ref<OnScreenDebugLog> Instance;
    // Newest first, 31 at most.
    static inline std::deque<std::string> events;

    // The line also goes to the SDK's logger; with no console, only there.
    static void Log(const std::string& message);
    static void Clear();
    // Opens a closed console and closes an open one.
    static void Show();

    void Awake() override;

private:
    static bool CheckInstance();
    std::vector<std::string> Lines() const override { return {events.begin(), events.end()}; }
    void ClearLines() override { Clear(); }
    Row OwnRow() override;
};

// The console of the lines that UIDebugLog keeps.
class OnScreenDebugLogForUIDebugLog : public OverlayConsole {
public:
    static inline Ref<OnScreenDebugLogForUIDebugLog> Instance;

    // These do nothing while there is no console.
    static void Clear();
    static void Show();

    void Awake() override;

private:
    std::vector<std::string> Lines() const override;
    void ClearLines() override { Clear(); }
};

}  // namespace scoop::sdk
