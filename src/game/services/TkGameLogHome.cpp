// Typed events of the home scene, start-up and session, the tutorial and chests.
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/services/TkGameLogEvents.h"
#include "game/services/UserProperty.h"

using tkgamelog::Send;

// Sends the small events of the home scene, session and tutorial, nearly all through Send. An
// event without data passes either nullptr, which selects the pointer overload, or an empty set;
// BaseLog then gets a null pointer or a pointer to an empty set. The start, complete and skip
// methods of the tutorial first overwrite the one TUT_STATUS property and then send their event.
void TkGameLog::LogClickHomeStart() {
    Send(TkGameLogCode::button_play_click, nullptr);
}

void TkGameLog::LogClickEventStory() {
    Send(TkGameLogCode::button_play_event_story, nullptr);
}

void TkGameLog::LogClickEventEndless(int32_t) {
    Send(TkGameLogCode::button_play_event_endless, nullptr);
}

void TkGameLog::LogAcceptTerm() {
    Send(TkGameLogCode::accept_term, AnalyticsValues{});
}

void TkGameLog::LogAcceptTermFail() {
    Send(TkGameLogCode::accept_term_fail, AnalyticsValues{});
}

void TkGameLog::LogTermRetry() {
    Send(TkGameLogCode::retry_term, AnalyticsValues{});
}

// Uses LogEvent without data, so the event text alone tells success from failure.
void TkGameLog::LogLoadConfig(bool success) {
    LogEvent(success ? TkGameLogCode::load_config_success : TkGameLogCode::load_config_fail);
}

void TkGameLog::ShowHomeNotice(int32_t noticeId) {
    Send(TkGameLogCode::show_home_notice, AnalyticsValues{{"notice_id", noticeId}});
}

void TkGameLog::ClickHomeNotice(int32_t noticeId) {
    Send(TkGameLogCode::click_home_notice, AnalyticsValues{{"notice_id", noticeId}});
}

void TkGameLog::LogPauseGame() {
    Send(TkGameLogCode::session_pause, AnalyticsValues{});
}

void TkGameLog::LogResumeGame() {
    Send(TkGameLogCode::session_resume, AnalyticsValues{});
}

void TkGameLog::LogClickLoginFB(const std::string& location) {
    Send(TkGameLogCode::click_login_facebook, AnalyticsValues{{"location", location}});
}

void TkGameLog::LogLinkFbSuccess(const std::string& location) {
    Send(TkGameLogCode::link_fb_success, AnalyticsValues{{"location", location}});
}

void TkGameLog::ShowBonusWeapon() {
    Send(TkGameLogCode::weapon_reward_show, AnalyticsValues{});
}

void TkGameLog::BonusWeaponOk() {
    Send(TkGameLogCode::weapon_reward_ok, AnalyticsValues{});
}

void TkGameLog::BonusWeaponCancel() {
    Send(TkGameLogCode::weapon_reward_cancel, AnalyticsValues{});
}

// ---- tutorial ----

void TkGameLog::LogTutorialStart(const std::string& tutorialName, float) {
    // One property serves all tutorials, so it shows just the latest change: starting intro sets
    // start_intro, and completing it replaces that with complete_intro.
    SetFirebaseUserProperty(UserProperty::TUT_STATUS, "start_" + tutorialName);
    Send(TkGameLogCode::tutorial_start_ + tutorialName, AnalyticsValues{{"tutorial_name", tutorialName}});
}

// Steps are deliberately without effect here: calls are accepted, but nothing is sent and
// TUT_STATUS stays as it was.
void TkGameLog::LogTutorialStep(const std::string&, int32_t) {}

void TkGameLog::LogTutorialComplete(const std::string& tutorialName, float seconds) {
    SetFirebaseUserProperty(UserProperty::TUT_STATUS, "complete_" + tutorialName);
    // The + builds a std::string because the name is one, which selects the Send overload for
    // strings.
    Send(TkGameLogCode::tutorial_complete_ + tutorialName,
         AnalyticsValues{{"tutorial_name", tutorialName}, {"tutorial_time", seconds}});
}

void TkGameLog::LogTutorialSkip(const std::string& tutorialName) {
    SetFirebaseUserProperty(UserProperty::TUT_STATUS, "skip_" + tutorialName);
    Send(TkGameLogCode::tutorial_skip_ + tutorialName, AnalyticsValues{{"tutorial_name", tutorialName}});
}

// The caller chooses the event text, which is sent unchanged; chestType travels only as data.
void TkGameLog::LogChestOpen(const std::string& chestType, const std::string& eventName) {
    Send(eventName, AnalyticsValues{{"chest_type", chestType}});
}
