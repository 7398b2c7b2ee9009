#include "sdk/core/kernel.hpp"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "platform/device.hpp"
#include "sdk/core/fire_base_controller.hpp"
#include "sdk/core/remote/remote_config_controller.hpp"
#include "sdk/core/remote/remote_config_helper.hpp"
#include "sdk/core/remote/remote_database.hpp"
#include "sdk/core/ui_debug_log.hpp"

namespace scoop::sdk {
namespace {

constexpr float kRegisterDelay = 1;
// Readiness is awaited in windows: from the third on the late service is named, and the sixth is the last.
constexpr float kWindowSeconds = 5;
constexpr int kFirstLoggedWindow = 3;
constexpr int kLastWindow = 6;
constexpr int kFramesPerStatistics = 18000;

std::shared_ptr<const ILogParameterValueRetriever> activeRetriever;

std::string FullName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

DeviceSegment SegmentOf(int gigabytes) {
    if (gigabytes <= 2) return DeviceSegment::low_end;
    if (gigabytes <= 4) return DeviceSegment::mid_range_low;
    return gigabytes <= 6 ? DeviceSegment::mid_range_high : DeviceSegment::high_end;
}

template <class Script>
void RegisterScripts(const Node& node) {
    for (Script* script : node.GetAllInChildren<Script>())
        if (&script->GetNode() == &node) script->Register();
}

// Answers from a component for as long as that lives.
class ComponentRetriever : public DummyLogParameterValueRetriever {
public:
    explicit ComponentRetriever(Node& node) : m_Node(node) {}

    int LevelDisplay() const override {
        return Source() ? Source()->LevelDisplay() : DummyLogParameterValueRetriever::LevelDisplay();
    }
    std::string Mode() const override { return Source() ? Source()->Mode() : DummyLogParameterValueRetriever::Mode(); }

private:
    ILogParameterValueRetriever* Source() const {
        return m_Node ? m_Node->Get<ILogParameterValueRetriever>() : nullptr;
    }

