// The request core of the game-server client: headers, time-outs, the hop from the transfer thread to a
// worker for parsing and on to the main thread for the callback.
#include "game/server/APIService.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/WorkerPool.h"
#include "game/core/Constants.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsText.h"
#include "game/core/SimpleLog.h"
#include "game/resources/LoaderCalls.h"
#include "game/server/APIHelper.h"
#include "game/server/APIServiceRequests.h"
#include "game/server/BaseResponse.h"
#include "game/server/TkAPILogger.h"
#include "game/services/MyFirebase.h"
#include "game/services/RemoteConfigCalls.h"

namespace {

// The same 15 seconds serve as the fallback in UpdateTimeOutsFromRemoteConfig; change the two
// together.
const engine::ResetEntry timeoutReset("request time-out", engine::ResetStage::Settings,
                                      [] { APIService::REQUEST_TIME_OUT = 15; });

// The path of a URL: no scheme and host, no query. Only this part of a URL is ever logged, since the query
// of several operations holds the token.
std::string_view pathOf(std::string_view url) {
    if (size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        const size_t slash = url.find('/', scheme + 3);
        url = slash == std::string_view::npos ? std::string_view() : url.substr(slash);
    }
    // Without a question mark find gives npos and the whole rest is kept. The result is a view
    // into the argument, so a caller that needs it longer must copy it.
    return url.substr(0, url.find('?'));
}

bool holdsToken(const APIHeaders& headers) {
    // The comparison is exact, so a header spelled "Token" would not count and send would add a
    // second one.
    for (const auto& header : headers)
        if (header.name == "token") return true;
    return false;
}

void takeConfigSet(const std::string& configSetName) {
    APIHelper::CONFIG_SET_NAME = configSetName;
    APIService::getInstance()->logger = std::make_shared<TkAPILogger>();
}

std::string assetsEndpoint() {
    APIService* service = APIService::getInstance();
    // Empty when there is no service. Otherwise the address has no slash at its end, since
    // UpdateAPIEndpoint strips it, so the path joined to it must bring its own.
    return service != nullptr ? service->ASSETS_ENDPOINT : std::string();
}

const UpCallInstall configSetChosen(RemoteConfigCalls::ConfigSetChosen, takeConfigSet);
const UpCallInstall timeOutsFetched(RemoteConfigCalls::TimeOutsFetched,
                                    APIService::UpdateTimeOutsFromRemoteConfig);
const UpCallInstall assetsHost(LoaderCalls::AssetsEndpoint, assetsEndpoint);

}  // namespace

APIService::~APIService() {
    {
        // Reply handlers test the scheduler under this same mutex, so once the block ends none of
        // them can post again. The lock must be released before the client is reset: that reset
        // joins the transfer thread, which may itself be waiting for the mutex.
        std::lock_guard lock(link_->mutex);
        link_->scheduler = nullptr;
    }
    // Joins the transfer thread; what is still open completes as cancelled and is dropped.
    http_.reset();
}

void APIService::awake() {
    SingletonObject<APIService>::awake();
    // The base call settles which object is the instance. A second service must not set itself up,
    // as it would open a client of its own.
    if (instance().get() == this) UpdateAPIEndpoint();
}

void APIService::UpdateAPIEndpoint() {
    const ServerSettings& settings = ServerSettings::current();
    m_ServerMode = settings.inUse;
    API_ENDPOINT = settings.BaseUrl(m_ServerMode);
    ASSETS_ENDPOINT = settings.ASSETS_SERVER;
    while (!ASSETS_ENDPOINT.empty() && ASSETS_ENDPOINT.back() == '/')
        ASSETS_ENDPOINT.pop_back();
    // Comes last, so the client is rebuilt after the new addresses are in place.
    connect();
}

