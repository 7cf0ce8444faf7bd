// The whack-a-mole popup, its play panel's layout and the rules popup.
#include "game/screens/modes/whackamole/PopupWhackAMole.h"

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventManager.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds both popups entirely in code and keeps the home battle's camera off while the main one is
// enabled. BuildTemplate creates the hierarchy once and stores the created widgets in handles on
// the play panel, which the panel and the popup's own methods read later. Showing runs the event's
// day check and, on a first visit, opens the rules. Hiding is refused until the running game has
// ended and its reward step has run, and an accepted hide restarts the token refill first. Labels
// are localized while the templates are built, so they hold the language of that moment.
constexpr const char* kTokenIcon = "Images/UI/MiniEvent/WhackAMole/icon_token";
constexpr const char* kWatchIcon = "Images/UI/icon_watch";

// Looked up on each call instead of being kept, since there may be no home battle at that moment.
// Callers must accept null.
GameCameraController* homeBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    return root != nullptr ? root->m_CameraController.get() : nullptr;
}

// Fixes the MiniEvent category, so call sites give just the code and the English wording.
std::string text(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::MiniEvent);
}

// Swaps the three characters "{0}" for the event's enum name, giving one flag per event kind. The
// constant must keep its "{0}": without it find returns npos and replace throws std::out_of_range.
std::string firstOpenKey() {
    std::string key = PopupWhackAMole::kFirstOpenKey;
    return key.replace(key.find("{0}"), 3, EnumToString(MiniEventType::WhackAMole));
}

// Takes no raycasts, so a caption lying on a button leaves the tap to the button.
engine::ui::Text* whiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setOutline(Color::black(), 2.0f);
    label->setRaycastTarget(false);
    return label;
}

// The box is square, and preserving the aspect keeps a sprite that is not square from being
// stretched to fill it.
engine::ui::Image* icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        float size, const std::string& sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// Creates the button with its price row and hands each part to the panel, which needs these
// handles to switch between the watch and token icons.
void buildPlayButton(WhackAMolePlayPanel* panel, engine::GameObject* body) {
    engine::ui::Button* play = engine::ui::createButton(
        "btnPlay", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -490.0f}, {280.0f, 96.0f}));
    if (auto* face = play->gameObject().getComponent<engine::ui::Image>()) {
        face->setType(engine::ui::Image::Type::Sliced);
        // The sprite comes from the panel's own field, so the panel component must exist before
        // this runs.
        face->setSprite(panel->sprBtnGreen);
        panel->imgBtnRoll = face;
    }
    PopupBuilder::OnClick(play, panel, &WhackAMolePlayPanel::OnClickPlayButton);
    panel->btnPlay = play;
    engine::GameObject* holder =
        engine::ui::createElement("playPriceHolder", &play->gameObject(), ElementOptions::stretch());
    // The row places its children side by side around the middle, which is why the icons and the
    // caption below are given an empty position.
    auto* row = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    row->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    row->setSpacing(10.0f);
    panel->playPriceHolder = holder->getComponent<engine::ui::RectTransform>();
    panel->iconWatchAd = &icon("iconWatchAd", holder, {}, 52.0f, kWatchIcon)->gameObject();
    panel->iconToken = &icon("iconToken", holder, {}, 52.0f, kTokenIcon)->gameObject();
    engine::ui::Text* caption = whiteLabel("txtPlay", holder, {}, {110.0f, 60.0f}, 36.0f);
    caption->setText(text("whack_a_mole_play", "Play"));
    // The notice badge of a play paid by a token.
    engine::ui::Image* badge =
        engine::ui::createImage(MyUtils::kNoticeIconName, &play->gameObject(),
                                ElementOptions::at({1.0f, 1.0f}, {-6.0f, -6.0f}, {26.0f, 26.0f}));
    // The badge overlaps the button's top right corner, so it must let taps through to the button.
    badge->setRaycastTarget(false);
    badge->gameObject().setActive(false);
}

}  // namespace

// Hands the singleton base the path, the object name and the builder it needs to create the popup.
PopupWhackAMole* PopupWhackAMole::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

// Returns null, with nothing shown, when no instance could be had.
PopupWhackAMole* PopupWhackAMole::ShowPopup() {
    PopupWhackAMole* popup = getInstance();
    if (popup != nullptr) popup->Show();
    return popup;
}

