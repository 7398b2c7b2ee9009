/*
 * Fetches, stores and looks up remote values as text. Fetch reads a JSON object from a file or
 * over HTTPS, and Receive sets the result aside in m_Fetched. Activate merges it with the served
 * values, puts the outcome in force and saves it, and the constructor loads that saved set on the
 * next run. A fetch therefore changes no lookup until Activate is called.
 */
#include "platform/local/local_remote_config.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/local/json_file.hpp"

namespace scoop::platform {
namespace {

constexpr double kFetchSeconds = 10;

std::string ReadSourceFile(const std::string& file) {
    if (file.empty()) return "{}";
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("there is no such file");
    return *text;
}

std::string BodyOf(const HttpResponse& response) {
    // Thrown so that a failed request ends in the same catch in Receive as a missing file.
    if (!response.Ok()) throw std::runtime_error(response.error);
    return response.body;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Dispatcher& dispatcher, std::filesystem::path activatedFile)
    : m_Dispatcher(dispatcher), m_ActivatedFile(std::move(activatedFile)) {
    LoadJsonFile(m_ActivatedFile, [this](const nlohmann::json& json) { m_Active = json.get<TextMap>(); });
}

void LocalRemoteConfig::SetDefaults(const RemoteDefaults& defaults) {
    for (const auto& [key, typed] : defaults) {
        // Defaults are kept as text like the fetched values, the number 5 as "5", so lookups can
        // treat both maps alike.
        m_Defaults[key] = std::visit([](const auto& value) { return fmt::format("{}", value); }, typed);
    }
}

void LocalRemoteConfig::Fetch(std::function<void(Outcome)> done) {
    ++fetchCount;
    // Takes the reading as a function, not its result, so that it runs inside the try block of
    // Receive.
    const auto finish = [this, done](const std::function<std::string()>& read) {
        const Outcome outcome = Receive(read);
        if (done) done(outcome);
    };
    const std::string source = Settings().remoteConfigSource;
    if (source.starts_with("https://")) {
        Http().Send({.url = source, .timeoutSeconds = kFetchSeconds, .disableCache = true},
                    [finish](const HttpResponse& response) { finish([&] { return BodyOf(response); }); });
    } else {
        m_Dispatcher.Post([finish, source] { finish([&] { return ReadSourceFile(source); }); });
    }
}

Outcome LocalRemoteConfig::Receive(const std::function<std::string()>& read) {
    if (fetchOutcome == Outcome::Cancelled) return fetchOutcome;
    // Failure is noted first and replaced only on success, so the early return and the catch below
    // both leave it standing. A cancelled fetch has already returned and keeps the earlier info.
    m_Info.lastFetchStatus = LastFetchStatus::Failure;
    m_Info.failureReason = failureReason;
    m_Info.throttledEndTime = DateTime::UtcNow();
    if (fetchOutcome == Outcome::Faulted) return fetchOutcome;
    try {
        // If reading or parsing throws, the assignment does not happen and the previous fetch
        // stays ready for Activate.
        m_Fetched = MembersAsTexts(read());
    } catch (const std::exception& error) {
        const std::string& source = Settings().remoteConfigSource;
        // Leaves the query out of the log: "config.json?x=1" appears as "config.json". Without a
        // question mark the whole source is logged.
        Log::Warning("No remote configuration from {}: {}", source.substr(0, source.find('?')), error.what());
        return Outcome::Faulted;
    }
    m_Info = {.lastFetchStatus = LastFetchStatus::Success, .fetchTime = DateTime::UtcNow()};
    return Outcome::Completed;
}

void LocalRemoteConfig::Activate() {
    if (!m_Fetched) return;
    // Since insert skips keys that are present, starting from the served values lets them win:
    // served a=1 with fetched a=2, b=3 gives a=1, b=3. Active keys found in neither are dropped.
    TextMap values = served;
    values.insert(m_Fetched->begin(), m_Fetched->end());
    if (values == m_Active) return;
    m_Active = std::move(values);
    SaveJsonFile(m_ActivatedFile, m_Active);
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    for (const TextMap* values : {&m_Active, &m_Defaults}) {
        if (const auto entry = values->find(key); entry != values->end()) return {entry->second};
    }
    return {};
}

std::map<std::string, RemoteValue> LocalRemoteConfig::AllValues() const {
    std::map<std::string, RemoteValue> all;
    // The reverse of the order in GetValue: there the first hit wins, here the last write does, so
    // active values override defaults in both.
    for (const TextMap* values : {&m_Defaults, &m_Active}) {
        for (const auto& [key, text] : *values) all[key] = {text};
    }
    return all;
}

}  // namespace scoop::platform
