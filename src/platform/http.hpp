#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scoop::platform {

// Names and values, in order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpFields headers;
    std::string body;
    // For the whole exchange, in real seconds. With 0, only silence ends it.
    double timeoutSeconds = 60;
    // A longer reply is a failure.
    size_t maxReplyBytes = 64 << 20;
    bool disableCache = false;
    // The share of the reply received so far, 0 to 1; on the main thread, at most once a frame.
    std::function<void(float)> onProgress;
    // It times out when no byte has come for this long.
    double silenceSeconds = 60;
};

struct HttpResponse {
    // 0 when no reply arrived.
    int status = 0;
    std::string body;
    // Why no reply arrived, or "HTTP 404" for a status of 400 and above. It never quotes the query.
    std::string error;
    bool timedOut = false;
    // The size that the server announced, or 0.
    long long contentLength = 0;

    bool Received() const { return status != 0; }
    bool Ok() const { return status >= 200 && status < 300; }
};

// Web requests. Each runs off the main thread, waits for no other, and completes exactly once on the main thread in a
// later frame. Certificates are verified. An address that is not http or https, such as a path joined to an unset
// setting, fails without touching the network. Redirects are followed only for a request without headers of its own,
// since those may be secrets.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void Send(HttpRequest request, Completion done) = 0;
    void Get(std::string url, Completion done) { Send({.url = std::move(url)}, std::move(done)); }
};

HttpClient& Http();

// Percent-encodes all but letters, digits and "-._~"; a space becomes "%20".
std::string UrlEscape(std::string_view text);
// "a=1&b=two+words", as an HTML form writes it.
std::string FormEncode(const HttpFields& fields);

}  // namespace scoop::platform
