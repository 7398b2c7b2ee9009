/*
 * Runs each web request on its own thread through libcurl and delivers the outcome on the main
 * thread. Send stores the request in a Transfer and starts Run, which configures a handle,
 * performs the exchange, fills the response and sets `finished` last. Update polls that flag once
 * a frame, reports progress, calls the completion and erases the Transfer. Erasing joins the
 * thread, so a Transfer outlives all use that its thread makes of it.
 */
#include "platform/local/curl_http.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/core/object.hpp"
#include "platform/settings.hpp"

namespace scoop::platform {
namespace {

constexpr long kMostRedirects = 8;

bool HasScheme(const std::string& url, std::string_view scheme) {
    return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
}

// Why a request must not be sent at all; empty when it may.
std::string Objection(const HttpRequest& request) {
    if (!HasScheme(request.url, "http://") && !HasScheme(request.url, "https://")) {
        return "The address is unset, or is not http or https";
    }
    if (Settings().reachability == Reachability::NotReachable) return "The network is not reachable";
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and turn the rest of its value into another
        // header line.
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
    }
    return "";
}

}  // namespace

// One exchange. The main thread leaves `request` and `response` to the transfer's thread until `finished` is set.
struct CurlHttp::Transfer {
    HttpRequest request;
    Completion done;
    HttpResponse response;
    std::string authorityFile;
    std::atomic<float> progress = 0;
    float reportedProgress = 0;
    std::atomic<bool> finished = false;
    std::atomic<bool> abandoned = false;
    bool tooLong = false;
    // A multi handle for a single transfer, because its wait can be cut short from another thread.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::thread thread;

    ~Transfer() {
        // The flag goes up before the wakeup, so that the loop in Perform sees it as soon as its
        // poll returns; otherwise the join could wait out a whole poll.
        abandoned = true;
        curl_multi_wakeup(multi.get());
        Join();
    }

    void Join() {
        if (thread.joinable()) thread.join();
    }

    void Run() {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        Configure(curl.get());
        const CURLcode result = Perform(curl.get());
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            // libcurl counts a 404 as a completed transfer, so the body of an error reply is kept
            // beside the error text.
            if (status >= 400) response.error = fmt::format("HTTP {}", status);
            curl_off_t length = 0;
            curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // libcurl gives -1 for an unknown length.
            response.contentLength = std::max<curl_off_t>(length, 0);
            progress = 1;
        } else {
            // Replaces the whole response, so a partly received body is dropped. When OnData
            // refuses bytes libcurl sees only a write error, hence the separate flag.
            response = {.error = tooLong ? "The reply is too long" : curl_easy_strerror(result)};
            response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        }
        // Must come last, since it hands the response to the main thread. The easy handle is
        // cleaned up only after this, and the join in the destructor keeps the header list alive
        // until then.
        finished = true;
    }

    // Appending returns the head of the list. Without the release, reset would free the very list
    // that it is given back.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    void Configure(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https may not be redirected down to http.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(request.url, "https") ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        if (!authorityFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authorityFile.c_str());

        // Keeps libcurl from using signals for its timeouts, which does not work with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(std::clamp(request.timeoutSeconds, 0.0, 1e6) * 1000));
        // Whole seconds, at least 1, because 0 would switch the silence check off: 0.2 becomes 1
        // and 2.5 becomes 3. Fewer than 1 byte a second for that long counts as silence.
        const long silence = std::lround(std::clamp(request.silenceSeconds, 1.0, 1e6));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, silence);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, silence);

        // To libcurl "Name:" means that the header is left out, and "Name;" that it is sent empty.
        for (const auto& [name, value] : request.headers)
            AddHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        if (request.disableCache) AddHeader("Cache-Control: no-cache");
        // Removes the header with which libcurl may ask leave to send a larger body, and then wait
        // for the answer.
        AddHeader("Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        if (request.method == HttpMethod::Head) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        if (request.method == HttpMethod::Post) {
            // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so
            // it must stay unchanged until the transfer ends.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        }

        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    CURLcode Perform(CURL* curl) {
        curl_multi_add_handle(multi.get(), curl);
        int running = 0;
        while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            // Sleeps until there is traffic, a wakeup or a second has passed. A wakeup sent
            // between two polls is not lost: the next poll returns at once.
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
        // There is no message when the loop was abandoned or failed. The result is copied out
        // before the handle is removed, because the message does not survive that.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), curl);
        return result;
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused. Returning
        // fewer bytes than were offered makes libcurl end the transfer.
        transfer.tooLong = transfer.response.body.size() + count > transfer.request.maxReplyBytes;
        if (transfer.tooLong) return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        // The total is 0 while the size is unknown; progress then stays put until Run sets it to
        // 1.
        if (total > 0) static_cast<Transfer*>(self)->progress = static_cast<float>(received) / total;
        return 0;
    }

    void ReportProgress() {
        const float now = progress;
        if (!request.onProgress || std::exchange(reportedProgress, now) == now) return;
        RunCallback("download progress", [&] { request.onProgress(now); });
    }
};

CurlHttp::CurlHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }

CurlHttp::~CurlHttp() {
    // Joins every thread while libcurl is still initialised. Completions of these transfers are
    // not called.
    m_Transfers.clear();
    curl_global_cleanup();
}

void CurlHttp::Send(HttpRequest request, Completion done) {
    Transfer& transfer = *m_Transfers.emplace_back(std::make_unique<Transfer>());
    transfer.response.error = Objection(request);
    transfer.request = std::move(request);
    transfer.done = std::move(done);
    transfer.authorityFile = Settings().certificateAuthorityFile;
    // The thread starts only once all the fields it reads are in place. A refused request gets no
    // thread and is merely marked finished, so its failure arrives through Update like any other.
    if (transfer.response.error.empty()) {
        transfer.thread = std::thread(&Transfer::Run, &transfer);
    } else {
        transfer.finished = true;
    }
}

void CurlHttp::Update() {
    // What the callbacks send goes to the back of the list and waits for the next frame.
    auto next = m_Transfers.begin();
    for (size_t left = m_Transfers.size(); left > 0; --left) {
        // Steps on before the current entry can be erased. List iterators stay valid when a
        // callback appends a request.
        const auto current = next++;
        Transfer& transfer = **current;
        if (lockstep) transfer.Join();
        // Read before the progress is reported: once this is true, the final progress of 1 is
        // visible too and goes out ahead of the completion.
        const bool finished = transfer.finished;
        transfer.ReportProgress();
        if (!finished) continue;
        if (transfer.done) RunCallback("web request completion", [&] { transfer.done(transfer.response); });
        m_Transfers.erase(current);
    }
}

}  // namespace scoop::platform
