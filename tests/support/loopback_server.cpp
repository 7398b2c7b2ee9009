/*
 * Answers every GET and POST through one function, State::Answer, which runs on the server's
 * threads, records the request and looks for a handler under the exact path. The test's own thread
 * sets handlers and reads the record meanwhile, so both sides share one State under its mutex. The
 * constructor binds the port before it starts the listening thread and returns once the server
 * runs; the destructor ends delayed replies before it stops the server and joins that thread.
 */
#include "support/loopback_server.hpp"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace scoop {
namespace {

constexpr const char* kHost = "127.0.0.1";

struct SelfSignedCertificate {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    SelfSignedCertificate() {
        X509* x509 = certificate.get();
        // The field counts from zero, so 2 means X.509 version 3, the first that may carry
        // extensions.
        X509_set_version(x509, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        // Valid from an hour ago until an hour ahead, in seconds: a client that checks the dates
        // refuses a server that has been up for longer.
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, key.get());
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
        X509_set_issuer_name(x509, name);
        // A client that connects to a numeric address looks for it among the IP entries here, not
        // only in the common name.
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        // Adds a copy, so the extension made above is still ours to free.
        X509_add_ext(x509, address, -1);
        X509_EXTENSION_free(address);
        // Comes last, since the signature covers all the fields set above.
        X509_sign(x509, key.get(), EVP_sha256());
    }
};

}  // namespace

// The mutex guards `ended`, `handlers` and `requests`; the rest is set up by the constructor.
// `identity` stays null for plain HTTP, and Url and WriteCertificate tell the scheme by that.
struct LoopbackServer::State {
    std::unique_ptr<SelfSignedCertificate> identity;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable ending;
    bool ended = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    void Answer(const httplib::Request& in, httplib::Response& out) {
        // For "/a?x=1" the mark is 2 and the query is "x=1".
        const size_t mark = in.target.find('?');
        const Request request{in.method,
                              in.path,
                              mark == std::string::npos ? "" : in.target.substr(mark + 1),
                              {in.headers.begin(), in.headers.end()},
                              in.body};
        std::unique_lock lock(mutex);
        // Recorded before the handler and the delay, so a test can see a request whose reply is
        // still held back.
        requests.push_back(request);
        // A copy, run without the lock: a handler may then call On, Handle or Requests without a
        // deadlock, and may be replaced while it runs.
        const auto handler = handlers.contains(in.path) ? handlers.at(in.path) : nullptr;
        lock.unlock();
        const Reply reply = handler ? handler(request) : Reply{"", 404};
        lock.lock();
        // Waiting releases the mutex, so other requests go on. A delay of 0 passes straight
        // through, and a wait cut short still fills in the reply.
        ending.wait_for(lock, std::chrono::duration<double>(reply.delay), [this] { return ended; });
        out.status = reply.status;
        out.body = reply.body;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    }
};

// Names are compared with their case: "content-type" does not find "Content-Type".
std::string LoopbackServer::Request::Header(const std::string& name) const {
    return headers.contains(name) ? headers.lower_bound(name)->second : "";
}

LoopbackServer::LoopbackServer(Scheme scheme) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    if (scheme == Scheme::Https) {
        state.identity = std::make_unique<SelfSignedCertificate>();
        state.server =
            std::make_unique<httplib::SSLServer>(state.identity->certificate.get(), state.identity->key.get());
    } else {
        state.server = std::make_unique<httplib::Server>();
    }
    const auto answer = [&state](const httplib::Request& in, httplib::Response& out) { state.Answer(in, out); };
    // One request for each connection, so none is kept open idle.
    state.server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    state.port = state.server->bind_to_any_port(kHost);
    if (state.port <= 0) throw std::runtime_error("The loopback server found no port");
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    // Stopping a server that has not begun to listen does nothing.
    while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Under the mutex, so that an Answer between testing the flag and falling asleep cannot
        // miss the notification.
        const std::lock_guard lock(m_State->mutex);
        m_State->ended = true;
    }
    m_State->ending.notify_all();
    m_State->server->stop();
    m_State->thread.join();
}

void LoopbackServer::On(const std::string& path, std::string body, int status) {
    Handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

// An empty function counts as no handler and gives 404.
void LoopbackServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(m_State->identity ? "https://" : "http://") + kHost + ":" + std::to_string(m_State->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(m_State->mutex);
    std::vector<Request> requests = m_State->requests;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

// Throws for a plain HTTP server too, which has no certificate.
void LoopbackServer::WriteCertificate(const std::filesystem::path& file) const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    if (!m_State->identity || !out || !PEM_write_bio_X509(out.get(), m_State->identity->certificate.get())) {
        throw std::runtime_error("Cannot write a certificate to " + file.string());
    }
}

// A port that the system never hands out by itself, so no other test's server can take it.
std::string LoopbackServer::RefusedUrl() { return std::string("http://") + kHost + ":1"; }

}  // namespace scoop
