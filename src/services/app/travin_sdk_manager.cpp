/*
 * Starts the app-open advertisements, if the build uses them, and the application, then calls back
 * when kInitComplete is posted. The observer is registered in OnEnable and removed in OnDisable,
 * so the object must be enabled to hear it.
 */
#include "services/app/travin_sdk_manager.hpp"

#include "content/config/application_manager.hpp"
#include "content/config/build_configs.hpp"
#include "foundation/notifications/notification_center.hpp"
#include "services/ads/my_admob_app_open_ad_manager.hpp"

namespace scoop {

namespace {

constexpr char kInitComplete[] = "OnFirebaseInitComplete";

}  // namespace

void TravinSDKManager::InitSDK(Action onSDKInitComplete) {
    // Stored before anything starts, so a notification posted during the calls below already finds
    // it.
    m_OnSDKInitComplete = std::move(onSDKInitComplete);
    if (BuildConfigs::NullableInstance()->USE_ADMOB_APP_OPEN) MyAdmobAppOpenAdManager::Instance().InitSDK();
    ApplicationManager::getInstance().InitApp_GameOpen();
}

void TravinSDKManager::OnEnable() {
    NotificationCenter::DefaultCenter().AddObserver(kInitComplete, this, &TravinSDKManager::OnFirebaseInitComplete);
}

void TravinSDKManager::OnDisable() { NotificationCenter::DefaultCenter().RemoveObserver(kInitComplete, this); }

void TravinSDKManager::OnFirebaseInitComplete() {
    if (const Action callback = m_OnSDKInitComplete) callback();
}

}  // namespace scoop