// The panel component is added to the body before any widget is made, because the steps below
// store their handles in it. The returned root is inactive until the popup is shown.
engine::GameObject* PopupWhackAMole::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupWhackAMole>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1180.0f})->gameObject();
    auto* panel = body->addComponent<WhackAMolePlayPanel>();
    popup->whackAMolePlayPanel = panel;

    whiteLabel("txtTitle", body, {0.0f, 548.0f}, {400.0f, 56.0f}, 38.0f)
        ->setText(text("whack_a_mole_title", "Whack-a-Mole"));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {272.0f, 548.0f}, {56, 56});
    // Bound to this class's Hide, so the close button goes through the same refusal during a game
    // as any other caller.
    PopupBuilder::OnClick(close, popup, &PopupWhackAMole::Hide);
    panel->btnClose = close;
    engine::ui::Button* rules = PopupBuilder::CaptionButton("btnRule", body, {-272.0f, 548.0f},
                                                            {56.0f, 56.0f}, Color::fromRgba8(74, 120, 200));
    PopupBuilder::CaptionOf(rules)->setText("i");
    PopupBuilder::OnClick(rules, popup, &PopupWhackAMole::OnClickOpenPopupRule);

    icon("iconTokenCount", body, {-250.0f, 478.0f}, 48.0f, kTokenIcon);
    engine::ui::Text* tokens = whiteLabel("txtTokenCount", body, {-160.0f, 478.0f}, {120.0f, 44.0f}, 32.0f);
    tokens->setAlignment(engine::ui::Alignment::MiddleLeft);
    panel->txtTokenCount = tokens;
    whiteLabel("txtTotalPointLabel", body, {80.0f, 478.0f}, {220.0f, 44.0f}, 28.0f)
        ->setText(text("whack_a_mole_total_point", "Total points"));
    engine::ui::Text* total = whiteLabel("txtTotalPoint", body, {240.0f, 478.0f}, {120.0f, 44.0f}, 32.0f);
    total->setColor(Color::fromRgba8(255, 214, 64));
    panel->txtTotalPoint = total;

    engine::GameObject* bar = MiniEventRewardProgressBar::BuildTemplate();
    // The bar is built without knowing this popup, then attached with its local placement kept;
    // position and scale are set afterwards relative to the body.
    bar->transform().setParent(&body->transform(), false);
    if (auto* rect = bar->getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0.0f, 380.0f});
    bar->transform().setLocalScale({0.9f, 0.9f, 1.0f});
    auto* track = bar->getComponent<MiniEventRewardProgressBar>();
    // Tells the shared progress bar which mini event's rewards it stands for.
    if (track != nullptr) track->type = MiniEventType::WhackAMole;
    panel->miniEventRewardProgressBar = track;

    engine::GameObject* field = MoleHolePlayField::BuildTemplate();
    field->transform().setParent(&body->transform(), false);
    if (auto* rect = field->getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0.0f, -60.0f});
    // The panel reaches the game through this handle, and Hide reads the field's isEnding through
    // it too.
    panel->moleHolePlayField = field->getComponent<MoleHolePlayField>();

    buildPlayButton(panel, body);
    root->setActive(false);
    return root;
}

// The base shows the popup first. The panel is refreshed here only when the day check returns
// true.
void PopupWhackAMole::Show() {
    SingletonPopup::Show();
    if (DBHelper::CheckNewDayMiniEvent(MiniEventType::WhackAMole))
        if (WhackAMolePlayPanel* panel = whackAMolePlayPanel.get()) panel->UpdateUI();
    const std::string key = firstOpenKey();
    // A missing entry reads as 0 and means the rules were not yet opened by themselves. Writing 1
    // limits this to the first visit; the rules button works regardless of the flag.
    if (UserData::GetDataInt(key, 0) == 0) {
        if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::getInstance()) rules->Show();
        UserData::SetDataInt(key, 1);
    }
}

// Both handles may be empty, and an empty panel counts as no game running, so the popup can still
// be closed then.
void PopupWhackAMole::Hide() {
    const WhackAMolePlayPanel* panel = whackAMolePlayPanel.get();
    const MoleHolePlayField* field = panel != nullptr ? panel->moleHolePlayField.get() : nullptr;
    // Also while a finished game's time-up runs: its reward is granted when it ends.
    if (panel != nullptr && (panel->IsPlaying() || (field != nullptr && field->isEnding))) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast(text("whack_a_mole_cant_close", "Can't close this mini game while playing!"),
                             WhackAMolePlayPanel::kToastSeconds, ToastType::Info);
        // Leaves before the refill and the base call, so a refused close changes nothing but the
        // toast.
        return;
    }
    if (MiniEventManager* manager = MiniEventManager::getInstance())
        manager->StartRefillMiniEventTokenIfPossible(MiniEventType::WhackAMole);
    SingletonPopup::Hide();
}

void PopupWhackAMole::OnClickOpenPopupRule() {
    if (PopupWhackAMoleRule* rules = PopupWhackAMoleRule::getInstance()) rules->Show();
}

// Tied to enabling and disabling rather than to Show and Hide, so the camera comes back whichever
// way the popup gets disabled.
void PopupWhackAMole::onEnable() {
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOffCamera();
}

void PopupWhackAMole::onDisable() {
    // This override replaces the base's handler, so the base's own work has to be called
    // explicitly.
    SingletonPopup::onDisable();
    if (GameCameraController* camera = homeBattleCamera()) camera->TurnOnCamera();
}

PopupWhackAMoleRule* PopupWhackAMoleRule::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

// Needs no handles on the popup: its texts are set once here, and the close button is the only
// control.
engine::GameObject* PopupWhackAMoleRule::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Noti);
    auto* popup = root->addComponent<PopupWhackAMoleRule>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {560.0f, 520.0f})->gameObject();
    whiteLabel("txtTitle", body, {0.0f, 220.0f}, {400.0f, 56.0f}, 36.0f)
        ->setText(text("whack_a_mole_rule_title", "How to play"));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {242.0f, 220.0f}, {56, 56});
    // The rules popup has no Hide of its own, so the member pointer belongs to the base class.
    // Naming the base as the template argument lets the popup pointer convert to it.
    PopupBuilder::OnClick<SingletonPopup<PopupWhackAMoleRule>>(close, popup,
                                                               &SingletonPopup<PopupWhackAMoleRule>::Hide);
    engine::ui::Text* rules = whiteLabel("txtRule", body, {0.0f, -30.0f}, {480.0f, 380.0f}, 28.0f);
    rules->setText(text("whack_a_mole_rule_desc",
                        "Tap a hole to swing the hammer. Moles come faster as time runs out.\n"
                        "Hat moles take two hits, gold moles double your score and bombs cost points.\n"
                        "Your score picks the reward when the time is up."));
    root->setActive(false);
    return root;
}
