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

    void Send(HttpRequest request, Completion done) override;

    // Reports progress and completions.
    void Update();
    // Blocks until every request has its outcome, which the next frame then delivers. A test's frames run far faster
    // than the network, so it waits here.
    void WaitUntilIdle();

private:
    struct Transfer;
    std::list<std::unique_ptr<Transfer>> m_Transfers;
};

}  // namespace scoop::platform
