#pragma once

#include "engine/core/time.hpp"
#include "platform/local/local_services.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/kernel.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/kernel_object.hpp"
#include "support/engine_test.hpp"
#include "support/player.hpp"

namespace scoop::sdk {

using platform::Local;
using platform::Prefs;
using platform::Settings;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

class SdkTest : public EngineTest {
protected:
    // The shipped kernel, run until it has fetched these values and loaded its ads.
    void StartSdk(platform::TextMap remoteValues = {}) {
        Local().remoteConfig.served = std::move(remoteValues);
        CreateKernelObject();
        Wait(2);
    }

    // A kernel with the analytics service and what `add` puts on its node.
    static Kernel& BuildKernel(const std::function<void(Node&, RemoteConfigController&)>& add = {}) {
        const auto build = [&](Node& node) {
            auto& kernel = node.Add<Kernel>();
            auto& remote = node.Add<RemoteConfigController>();
            if (add) add(node, remote);
            kernel.fireBase = node.GetOrAdd<FireBaseController>();
            kernel.fireBase->remoteConfigController = remote;
        };
        return Node::Build(nullptr, "Kernel", build).Require<Kernel>();
    }

    // The next launch, on the same data.
    void Restart() {
        StopEngine();
        StartEngine();
    }

    // Each event of that name as "key=value key=value".
    static Texts Sent(const std::string& name, const std::string& service = "analytics") {
        Texts events;
        for (const platform::JournalRecord& event : Local().journal.Events(name, service)) {
            Texts pairs;
            for (const auto& [key, value] : event.parameters)
                if (key != "network_connect_type") pairs.push_back(key + "=" + event.Text(key));
            events.push_back(fmt::format("{}", fmt::join(pairs, " ")));
        }
        return events;
    }

    static Texts EventNames(const std::string& service = "analytics") {
        Texts names;
        for (const platform::JournalRecord& record : Local().journal.Records())
            if (record.service == service && record.kind == "event") names.push_back(record.name);
        return names;
    }

    Player player{*this};
};

}  // namespace scoop::sdk
