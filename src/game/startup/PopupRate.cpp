// The rating prompt: thresholds, the popup, the feedback mail and the review flow.
#include "game/startup/PopupRate.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/core/BuildConfigs.h"
#include "game/database/DBHelperConfig.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/ui/PopupBuilder.h"
#include "platform/device/DeviceInfo.h"
#include "platform/http/FormEncoding.h"
#include "platform/url/UrlOpener.h"

namespace {

// Splits on "|" and gives one number per part, so the result has at least one element: an empty
// text gives a single 0, and "121|" gives 121 and 0. CheckShow relies on this when it takes the
// front of a parsed record.
std::vector<int32_t> parseList(const std::string& text) {
    std::vector<int32_t> numbers;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = std::min(text.find('|', start), text.size());
        int32_t value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + bar;
        // from_chars accepts neither leading spaces nor a plus sign, so both are skipped by hand;
        // " +131" then reads as 131.
        while (first < last && *first == ' ')
            ++first;
        if (first < last && *first == '+') ++first;
        // An out-of-range number also ends as 0. Characters after the digits are ignored, so "12x"
        // reads as 12.
        if (std::from_chars(first, last, value).ec != std::errc{}) value = 0;
        numbers.push_back(value);
        start = bar + 1;
    }
    return numbers;
}

// A failed open is only logged, and callers carry on: ClickRate still removes the popup after the
// mail.
void openLink(const std::string& url) {
    if (!platform::openUrl(url)) engine::log::error("The rating prompt's link was not opened");
}

}  // namespace

PopupRate* PopupRate::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupRate", &BuildTemplate);
}

engine::GameObject* PopupRate::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupRate", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupRate>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {520.0f, 440.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 170.0f}, {440.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText("RATE US");
    title->setColor(Color::fromRgba8(255, 214, 90));
    engine::ui::Text* message = PopupBuilder::Label("Msg", body, {0.0f, 85.0f}, {440.0f, 90.0f}, 24.0f);
    message->setText("Do you enjoy the game? Tap a star to rate it!");
    message->setColor(Color::fromRgba8(236, 236, 242));
    // The row's stars are drawn at run time; the row is scaled up so each is easy to tap.
    engine::GameObject* row =
        engine::ui::createElement("star", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -10.0f}, {200, 40}));
    // The 200 x 40 row is drawn at 400 x 80, which still fits the 520 wide panel.
    row->transform().setLocalScale({2.0f, 2.0f, 1.0f});
    auto* layout = row->addComponent<engine::ui::HorizontalLayoutGroup>();
    layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    layout->setSpacing(8.0f);
    layout->setChildForceExpandWidth(false);
    layout->setChildForceExpandHeight(false);
    auto* stars = row->addComponent<Star>();
    stars->type = StartType::BoolArray;
    // The row needs kTopRating entries, because ClickRate compares the number of lit stars with
    // that same constant to choose between mail and review.
    stars->values = std::vector<bool>(kTopRating, false);
    // ShowRate clears the stars and ClickRate counts them through this handle; with it unset, a
    // click would count 0 stars and open the mail.
    popup->star = stars;
    engine::ui::Button* rate = PopupBuilder::CaptionButton("BtnRate", body, {0.0f, -140.0f}, {240.0f, 80.0f},
                                                           Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(rate)->setText("RATE");
    PopupBuilder::OnClick(rate, popup, &PopupRate::ClickRate);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {220.0f, 180.0f}, {56.0f, 56.0f});
    // Closing does not set kPrefClickRate, so the prompt may come back at a later threshold; only
    // the rate button stops it for good.
    PopupBuilder::OnClick(close, popup, &PopupRate::Hide);
    // Handed back inactive, so building the popup shows nothing by itself.
    root->setActive(false);
    return root;
}

std::vector<int32_t> PopupRate::Thresholds() {
    return parseList(DBHelper::GetConfigString("show_rate_chapter", "121|131|141|151").value_or(""));
}

