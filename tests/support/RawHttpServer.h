// A bare HTTP/1.1 peer on 127.0.0.1 for tests of clients: it keeps each request's exact bytes (header order
// and spelling included) and answers with whatever raw text the test's handler returns. Shared by the test
// executables through the test-support library.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhttp {

class RawHttpServer {
public:
    // Returns the raw response for one raw request; an empty text stalls the reply until the server stops.
    using Handler = std::function<std::string(const std::string& request)>;

    // OneAtATime serves one connection after another; Concurrent serves each on its own thread, so a
    // stalled reply does not hold back the requests behind it (the handler must then be thread-safe).
    enum class Mode { OneAtATime, Concurrent };

    explicit RawHttpServer(Handler handler, Mode mode = Mode::OneAtATime);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int32_t port() const { return port_; }
    std::string url(const std::string& path) const;
    std::vector<std::string> requests() const;

    // "HTTP/1.1 <status>" with the body and its length; the connection closes after it.
    static std::string reply(int32_t status, const std::string& body, const std::string& extraHeaders = "");

private:
    void serve();
    void handle(int client);

    Handler handler_;
    Mode mode_;
    int listener_ = -1;
    int32_t port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;  // Concurrent mode: joined at the end
    std::thread thread_;
};

// The header lines of a raw request, without the request line, in their order.
std::vector<std::string> headerLines(const std::string& request);
// The bytes after the blank line.
std::string bodyOf(const std::string& request);

}  // namespace testhttp
