#include "foundation/application_config.hpp"

#include "platform/settings.hpp"

namespace scoop {

std::string ApplicationConfig::PASS_PHRASE() { return platform::Settings().passPhrase; }

}  // namespace scoop
