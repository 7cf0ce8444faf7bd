// The game server's life cycle and the common path of every request: check its Host, record it, apply an
// injected fault, look up the token, check the body's checksum, then hand it to its endpoint.
#include "GameServer.h"

#include <strings.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Endpoints.h"
#include "HttpConnection.h"
#include "ImageFiles.h"
#include "ServerCrypto.h"
#include "ServerStore.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

namespace gameserver {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
// The bind call and baseUrl use this constant, while options.host is only checked in start(); a
// host of "localhost" therefore still binds and reports 127.0.0.1.
constexpr const char* kBindHost = "127.0.0.1";
// Requests kept for inspection; counts per path stay exact beyond it.
constexpr size_t kReceivedKept = 1000;

// The lengths must match before strncasecmp runs, since it reads a.size() bytes from both views
// and a string_view need not end in a null.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The target "/a?x=1&y=2" gives "x=1&y=2"; a target without "?" and one that ends in it both give
// an empty text.
std::string rawQuery(const httplib::Request& request) {
    size_t mark = request.target.find('?');
    return mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
}

std::string lowerCase(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether a Host header names this server: its loopback address or "localhost", with its port (which may
// be left out only when it is the scheme's default).
bool hostNamesServer(std::string_view host, int32_t port, bool tls) {
    for (std::string_view name : {"127.0.0.1", "localhost"}) {
        // The name matches as a prefix here, so what follows it decides: with port 8080,
        // "localhost:8080" leaves ":8080" and passes, while "localhost.example:8080" leaves
        // ".example:8080" and is refused.
        if (host.size() < name.size() || !sameName(host.substr(0, name.size()), name)) continue;
        std::string_view rest = host.substr(name.size());
        if (rest.empty()) return port == (tls ? 443 : 80);
        // The port is compared as text, so ":08080" does not match 8080.
        if (rest.front() == ':' && rest.substr(1) == std::to_string(port)) return true;
    }
    return false;
}

// The caller owns the returned context. Each of these OpenSSL calls returns 1 on success, and the
// last one checks that the key belongs to the certificate; on failure the context is freed before
// the throw, as nobody else holds it yet.
SSL_CTX* makeTlsContext(const GameServerOptions& options) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    if (context == nullptr) throw std::runtime_error("could not make a TLS context");
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    if (SSL_CTX_use_certificate_chain_file(context, options.certFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, options.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context) != 1) {
        SSL_CTX_free(context);
        throw std::runtime_error("could not load the TLS certificate " + options.certFile + " and its key");
    }
    return context;
}

}  // namespace

std::optional<std::string> ReceivedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) return value;
    }
    return std::nullopt;
}

// Repeated lines of one header count separately, whatever the case of their names, so a test can
// tell a header sent twice from one sent once.
int32_t ReceivedRequest::headerCount(std::string_view name) const {
    return static_cast<int32_t>(std::count_if(headers.begin(), headers.end(),
                                              [&](const auto& line) { return sameName(line.first, name); }));
}

std::vector<std::string> ReceivedRequest::headerNames() const {
    std::vector<std::string> names;
    for (const auto& line : headers)
        names.push_back(line.first);
    return names;
}

// The comparison is exact and resolves nothing: "LOCALHOST" is refused here, although the check of
// a request's Host header ignores case.
bool isLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost";
}

// State behind GameServer, in two lifetimes. The store, context, TLS context and bound port are
// made once and survive stop(), so a restart finds the same data and port; http and listener exist
// only from start() to stop(). The context and the route handlers keep references into this
// object, so it must not move, which holding it by unique_ptr ensures.
struct GameServer::Impl {
    explicit Impl(GameServerOptions serverOptions) : options(std::move(serverOptions)) {}

    void open();
    void install(const std::vector<Route>& routes);
    void installImages();
    void serve(const Route& route, const httplib::Request& request, httplib::Response& response);
    std::optional<Fault> record(const httplib::Request& request);
    // False when the stall was cut short by stop().
    bool stall(std::chrono::milliseconds time);
    std::string answer(const Route& route, const httplib::Request& request);

    GameServerOptions options;
    std::unique_ptr<ServerStore> store;
    std::unique_ptr<EndpointContext> context;
    // Made at most once by open() and freed by the GameServer destructor; the server's connections
    // use it without owning it.
    SSL_CTX* tls = nullptr;
    std::unique_ptr<OrderedHeaderServer> http;
    std::thread listener;
    // Set once listen_after_bind() returns, so that start() does not wait forever for a listener
    // that ended at once.
    std::atomic<bool> listenerDone{false};
    // 0 until the first successful start, then kept over stop() so that a restart asks for the
    // same port.
    int32_t boundPort = 0;

