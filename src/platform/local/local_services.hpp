#pragma once

#include "platform/files.hpp"
#include "platform/local/android_table.hpp"
#include "platform/local/curl_http.hpp"
#include "platform/local/file_preferences.hpp"
#include "platform/local/local_accounts.hpp"
#include "platform/local/local_ads.hpp"
#include "platform/local/local_analytics.hpp"
#include "platform/local/local_device.hpp"
#include "platform/local/local_notifications.hpp"
#include "platform/local/local_remote_config.hpp"
#include "platform/local/local_store.hpp"

namespace scoop::platform {

// The desktop's services. The game knows only their interfaces; tests come here to script an outcome or to read what
// was sent, through each service's public fields:
//
//     Local().remoteConfig.Set("show_rate_btn", "0");
//     Local().adPlayer.Close();
//     EXPECT_EQ(Local().journal.Events("level_up").at(0).Text("level"), "2");
struct LocalServices {
    Dispatcher dispatcher;
    FilePreferences prefs{DataFolder() / "preferences.json"};
    CurlHttp http;
    Journal journal{DataFolder() / "analytics.jsonl"};
    LocalAnalytics analytics{dispatcher, journal};
    LocalCrashReporter crashReports{journal};
    LocalAttribution attribution{dispatcher, journal};
    LocalRemoteConfig remoteConfig{dispatcher, DataFolder() / "remote_config.json"};
    AdPlayer adPlayer{dispatcher};
    LocalAdMediation ads{dispatcher, adPlayer};
    LocalAppOpenAds appOpenAds{dispatcher, adPlayer};
    LocalConsent consent{dispatcher};
    LocalStore store{dispatcher};
    LocalSocialLogin social{dispatcher};
    LocalSignIn signIn{dispatcher};
    LocalNotifications notifications{DataFolder() / "notifications.json"};
    LocalMessaging messaging{dispatcher};
    LocalDevice device{dispatcher};
    AndroidTable android;
};

// Throws std::logic_error before `Start`.
LocalServices& Local();

}  // namespace scoop::platform
