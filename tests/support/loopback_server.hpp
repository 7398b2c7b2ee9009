#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scoop {

// A real HTTP server on a free port of 127.0.0.1, for as long as the object lives. It records every request and
// answers 404 for a path that has no reply.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // The text after "?", as it was sent.
        std::string query;
        std::multimap<std::string, std::string> headers;
        std::string body;

        // The first header of that name, or "".
        std::string Header(const std::string& name) const;
    };

    struct Reply {
        std::string body;
        int status = 200;
        // Real seconds before the answer; the server's end cuts the wait short.
        double delay = 0;
        std::map<std::string, std::string> headers = {};
    };

    // `Https` serves a fresh self-signed certificate, which nobody trusts unless given `WriteCertificate`'s file.
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    // Sets or replaces the answer for a path, whatever the method. A handler runs on a server thread.
    void On(const std::string& path, std::string body, int status = 200);
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);

    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path = "") const;
    // The requests so far, for one path or for all.
    std::vector<Request> Requests(const std::string& path = "") const;
    void WriteCertificate(const std::filesystem::path& file) const;

    // An address at which connections are refused.
    static std::string RefusedUrl();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace scoop
