// The tutorial dialog.
#include "game/tutorial/PopupTutorialDialog.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBPlayer.h"
#include "game/services/MyFirebase.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Each search resumes behind the inserted name, so a name that itself contains the mark cannot
// loop. In "Hi @player_name@!" the mark is at 3; with "Ann" the text becomes "Hi Ann!" and the
// search goes on from 6. Without a player or a username the mark is simply taken out.
std::string withPlayerName(std::string text) {
    const std::string mark = PopupTutorialDialog::kPlayerNameMark;
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    const std::string name = player ? player->username.value_or("") : std::string();
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
        text.replace(at, mark.size(), name);
    return text;
}

}  // namespace

engine::GameObject* PopupTutorialDialog::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTutorialDialog", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTutorialDialog>();
    PopupBuilder::Dimmer(root);
    engine::ui::Image* panel = PopupBuilder::Panel("Panel", root, {580.0f, 360.0f}, false);
    engine::GameObject* body = &panel->gameObject();

    engine::ui::Image* character = engine::ui::createImage(
        "ImgCharacter", body, engine::ui::ElementOptions::at({0.0f, 1.0f}, {60.0f, 10.0f}, {110.0f, 110.0f}),
        "Images/UI/hand_tutorial");
    character->setRaycastTarget(false);
    popup->imgCharacter = &character->gameObject();
    popup->txtName = PopupBuilder::Label("TxtName", body, {0.0f, 140.0f}, {400.0f, 40.0f}, 26.0f);
    engine::ui::Text* dialog = PopupBuilder::Label("TxtDialog", body, {0.0f, 30.0f}, {520.0f, 170.0f}, 28.0f);
    dialog->setWrap(true);
    dialog->setColor(engine::Color::white());
    popup->txtDialog = dialog;
    popup->txtName->setColor(engine::Color::white());

    const engine::Color green = engine::Color::fromRgba8(74, 168, 84);
    const engine::Color grey = engine::Color::fromRgba8(120, 120, 120);
    engine::ui::Button* back =
        PopupBuilder::CaptionButton("BtnBack", body, {-200.0f, -120.0f}, {140.0f, 64.0f}, grey);
    PopupBuilder::CaptionOf(back)->setText("Back");
    PopupBuilder::OnClick(back, popup, &PopupTutorialDialog::Back);
    // All three buttons start hidden; Show and its delayed calls decide when Next and Skip appear.
    back->gameObject().setActive(false);
    popup->btnBack = back;
    engine::ui::Button* skip =
        PopupBuilder::CaptionButton("BtnSkip", body, {-110.0f, -120.0f}, {180.0f, 64.0f}, grey);
    PopupBuilder::CaptionOf(skip)->setText("Skip");
    PopupBuilder::OnClick(skip, popup, &PopupTutorialDialog::Skip);
    skip->gameObject().addComponent<Utils::BackButton>();
    skip->gameObject().setActive(false);
    popup->btnSkip = skip;
    engine::ui::Button* next =
        PopupBuilder::CaptionButton("BtnNext", body, {110.0f, -120.0f}, {180.0f, 64.0f}, green);
    popup->txtNext = PopupBuilder::CaptionOf(next);
    popup->txtNext->setText("Next");
    PopupBuilder::OnClick(next, popup, &PopupTutorialDialog::Next);
    next->gameObject().setActive(false);
    popup->btnNext = next;

    // The root stays off until SingletonPopup::Show turns the popup on.
    root->setActive(false);
    return root;
}

void PopupTutorialDialog::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplateOnce(kTemplatePath, &BuildTemplate);
}

// Sets text and buttons for one message, then starts up to two independent waits, one for Next and
// one for Skip. It may be called again while the popup is open, which makes the earlier waits
// void.
void PopupTutorialDialog::Show(const std::string& msg, bool canSkip) {
    PopupBuilder::SetText(txtDialog, withPlayerName(msg));
    PopupBuilder::SetShown(btnSkip, canSkip);
    SingletonPopup::Show();

    const engine::Handle<PopupTutorialDialog> self(this);
    // Each call takes a new number, and a delayed call acts only if its number is still the
    // current one. If a second message comes during the wait, the first timer holds 1 while
    // nextRun_ is 2, so the new message's Next button does not appear early.
    const uint64_t next = ++nextRun_;
    PopupBuilder::SetShown(btnNext, false);
    const int32_t wait = MyFirebase::GetRemoteConfigInt(MyFirebase::TIME_TUTORIAL_NEXT, 0);
    // Zero, which is also the default, and negative values show Next at once.
    if (wait < 1) {
        ShowNextButton();
    } else {
        // The true flag selects real time, so Next arrives even while the game is paused.
        CallFuncDelay::CallFunc(
            static_cast<float>(wait), true,
            [self, next] {
                if (PopupTutorialDialog* live = self.get(); live != nullptr && live->nextRun_ == next)
                    live->ShowNextButton();
            },
            aliveCheck());
    }

    const uint64_t skip = ++skipRun_;
    const int32_t delay = MyFirebase::GetRemoteConfigInt(MyFirebase::TIME_TUTORIAL_SKIP, 5);
    // With canSkip the button is already on and needs no timer. Otherwise the default is five
    // seconds, and a value below 1 shows it at once.
    if (delay < 1 || canSkip) {
        ShowSkipButton();
        return;
    }
    // The false flag selects game time, so a paused game holds this wait back. The run number
    // guards it in the same way as for Next.
    CallFuncDelay::CallFunc(
        static_cast<float>(delay), false,
        [self, skip] {
            if (PopupTutorialDialog* live = self.get(); live != nullptr && live->skipRun_ == skip)
                live->ShowSkipButton();
        },
        aliveCheck());
}

// Brings the tween clock back to normal speed, then pops the caption: it jumps to 1.5 times its
// size and shrinks to 1 in 0.4 s, independent of the time scale.
void PopupTutorialDialog::ShowNextButton() {
    PopupBuilder::SetShown(btnNext, true);
    engine::TweenManager::current().setTimeScale(1.0f);
    if (engine::ui::Text* label = txtNext.get()) {
        label->transform().setLocalScale({1.5f, 1.5f, 1.0f});
        engine::DOScale(label->gameObject(), 1.0f, 0.4f).setIgnoreTimeScale();
    }
}

void PopupTutorialDialog::ShowSkipButton() {
    PopupBuilder::SetShown(btnSkip, true);
}

// The dialog does not close itself or pick the next message; TutorialMgr decides what follows, for
// Skip as well.
void PopupTutorialDialog::Next() {
    TutorialMgr::NextAction();
}

void PopupTutorialDialog::Skip() {
    TutorialMgr::Skip();
}