void APIService::connect() {
    const ServerSettings& settings = ServerSettings::current();
    platform::http::ClientOptions options;
    options.caFile = settings.caFile;
    // At least one second, so a zero or negative setting cannot turn into no limit on connecting.
    options.connectTimeout = std::chrono::seconds(std::max(1, settings.connectTimeoutSeconds));
    options.maxResponseBytes = settings.maxReplyBytes;
    // The old client goes first, and without the link's mutex held, because its transfer thread
    // may need that mutex to finish. The scheduler is not cleared here, so requests cut off by a
    // reconnect can still report their failure, unlike in the destructor.
    http_.reset();
    http_ = platform::http::makeCurlHttpClient(std::move(options));
    std::lock_guard lock(link_->mutex);
    // Takes the scheduler that is current for the caller; the replies of later requests are parsed
    // on its workers and delivered on its main thread.
    link_->scheduler = &engine::Scheduler::current();
}

void APIService::UpdateTimeOutsFromRemoteConfig() {
    // A value below one second would leave requests without a time-out: such a value is not taken.
    const int32_t request = MyFirebase::GetRemoteConfigInt("request_time_out", 15);
    const int32_t update = MyFirebase::GetRemoteConfigInt("update_time_out", 5);
    // The two values are judged separately: with 0 and 8 fetched, the request time-out stays as it
    // was and the update time-out becomes 8.
    if (request >= 1) REQUEST_TIME_OUT = request;
    if (update >= 1) UPDATE_TIME_OUT = update;
}

std::string APIService::BodyHash(std::string_view body) {
    return MyUtils::Md5Sum(body);
}

std::string APIService::Url(const std::string& path, const FormFields& query) const {
    // The parts are joined as they stand, so a slash between endpoint and path must come from one
    // of them.
    std::string url = API_ENDPOINT + path;
    if (!query.empty()) {
        url += '?';
        url += platform::http::formEncode(query);
    }
    return url;
}

void APIService::send(platform::http::Method method, const std::string& url, std::string body,
                      int32_t timeoutSeconds, APIHeaders ownHeaders, ReplyHandler handler) {
    // Copied into a string of its own because pathOf returns a view, and the log and the handler
    // should see the path without its query.
    const std::string path(pathOf(url));
    SimpleLog::Log("API Request: " + path);
    platform::http::Request request;
    request.method = method;
    request.url = url;
    // A body is attached to a POST alone; with another method the argument is dropped.
    if (method == platform::http::Method::Post) {
        request.body = std::move(body);
        request.headers.push_back({"Content-Type", "application/json; charset=utf-8"});
    } else {
        SimpleLog::Log("API Set Time out", timeoutSeconds);
    }
    // Asked before the loop below moves the headers away, since a moved-from name could no longer
    // be compared.
    const bool ownToken = holdsToken(ownHeaders);
    for (auto& header : ownHeaders)
        request.headers.push_back(std::move(header));
    // A token given by the caller wins over the stored one. This lets a request act for the token
    // it was started with even if the player's token has changed since.
    if (!ownToken) request.headers.push_back({"token", APIHelper::GetPlayerToken()});
    request.headers.push_back({"_tk_platform", MyUtils::GetCurrentRuntimePlatform()});
    request.headers.push_back({"_tk_version", std::to_string(Constants::CONFIG_VERSION)});
    request.timeout = std::chrono::seconds(std::max(1, timeoutSeconds));
    dispatch(std::move(request), path, std::move(handler));
}

void APIService::SendPlainGet(const std::string& url, PlainGetCallback done) {
    // Built here rather than through send, so the player token and the _tk_ headers do not go to
    // an address outside the game server.
    platform::http::Request request;
    request.method = platform::http::Method::Get;
    request.url = url;
    request.timeout = std::chrono::seconds(std::max(1, REQUEST_TIME_OUT));
    dispatch(std::move(request), pathOf(url),
             [done = std::move(done)](std::string_view,
                                      const platform::http::Result& result) -> std::function<void()> {
                 // An empty function tells dispatch that there is nothing to deliver, which saves
                 // a trip to the main thread.
                 if (!done) return {};
                 // The status is not judged here: the receiver gets whatever response came, or
                 // none if the transfer failed.
                 std::optional<platform::http::Response> response = result.response;
                 return [done, response = std::move(response)] { done(response); };
             });
}

