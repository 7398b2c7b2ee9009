/*
 * Appends events and properties to a file as lines of JSON, and reads the file back to answer
 * queries. Add formats the record before it takes the mutex, and calls Rewrite to open the file at
 * first use and to drop old lines when the next one would not fit. m_Size follows the length of
 * the file in bytes. Each line is flushed, since Records reads the file itself and not the stream.
 */
#include "platform/local/journal.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "platform/files.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the variant's active alternative, so the order must match that of the value type.
constexpr std::array<const char*, 3> kTypeNames = {"text", "integer", "float"};

std::string ToLine(const JournalRecord& record) {
    Json parameters = Json::array();
    for (const AnalyticsParameter& parameter : record.parameters) {
        parameters.push_back({{"name", parameter.name},
                              {"type", kTypeNames.at(parameter.value.index())},
                              {"value", std::visit([](const auto& value) { return Json(value); }, parameter.value)}});
    }
    const Json json = {{"time", DateTime::UtcNow()},
                       {"service", record.service},
                       {"kind", record.kind},
                       {"name", record.name},
                       {"parameters", std::move(parameters)}};
    // The compact form escapes line breaks inside texts, which keeps a record on one line. Invalid
    // UTF-8 is replaced, where the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

AnalyticsParameter::Value ValueFromJson(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer()) return json.get<int64_t>();
    // NaN and the infinities are written as null, so an infinity also comes back as NaN.
    return json.is_null() ? std::numeric_limits<double>::quiet_NaN() : json.get<double>();
}

// None for a line that a kill cut short.
std::optional<JournalRecord> FromLine(const std::string& line) {
    try {
        const Json json = Json::parse(line);
        // A missing member or one of the wrong type throws as well, and the line is skipped.
        JournalRecord record{json.at("service"), json.at("kind"), json.at("name")};
        for (const Json& parameter : json.at("parameters")) {
            record.parameters.push_back({parameter.at("name"), ValueFromJson(parameter.at("value"))});
        }
        return record;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

size_t Limit() { return static_cast<size_t>(Settings().analyticsMaxKilobytes) * 1024; }

}  // namespace

std::string JournalRecord::Text(const std::string& parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &AnalyticsParameter::name);
    if (found == parameters.end()) return "";
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->value);
}

Journal::Journal(std::filesystem::path file) : m_File(std::move(file)) {}

void Journal::AddEvent(const std::string& service, const std::string& name, const AnalyticsParameters& parameters) {
    Add({service, "event", name, parameters});
}

void Journal::AddProperty(const std::string& service, const std::string& name, const std::string& value) {
    Add({service, "property", name, {{"value", value}}});
}

void Journal::Add(const JournalRecord& record) {
    const std::string line = ToLine(record);
    // Dropped without a message. Half the limit is the most that surely fits after a trim: with a
    // limit of 1024 bytes, 512 are kept at most and 512 can be added.
    if (line.size() > Limit() / 2) return;
    std::unique_lock lock(m_Mutex);
    // The first failure is final: nothing resets the flag, so later records are dropped without
    // another error line.
    if (m_Failed) return;
    try {
        // Also takes in the size of a file left by an earlier run.
        if (!m_Stream.is_open()) Rewrite(Limit());
        if (m_Size + line.size() > Limit()) Rewrite(Limit() / 2);
        m_Size += line.size();
        if (!(m_Stream << line << std::flush)) throw std::runtime_error("Cannot write " + m_File.string());
    } catch (const std::exception& error) {
        m_Failed = true;
        // A listener of the log may well report here.
        lock.unlock();
        Log::Error("{}", error.what());
    }
}

// Keeps the whole lines among the newest bytes, and opens the file for more.
void Journal::Rewrite(size_t newestBytes) {
    // A stream that is still open could not be opened again below. On one that was not open this
    // sets the fail bit, which a successful open clears.
    m_Stream.close();
    std::string text = ReadFile(m_File).value_or("");
    const size_t oldSize = text.size();
    // Removes a last line that has no line break. With no line break at all, rfind's result plus 1
    // wraps to 0 and the whole text goes.
    text.erase(text.rfind('\n') + 1);
    // The search starts one byte early, so that a line beginning exactly at the cut is kept. For
    // "aa\nbb\ncc\n" and 3 bytes it starts at 5, finds the break there and keeps "cc\n"; for 4
    // bytes it starts at 4 and keeps the same.
    if (text.size() > newestBytes) text.erase(0, text.find('\n', text.size() - newestBytes - 1) + 1);
    if (text.size() != oldSize || text.empty()) WriteFileAtomically(m_File, text);
    m_Size = text.size();
    m_Stream.open(m_File, std::ios::app | std::ios::binary);
}

void Journal::Clear() {
    const std::lock_guard lock(m_Mutex);
    Rewrite(0);
}

std::vector<JournalRecord> Journal::Records() const {
    // Keeps a rewrite or a half-written line from being read. Events and Property come through
    // here too, so each query reads the whole file.
    const std::lock_guard lock(m_Mutex);
    std::istringstream lines(ReadFile(m_File).value_or(""));
    std::vector<JournalRecord> records;
    for (std::string line; std::getline(lines, line);) {
        if (auto record = FromLine(line)) records.push_back(std::move(*record));
    }
    return records;
}

std::vector<JournalRecord> Journal::Events(const std::string& name, const std::string& service) const {
    std::vector<JournalRecord> records = Records();
    std::erase_if(records, [&](const JournalRecord& record) {
        return record.kind != "event" || record.name != name || record.service != service;
    });
    return records;
}

std::optional<std::string> Journal::Property(const std::string& name, const std::string& service) const {
    std::optional<std::string> latest;
    for (const JournalRecord& record : Records()) {
        if (record.kind == "property" && record.name == name && record.service == service) {
            // Records run from oldest to newest, so the last match is the current value.
            latest = record.Text("value");
        }
    }
    return latest;
}

}  // namespace scoop::platform
