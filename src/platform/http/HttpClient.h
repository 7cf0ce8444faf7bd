// The HTTP transport the game's server client sends through: a request with method, URL, headers, raw body
// and time-out in, a status and body (or the reason there was none) out. Game code sees only this header.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::http {

enum class Method { Get, Post };

struct Header {
    std::string name;
    std::string value;  // may be empty: the header is still sent, with no value
};

struct Request {
    Method method = Method::Get;
    std::string url;
    std::vector<Header> headers;  // sent in this order, after the transport's own (Host, Accept, ...)
    std::string body;             // the exact bytes of a POST; ignored for GET
    // Total time of the transfer; zero or less means none beyond the connect time-out.
    std::chrono::milliseconds timeout{0};
};

struct Response {
    int32_t status = 0;
    std::string body;
};

// Why no response arrived.
enum class Failure {
    None,
    Connect,     // no connection (refused, unreachable, connect time-out)
    Timeout,     // the total time-out passed
    Tls,         // the peer's certificate or the TLS handshake failed
    TooLarge,    // the reply body passed the size cap
    BadRequest,  // the request itself was unusable (a header with a line break, an unsupported scheme)
    Cancelled,   // the client was destroyed first
    Other,
};

struct Result {
    std::optional<Response> response;  // absent on any failure
    Failure failure = Failure::None;
    // A short reason for the log. Never holds the URL, a header or a body.
    std::string reason;
};

// Runs on the client's own thread, exactly once per request; it must not block for long.
using Completion = std::function<void(Result)>;

struct ClientOptions {
    // Certificates of the authorities to trust instead of the system's: when set, they are the only trust.
    // Absent = the system's store.
    std::optional<std::filesystem::path> caFile;
    // The folder of the system's authorities (hashed names, as OpenSSL reads them), used when no caFile is
    // set; absent = libcurl's built-in one. Tests point it at a folder of their own.
    std::optional<std::filesystem::path> systemCaPath;
    std::chrono::milliseconds connectTimeout{10000};
    // Larger reply bodies fail with TooLarge.
    size_t maxResponseBytes = size_t{8} << 20;
};

// Certificate checks are always on and redirects are never followed: a 3xx reply is returned as it came,
// so headers meant for one host never reach another. Plain "http" goes to loopback only (urlRefusal).
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Thread-safe; returns at once. Requests run concurrently and complete in any order.
    virtual void send(Request request, Completion onComplete) = 0;
};

// The libcurl backend: one transfer thread per client, connections kept alive and reused. Destroying the
// client returns within a few milliseconds: its thread is told to stop, completes the requests still open
// with Cancelled, and is joined off the destroying thread when it does not end at once (a completion or a
// name lookup may hold it). Completions must therefore not refer to the client.
std::unique_ptr<HttpClient> makeCurlHttpClient(ClientOptions options = {});

// Why a URL may not be sent, in one line (without the URL); none when it may. Only absolute "https" URLs,
// and "http" ones to 127.0.0.1, ::1 or localhost, may: a token sent in the clear to another host could be
// read on the way.
std::optional<std::string> urlRefusal(std::string_view url);

std::string_view failureName(Failure failure);

}  // namespace platform::http
