// The double-speed offer popup and its template.
#include "game/battle/skills/PopupSpeedUp.h"

#include <utility>

#include "game/ads/AdMediationMgr.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/PopupSettingInGame.h"
#include "game/database/GameDataStore.h"
#include "game/server/TaskCreator.h"
#include "game/services/GameTracking.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"

// Builds the offer popup and carries it from opening to one of its ends. The template wires its
// two buttons to the watch and skip methods; Show stores the opener's three actions and activates
// the popup. Watching goes through the ad service, whose answer comes back later to OnAdAnswer,
// where the fight resumes and the success or fail action runs. A failed answer leaves the popup
// open for another try, while success and skipping remove it.
engine::GameObject* PopupSpeedUp::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupSpeedUp", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSpeedUp>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {480.0f, 320.0f})->gameObject();
    // The title stands on the panel's header band.
    PopupBuilder::Title("TxtTitle", body, {0.0f, 112.0f}, {400.0f, 50.0f}, 30.0f)->setText("Speed x2");
    engine::ui::Text* message = PopupBuilder::Label("m_LbMsg", body, {0.0f, 20.0f}, {440.0f, 70.0f}, 22.0f);
    message->setColor(engine::Color::fromRgba8(236, 236, 242));
    message->setText("Watch an ad to play at double speed for the rest of the run");
    popup->m_LbMsg = message;
    // The two buttons are 200 apart and 180 wide, which leaves a gap of 20 between them; a wider
    // button needs new positions as well.
    engine::ui::Button* watch = PopupBuilder::CaptionButton(
        "m_BtnSpeedUpAd", body, {100.0f, -95.0f}, {180.0f, 70.0f}, engine::Color::fromRgba8(70, 160, 90));
    engine::ui::Button* skip = PopupBuilder::CaptionButton(
        "BtnSkip", body, {-100.0f, -95.0f}, {180.0f, 70.0f}, engine::Color::fromRgba8(120, 120, 130));
    skip->gameObject().addComponent<Utils::BackButton>();
    PopupBuilder::CaptionOf(watch)->setText("Watch");
    PopupBuilder::CaptionOf(skip)->setText("No thanks");
    popup->m_BtnSpeedUpAd = watch;
    PopupBuilder::OnClick(watch, popup, &PopupSpeedUp::ClickWatchAds);
    PopupBuilder::OnClick(skip, popup, &PopupSpeedUp::OnSpeedUpSkip);
    // The template stays inactive; Show is what activates the popup.
    root->setActive(false);
    return root;
}

void PopupSpeedUp::Show(std::function<void()> onSpeedUpSuccess, std::function<void()> onSpeedUpFail,
                        std::function<void()> onSpeedUpSkip) {
    m_OnSpeedUpSuccess = std::move(onSpeedUpSuccess);
    m_OnSpeedUpFail = std::move(onSpeedUpFail);
    m_OnSpeedUpSkip = std::move(onSpeedUpSkip);
    // A new showing is a new offer, so a grant from an earlier showing must not block its answer.
    m_Granted = false;
    gameObject().setActive(true);
    TkGameLog::LogEvent(TkGameLogCode::speed_up_show);
    AdMediationMgr::CheckReloadRewardVideo();
}

void PopupSpeedUp::ClickWatchAds() {
    // The loading popup stays up while the ad is pending; OnAdAnswer takes it down.
    PopupLoading::Show("Loading");
    TkGameLog::LogAdEvent(TkGameLogCode::speed_up_ad_click, kPlacement);
    // The answer can come after the popup was removed; the handle is then empty and no action
    // runs.
    const engine::Handle<PopupSpeedUp> self(this);
    TkAdUtils::ShowAds(kPlacement, [self](bool watched) {
        if (PopupSpeedUp* live = self.get()) live->OnAdAnswer(watched);
    });
}

void PopupSpeedUp::OnAdAnswer(bool watched) {
    // Checked before anything else, so an answer after the grant neither resumes the fight nor
    // runs an action again.
    if (m_Granted) return;
    PopupLoading::Hide();
    // getInstance makes the settings popup when there is none, so the direct resume below is
    // reached only when none could be made.
    if (PopupSettingInGame* settings = PopupSettingInGame::getInstance()) {
        settings->Hide();
    } else {
        InGameManager::ResumeGame(0);
    }
    if (!watched) {
        if (m_OnSpeedUpFail) {
            // The action is copied and the copy is called, so it stays whole even if it opens the
            // offer again and replaces the stored one.
            const std::function<void()> failed = m_OnSpeedUpFail;
            failed();
        }
        return;
    }
    // Set before the success action, so a second answer that arrives while it runs is already
    // turned away.
    m_Granted = true;
    const std::function<void()> succeeded = m_OnSpeedUpSuccess;
    if (succeeded) succeeded();
    // Queued after the success action, so whatever that action changed in the game data is in
    // place by then.
    TaskCreator::AddTaskUpdateGameData();
    GameTracking::TrackRewardAds(DBHelper::GetGameData().get(), kPlacement);
    RemovePopup();
}

// Unlike an ad answer, skipping does not touch the settings popup; this method itself does nothing
// more for the fight than run the opener's skip action.
void PopupSpeedUp::OnSpeedUpSkip() {
    const std::function<void()> skipped = m_OnSpeedUpSkip;
    if (skipped) skipped();
    RemovePopup();
}
