#pragma once

#include <string>
#include <vector>

#include "engine/core/record.hpp"

namespace scoop {

// A pack that the store sells.
struct MyIAPPackModel {
    std::string pack_name_code;
    std::string pack_id_android;
    std::string pack_id_ios;
    float price_usd = 0;
    RECORD_FIELDS(pack_name_code, pack_id_android, pack_id_ios, price_usd)

    const std::string& GetPackID() const { return pack_id_android; }
    std::string GetDefaultDisplayPrice() const;
};

// What differs between builds, from "content/BuildConfigs.json". The account identifiers that the game reads come from
// the settings unless that file names them. It ships with the game, so the signing fields stay empty in it.
struct BuildConfigs {
    // Never null: a file that is missing or cannot be read is logged, and the values below stand in for it.
    static const BuildConfigs* NullableInstance();
    static int GetVersionCode();

    // An unknown pack gets a row of its own name that costs one dollar.
    MyIAPPackModel GetIAPModel(const std::string& packNameCode) const;
    std::string GetIAPPackID(const std::string& packNameCode) const {
        return GetIAPModel(packNameCode).pack_id_android;
    }

    int CONFIG_VERSION = 1;
    int CLIENT_VERSION = 1;
    int BUILD_NUMBER = 2;
    std::string AdmobAppOpenAdAndroid, AdmobAppOpenAdIOS;
    bool USE_ADMOB_APP_OPEN = true;
    std::string MaxInterAndroid, MaxRewardAndroid, MaxBannerAndroid, MaxBannerMRECAndroid, MaxAppOpenAndroid;
    std::string MaxInterAndroid_LowDevice, MaxRewardAndroid_LowDevice, MaxBannerAndroid_LowDevice,
        MaxBannerMRECAndroid_LowDevice, MaxAppOpenAndroid_LowDevice;
    std::string MaxInterIOS, MaxRewardIOS, MaxBannerIOS, MaxBannerMRECIOS, MaxAppOpenIOS;
    std::vector<MyIAPPackModel> m_ListIAPPack;
    std::string IronSrcKeyAndroid, IronSrcKeyIOS, OneSignalKey, AdjustKey;
    std::vector<int> AdjustSecrets = {0, 0, 0, 0, 0};
    std::string AdjustIAPToken, AdjustIAPValidatedToken, AdjustDeeplinkToken, AdjustDeeplinkSeasonEventToken;
    std::string AppsFlyerDevKey, AppsFlyerAppID;
    std::string URL_DISCORD, URL_FANPAGE, URL_STORE_IOS;
    std::string keyaliasName, keystorePass, keyaliasPass, keystoreName;
    RECORD_FIELDS(CONFIG_VERSION, CLIENT_VERSION, BUILD_NUMBER, AdmobAppOpenAdAndroid, AdmobAppOpenAdIOS,
                  USE_ADMOB_APP_OPEN, MaxInterAndroid, MaxRewardAndroid, MaxBannerAndroid, MaxBannerMRECAndroid,
                  MaxAppOpenAndroid, MaxInterAndroid_LowDevice, MaxRewardAndroid_LowDevice, MaxBannerAndroid_LowDevice,
                  MaxBannerMRECAndroid_LowDevice, MaxAppOpenAndroid_LowDevice, MaxInterIOS, MaxRewardIOS, MaxBannerIOS,
                  MaxBannerMRECIOS, MaxAppOpenIOS, m_ListIAPPack, IronSrcKeyAndroid, IronSrcKeyIOS, OneSignalKey,
                  AdjustKey, AdjustSecrets, AdjustIAPToken, AdjustIAPValidatedToken, AdjustDeeplinkToken,
                  AdjustDeeplinkSeasonEventToken, AppsFlyerDevKey, AppsFlyerAppID, URL_DISCORD, URL_FANPAGE,
                  URL_STORE_IOS)
};

}  // namespace scoop
