// The libcurl backend of the HTTP transport: a multi handle driven by one thread of the client's own.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "platform/http/HttpClient.h"

namespace platform::http {

// The views point at string literals, so they stay valid for the whole run.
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
    // Reached only by a value outside the enumerators.
    return "other";
}

namespace {

// Several threads may create clients at once: the later ones wait here until the first has
// finished. A failure is logged and not tried again.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            engine::log::error("HTTP: curl_global_init failed");
    });
}

bool hasLineBreak(std::string_view text) {
    // The length 3 is given because the set contains a NUL, at which a plain literal would end. A
    // NUL would cut the header short when it is passed on as a C string; a line break would start
    // another header.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// curl drops a header written "Name:" and sends an empty one written "Name;".
std::string headerLine(const Header& header) {
    // {"X-A", "1"} becomes "X-A: 1" and {"X-A", ""} becomes "X-A;".
    return header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
}

// `overCap` matters only for a write error: it tells a body that collectBody() refused from other
// write failures.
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

// One request with all that curl needs for it. curl keeps raw pointers to this object and to its
// request body, so it must not move while the handle exists; it is therefore passed around as a
// unique_ptr.
struct Transfer {
    Request request;
    Completion onComplete;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t cap = 0;
    bool overCap = false;

    ~Transfer() {
        // The handle goes before the header list it refers to. A handle that was added to the
        // multi handle must have been removed from it by now.
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Runs for each piece of the body as it arrives. With a cap of 10 and 8 bytes held, a piece of 2
// is taken, while a piece of 3 makes 11 and is refused.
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
    // The callback is taken out before it runs, so a second complete() on the same transfer does
    // nothing. An empty callback is accepted.
    Completion done = std::exchange(transfer.onComplete, nullptr);
    if (!done) return;
    // An exception that escaped here would leave the transfer thread's function and end the
    // process.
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

// Joins the transfer threads of closed clients that did not end at once, on a thread of its own, so that
// closing a client never waits for them. Joined itself at exit.
class ThreadReaper {
public:
    static ThreadReaper& instance() {
        static ThreadReaper reaper;
        return reaper;
    }
    ~ThreadReaper() {
        {
            std::lock_guard lock(mutex_);
            // run() empties the queue before it looks at this flag, so threads adopted earlier are
            // still joined, and exit waits for them.
            stopping_ = true;
        }
        wake_.notify_one();
        joiner_.join();
    }
    void adopt(std::thread thread) {
        {
            std::lock_guard lock(mutex_);
            pending_.push_back(std::move(thread));
        }
        wake_.notify_one();
    }

private:
    ThreadReaper() : joiner_([this] { run(); }) {}
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            while (!pending_.empty()) {
                std::thread thread = std::move(pending_.front());
                pending_.pop_front();
                // Unlocked during the join, which may take long; otherwise adopt(), and with it
                // the closing of a client, would wait too.
                lock.unlock();
                thread.join();
                lock.lock();
            }
            if (stopping_) return;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::deque<std::thread> pending_;
    std::thread joiner_;  // last: starts once the members above exist
};

// What the transfer thread works on. Shared with it, so it outlives a client closed while the thread still
// runs.
class TransferLoop {
public:
    // Throws before the client has started its thread, so there is nothing to stop on failure.
    explicit TransferLoop(ClientOptions options) : options_(std::move(options)) {
        multi_ = curl_multi_init();
        if (multi_ == nullptr) throw std::runtime_error("HTTP: curl_multi_init failed");
    }
    ~TransferLoop() { curl_multi_cleanup(multi_); }
    TransferLoop(const TransferLoop&) = delete;
    TransferLoop& operator=(const TransferLoop&) = delete;

    // False when the loop is stopping; the transfer is then left with the caller.
    bool queue(std::unique_ptr<Transfer>& transfer) {
        {
            std::lock_guard lock(mutex_);
            // Flag and queue are handled under one lock: a transfer accepted here is sure to be
            // picked up by run(), which reads both together.
            if (stopping_) return false;
            incoming_.push_back(std::move(transfer));
        }
        // Ends the poll in run(), which could otherwise sleep for up to a second. A wake-up sent
        // just before the poll begins is not lost: the poll then returns at once.
        curl_multi_wakeup(multi_);
        return true;
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
    }

    // True once run() has returned, waiting at most `limit`.
    bool waitEnded(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        // The predicate covers a loop that ended before the wait began, as well as spurious
        // wake-ups.
        return endedSignal_.wait_for(lock, limit, [this] { return ended_; });
    }

    // The body of the transfer thread. Each round takes over new transfers, lets curl work,
    // reports what finished, then sleeps until there is traffic or a wake-up. Apart from the
    // wake-up, the multi handle is used only from here until the loop is destroyed.
    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            bool stop = false;
            {
                std::lock_guard lock(mutex_);
                fresh.swap(incoming_);
                // Read under the same lock as the swap: once it is true, queue() refuses, so
                // `fresh` holds the last transfers there will be.
                stop = stopping_;
            }
            // Done outside the lock, because start() may run a completion, and callers of queue()
            // must not wait for it.
            for (auto& transfer : fresh)
                start(std::move(transfer));
            // Checked after the new transfers were started, so those too are in active_ and get
            // their Cancelled below.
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
        // Cleans up the easy handles now, while the multi handle still exists; the loop's
        // destructor would release it before its members.
        active_.clear();
        {
            std::lock_guard lock(mutex_);
            // Set last, after every completion has run, so a client that sees it can join the
            // thread with hardly any wait.
            ended_ = true;
        }
        endedSignal_.notify_all();
    }

private:
    void start(std::unique_ptr<Transfer> transfer) {
        // On either failure the transfer is completed here and freed on return, and never enters
        // active_.
        if (std::optional<std::string> problem = configure(*transfer)) {
            complete(*transfer, failed(Failure::BadRequest, std::move(*problem)));
            return;
        }
        if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
            complete(*transfer, failed(Failure::Other, "curl_multi_add_handle failed"));
            return;
        }
        CURL* easy = transfer->easy;
        // The vector may grow and move its entries, but only the pointers move: the Transfer stays
        // at the address given to curl.
        active_.emplace_back(easy, std::move(transfer));
    }

    // None when the transfer is ready; else why it cannot be sent.
    std::optional<std::string> configure(Transfer& t) {
        const Request& r = t.request;
        // A colon, semicolon or space in a name would change the meaning of the line headerLine()
        // builds, so the request is refused before any handle is made.
        for (const Header& header : r.headers)
            if (header.name.empty() || hasLineBreak(header.name) || hasLineBreak(header.value) ||
                header.name.find_first_of(":; ") != std::string::npos)
                return "unusable header";
        if (std::optional<std::string> refusal = urlRefusal(r.url)) return refusal;
        t.easy = curl_easy_init();
        if (t.easy == nullptr) return "curl_easy_init failed";
        t.cap = options_.maxResponseBytes;
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // urlRefusal() has judged this URL only; a redirect target would not have passed through
        // it.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps curl from using signals for its time-outs, which is needed in a process with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 requires the certificate to match the host name, beyond the check of its
        // chain above.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // The system's folder: libcurl's built-in one unless another is given.
        if (options_.systemCaPath) curl_easy_setopt(e, CURLOPT_CAPATH, options_.systemCaPath->c_str());
        if (options_.caFile) {
            curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile->c_str());
            // The file alone: the system's folder would add every authority it holds.
            curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
        }
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
        // Left unset for zero or a negative value, which keeps curl's default of no total limit.
        if (r.timeout.count() > 0)
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
        // Lets curl refuse a reply whose announced length is over the cap before reading it;
        // collectBody() covers replies that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &collectBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (r.method == Method::Post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The explicit size lets a body contain NUL bytes; without it curl would measure the
            // body as a C string.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            // curl does not copy these bytes: request.body must stay unchanged until the transfer
            // is over.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        for (const Header& header : r.headers)
            t.headers = curl_slist_append(t.headers, headerLine(header).c_str());
        // No "Expect: 100-continue" round trip before large bodies.
        t.headers = curl_slist_append(t.headers, "Expect:");
        // The list is not copied either, so the Transfer keeps it until its handle has been
        // cleaned up.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        return std::nullopt;
    }

    void finishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Handle and code are copied first, because removing the handle below invalidates the
            // message.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = std::find_if(active_.begin(), active_.end(),
                                   [easy](const auto& a) { return a.first == easy; });
            if (it == active_.end()) continue;
            // Ownership moves to this local, so the transfer is freed at the end of the round,
            // after it left the multi handle and its completion ran.
            std::unique_ptr<Transfer> transfer = std::move(it->second);
            active_.erase(it);
            curl_multi_remove_handle(multi_, easy);
            complete(*transfer, resultOf(*transfer, code));
        }
    }

    // Any HTTP status counts as a response: a 404 arrives with its body and Failure::None. When
    // curl reports an error, the part of the body already received is dropped.
    static Result resultOf(Transfer& transfer, CURLcode code) {
        if (code != CURLE_OK) return failed(failureOf(code, transfer.overCap), curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        Result result;
        result.response = Response{static_cast<int32_t>(status), std::move(transfer.body)};
        return result;
    }

    // Constant after construction, so the transfer thread reads it without the lock.
    const ClientOptions options_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;  // guards what follows up to active_
    bool stopping_ = false;
    bool ended_ = false;
    std::condition_variable endedSignal_;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    // Only the transfer thread touches these.
    std::vector<std::pair<CURL*, std::unique_ptr<Transfer>>> active_;
};

