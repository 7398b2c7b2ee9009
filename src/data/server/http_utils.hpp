#pragma once

#include "engine/core/record_json.hpp"
#include "foundation/simple_log.hpp"
#include "platform/http.hpp"

namespace scoop::HttpUtils {

// Fetches a JSON document from any address, without the game server's headers. One that is not a T counts as a failure.
template <class T>
void Get(std::string url, std::function<void(const T&)> action, std::function<void()> onFailed = {}) {
    platform::Http().Get(std::move(url), [action, onFailed](const platform::HttpResponse& response) {
        std::optional<T> document;
        if (response.status == 200) {
            SimpleLog::Log(response.body);
            try {
                document = ReadJsonAs<T>(ParseJson(response.body, "web reply"), "web reply");
            } catch (const DataError& error) {
                Log::Warning("{}", error.what());
            }
        }
        if (document && action) action(*document);
        if (!document && onFailed) onFailed();
    });
}

}  // namespace scoop::HttpUtils
