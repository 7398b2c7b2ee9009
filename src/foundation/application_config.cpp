/*
 * Reads both strings anew at each call, from the platform's settings and from the build
 * configuration.
 */
#include "foundation/application_config.hpp"

#include "content/config/build_configs.hpp"
#include "platform/settings.hpp"

namespace scoop {

std::string ApplicationConfig::PASS_PHRASE() { return platform::Settings().passPhrase; }

std::string ApplicationConfig::IRONSRC_KEY() { return BuildConfigs::NullableInstance()->IronSrcKeyAndroid; }

}  // namespace scoop
