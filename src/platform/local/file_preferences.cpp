/*
 * Keeps the preferences in a map and writes them to a JSON file on a second thread. Changes only
 * mark the map as changed; Save then puts a full copy in m_Queued, which RunWriter takes and
 * writes. The writer does not touch m_Values, so the getters need no lock. The mutex guards the
 * queued copy and the writer's flags, and m_Signal wakes both the writer and a waiting Flush.
 */
#include "platform/local/file_preferences.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/local/json_file.hpp"

namespace scoop::platform {
namespace {

using Json = nlohmann::json;
using Values = FilePreferences::Values;

constexpr float kAutosaveSeconds = 1;

// JSON's own kinds carry the types: 1 is an integer and 1.0 a float. It has no infinities and no NaN, so those are
// written as {"float": "inf"}.
Json ToJson(const Values& values) {
    Json json = Json::object();
    for (const auto& entry : values) {
        const float* number = std::get_if<float>(&entry.second);
        if (number && !std::isfinite(*number)) {
            json[entry.first]["float"] = std::to_string(*number);
        } else {
            std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
        }
    }
    return json;
}

Values::mapped_type ValueFromJson(const std::string& key, const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<float>();
    // An integer outside the range of int changes in the conversion and fails the comparison:
    // 3000000000 would turn into -1294967296, so it is rejected below.
    if (json.is_number_integer() && json.get<double>() == json.get<int>()) return json.get<int>();
    if (json.contains("float")) return std::stof(json.at("float").get<std::string>());
    throw std::invalid_argument("\"" + key + "\" is not an integer, a float or a text");
}

template <class T>
const T* Find(const Values& values, std::string_view key) {
    // A value of another type counts as missing, so GetInt on a stored float returns the fallback.
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : m_File(std::move(file)) {
    LoadJsonFile(m_File, [this](const Json& json) {
        // Filled aside, so that one bad entry leaves the preferences empty rather than half
        // loaded.
        Values values;
        for (const auto& [key, value] : json.items()) values[key] = ValueFromJson(key, value);
        m_Values = std::move(values);
    });
    m_Writer = std::thread(&FilePreferences::RunWriter, this);
}

FilePreferences::~FilePreferences() {
    Flush();
    {
        const std::lock_guard lock(m_Mutex);
        // Set under the lock, or the writer could miss the signal between testing its condition
        // and falling asleep.
        m_Ending = true;
    }
    m_Signal.notify_all();
    m_Writer.join();
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(m_Values, key);
    return value ? *value : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(m_Values, key);
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(m_Values, key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> FilePreferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_Values) keys.push_back(entry.first);
    return keys;
}

void FilePreferences::Set(std::string_view key, Values::mapped_type value) {
    const auto [entry, added] = m_Values.try_emplace(std::string(key));
    // A new entry starts as the integer 0. Without the test of `added`, setting a new key to 0
    // would look like no change and not be saved.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    MarkChanged();
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (m_Values.erase(std::string(key)) > 0) MarkChanged();
}

void FilePreferences::DeleteAll() {
    m_Values.clear();
    MarkChanged();
}

void FilePreferences::MarkChanged() {
    m_Changed = true;
    if (m_SaveAtOnce) Save();
}

void FilePreferences::SetSaveAtOnce(bool atOnce) {
    m_SaveAtOnce = atOnce;
    if (atOnce && m_Changed) Save();
}

void FilePreferences::Update(float realSeconds) {
    if (!m_Changed) return;
    // Counts from the first unsaved change, and later changes do not restart it. With steps of 0.4
    // seconds the third one reaches 1.2 and saves, even if values keep changing.
    m_UnsavedSeconds += realSeconds;
    if (m_UnsavedSeconds >= kAutosaveSeconds) Save();
}

void FilePreferences::Save() {
    const std::lock_guard lock(m_Mutex);
    // After a failed write the same values are queued again, though nothing has changed since.
    if (!m_Changed && !m_WriteFailed) return;
    m_Changed = false;
    m_UnsavedSeconds = 0;
    // Replaces a copy that the writer has not yet taken, so only the newest is written.
    m_Queued = m_Values;
    m_Signal.notify_all();
}

bool FilePreferences::Flush() {
    Save();
    std::unique_lock lock(m_Mutex);
    // Both tests are needed, because the writer empties the queue before it starts on the file.
    m_Signal.wait(lock, [this] { return !m_Queued && !m_Writing; });
    return !m_WriteFailed;
}

void FilePreferences::RunWriter() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Signal.wait(lock, [this] { return m_Queued || m_Ending; });
        // The queue is looked at before the end is accepted, so a last queued copy is still
        // written.
        if (!m_Queued) return;
        const Values values = std::move(*m_Queued);
        m_Queued.reset();
        m_Writing = true;
        // Released during the write, so that Save need not wait for the disk.
        lock.unlock();
        const bool written = SaveJsonFile(m_File, ToJson(values));
        lock.lock();
        m_Writing = false;
        m_WriteFailed = !written;
        m_Signal.notify_all();
    }
}

}  // namespace scoop::platform