class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(ClientOptions options) {
        // Must come before the TransferLoop, whose constructor already calls into curl.
        initCurlOnce();
        ThreadReaper::instance();  // made before any client, so it is destroyed after them
        loop_ = std::make_shared<TransferLoop>(std::move(options));
        // The thread holds its own share of the loop, so the loop stays alive until run() returns,
        // even when the client is gone.
        thread_ = std::thread([loop = loop_] { loop->run(); });
    }

    ~CurlHttpClient() override {
        loop_->stop();
        // The loop usually ends within this; a frame is never spent waiting for it.
        if (loop_->waitEnded(kCloseWait)) {
            thread_.join();
        } else {
            // The thread must be handed over or joined: destroying a std::thread that is still
            // joinable ends the process.
            ThreadReaper::instance().adopt(std::move(thread_));
        }
    }

    void send(Request request, Completion onComplete) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->onComplete = std::move(onComplete);
        // A refused transfer is still owned here, so its completion can be told at once.
        if (!loop_->queue(transfer))
            complete(*transfer, failed(Failure::Cancelled, "client is shutting down"));
    }

private:
    static constexpr std::chrono::milliseconds kCloseWait{4};

    std::shared_ptr<TransferLoop> loop_;
    std::thread thread_;
};

bool isLoopbackName(std::string_view host) {
    // The length is compared first, so "localhost.example" does not match and the view is never
    // read past its end.
    if (host.size() == 9 && ::strncasecmp(host.data(), "localhost", 9) == 0) return true;
    std::string address(host);
    if (address.size() > 2 && address.front() == '[' && address.back() == ']') {
        in6_addr v6{};
        // The brackets are stripped and the address compared in binary, so "[::1]" and
        // "[0:0:0:0:0:0:0:1]" both match.
        return ::inet_pton(AF_INET6, address.substr(1, address.size() - 2).c_str(), &v6) == 1 &&
               std::memcmp(&v6, &in6addr_loopback, sizeof(v6)) == 0;
    }
    return address == "127.0.0.1";
}

}  // namespace