// Only reads the preferences; ShowRate writes the record. With the default thresholds and
// "121|131" recorded, chapter 135 returns true (131 was prompted, 141 is not reached), while 141
// returns false and the prompt may show.
bool PopupRate::CheckShow(int32_t chapter) {
    if (GamePlayerPrefs::GetInt(kPrefClickRate, 0) > 0) return true;
    // Code 0 never prompts, even when a threshold that parsed as 0 would count as reached.
    if (chapter == 0) return false;
    const std::vector<int32_t> thresholds = Thresholds();
    const std::string recorded = GamePlayerPrefs::GetString(kPrefShowRate, "");
    // Nothing prompted yet: the first threshold decides alone. By default 115 stays quiet, and 121
    // or anything above it prompts.
    if (recorded.empty()) return thresholds.empty() || chapter < thresholds.front();
    // A bar means several thresholds were prompted; each one reached must be in the record, or the
    // prompt is due.
    if (recorded.find('|') != std::string::npos) {
        const std::vector<int32_t> shown = parseList(recorded);
        for (const int32_t threshold : thresholds)
            if (std::find(shown.begin(), shown.end(), threshold) == shown.end() && chapter >= threshold)
                return false;
        return true;
    }
    // The record is not empty here and parseList returns at least one element, so front() is
    // valid. With "121" recorded, chapter 125 stays quiet and 131 prompts.
    const int32_t single = parseList(recorded).front();
    for (const int32_t threshold : thresholds)
        if (chapter >= threshold && threshold != single) return false;
    return true;
}

// Shows the popup without asking CheckShow, so the caller must ask first. At most one threshold is
// recorded per call: a player at 151 with "121" recorded gets "121|131", and the next check still
// finds 141 missing and prompts again.
void PopupRate::ShowRate(int32_t chapter, std::function<void()> onClose) {
    SingletonPopup::Show();
    OnCloseAction = std::move(onClose);
    // The popup may be reused, so stars lit during an earlier show are cleared.
    if (Star* row = star.get()) row->ChangeStar(std::vector<bool>(kTopRating, false));
    const std::vector<int32_t> thresholds = Thresholds();
    const std::string recorded = GamePlayerPrefs::GetString(kPrefShowRate, "");
    if (recorded.empty()) {
        // The first show records the first threshold whatever the chapter: a first prompt at 145
        // stores "121", which leaves 131 and 141 for later prompts.
        if (!thresholds.empty())
            GamePlayerPrefs::SetString(kPrefShowRate, std::to_string(thresholds.front()));
        return;
    }
    // A text search, as the record has always been read: "121" is found inside "1210".
    for (const int32_t threshold : thresholds) {
        const std::string text = std::to_string(threshold);
        if (recorded.find(text) == std::string::npos && chapter >= threshold) {
            GamePlayerPrefs::SetString(kPrefShowRate, recorded + "|" + text);
            return;
        }
    }
}

void PopupRate::ClickRate() {
    // Written before the stars are counted, so a mail, a review and a failed review all end the
    // prompting: CheckShow returns true from now on.
    GamePlayerPrefs::SetInt(kPrefClickRate, 1);
    const Star* row = star.get();
    // A missing star row counts as no stars and so leads to the feedback mail.
    const int32_t active = row ? row->GetNumActive() : 0;
    if (active < kTopRating) {
        SendEmail();
        RemovePopup();
        return;
    }
    // The flow outlives this call and the popup may be destroyed while it waits, so it is given a
    // handle instead of this.
    engine::spawn(RequestReview(engine::Handle<PopupRate>(this)));
}