    mutable std::mutex mutex;  // guards what follows
    std::condition_variable stallEnd;
    bool stopping = false;
    // By path, the queued faults in order, each with the number of calls it still has to answer.
    std::map<std::string, std::deque<std::pair<Fault, int32_t>>> faults;
    std::deque<ReceivedRequest> receivedRequests;
    std::map<std::string, int32_t> receivedCounts;
};

// Each part is made only when it is not there yet, so repeated calls are cheap. start() calls
// this, and so do the store methods below, which lets a test add mail or gift codes before the
// server runs.
void GameServer::Impl::open() {
    if (!store) {
        store = std::make_unique<ServerStore>(options.dbPath, clockMillis(options));
        context = std::make_unique<EndpointContext>(*store, options);
    }
    bool wantsTls = !options.certFile.empty() || !options.keyFile.empty();
    // Either file alone is an error rather than a reason to fall back to plain HTTP.
    if (wantsTls && (options.certFile.empty() || options.keyFile.empty())) {
        throw std::runtime_error("TLS needs both a certificate and a key");
    }
    if (wantsTls && tls == nullptr) tls = makeTlsContext(options);
    if (!options.authPublicKeyFile.empty() && context->authPublicKey.empty()) {
        std::optional<std::string> key = engine::readWholeFile(options.authPublicKeyFile);
        if (!key)
            throw std::runtime_error("could not read the authentication key " + options.authPublicKeyFile);
        context->authPublicKey = std::move(*key);
    }
}

void GameServer::Impl::install(const std::vector<Route>& routes) {
    for (const Route& route : routes) {
        // The route is captured by value because the vector it comes from is a temporary in
        // start(), gone long before the first request.
        auto handler = [this, route](const httplib::Request& request, httplib::Response& response) {
            serve(route, request, response);
        };
        // Any method other than exactly "GET" is registered as POST.
        if (route.method == "GET") {
            http->Get(route.path, handler);
        } else {
            http->Post(route.path, handler);
        }
    }
}

void GameServer::Impl::installImages() {
    http->Get(R"(/images/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        // Images do not go through serve(), so they are recorded here. Only an HttpStatus fault
        // changes the reply; another kind is used up by record() and the image is served as usual.
        const std::optional<Fault> fault = record(request);
        if (fault && fault->kind == Fault::Kind::HttpStatus) {
            response.status = fault->value;
            return;
        }
        const std::string relative = request.matches[1];
        std::optional<std::string> bytes = readImageFile(options.assetsDir, relative);
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(std::move(*bytes), imageContentType(relative));
    });
}

// Notes the request and takes the fault due for its path in one locked step, so concurrent calls
// of a path never share one use of a fault. It must run on the thread that serves the connection,
// since currentHeaders() is thread-local.
std::optional<Fault> GameServer::Impl::record(const httplib::Request& request) {
    std::lock_guard guard(mutex);
    receivedRequests.push_back({request.method, request.path, rawQuery(request),
                                OrderedHeaderServer::currentHeaders(), request.body});
    if (receivedRequests.size() > kReceivedKept) receivedRequests.pop_front();
    auto counted = receivedCounts.find(request.path);
    // A path already counted goes on counting up to INT32_MAX, where it stays rather than
    // overflow. A new path is added only while there is room, which bounds the map whatever paths
    // are called.
    if (counted != receivedCounts.end()) {
        if (counted->second < INT32_MAX) ++counted->second;
    } else if (receivedCounts.size() < GameServer::kCountedPaths) {
        receivedCounts.emplace(request.path, 1);
    }
    auto queued = faults.find(request.path);
    if (queued == faults.end() || queued->second.empty()) return std::nullopt;
    auto& [fault, left] = queued->second.front();
    // Copied before pop_front(), which destroys the entry that `fault` and `left` refer to. A
    // fault queued for 2 calls goes from 2 to 1 on the first and from 1 to 0 on the second, which
    // removes it; the third call gets the next in the queue.
    Fault next = fault;
    if (--left <= 0) queued->second.pop_front();
    return next;
}

bool GameServer::Impl::stall(std::chrono::milliseconds time) {
    std::unique_lock guard(mutex);
    // wait_for returns the predicate's last value, true when stopping, hence the negation. The
    // mutex is released while waiting, so other requests are still recorded.
    return !stallEnd.wait_for(guard, time, [this] { return stopping; });
}