std::unique_ptr<HttpClient> makeCurlHttpClient(ClientOptions options) {
    return std::make_unique<CurlHttpClient>(std::move(options));
}

std::optional<std::string> urlRefusal(std::string_view url) {
    using UrlPtr = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
    UrlPtr parsed(curl_url(), curl_url_cleanup);
    if (!parsed) return "the URL could not be read";
    const std::string text(url);
    // Flags of 0 make curl insist on a scheme it supports, so "example.com/a" is refused here
    // instead of being completed by a guess.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return "not an absolute http or https URL";
    char* scheme = nullptr;
    char* host = nullptr;
    // Each part is allocated by curl and must be freed with curl_free once copied. A part that
    // cannot be read stays null and becomes an empty string, which the checks below do not accept
    // as a scheme or loopback host.
    curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    std::string schemeText = scheme != nullptr ? scheme : "";
    std::transform(schemeText.begin(), schemeText.end(), schemeText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string hostText = host != nullptr ? host : "";
    curl_free(scheme);
    curl_free(host);
    if (schemeText == "https") return std::nullopt;
    if (schemeText != "http") return "only http and https URLs are sent";
    if (isLoopbackName(hostText)) return std::nullopt;
    return "plain http is allowed only to 127.0.0.1, ::1 and localhost; use https for another host";
}

}  // namespace platform::http
