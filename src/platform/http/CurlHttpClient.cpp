// The libcurl backend of the HTTP transport: a multi handle driven by one thread of the client's own.
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log/Log.h"
#include "platform/http/HttpClient.h"

namespace platform::http {

std::string_view failureName(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "none";
        case Failure::Connect:
            return "connect";
        case Failure::Timeout:
            return "timeout";
        case Failure::Tls:
            return "tls";
        case Failure::TooLarge:
            return "too large";
        case Failure::BadRequest:
            return "bad request";
        case Failure::Cancelled:
            return "cancelled";
        case Failure::Other:
            return "other";
    }
    return "other";
}

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            engine::log::error("HTTP: curl_global_init failed");
    });
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// curl drops a header written "Name:" and sends an empty one written "Name;".
std::string headerLine(const Header& header) {
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

Failure failureOf(CURLcode code, bool overCap) {
    switch (code) {
        case CURLE_OK:
            return Failure::None;
        case CURLE_OPERATION_TIMEDOUT:
            return Failure::Timeout;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return Failure::Connect;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return Failure::Tls;
        case CURLE_FILESIZE_EXCEEDED:
            return Failure::TooLarge;
        case CURLE_WRITE_ERROR:
            return overCap ? Failure::TooLarge : Failure::Other;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return Failure::BadRequest;
        default:
            return Failure::Other;
    }
}

struct Transfer {
    Request request;
    Completion onComplete;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t cap = 0;
    bool overCap = false;

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    transfer->body.append(data, bytes);
    return bytes;
}

void complete(Transfer& transfer, Result result) {
    Completion done = std::exchange(transfer.onComplete, nullptr);
    if (!done) return;
    try {
        done(std::move(result));
    } catch (const std::exception& e) {
        engine::log::error("HTTP: a completion threw: {}", e.what());
    } catch (...) {
        engine::log::error("HTTP: a completion threw");
    }
}

Result failed(Failure failure, std::string reason) {
    Result result;
    result.failure = failure;
    result.reason = std::move(reason);
    return result;
}

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(ClientOptions options) : options_(std::move(options)) {
        initCurlOnce();
        multi_ = curl_multi_init();
        if (multi_ == nullptr) throw std::runtime_error("HTTP: curl_multi_init failed");
        thread_ = std::thread([this] { run(); });
    }

    ~CurlHttpClient() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void send(Request request, Completion onComplete) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->onComplete = std::move(onComplete);
        {
            std::lock_guard lock(mutex_);
            if (!stopping_) {
                incoming_.push_back(std::move(transfer));
            }
        }
        if (transfer) {
            complete(*transfer, failed(Failure::Cancelled, "client is shutting down"));
            return;
        }
        curl_multi_wakeup(multi_);
    }

private:
    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            bool stop = false;
            {
                std::lock_guard lock(mutex_);
                fresh.swap(incoming_);
                stop = stopping_;
            }
            for (auto& transfer : fresh)
                start(std::move(transfer));
            if (stop) break;
            int running = 0;
            curl_multi_perform(multi_, &running);
            finishDone();
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : active_) {
            curl_multi_remove_handle(multi_, easy);
            complete(*transfer, failed(Failure::Cancelled, "client destroyed"));
        }
        active_.clear();
    }

    void start(std::unique_ptr<Transfer> transfer) {
        if (const char* problem = configure(*transfer)) {
            complete(*transfer, failed(Failure::BadRequest, problem));
            return;
        }
        if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
            complete(*transfer, failed(Failure::Other, "curl_multi_add_handle failed"));
            return;
        }
        CURL* easy = transfer->easy;
        active_.emplace_back(easy, std::move(transfer));
    }

    // Null when the transfer is ready; else why it cannot be sent.
    const char* configure(Transfer& t) {
        const Request& r = t.request;
        for (const Header& header : r.headers)
            if (header.name.empty() || hasLineBreak(header.name) || hasLineBreak(header.value) ||
                header.name.find_first_of(":; ") != std::string::npos)
                return "unusable header";
        t.easy = curl_easy_init();
        if (t.easy == nullptr) return "curl_easy_init failed";
        t.cap = options_.maxResponseBytes;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (options_.caFile) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile->c_str());
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        if (r.timeout.count() > 0)
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collectBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (r.method == Method::Post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        for (const Header& header : r.headers)
            t.headers = curl_slist_append(t.headers, headerLine(header).c_str());
        // No "Expect: 100-continue" round trip before large bodies.
        t.headers = curl_slist_append(t.headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        return nullptr;
    }

    void finishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [easy](const auto& a) { return a.first == easy; });
            if (it == active_.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(it->second);
            active_.erase(it);
            curl_multi_remove_handle(multi_, easy);
            complete(*transfer, resultOf(*transfer, code));
        }
    }

    static Result resultOf(Transfer& transfer, CURLcode code) {
        if (code != CURLE_OK) return failed(failureOf(code, transfer.overCap), curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        Result result;
        result.response = Response{static_cast<int32_t>(status), std::move(transfer.body)};
        return result;
    }

    ClientOptions options_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    // Only the transfer thread touches these.
    std::vector<std::pair<CURL*, std::unique_ptr<Transfer>>> active_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<HttpClient> makeCurlHttpClient(ClientOptions options) {
    return std::make_unique<CurlHttpClient>(std::move(options));
}

}  // namespace platform::http
