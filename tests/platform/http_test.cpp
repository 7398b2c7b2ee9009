/*
 * Sends requests to a server on this machine and checks what reaches it and what comes back.
 * Fetch() makes a callback into a return value by stepping the engine until the response is there.
 * In passing it holds each request to two rules: the callback runs on the thread that called Send,
 * and not before Send has returned. Failures are judged by the response's error text, and some
 * also by what the server did or did not receive.
 */
#include <thread>

#include "platform/local/local_services.hpp"
#include "support/engine_test.hpp"
#include "support/got.hpp"
#include "support/loopback_server.hpp"

namespace scoop::platform {
namespace {

using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http().Send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            result = response;
        });
        EXPECT_FALSE(result) << "A request must not complete inside Send";
        // The limit is far above any delay set in these tests, so the request itself decides when
        // the wait ends.
        StepUntil([&] { return result.has_value(); }, 1e7);
        return Got(result);
    }

    void Answer(const std::string& path, LoopbackServer::Reply reply) {
        server.Handle(path, [reply](const auto&) { return reply; });
    }

    LoopbackServer server;
};

TEST_F(HttpTest, CarriesQueryHeadersAndBytesBothWays) {
    // The length is given because a plain literal would end at the zero byte, and the test is
    // about that byte surviving.
    const std::string bytes("a\0b", 3);
    server.On("/save", bytes, 201);
    float progress = 0;
    const HttpResponse response = Fetch({.url = server.Url("/save?" + FormEncode({{"name", "Zoë &co"}, {"n", "1"}})),
                                         .method = HttpMethod::Post,
                                         .headers = {{"hash", "abc"}},
                                         .body = bytes,
                                         .onProgress = [&](float share) { progress = share; }});
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(progress, 1);
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // The ë goes out as its two UTF-8 bytes and the space as a plus. The & is escaped, or it would
    // split the name into two fields.
    EXPECT_EQ(request.query, "name=Zo%C3%AB+%26co&n=1");
    EXPECT_EQ(request.Header("hash"), "abc");
    EXPECT_EQ(request.body, bytes);
    // An error status from the server also fills the error text.
    EXPECT_EQ(Fetch({server.Url("/absent")}).error, "HTTP 404");
}

TEST_F(HttpTest, FailuresGiveNoStatusAndSayWhy) {
    Answer("/slow", {.delay = 60});
    // One byte more than the limit of 100 set below.
    server.On("/long", std::string(101, 'x'));
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = server.Url("/slow"), .timeoutSeconds = 0.1}, "Timeout"},
        {{.url = server.Url("/long"), .maxReplyBytes = 100}, "too long"},
        {{LoopbackServer::RefusedUrl()}, "connect"},
        {{Settings().gameServerUrl + "/v2/info"}, "unset"},
        {{"file:///etc/passwd"}, "not http"},
        {{.url = server.Url("/split"), .headers = {{"token", "a\r\nb: c"}}}, "line break"}};
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Received());
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error, HasSubstr(reason));
    }
    Settings().reachability = Reachability::NotReachable;
    EXPECT_FALSE(Fetch({server.Url("/offline")}).Received());
    // The server is still up, so an empty list shows that the request was stopped before it was
    // sent.
    EXPECT_TRUE(server.Requests("/offline").empty());
}

TEST_F(HttpTest, AnUntrustedCertificateIsRejected) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.On("/", "hello");
    EXPECT_THAT(Fetch({secure.Url("/")}).error, HasSubstr("certificate"));
    // The connection must fail before any request, with its headers, is handed over.
    EXPECT_TRUE(secure.Requests().empty());

    Settings().certificateAuthorityFile = TestFolder() / "authority.pem";
    // Once this authority is known, the same address answers.
    secure.WriteCertificate(Settings().certificateAuthorityFile);
    EXPECT_EQ(Fetch({secure.Url("/")}).body, "hello");
    // Leads from https to the plain http server, a step down that must not be followed.
    secure.Handle("/down", [&](const auto&) {
        return LoopbackServer::Reply{"", 302, 0, {{"Location", server.Url("/")}}};
    });
    EXPECT_FALSE(Fetch({secure.Url("/down")}).Received());
}

TEST_F(HttpTest, RedirectsTakeNoSecretsAlongAndStayOnTheWeb) {
    Answer("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    Answer("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.On("/here", "found");
    EXPECT_EQ(Fetch({server.Url("/moved")}).body, "found");
    // A request with headers of its own is not redirected: the caller gets the 302 itself, and the
    // token goes nowhere else.
    EXPECT_EQ(Fetch({.url = server.Url("/moved"), .headers = {{"token", "secret"}}}).status, 302);
    EXPECT_FALSE(Fetch({server.Url("/local")}).Received());
}

TEST_F(HttpTest, ASlowRequestHoldsUpNeitherOthersNorQuitting) {
    Local().http.lockstep = false;
    Answer("/slow", {.delay = 60});
    server.On("/quick", "done");
    const auto start = std::chrono::steady_clock::now();
    Http().Get(server.Url("/slow"), [](const HttpResponse&) { ADD_FAILURE() << "An abandoned request called back"; });
    EXPECT_EQ(Fetch({server.Url("/quick")}).body, "done");
    StopEngine();
    // Half of the 60 seconds the slow answer takes, so neither the quick request nor the stop can
    // have waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

}  // namespace
}  // namespace scoop::platform