// Checks run in a fixed order: token, access, checksum, endpoint. A call with both a bad token and
// a bad hash is thus answered with TOKEN_INVALID.
std::string GameServer::Impl::answer(const Route& route, const httplib::Request& request) {
    ServerCall call{request, request.get_header_value("token"), std::nullopt};
    if (call.token.empty()) call.token = request.get_param_value("token");
    // An unknown token just leaves playerId empty, and an Open route still runs; only a Player
    // route refuses it on the next line.
    if (!call.token.empty()) call.playerId = context->tokenOwner(call.token);
    if (route.access == Access::Player && !call.playerId) return refused(errors::TOKEN_INVALID);

    // cpp-httplib drops a header without a value; an empty "hash" was still sent.
    const HeaderLines& lines = OrderedHeaderServer::currentHeaders();
    bool hashSent = std::any_of(lines.begin(), lines.end(),
                                [](const auto& line) { return sameName(line.first, "hash"); });
    // With Required, a missing header reads as an empty text, which equals no MD5, so the call is
    // refused. With WhenSent, a call without the header passes unchecked, but one with an empty
    // "hash" is refused.
    bool checked = route.checksum == Checksum::Required || (route.checksum == Checksum::WhenSent && hashSent);
    if (checked && lowerCase(request.get_header_value("hash")) != md5Hex(request.body)) {
        return refused(errors::MD5_CHECK_FAILED);
    }
    try {
        // An endpoint's exception becomes an ordinary refusal; its text goes to the log only, not
        // to the client.
        return route.handle(call);
    } catch (const std::exception& failure) {
        engine::log::error("game-server: {} {} failed: {}", request.method, request.path, failure.what());
        return refused(errors::SERVER_ERROR);
    }
}

void GameServer::Impl::serve(const Route& route, const httplib::Request& request,
                             httplib::Response& response) {
    // Paths only: queries, headers and bodies carry the token.
    engine::log::debug("game-server: {} {}", request.method, request.path);
    // Recorded before any fault is applied, so faulted calls also show up in received() and
    // receivedCount().
    std::optional<Fault> fault = record(request);
    if (fault && fault->kind == Fault::Kind::ErrorCode) {
        response.set_content(refused(fault->value), kJsonType);
        return;
    }
    if (fault && fault->kind == Fault::Kind::HttpStatus) {
        response.status = fault->value;
        response.set_content(accepted(), kJsonType);
        return;
    }
    if (fault && fault->kind == Fault::Kind::Garbage) {
        response.set_content("<html>this is no reply</html>", "text/html");
        return;
    }
    if (fault && fault->kind == Fault::Kind::Body) {
        response.set_content(fault->body, kJsonType);
        return;
    }
    // A stall that runs its full time falls through to the normal answer; one cut short by stop()
    // returns with no body set.
    if (fault && fault->kind == Fault::Kind::Stall && !stall(fault->stall)) return;
    response.set_content(answer(route, request), kJsonType);
}

GameServer::GameServer(GameServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Stopping comes first because open connections still use the TLS context until their workers are
// joined.
GameServer::~GameServer() {
    stop();
    if (impl_->tls != nullptr) SSL_CTX_free(impl_->tls);
}

int32_t GameServer::start() {
    if (running()) return impl_->boundPort;
    if (!isLoopbackHost(impl_->options.host)) {
        throw std::runtime_error("the game server listens on 127.0.0.1 only, not on " + impl_->options.host);
    }
    impl_->open();
    const GameServerOptions& options = impl_->options;
    auto http = std::make_unique<OrderedHeaderServer>(
        impl_->tls, ConnectionLimits{options.requestHeadTimeout, options.maxConnectionsPerAddress,
                                     options.maxConnections});
    http->set_payload_max_length(impl_->options.maxBodyBytes);
    // Requests served on one connection before it is closed.
    http->set_keep_alive_max_count(1000);
    // Headers and body go out in separate writes; without this each reply waits on the peer's delayed ACK.
    http->set_tcp_nodelay(true);
    // Transport refusals (too large a body) answer like every other refusal; unknown paths stay 404.
    http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 413) {
            response.status = 200;
            response.set_content(refused(errors::SERVER_ERROR), kJsonType);
        }
    });
    // The port is known once bound; the check reads it then.
    http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        // Exactly one Host header is required: none names no server, and with two the value read
        // above would be just one of them.
        if (request.get_header_value_count("Host") == 1 &&
            hostNamesServer(host, impl_->boundPort, impl_->tls != nullptr)) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        engine::log::warn("game-server: refused {} {}: the Host header does not name this server",
                          request.method, request.path);
        response.status = 421;
        response.set_content(refused(errors::SERVER_ERROR), kJsonType);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Must be in place before the routes are installed, since install() and installImages()
    // register on impl_->http.
    impl_->http = std::move(http);
    for (auto routes : {accountRoutes, uploadRoutes, contentRoutes})
        impl_->install(routes(*impl_->context));
    impl_->installImages();

    // A configured port wins. With port 0 the first start has boundPort 0 and takes any free port,
    // say 50123; a restart then asks for 50123 again.
    int32_t wanted = impl_->options.port != 0 ? impl_->options.port : impl_->boundPort;
    int32_t bound = wanted == 0 ? impl_->http->bind_to_any_port(kBindHost)
                                : (impl_->http->bind_to_port(kBindHost, wanted) ? wanted : -1);
    if (bound <= 0) {
        // Without the server object, stop() has nothing to do and a later start() can try again.
        impl_->http.reset();
        throw std::runtime_error("could not listen on 127.0.0.1:" + std::to_string(wanted));
    }
    impl_->http->widenAcceptQueue();
    // Set before the listener thread starts, because the Host check on the worker threads reads it
    // without a lock.
    impl_->boundPort = bound;
    {
        std::lock_guard guard(impl_->mutex);
        // Left true from an earlier stop(), it would cut every stall of the new run short.
        impl_->stopping = false;
    }
    // Cleared before the thread starts; a true left from the last run would end the wait below too
    // early.
    impl_->listenerDone = false;
    impl_->listener = std::thread([this] {
        impl_->http->listen_after_bind();
        impl_->listenerDone = true;
    });
    // stop() right after start() must find the listener running, or it would not end it.
    while (!impl_->http->is_running() && !impl_->listenerDone)
        std::this_thread::yield();
    engine::log::info("game-server: listening on {}", baseUrl());
    return bound;
}