void APIService::dispatch(platform::http::Request request, std::string_view path, ReplyHandler handler) {
    // Covers a request made before UpdateAPIEndpoint has run.
    if (!http_) connect();
    // The handlers hold the link and not the service, so a reply that arrives after the service is
    // gone still has a valid mutex and scheduler pointer to test.
    std::shared_ptr<Link> link = link_;
    http_->send(std::move(request), [link, path = std::string(path),
                                     handler = std::move(handler)](platform::http::Result result) {
        // On the transfer thread. The lock is kept through the post, so the scheduler cannot be
        // cleared between the test and its use.
        std::lock_guard lock(link->mutex);
        if (link->scheduler == nullptr) return;
        link->scheduler->workers().post([link, path, handler, result = std::move(result)] {
            // The parsing runs on a worker without the lock, so a long reply holds up neither
            // other replies nor the destructor. What it returns is the step for the main thread.
            std::function<void()> deliver = handler(path, result);
            if (!deliver) return;
            // Tested again because the service may have been destroyed while the reply was being
            // parsed.
            std::lock_guard innerLock(link->mutex);
            if (link->scheduler == nullptr) return;
            link->scheduler->postToMainThread([link, deliver = std::move(deliver)] {
                // A service destroyed since the reply was parsed answers no one.
                bool live = false;
                {
                    std::lock_guard mainLock(link->mutex);
                    live = link->scheduler != nullptr;
                }
                // Called after the lock is released: a callback that reconnects or destroys the
                // service takes the same mutex and would otherwise block on itself.
                if (live) deliver();
            });
        });
    });
}

std::optional<std::string_view> APIService::acceptedBody(std::string_view path,
                                                         const platform::http::Result& result) {
    // No response at all means that the transfer failed, so the reason comes from the result and
    // not from a status.
    if (!result.response) {
        SimpleLog::Log("API Request response null: " + std::string(path));
        SimpleLog::Log("API Request failure:", platform::http::failureName(result.failure), result.reason);
        return std::nullopt;
    }
    const int32_t status = result.response->status;
    // 304 passes along with 200 and 201, so its body goes to the parser as well. A 404 gives
    // nullopt, and its body is not read.
    if (status != 200 && status != 201 && status != 304) {
        SimpleLog::Log("API Request response: " + std::string(path) +
                       " - StatusCode:" + std::to_string(status));
        return std::nullopt;
    }
    // A view into the result's body, valid as long as the result is; parse it or copy it before
    // the result goes away.
    return std::string_view(result.response->body);
}

void APIService::logProcessData(std::string_view path) {
    SimpleLog::Log("API Process data: Path: " + std::string(path));
}

APIHeaders APIService::TokenHeader(const std::string& token) {
    return {{"token", token}};
}

void APIService::V2_BaseUpdate(const std::string& token, const std::string& path, std::string body,
                               APIResponseCallback<BaseResponse> callback) {
    // Hashed before the body is moved into the request below; the other way round the hash could
    // be that of an emptied string.
    std::string hash = BodyHash(body);
    APIHeaders headers{{"hash", std::move(hash)}, {"token", token}};
    // The token travels twice, in the query and in a header. Because the header is already
    // present, send does not add the stored token.
    SendBasePost<BaseResponse>(Url(path, {{"token", token}}), std::move(body), std::move(callback),
                               std::move(headers));
}

// The envelope's instances, for the uploads and for callers that send a plain request themselves.
template void APIService::SendBaseRequest<APIService::BaseResponse>(const std::string&,
                                                                    APIResponseCallback<BaseResponse>,
                                                                    int32_t, APIHeaders);
// An explicit instance puts the compiled body into this unit, so a caller that sees just the
// declaration can still link against it.
template void APIService::SendBasePost<APIService::BaseResponse>(const std::string&, std::string,
                                                                 APIResponseCallback<BaseResponse>,
                                                                 APIHeaders);
template APIReply<APIService::BaseResponse> APIService::ProcessResponse<APIService::BaseResponse>(
    std::string_view, const platform::http::Result&);
