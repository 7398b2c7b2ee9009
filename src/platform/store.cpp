/*
 * Builds the address of a store page from the configured store address and the escaped application
 * id.
 */
#include "platform/store.hpp"

#include "platform/http.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {

std::string StorePageUrl(const std::string& appId) {
    return Settings().storeUrl + "/store/apps/details?id=" + UrlEscape(appId);
}

}  // namespace scoop::platform
