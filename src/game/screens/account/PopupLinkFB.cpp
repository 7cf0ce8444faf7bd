// The link conflict popup and its template.
#include "game/screens/account/PopupLinkFB.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/LoginCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsDevice.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/hero/HeroRoster.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/server/MyTimeManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupMessage.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// The line break puts the date, or "None", on a second line below the words.
constexpr const char* kLastSave = "Last save \n";

// Makes a button that runs one of the popup's methods. The listener holds a handle and a member
// pointer, so a press that arrives after the popup has gone is ignored.
engine::ui::Button* addChoice(engine::GameObject* body, const char* name, const char* caption,
                              engine::Vec2 position, engine::Vec2 size, Color color,
                              engine::Handle<PopupLinkFB> popup, void (PopupLinkFB::*choice)()) {
    engine::ui::Button* button = PopupBuilder::CaptionButton(name, body, position, size, color);
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
        label->setText(caption);
    button->onClick().addListener([popup, choice] {
        if (PopupLinkFB* live = popup.get()) (live->*choice)();
    });
    return button;
}

engine::ui::Text* label(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                        engine::Vec2 size, float fontSize, Color color = Color::fromRgba8(255, 255, 255)) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(color);
    // The text takes no pointer hits, so it cannot block a press meant for something beneath it.
    text->setRaycastTarget(false);
    return text;
}

// One save's column: its heading, hero picture, chapter, power (an icon and the text in a row) and date.
struct Column {
    // These raw pointers only carry the new elements back to BuildTemplate, which stores them in
    // the popup's handles before it returns.
    engine::ui::Text* chapter;
    engine::ui::Text* power;
    engine::ui::Text* lastSaved;
    engine::ui::Image* hero;
    engine::ui::HorizontalLayoutGroup* powerHolder;
};

// Builds one side of the comparison. The prefix keeps the element names of the two sides apart,
// and x shifts the whole column. The callers pass -145 and 145, so columns at most 270 wide leave
// a gap of 290 - 270 = 20 between them.
Column buildColumn(engine::GameObject* body, const std::string& prefix, const char* heading, float x) {
    Column column{};
    label(body, prefix + "Heading", {x, 215.0f}, {260.0f, 40.0f}, 26.0f, Color::fromRgba8(255, 214, 90))
        ->setText(heading);
    engine::ui::Image* frame = engine::ui::createImage(
        prefix + "HeroFrame", body, ElementOptions::at({0.5f, 0.5f}, {x, 125.0f}, {124, 124}));
    frame->setColor(Color::fromRgba8(30, 34, 54));
    frame->setRaycastTarget(false);
    // The picture is a child of the frame and centred in it, so a 112 picture in a 124 frame
    // leaves a border of (124 - 112) / 2 = 6 on each side.
    column.hero = engine::ui::createImage(prefix + "HeroImg", &frame->gameObject(),
                                          ElementOptions::at({0.5f, 0.5f}, {0.0f, 0.0f}, {112, 112}));
    // A dull tint marks the empty picture until setHero puts a sprite there.
    column.hero->setColor(Color::fromRgba8(120, 128, 160));
    column.hero->setRaycastTarget(false);
    column.chapter = label(body, prefix + "Chapter", {x, 40.0f}, {270.0f, 40.0f}, 22.0f);
    engine::GameObject* holder = engine::ui::createElement(
        prefix + "PowerHolder", body, ElementOptions::at({0.5f, 0.5f}, {x, -5.0f}, {270, 40}));
    column.powerHolder = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
    column.powerHolder->setChildAlignment(engine::ui::Alignment::MiddleCenter);
    column.powerHolder->setSpacing(8.0f);
    // Without forced expansion the icon and the number keep their own widths and sit side by side
    // in the middle, instead of being spread over the 270 wide row.
    column.powerHolder->setChildForceExpandWidth(false);
    column.powerHolder->setChildForceExpandHeight(false);
    engine::ui::Image* icon = engine::ui::createImage(prefix + "PowerIcon", holder,
                                                      ElementOptions::at({0.5f, 0.5f}, {0, 0}, {28, 28}));
    icon->setColor(Color::fromRgba8(240, 120, 60));
    icon->setRaycastTarget(false);
    // A child of the holder, not of the body, so the layout group places it beside the icon and
    // the zero position given here does not matter.
    column.power = label(holder, prefix + "Power", {0.0f, 0.0f}, {150.0f, 36.0f}, 24.0f);
    column.lastSaved = label(body, prefix + "LastSavedTime", {x, -70.0f}, {270.0f, 70.0f}, 20.0f,
                             Color::fromRgba8(210, 214, 228));
    return column;
}

