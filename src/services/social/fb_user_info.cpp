/*
 * Builds the address of a user's picture from the configured base address, the escaped user id and
 * one size for both sides.
 */
#include "services/social/fb_user_info.hpp"

#include <fmt/format.h>

#include "platform/http.hpp"
#include "platform/settings.hpp"

namespace scoop {

std::string FBUserInfo::getAvatarURL(int size) const {
    if (m_FBID.empty()) return {};
    std::string base = platform::Settings().socialGraphUrl;
    if (!base.ends_with('/')) base += '/';
    return fmt::format("{0}{1}/picture?type=square&height={2}&width={2}", base, platform::UrlEscape(m_FBID), size);
}

}  // namespace scoop
