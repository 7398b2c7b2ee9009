#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "platform/preferences.hpp"

namespace scoop::platform {

// Preferences in one JSON file. A save only hands a copy to a writer thread, which skips to the newest one. A damaged
// file is set aside and the preferences start empty.
class FilePreferences final : public Preferences {
public:
    using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const override { return m_Values.contains(key); }
    std::vector<std::string> Keys() const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    bool Flush() override;

    // Saves changes that nobody has asked to save.
    void Update(float realSeconds);
    // For the time when no frames run: saves now, and then after every change.
    void SetSaveAtOnce(bool atOnce);

private:
    void Set(std::string_view key, Values::mapped_type value);
    void MarkChanged();
    void RunWriter();

    const std::filesystem::path m_File;
    Values m_Values;
    bool m_Changed = false;
    bool m_SaveAtOnce = false;
    float m_UnsavedSeconds = 0;

    // Shared with the writer.
    std::mutex m_Mutex;
    std::condition_variable m_Signal;
    std::optional<Values> m_Queued;
    bool m_Writing = false;
    bool m_WriteFailed = false;
    bool m_Ending = false;
    std::thread m_Writer;
};

}  // namespace scoop::platform