// The order matters: joining the listener waits for the workers, and a stalled worker waits on
// stallEnd, so stalls are woken first. http is released only after the join, as the listener
// thread uses it. A second call finds no http and returns.
void GameServer::stop() {
    if (!impl_->http) return;
    {
        std::lock_guard guard(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stallEnd.notify_all();
    impl_->http->stop();
    if (impl_->listener.joinable()) impl_->listener.join();
    impl_->http.reset();
    engine::log::info("game-server: stopped");
}

bool GameServer::running() const {
    return impl_->http != nullptr && impl_->http->is_running();
}

int32_t GameServer::port() const {
    return impl_->boundPort;
}

std::string GameServer::baseUrl() const {
    return std::string(impl_->tls != nullptr ? "https://" : "http://") + kBindHost + ":" +
           std::to_string(impl_->boundPort);
}

void GameServer::injectFault(const std::string& path, Fault fault, int32_t times) {
    // record() hands out a fault before it counts down, so an entry queued with 0 would still
    // answer one call.
    if (times <= 0) return;
    std::lock_guard guard(impl_->mutex);
    impl_->faults[path].emplace_back(fault, times);
}

void GameServer::clearFaults() {
    std::lock_guard guard(impl_->mutex);
    impl_->faults.clear();
}

// Returns copies, oldest first, from the last kReceivedKept requests of all paths together; a busy
// path can thus have a higher receivedCount() than entries here.
std::vector<ReceivedRequest> GameServer::received(const std::string& path) const {
    std::lock_guard guard(impl_->mutex);
    std::vector<ReceivedRequest> found;
    for (const auto& request : impl_->receivedRequests) {
        if (request.path == path) found.push_back(request);
    }
    return found;
}

int32_t GameServer::receivedCount(const std::string& path) const {
    std::lock_guard guard(impl_->mutex);
    auto count = impl_->receivedCounts.find(path);
    return count == impl_->receivedCounts.end() ? 0 : count->second;
}

// Also frees the places of the counted paths, so new paths can be counted again. Queued faults
// stay.
void GameServer::clearReceived() {
    std::lock_guard guard(impl_->mutex);
    impl_->receivedRequests.clear();
    impl_->receivedCounts.clear();
}

int64_t GameServer::addMail(const std::string& playerId, const nlohmann::ordered_json& mail) {
    impl_->open();
    return impl_->store->addMail(playerId, mail.dump());
}

void GameServer::addGiftCode(const nlohmann::ordered_json& giftCode, bool reusable) {
    impl_->open();
    // The code may be a JSON string or number; a missing or empty one is refused, since the store
    // files the gift code under it.
    auto code = memberText(giftCode, "giftcode");
    if (!code || code->empty()) throw std::invalid_argument("a gift code needs its \"giftcode\" text");
    impl_->store->putGiftCode(*code, giftCode.dump(), reusable);
}

std::vector<std::pair<std::string, std::string>> GameServer::storedUploads(
    const std::string& playerId, const std::string& collection) const {
    // Opens the store if start() has not run yet, so this can throw on bad TLS or key settings as
    // start() does.
    impl_->open();
    return impl_->store->uploads(playerId, collection);
}

int32_t GameServer::playerCount() const {
    impl_->open();
    return impl_->store->playerCount();
}

}  // namespace gameserver
