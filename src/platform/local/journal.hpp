#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "platform/analytics.hpp"

namespace scoop::platform {

struct JournalRecord {
    // "analytics", "attribution" or "crash".
    std::string service;
    // "event" or "property"; a property has the one parameter "value".
    std::string kind;
    std::string name;
    AnalyticsParameters parameters;

    // The first parameter of that name, numbers in their shortest form; "" when there is none.
    std::string Text(const std::string& parameter) const;
};

// What would have been sent to the outside services, as one JSON line a record. When the file outgrows its limit the
// older half goes. Usable from any thread; a file that cannot be written costs one error line, never an exception.
class Journal {
public:
    explicit Journal(std::filesystem::path file);

    void AddEvent(const std::string& service, const std::string& name, const AnalyticsParameters& parameters);
    void AddProperty(const std::string& service, const std::string& name, const std::string& value);

    // These read the file back, oldest first, earlier runs included.
    std::vector<JournalRecord> Records() const;
    std::vector<JournalRecord> Events(const std::string& name, const std::string& service = "analytics") const;
    std::optional<std::string> Property(const std::string& name, const std::string& service = "analytics") const;
    void Clear();

private:
    void Add(const JournalRecord& record);
    void Rewrite(size_t newestBytes);

    const std::filesystem::path m_File;
    mutable std::mutex m_Mutex;
    std::ofstream m_Stream;
    size_t m_Size = 0;
    bool m_Failed = false;
};

}  // namespace scoop::platform
