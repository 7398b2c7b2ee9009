#pragma once

#include <list>
#include <memory>

#include "platform/http.hpp"

namespace scoop::platform {

// Web requests through libcurl, each on a thread of its own. Destroying the client abandons those in flight.
class CurlHttp final : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    // A stepped clock runs far faster than the network. With this set, a frame waits for every request in flight, so
    // that each completes in the frame after it was sent.
    bool lockstep = false;

    void Send(HttpRequest request, Completion done) override;

    // Reports progress and completions.
    void Update();

private:
    struct Transfer;
    std::list<std::unique_ptr<Transfer>> m_Transfers;
};

}  // namespace scoop::platform