    Ref<Node> m_Node;
};

}  // namespace

std::vector<BaseService*> Kernel::Services() {
    std::vector<BaseService*> services;
    if (!kernel) return services;
    for (const Ref<BaseService>& service : kernel->m_Services)
        if (service) services.push_back(service.Get());
    return services;
}

BaseService* Kernel::FindService(std::type_index type) {
    for (BaseService* service : Services())
        if (service->GetThisType() == type) return service;
    return nullptr;
}

Database* Kernel::DatabaseOf(std::type_index type) {
    if (!kernel) return nullptr;
    const auto remote = kernel->m_RemoteDatabases.find(type);
    if (remote != kernel->m_RemoteDatabases.end() && remote->second && remote->second->GetDatabase())
        return remote->second->GetDatabase();
    const auto plain = kernel->m_Databases.find(type);
    return plain == kernel->m_Databases.end() ? nullptr : plain->second.get();
}

bool Kernel::IsReady() { return kernel && kernel->m_Ready; }

bool Kernel::CheckReady(bool log, bool logFirebase) {
    for (const BaseService* service : Services()) {
        if (service->Initialized()) continue;
        const std::string fullName = FullName(service->GetThisType());
        const std::string name = fullName.substr(fullName.rfind(':') + 1);
        if (log) UIDebugLog::Log(fmt::format("{} is not ready {}", fullName, name));
        if (logFirebase && kernel->fireBase)
            kernel->fireBase->LogEvent("service_not_ready", LogParameter("name", name));
        return false;
    }
    return true;
}

const ILogParameterValueRetriever& Kernel::ParameterValueRetriever() {
    static const DummyLogParameterValueRetriever dummy;
    return activeRetriever ? *activeRetriever : dummy;
}

void Kernel::SetParameterValueRetriever(std::shared_ptr<const ILogParameterValueRetriever> retriever) {
    activeRetriever = std::move(retriever);
}

bool Kernel::IsInternetConnection() { return platform::Device().IsOnline(); }

void Kernel::StartCheckConnectInternet() {
    if (kernel) kernel->CheckInternet();
}

void Kernel::Awake() {
    kernel = this;
    GetNode().KeepAcrossScenes();
    appOpenCount.Increase();
    RegisterScripts<OnServiceLoadingScript>(GetNode());
    RegisterDatabases();
    RegisterRemoteDatabases();
    BooleanAction& onFirstFetch = SharedRemoteConfigController::OnInitialized;
    if (!FireBaseController::FireBaseRemoteReady) onFirstFetch.Add(this, [this](bool) { RegisterRemoteDatabases(); });
    onFirstFetch.Add(this, &Kernel::OnFireBaseInitialized);
    RegisterServices();
    LoadParameterValueRetriever();
    StartRoutine(WaitUntilReady());
}

void Kernel::RegisterDatabases() {
    for (const std::shared_ptr<Database>& database : databases) {
        const Database& asset = *database;
        if (!m_Databases.emplace(typeid(asset), database).second)
            Log::Error("The kernel has two databases of the class {}; the first is used", FullName(typeid(asset)));
    }
}

void Kernel::RegisterRemoteDatabases() {
    m_RemoteDatabases.clear();
    for (const Ref<BaseRemoteDatabaseScript>& script : remoteDatabases) {
        const std::type_index type = script->GetDatabaseType();
        if (const auto origin = m_Databases.find(type); origin != m_Databases.end()) script->Register(origin->second);
        script->LoadRemote();
        m_RemoteDatabases.emplace(type, script);
        if (script->GetDatabase()) OnUpdateRemote(type);
    }
}

void Kernel::RegisterServices() {
    for (BaseService* service : GetNode().GetAllInChildren<BaseService>()) {
        const std::string name = FullName(service->GetThisType());
        if (FindService(service->GetThisType())) {
            Log::Error("The kernel has two services of the class {}; the first is used", name);
            continue;
        }
        Log::Info("{}", name);
        m_Services.emplace_back(service);
        service->ForceInit();
    }
}

void Kernel::LoadParameterValueRetriever() {
    if (parameterValueRetriever && parameterValueRetriever->Get<ILogParameterValueRetriever>())
        return SetParameterValueRetriever(std::make_shared<ComponentRetriever>(*parameterValueRetriever));
    SetParameterValueRetriever(nullptr);
    Log::Info("current game doesn't have CustomParameterRetriever'");
}

void Kernel::Start() {
    ram = platform::Device().SystemMemoryMb() / 1000;
    segment = SegmentOf(ram);
    After(Seconds(kRegisterDelay), [this] {
        for (BaseService* service : Services()) RunCallback("service registration", [&] { service->CheckRegister(); });
        if (fireBase) fireBase->CheckRegister();
    });
}

Routine Kernel::WaitUntilReady() {
    float elapsed = 0;
    int window = 0;
    do {
        co_await NextFrame();
        m_Ready = CheckReady(false, false);
        elapsed += Time::Delta();
        if (m_Ready || elapsed <= kWindowSeconds) continue;
        elapsed = 0;
        if (++window >= kFirstLoggedWindow) CheckReady(true, false);
        if (window == kLastWindow) {
            CheckReady(true, true);
            Log::Error("time out CheckService ready");
            m_TimedOut = m_Ready = true;
        }
    } while (!m_Ready);
    Log::Info("[kelvo check iron source] - Kernel is ready!!");
    OnKernelLoaded();
}

void Kernel::OnKernelLoaded() {
    KernelLoaded();
    KernelLoaded.Destroy();
    RegisterScripts<OnServiceLoadedScript>(GetNode());
    if (autoCheckInternet) CheckInternet();
    UIDebugLog::Log("Kernel loaded!");
}

void Kernel::Update() {
    m_SmoothedDelta = Lerp(m_SmoothedDelta, Time::UnscaledDelta(), 0.1f);
    if (Time::FrameCount() % kFramesPerStatistics != 0 || !m_Ready || !fireBase || m_SmoothedDelta <= 0) return;
    const int framesPerSecond = static_cast<int>(1 / m_SmoothedDelta);
    fireBase->LogEvent("statistics", "fps_value", std::to_string(framesPerSecond / 3 * 3));
}

void Kernel::CheckInternet() {
    if (IsInternetConnection()) return WaitCheckInternet();
    std::exchange(m_InternetWait, nullptr).Stop();
    OnInternetDisconnected();
}

void Kernel::WaitCheckInternet() {
    if (m_InternetWait.IsRunning()) return;
    const auto gap = RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30);
    if (gap < 1) return;
    m_InternetWait = After(Seconds(gap), [this] {
        m_InternetWait = nullptr;
        CheckInternet();
    });
}

void Kernel::CheckConsent() {
    if (!m_TimedOut) return;
    m_Ready = false;
    StartRoutine([this]() -> Routine {
        while (!m_Ready) {
            co_await Seconds(0.1);
            m_Ready = CheckReady(false, false);
        }
    });
}

void Kernel::OnFireBaseInitialized(bool success) {
    const PlayerPrefInt logged("logSystemState");
    if (!success || logged.BoolValue() || !fireBase) return;
    logged.SetValue(1);
    fireBase->SetUserProperty("system_memory", std::to_string(ram));
    fireBase->SetUserProperty("device_segment", EnumName(segment));
}

}  // namespace scoop::sdk
