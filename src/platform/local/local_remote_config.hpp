#pragma once

#include <filesystem>

#include "platform/local/dispatcher.hpp"
#include "platform/remote_config.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {

// Remote values from the JSON object at the setting `remoteConfigSource`, a file or an HTTPS address. With no source a
// fetch succeeds with no values. A failed fetch leaves the values in force alone.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    LocalRemoteConfig(Dispatcher& dispatcher, std::filesystem::path activatedFile);

    // Every fetch brings these, over those of the source.
    TextMap served;
    // How fetches end; a scripted `Faulted` gives this reason.
    Outcome fetchOutcome = Outcome::Completed;
    FetchFailureReason failureReason = FetchFailureReason::Error;
    int fetchCount = 0;
    // Serves a value and puts it in force at once, as if it had been fetched and activated.
    void Set(const std::string& key, const std::string& text) { served[key] = m_Active[key] = text; }

    void SetDefaults(const RemoteDefaults& defaults) override;
    void Fetch(std::function<void(Outcome)> done) override;
    void Activate() override;
    RemoteConfigInfo Info() const override { return m_Info; }
    RemoteValue GetValue(const std::string& key) const override;
    bool HasKey(const std::string& key) const override { return m_Active.contains(key) || m_Defaults.contains(key); }
    std::map<std::string, RemoteValue> AllValues() const override;

private:
    Outcome Receive(const std::function<std::string()>& read);

    Dispatcher& m_Dispatcher;
    const std::filesystem::path m_ActivatedFile;
    TextMap m_Defaults;
    TextMap m_Active;
    std::optional<TextMap> m_Fetched;
    RemoteConfigInfo m_Info;
};

}  // namespace scoop::platform
