#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/named_enum.hpp"
#include "sdk/ads_analytics/events/log_parameter.hpp"
#include "sdk/ads_analytics/events/parameter_retriever.hpp"
#include "sdk/core/base_action.hpp"
#include "sdk/core/base_service.hpp"
#include "sdk/core/player_pref.hpp"

namespace scoop::sdk {

class BaseRemoteDatabaseScript;
class FireBaseController;

NAMED_ENUM(DeviceSegment, low_end, mid_range_low, mid_range_high, high_end);

// The base of the configuration databases that the kernel hands out by class.
class Database {
public:
    virtual ~Database() = default;
};

// The SDK's start-up object and its registry of services and databases; CreateKernelObject builds the shipped one. It
// is loaded once every service is initialised, or after about 30 s of game time, and never before its second frame.
// With no kernel, every look-up answers null.
class Kernel : public Component {
public:
    // One-shot: a handler added after the kernel has loaded is never called, so check IsReady first.
    static inline BaseAction<> KernelLoaded;
    static inline Event<> OnInternetDisconnected;
    // For the game to listen to: true while the no-internet panel is up.
    static inline Event<bool> NeedPauseGame;
    static inline Ref<Kernel> kernel;
    static inline const PlayerPrefInt appOpenCount{"KELVO_APP_OPEN_COUNT"};
    static inline DeviceSegment segment = DeviceSegment::low_end;
    // Whole gigabytes.
    static inline int ram = 0;

    // The service registered as exactly T, else the first that derives from it; null if there is none.
    template <class T>
    static T* Resolve() {
        if (T* exact = dynamic_cast<T*>(FindService(typeid(T)))) return exact;
        return ResolveDirty<T>();
    }
    template <class T>
    static T* ResolveDirty() {
        for (BaseService* service : Services())
            if (T* match = dynamic_cast<T*>(service)) return match;
        return nullptr;
    }
    // In the order of their registration.
    static std::vector<BaseService*> Services();
    // The remotely overridden copy if there is one, else the database itself.
    template <class T>
    static T* GetDatabase() {
        return dynamic_cast<T*>(DatabaseOf(typeid(T)));
    }
    template <class T>
    T* FindDatabase() const {
        for (const auto& database : databases)
            if (T* match = dynamic_cast<T*>(database.get())) return match;
        return nullptr;
    }

    static bool IsReady();
    // Whether every service is initialised; the first that is not can be logged and reported.
    static bool CheckReady(bool log, bool logFirebase);
    // The level and mode that analytics events carry. Without one of the game's, the last level started.
    static const ILogParameterValueRetriever& ParameterValueRetriever();
    static void SetParameterValueRetriever(std::shared_ptr<const ILogParameterValueRetriever> retriever);
    static bool IsInternetConnection();
    static void StartCheckConnectInternet();

    // Shortcuts to the analytics and attribution services.
    static void LogFirebase(EventNameEnum eventName, const std::vector<LogParameter>& logs = {});
    static void LogAppFlyer(EventNameEnumForAf eventName, const std::vector<LogParameter>& logs = {});
    static void LogInterstitial(const std::string& placementName, std::vector<LogParameter> logs = {});
    static void LogStartVideo(const std::string& placementName);
    static void LogShowVideo(const std::string& placementName);
    // A negative index stands for the whole tutorial.
    static void LogStartTutorial(int tutIndex);
    static void LogFinishTutorial(int tutIndex);
    // The callback is not used.
    static void OpenHelpAndSupport(const Action& callback = {});

    // Developers' tools. Each console is made once, and outlives scene loads.
    static void AddOnScreenDebugLog();
    static void AddOnScreenDebugLog2();
    static void ShowSdkInfo();

    Ref<FireBaseController> fireBase;
    std::vector<std::shared_ptr<Database>> databases;
    std::vector<Ref<BaseRemoteDatabaseScript>> remoteDatabases;
    bool autoCheckInternet = false;
    // A node that carries the game's ILogParameterValueRetriever component.
    Ref<Node> parameterValueRetriever;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Checks the connection again after the remote gap, unless such a wait is running.
    void WaitCheckInternet();
    // After a time-out, makes readiness follow the services again, without a second signal.
    void CheckConsent();
    // Sends the device's properties, once per installation.
    void OnFireBaseInitialized(bool success);

protected:
    virtual void LoadParameterValueRetriever();
    virtual void OnUpdateRemote(std::type_index type) {}
    virtual void OnKernelLoaded();

private:
    static BaseService* FindService(std::type_index type);
    static Database* DatabaseOf(std::type_index type);
    void RegisterDatabases();
    void RegisterRemoteDatabases();
    void RegisterServices();
    void CheckInternet();
    Routine WaitUntilReady();

    std::vector<Ref<BaseService>> m_Services;
    std::map<std::type_index, std::shared_ptr<Database>> m_Databases;
    std::map<std::type_index, Ref<BaseRemoteDatabaseScript>> m_RemoteDatabases;
    RoutineHandle m_InternetWait;
    float m_SmoothedDelta = 0;
    bool m_Ready = false;
    bool m_TimedOut = false;
};

}  // namespace scoop::sdk
