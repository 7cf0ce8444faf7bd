// Facebook sign-in, profile, sharing and the country lookup.
#include "game/account/MyFacebookUtil.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/log/Log.h"
#include "engine/render/ImageFile.h"
#include "game/core/BuildConfigs.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsFiles.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/database/JsonForm.h"
#include "game/server/APIHelper.h"
#include "game/services/GamePlayerPrefs.h"

namespace {

// Stands in for an empty name in the two-argument FBUserInfo constructor only. GetFBUserInfo fills
// the fields directly, so an empty stored name stays empty there.
constexpr const char* kUnknownName = "Unknow";
constexpr const char* kProfilePath = "/me";
constexpr const char* kPicturePath = "/me/picture?type=large&width=720&height=720";

// The build settings can be absent, which gives an empty base; getAvatarURL tests for that. A base
// that isn't empty leaves here with a slash at its end, because the callers append the path
// straight after it: "host" becomes "host/", and "host/" stays as it is.
std::string graphBaseUrl() {
    const std::shared_ptr<const BuildConfigs> settings = BuildConfigs::NullableInstance();
    std::string base = settings ? settings->FacebookGraphUrl : std::string();
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

std::string facebookAppId() {
    const std::shared_ptr<const BuildConfigs> settings = BuildConfigs::NullableInstance();
    return settings ? settings->FacebookAppId : std::string();
}

// Works on its own copy of the text, so the caller's string is untouched.
std::string lowerCase(std::string text) {
    for (char& c : text)
        c = StringUtils::ToLowerFastIfAlphabet(c);
    return text;
}

// The profile reply's "name", or none when the reply is not a JSON object holding a text there.
std::optional<std::string> profileName(const std::string& rawResult) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, so it ends as none in the next test instead of throwing into the routine that
    // called.
    const OrderedJson reply = OrderedJson::parse(rawResult, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto name = reply.find("name");
    if (name == reply.end() || !name->is_string()) return std::nullopt;
    // An empty text still counts as a name: a reply of {"name":""} gives a present but empty
    // value, and OnGetUserInfoCallback treats it as a success.
    return name->get<std::string>();
}

}  // namespace

// ---- FBUserInfo ----

FBUserInfo::FBUserInfo(std::string id, std::string name)
    : m_FBID(std::move(id)), m_FBName(name.empty() ? std::string(kUnknownName) : std::move(name)) {}

// Goes through the constructor, so this is not a plain copy: id "7" with an empty name comes back
// as "7" and "Unknow". Use CopyValue where the fields must stay exactly as they are.
FBUserInfo FBUserInfo::Clone() const {
    return FBUserInfo(m_FBID, m_FBName);
}

// Copies both fields as they stand; unlike Clone, an empty name stays empty.
void FBUserInfo::CopyValue(const FBUserInfo& other) {
    m_FBID = other.m_FBID;
    m_FBName = other.m_FBName;
}

std::string FBUserInfo::getAvatarURL(int32_t size) const {
    if (m_FBID.empty()) return {};
    const std::string base = graphBaseUrl();
    // Without a known graph service the address would be a bare path.
    if (base.empty()) return {};
    // For id "123" and size 100 this gives the base followed by
    // "123/picture?type=square&height=100&width=100". The size fills both sides, which keeps the
    // picture square.
    return fmt::format("{}{}/picture?type=square&height={}&width={}", base, m_FBID, size, size);
}

// ---- start-up ----

void MyFacebookUtil::start() {
    InitFacebook();
}

// An SDK that is already initialised only gets its app activation. Otherwise the initialisation
// runs as a task, and OnInitComplete activates the app once AwaitInit has seen the task finish.
void MyFacebookUtil::InitFacebook() {
    platform::Facebook& sdk = platform::facebook();
    if (sdk.isInitialized()) {
        sdk.activateApp();
        SimpleLog::Log("FB is IsInitialized");
        return;
    }
    // The SDK keeps the callback for as long as it likes, so the callback holds a handle instead
    // of a bare this, and does nothing once the instance is gone.
    const engine::Handle<MyFacebookUtil> self(this);
    engine::Task<void> init = sdk.init(facebookAppId(), [self](bool isGameShown) {
        if (MyFacebookUtil* live = self.get()) live->OnHideUnity(isGameShown);
    });
    SimpleLog::Log("FB.Init() called with " + sdk.appId());
    startRoutine(AwaitInit(std::move(init)));
}

// A failed initialisation arrives as an exception from the awaited task. It is logged here and
// ends the routine, so OnInitComplete runs only when the task finished without throwing.
engine::Task<void> MyFacebookUtil::AwaitInit(engine::Task<void> init) {
    try {
        co_await std::move(init);
    } catch (const std::exception& e) {
        SimpleLog::LogError("FB init failed:", e.what());
        co_return;
    }
    OnInitComplete();
}

void MyFacebookUtil::OnInitComplete() {
    platform::Facebook& sdk = platform::facebook();
    SimpleLog::Log(fmt::format("OnInitCompleteCalled IsLoggedIn='{}' IsInitialized='{}'",
                               SimpleLog::Text(sdk.isLoggedIn()), SimpleLog::Text(sdk.isInitialized())));
    // App events need an initialised SDK; an initialisation that did not take is not a success.
    if (!sdk.isInitialized()) {
        SimpleLog::LogError("FB init failed");
        return;
    }
    SimpleLog::Log("FB init Success");
    sdk.activateApp();
    // Only the label is written to the log; the token's text is left out.
    if (sdk.currentAccessToken()) SimpleLog::Log("AccessToken: ");
}

// Logs a fixed line whether the game is being shown or hidden; the flag is ignored.
void MyFacebookUtil::OnHideUnity(bool /*isGameShown*/) {
    SimpleLog::Log("Success - Check log for details");
}

// ---- login ----

engine::Task<LoginFBResult> MyFacebookUtil::DoLoginFB() {
    // Must come before the listeners are replaced: the earlier awaiting caller gets its
    // REPLACED_LOGIN failure while its source is still held in pendingLogin_.
    DropPendingLogin();
    // Shared, because the success listener, the fail handler and pendingLogin_ each hold the
    // source, and whichever of them answers needs it alive.
    auto source = std::make_shared<engine::CompletionSource<LoginFBResult>>();
    engine::Task<LoginFBResult> result = source->task();
    pendingLogin_ = source;
    OnLoginSuccess.removeAllListeners();
    OnLoginSuccess.addListener([source](const FBUserInfo& info) {
        LoginFBResult done;
        done.success = true;
        done.userInfo = info;
        source->setResult(std::move(done));
    });
    OnLoginFail = [source](const std::string& error) {
        LoginFBResult failed;
        failed.error_msg = error;
        source->setResult(std::move(failed));
    };
    // Comes after both handlers are in place, because StartLogin can call OnLoginFail before it
    // returns when the object is inactive. The returned task is then already complete with that
    // failure.
    StartLogin();
    return result;
}

void MyFacebookUtil::DoLoginFB(SuccessHandler onSuccess, FailHandler onFail) {
    DropPendingLogin();
    OnLoginSuccess.removeAllListeners();
    // An empty handler is not added, since calling an empty std::function throws. OnLoginFail may
    // be left empty because its callers test it first.
    if (onSuccess) OnLoginSuccess.addListener(std::move(onSuccess));
    OnLoginFail = std::move(onFail);
    StartLogin();
}

// Empties the member before completing the source, because completing it may run the waiting code,
// and that code could start another login and come back here. With nothing pending it does
// nothing.
void MyFacebookUtil::DropPendingLogin() {
    std::shared_ptr<engine::CompletionSource<LoginFBResult>> pending = std::move(pendingLogin_);
    pendingLogin_.reset();
    if (!pending) return;
    LoginFBResult replaced;
    replaced.error_msg = REPLACED_LOGIN;
    pending->setResult(std::move(replaced));
}

void MyFacebookUtil::StartLogin() {
    if (!isActiveAndEnabled()) {
        // A routine would be refused and no answer would come.
        if (OnLoginFail) OnLoginFail("the Facebook sign-in is not active");
        return;
    }
    std::vector<std::string> permissions{"public_profile", "email"};
    engine::Task<platform::FacebookLoginResult> login =
        platform::facebook().logInWithReadPermissions(std::move(permissions));
    startRoutine(AwaitLogin(std::move(login)));
}

engine::Task<void> MyFacebookUtil::AwaitLogin(engine::Task<platform::FacebookLoginResult> login) {
    const platform::FacebookLoginResult result = co_await std::move(login);
    OnLoginFBResult(result);
}

// Ends a login on one of two paths. With a token, the user id is stored and the success listeners
// run; without one, only OnLoginFail runs and the stored user is unchanged. The token decides, so
// an error text that comes along with a token is ignored.
void MyFacebookUtil::OnLoginFBResult(const platform::FacebookLoginResult& result) {
    // Only this login's own token counts: a user the SDK still holds from earlier is not who just logged in.
    const std::optional<platform::FacebookAccessToken>& token = result.accessToken;
    if (!token) {
        const std::string error =
            result.error.empty() ? std::string("the login gave no token") : result.error;
        SimpleLog::Log(error);
        if (OnLoginFail) OnLoginFail(error);
        return;
    }
    // Starts from the stored user, so the name already saved is kept and only the id changes. The
    // name itself is written by OnGetUserInfoCallback; before the first profile fetch the
    // listeners can receive an empty one.
    FBUserInfo info = GetFBUserInfo();
    info.m_FBID = token->userId;
    // Saved before the listeners are told, so a listener that calls GetFBUserInfo or IsLoginFB
    // already sees the new id.
    SaveFBUserInfo(info);
    for (const std::string& permission : token->permissions)
        SimpleLog::Log("Permission: " + permission);
    OnLoginSuccess.invoke(info);
}

// ---- the stored user ----

FBUserInfo MyFacebookUtil::GetFBUserInfo() {
    FBUserInfo info;
    info.m_FBID = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_FB_ID, "");
    info.m_FBName = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_FB_NAME, "");
    SimpleLog::Log("Get user info: " + info.m_FBName);
    return info;
}