using engine::ui::setText;

// Shows a hero's picture if there is one to show. A dead handle, a missing or empty name code, or
// a hero without a sprite leaves the image as it was, which on a new popup is the tinted blank.
void setHero(const engine::Handle<engine::ui::Image>& image, const std::optional<std::string>& nameCode) {
    engine::ui::Image* live = image.get();
    if (live == nullptr || !nameCode || nameCode->empty()) return;
    if (SpritePath sprite = GameUtilsLoaders::LoadHeroAva(*nameCode)) {
        live->setSprite(*sprite);
        // White removes the placeholder tint, which would otherwise darken the sprite.
        live->setColor(Color::fromRgba8(255, 255, 255));
    }
}

// Lays the row out again at once. A popup that has gone, or a holder without a rect, is skipped,
// so the delayed call from Show can use it freely.
void rebuild(const engine::Handle<engine::ui::HorizontalLayoutGroup>& holder) {
    engine::ui::HorizontalLayoutGroup* live = holder.get();
    if (live == nullptr) return;
    if (auto* rect = live->gameObject().getComponent<engine::ui::RectTransform>())
        MyUtils::ForceRebuildLayoutImmediate(*rect);
}

// The login flow asks this popup which save a linked account keeps.
const UpCallInstall linkConflictSettled(LoginCalls::LinkConflictSettled, &PopupLinkFB::ShowAsync);
}  // namespace

PopupLinkFB* PopupLinkFB::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupLinkFB", &BuildTemplate);
}