// A coroutine that looks the popup up again through the handle after each wait. The ticket also
// stays in a local, so the launch goes ahead even if the popup is gone by then.
engine::Task<void> PopupRate::RequestReview(engine::Handle<PopupRate> self) {
    platform::Review& review = platform::review();
    platform::ReviewTicket ticket;
    try {
        engine::Task<platform::ReviewTicket> request = review.requestReviewFlow();
        ticket = co_await std::move(request);
    } catch (const std::exception& e) {
        engine::log::warn("Review request Error: {}", e.what());
        // The store page stands in for the in-app review. Both error paths return before the
        // removal at the end, so the popup stays open.
        openLink(GetStoreURL());
        co_return;
    }
    if (PopupRate* live = self.get()) live->_playReviewInfo = ticket;
    try {
        engine::Task<bool> launch = review.launchReviewFlow(ticket);
        // The returned bool is not looked at: a launch that ends without throwing counts as done.
        co_await std::move(launch);
    } catch (const std::exception& e) {
        // The stored ticket is dropped on failure as on success, so it is set only while a launch
        // is running.
        if (PopupRate* live = self.get()) live->_playReviewInfo.reset();
        engine::log::warn("Review launch Error: {}", e.what());
        openLink(GetStoreURL());
        co_return;
    }
    if (PopupRate* live = self.get()) live->_playReviewInfo.reset();
    // Real time, so a paused or slowed game does not hold the popup open.
    co_await engine::delay(kRemoveDelay, engine::TimeKind::Real);
    if (PopupRate* live = self.get()) live->RemovePopup();
}

void PopupRate::runCloseAction() {
    // Runs a copy, so the action may replace OnCloseAction, or destroy the popup, without
    // destroying the function being run.
    std::function<void()> action = OnCloseAction;
    if (action) action();
}

// The action stays set after a hide, so a second Hide runs it again until ShowRate replaces it or
// RemovePopup clears it.
void PopupRate::Hide() {
    SingletonPopup::Hide();
    runCloseAction();
}

void PopupRate::RemovePopup() {
    // Taken into a local because the removal may destroy this object. Clearing the member stops
    // the Hide inside the removal from running the action a first time.
    std::function<void()> action = OnCloseAction;
    // The base removal hides first; the close action runs once, after the removal.
    OnCloseAction = nullptr;
    SingletonPopup::RemovePopup();
    if (action) action();
}

std::string PopupRate::GetStoreURL() {
    const std::string remote = MyFirebase::GetRemoteConfigString(MyFirebase::KEY_STORE_URL(), "");
    if (!remote.empty()) return remote;
    const platform::DeviceInfo& device = platform::deviceInfo();
    // The two parts are joined with nothing between them, so storeAppPageUrl must end exactly
    // where the application id begins.
    return device.storeAppPageUrl + device.applicationIdentifier;
}

std::string PopupRate::MyEscapeURL(const std::string& url) {
    std::string escaped = platform::http::formEncode(url);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        // Form encoding writes a space as "+" and a real plus as "%2B", so each "+" left here was
        // a space: "Feedback game" becomes "Feedback+game", then "Feedback%20game". Mail apps may
        // show a bare "+" in a subject as it is.
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

void PopupRate::SendEmail() {
    // May be null; the fallback address is then empty, and the mail can open without a recipient.
    std::shared_ptr<const BuildConfigs> build = BuildConfigs::NullableInstance();
    const std::string address =
        MyFirebase::GetRemoteConfigStringvalue("mail_feedback", build ? build->MailFeedback : std::string());
    std::string url = "mailto:" + address;
    url += "?subject=";
    // Only the subject is escaped; the address goes into the link as configured.
    url += MyEscapeURL("Feedback game " + platform::deviceInfo().productName);
    openLink(url);
}

namespace {

// Hooks the prompt to the fight code through a call slot at static initialization, with CheckShow
// as the gate before ShowRate. No close action is passed, and when no popup can be built nothing
// is recorded, so the same threshold can prompt later.
const UpCallInstall rateMayAsk(FightCalls::RateMayAsk, [](int32_t code) {
    if (PopupRate::CheckShow(code)) return;
    if (PopupRate* rate = PopupRate::getInstance()) rate->ShowRate(code, nullptr);
});

}  // namespace