void MyFacebookUtil::SaveFBUserInfo(const FBUserInfo& info) {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_FB_ID, info.m_FBID);
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_FB_NAME, info.m_FBName);
    GamePlayerPrefs::Save();
    SimpleLog::Log("Save user info: " + info.m_FBName);
}

// Judges by the stored id, not by the SDK's session, so it can be true while DoGetUserInfo still
// finds nobody logged in.
bool MyFacebookUtil::IsLoginFB() {
    return !GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_FB_ID, "").empty();
}

// ---- profile and picture ----

void MyFacebookUtil::DoGetUserInfo() {
    platform::Facebook& sdk = platform::facebook();
    // This asks the SDK, not the stored id, because the profile request depends on the live
    // session. The login started here ends in OnLoginFBResult, which does not request the profile
    // itself.
    if (!sdk.isLoggedIn()) {
        // The listeners stay as they are: the login answers whoever waits now.
        StartLogin();
        return;
    }
    engine::Task<platform::FacebookGraphResult> request = sdk.graphGet(kProfilePath);
    startRoutine(AwaitUserInfo(std::move(request)));
}

engine::Task<void> MyFacebookUtil::AwaitUserInfo(engine::Task<platform::FacebookGraphResult> request) {
    const platform::FacebookGraphResult result = co_await std::move(request);
    OnGetUserInfoCallback(result);
}

