/*
 * Provides the fixture shared by the service tests: it prepares a save, server settings and the
 * SDK, and reads back what reached the local journal. Reading goes through Sent, Lines or
 * Property, which flush the tracking queue first, so a test sees everything it logged up to that
 * point. Lines turns records into short texts that can be compared whole.
 */
#pragma once

#include "data/db_helper.hpp"
#include "data/records/db_game_data.hpp"
#include "platform/local/local_services.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/kernel_object.hpp"
#include "services/analytics/travin_tracking.hpp"
#include "support/data/saves.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"
#include "support/sdk/remote_values.hpp"

namespace scoop {

using platform::Local;
using testing::ElementsAre;
using testing::IsEmpty;

// The engine and the local services; a test adds the saved player and the publisher SDK when it needs them.
class ServicesTest : public EngineTest {
protected:
    // Writes the level into the save before handing out the progress, and returns a reference, so
    // a test can both set and watch counters.
    static DBUserProperty& CreatePlayer(int level = 4) {
        EditSave([level](DBGameData& save) { save.level = level; });
        return DBHelper::Progress();
    }

    static void SetServerConfig(const std::map<std::string, std::string>& values) {
        std::vector<DBGameConfig> rows;
        rows.reserve(values.size());
        // The row id is the current size plus one, so ids run from 1 in the map's name order.
        for (const auto& [name, value] : values) rows.push_back({static_cast<int>(rows.size()) + 1, 1, name, value});
        DBHelper::SaveConfigs(rows);
    }

    // Returns void because ASSERT_TRUE needs it. A failed start leaves only this helper, not the
    // calling test. The extra wait gives the SDK time to work once it is ready.
    void StartSdk() {
        sdk::CreateKernelObject();
        ASSERT_TRUE(StepUntil(sdk::Kernel::IsReady));
        Wait(5s);
    }

    static std::vector<platform::JournalRecord> Sent(const std::string& name,
                                                     const std::string& service = "analytics") {
        // Events may still be queued; without the flush a record just logged could be missing.
        TravinTracking::Flush();
        return Local().journal.Events(name, service);
    }

    // Each event of that name as its parameters in order: a text in quotes, a number bare.
    static std::vector<std::string> Lines(const std::string& name, const std::string& service = "analytics") {
        std::vector<std::string> lines;
        for (const platform::JournalRecord& event : Sent(name, service)) {
            std::string& line = lines.emplace_back();
            for (const auto& [key, value] : event.parameters) {
                // Shows whether a value was sent as a text or a number: the text 3 prints as
                // n='3', the number as n=3.
                const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
                line += fmt::format("{0}{1}={2}{3}{2}", line.empty() ? "" : " ", key, quote, event.Text(key));
            }
        }
        return lines;
    }

    // Gives nullopt for a property that was never set, which differs from one set to an empty
    // text.
    static std::optional<std::string> Property(const std::string& name) {
        TravinTracking::Flush();
        return Local().journal.Property(name);
    }

    Player player{*this};
};

}  // namespace scoop
