#pragma once

#include <string>

namespace scoop {

// The process-wide switches and constants. Nothing stores the switches; only the hidden test mode changes them.
struct ApplicationConfig {
    static inline bool TEST_MODE = false;
    // Skips every advertisement and starts a new player rich.
    static inline bool CHEAT_MODE = false;
    static inline bool ENABLE_ALL_FEATURES = false;
    static inline bool TEST_ASSETBUNDLE_LOCAL = false;
    static inline bool SHOW_LOG = false;
    static inline bool SHOW_FPS = false;
    static inline bool TEST_SHOP_ITEM = false;
    static inline bool USE_ASSET_BUNDLE = false;
    // The mobile-attribution service and its events.
    static inline bool ENABLE_ATTRIBUTION = true;

    static constexpr const char* DEFAULT_SKIN = "Davada";
    static constexpr const char* DEFAULT_SKELETON = "Vovuruze";
    // Shown in place of a count without limit.
    static constexpr const char* INFINITY_SYNTAX = "∞";
    static constexpr int DEFAULT_FOOD = 1;
    static constexpr int DEFAULT_WALL = 1;
    static constexpr int DEFAULT_TABLE = 1;

    // Salts the game data's digest.
    static std::string PASS_PHRASE();
    static std::string IRONSRC_KEY();
};

}  // namespace scoop