// Builds both columns with the same helper, then copies their elements into the popup's handles:
// the s_ fields for the server, the l_ fields for this device. The Fill methods write through
// these handles, so swapping two of them would show one save's data under the other's heading.
engine::GameObject* PopupLinkFB::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupLinkFB", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupLinkFB>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 620.0f})->gameObject();
    engine::ui::Text* title = label(body, "Title", {0.0f, 270.0f}, {440.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setText("SAVE CONFLICT");
    // The server's save on the left, above its button; this device's on the right.
    const Column server = buildColumn(body, "s_", "SERVER", -145.0f);
    const Column local = buildColumn(body, "l_", "THIS DEVICE", 145.0f);
    popup->s_Chapter = server.chapter;
    popup->s_Power = server.power;
    popup->s_LastSavedTime = server.lastSaved;
    popup->s_HeroImg = server.hero;
    popup->s_PowerHolder = server.powerHolder;
    popup->l_Chapter = local.chapter;
    popup->l_Power = local.power;
    popup->l_LastSavedTime = local.lastSaved;
    popup->l_HeroImg = local.hero;
    popup->l_PowerHolder = local.powerHolder;
    const engine::Handle<PopupLinkFB> self(popup);
    addChoice(body, "BtnClose", "X", {260.0f, 270.0f}, {56.0f, 56.0f}, Color::fromRgba8(190, 60, 60), self,
              &PopupLinkFB::ClickClose)
        ->gameObject()
        .addComponent<Utils::BackButton>();
    addChoice(body, "BtnSyncServer", "SERVER SAVE", {-130.0f, -170.0f}, {220.0f, 80.0f},
              Color::fromRgba8(70, 120, 190), self, &PopupLinkFB::OnClickSyncServer);
    addChoice(body, "BtnOverrideServer", "THIS DEVICE", {130.0f, -170.0f}, {220.0f, 80.0f},
              Color::fromRgba8(70, 160, 90), self, &PopupLinkFB::OnClickOverrideServer);
    // Left inactive until the popup is shown.
    root->setActive(false);
    return root;
}

std::string PopupLinkFB::PowerText(double power) {
    return AbbrevationUtils::AbbreviateNumber(power, 2, 0, 3);
}

// The threshold is inclusive: 1.0 gives "Unknown", while 1.5 goes through PowerText. Only the
// server column uses it; the local column prints its power as a number even when that is 0.
std::string PopupLinkFB::ServerPowerText(double power) {
    return power <= 1.0 ? std::string("Unknown") : PowerText(power);
}

// A missing date and an empty one read the same: "Last save", then "None" on the next line.
std::string PopupLinkFB::LastSaveText(const std::optional<std::string>& date) {
    std::string text = kLastSave;
    text += date && !date->empty() ? *date : std::string("None");
    return text;
}

// Fills the server column from the given info and the local one from this device's current data,
// then schedules a layout pass for the two power rows, whose text has just changed width.
void PopupLinkFB::Show(const LinkFBInfo& info, std::function<void(LinkFBResult)> handler) {
    SingletonPopup::Show();
    FillServerSide(info);
    FillLocalSide();
    // The texts' new sizes are known once the frame has laid them out.
    const engine::Handle<PopupLinkFB> self(this);
    // The zero delay puts the rebuild off instead of running it inside Show. The popup may be
    // removed in between, so the callback checks its handle first.
    CallFuncDelay::CallFunc(
        0.0f, false,
        [self] {
            if (PopupLinkFB* live = self.get()) live->RebuildPowerHolders();
        },
        aliveCheck());
    // Replaces any handler still waiting from an earlier Show. That one is dropped without being
    // called, and if it came from ShowAsync its wait ends with None.
    ClickAction = std::move(handler);
}

void PopupLinkFB::FillServerSide(const LinkFBInfo& info) {
    setText(s_Chapter, GameUtils::GetStoryModeChapterName(info.world, info.level, info.chapter));
    setText(s_Power, ServerPowerText(info.power));
    setText(s_LastSavedTime, LastSaveText(info.lastSavedTime));
    setHero(s_HeroImg, info.heroNamecode);
}

void PopupLinkFB::FillLocalSide() {
    std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // Each level of the record can be missing, so the pointers are tested from the outside in
    // before the chapter is read.
    if (gameData && gameData->data && gameData->data->current_story_mode_chapter) {
        const StoryModeChapterData& chapter = *gameData->data->current_story_mode_chapter;
        setText(l_Chapter,
                GameUtils::GetStoryModeChapterName(chapter.world_id, chapter.level, chapter.chapter));
    } else {
        // Cleared on purpose, so the text of an earlier showing or of the template cannot pass for
        // this device's chapter.
        setText(l_Chapter, "");
    }
    double power = 0;
    // Without a GameDataManager the power stays 0 and is still printed.
    if (GameDataManager* run = GameDataManager::getInstance()) power = run->m_HeroMainStat.CalcPower();
    setText(l_Power, PowerText(power));
    // The local column is dated with the current day from MyTimeManager; no stored save time is
    // read. The format pads with zeros, so month 3 and day 7 become "03" and "07".
    const engine::DateTime today = MyTimeManager::GetTimeNow().second;
    setText(l_LastSavedTime,
            LastSaveText(fmt::format("{:04}-{:02}-{:02}", today.Year(), today.Month(), today.Day())));
    // Without a current hero the picture is left as it is.
    if (std::shared_ptr<HeroModel> hero = DBHelper::GetCurrentHero()) setHero(l_HeroImg, hero->m_NameCode);
}

void PopupLinkFB::RebuildPowerHolders() {
    rebuild(l_PowerHolder);
    rebuild(s_PowerHolder);
}

// Turns the popup's callback into an awaitable result. The info is taken by value so that the
// coroutine owns its copy.
engine::Task<LinkFBResult> PopupLinkFB::ShowAsync(LinkFBInfo info) {
    PopupLinkFB* popup = getInstance();
    if (popup == nullptr) co_return LinkFBResult::None;
    engine::CompletionSource<LinkFBResult> choice;
    // The task has to be taken before the source is moved into the handler below; afterwards this
    // local source is no longer usable.
    engine::Task<LinkFBResult> wait = choice.task();
    // The handler holds the only source, so a popup gone without a choice abandons the wait.
    popup->Show(info,
                [choice = std::move(choice)](LinkFBResult result) mutable { choice.setResult(result); });
    // Awaiting an abandoned task throws, and the catch turns that into None, so callers have a
    // single "no choice" result to handle.
    try {
        co_return co_await std::move(wait);
    } catch (const engine::AbandonedError&) {
        co_return LinkFBResult::None;  // the popup went without a choice (a scene load, a reset)
    }
}

void PopupLinkFB::OnClickSyncServer() {
    ChooseOnline(LinkFBResult::SyncServer);
}

void PopupLinkFB::OnClickOverrideServer() {
    ChooseOnline(LinkFBResult::OverrideServer);
}

// The connection is checked at the moment of the press. When offline it returns before Choose, so
// the handler is kept and the player can press again once connected, or close the popup.
void PopupLinkFB::ChooseOnline(LinkFBResult result) {
    if (!MyUtils::CheckInternet()) {
        PopupMessage::ShowNoInternet();
        return;
    }
    Choose(result);
}

// The single exit for all three buttons. The handler is moved into a local first, because removing
// the popup may destroy the member it was stored in.
void PopupLinkFB::Choose(LinkFBResult result) {
    std::function<void(LinkFBResult)> handler = std::move(ClickAction);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. A second
    // press then finds no handler and cannot report twice.
    ClickAction = nullptr;
    RemovePopup();
    // Called last and from the local copy, so the handler may open other popups, even this one
    // again, without touching the old one's state.
    if (handler) handler(result);
}