// A request error and a reply without a usable name take the same way out: logged, passed to
// OnLoginFail, nothing stored. On success the name joins the stored id, and the same listeners as
// for a login are called.
void MyFacebookUtil::OnGetUserInfoCallback(const platform::FacebookGraphResult& result) {
    std::string error = result.error;
    std::optional<std::string> name;
    if (error.empty()) {
        name = profileName(result.rawResult);
        if (!name) error = "the profile reply holds no name";
    }
    if (!error.empty()) {
        SimpleLog::LogError(error);
        if (OnLoginFail) OnLoginFail(error);
        return;
    }
    SimpleLog::Log("Get user info success");
    FBUserInfo info = GetFBUserInfo();
    info.m_FBName = *name;
    SaveFBUserInfo(info);
    engine::Task<platform::FacebookGraphResult> picture = platform::facebook().graphGet(kPicturePath);
    startRoutine(AwaitAvatar(std::move(picture)));
    // The listeners get the name without waiting for the picture, whose request has only just been
    // started. A picture that fails later is logged in OnGetAvatarCallback and does not reach
    // OnLoginFail.
    OnLoginSuccess.invoke(info);
}

engine::Task<void> MyFacebookUtil::AwaitAvatar(engine::Task<platform::FacebookGraphResult> request) {
    const platform::FacebookGraphResult result = co_await std::move(request);
    OnGetAvatarCallback(result);
}

void MyFacebookUtil::OnGetAvatarCallback(const platform::FacebookGraphResult& result) {
    if (!result.error.empty()) {
        SimpleLog::LogError(result.error);
        return;
    }
    SimpleLog::Log("Get avatar success");
    std::string error;
    const std::optional<engine::Image> picture = engine::decodeImage(result.picture, error);
    if (!picture) {
        engine::log::warn("The profile picture is kept as it was: the reply is no picture ({})", error);
        return;
    }
    // A failed write leaves the earlier file whole and says why in the log.
    MyUtils::SaveTextureToFile(*picture, AVATAR_FILE);
}

// ---- sharing ----

void MyFacebookUtil::DoShareFBLink(const std::string& url) {
    engine::Task<platform::FacebookShareResult> share = platform::facebook().shareLink(url, "", "", "");
    startRoutine(AwaitShare(std::move(share)));
}

engine::Task<void> MyFacebookUtil::AwaitShare(engine::Task<platform::FacebookShareResult> share) {
    const platform::FacebookShareResult result = co_await std::move(share);
    OnShareCallback(result);
}

void MyFacebookUtil::OnShareCallback(const platform::FacebookShareResult& result) {
    // Cancelling is tested together with the error and wins in the text: a cancelled share that
    // also carries an error is logged as "cancelled".
    if (result.cancelled || !result.error.empty()) {
        SimpleLog::Log("ShareLink Error: " + (result.cancelled ? std::string("cancelled") : result.error));
    } else if (result.postId.empty()) {
        // A share can succeed without a post id, so an empty id is not treated as a failure.
        SimpleLog::Log("ShareLink success!");
    } else {
        SimpleLog::Log(result.postId);
    }
}

// ---- country ----

void MyFacebookUtil::UpdateCountry() {
    const std::string country = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY, "");
    SimpleLog::Log("Country: current " + country);
    // A stored country ends the matter, so the lookup is made only while none is stored. Offline,
    // nothing is asked and a later call can try again.
    if (!MyUtils::CheckInternet() || !country.empty()) return;
    APIHelper::RequestCountry([](const std::string& code) {
        SimpleLog::Log("Country: update " + code);
        // A code of "US" is stored as "us". An empty code leaves the stored value empty, so the
        // next call asks again.
        GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_COUNTRY, lowerCase(code));
    });
}
