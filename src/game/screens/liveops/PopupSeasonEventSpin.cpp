// The season event popup, its wheel slots, its quest rows and its template.
#include "game/screens/liveops/PopupSeasonEventSpin.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ProgressRecords.h"
#include "game/liveops/DBHelperSeasonEvent.h"
#include "game/liveops/SeasonEventHelper.h"
#include "game/liveops/SeasonEventInfo.h"
#include "game/liveops/SeasonEventManager.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/liveops/PopupSeasonEventSpinBuyToken.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLoading.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

const Color kSpinText = Color::fromRgba8(236, 238, 246);
const Color kGold = Color::fromRgba8(255, 214, 92);
const Color kRowColor = Color::fromRgba8(52, 62, 98);
constexpr const char* kLoading = "Loading";
constexpr float kSpinRowStep = 140.0f;

std::string seasonText(const std::string& key, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::SeasonEvent);
}

// Whole seconds, rounded down and kept from going below zero: 59.9 formats 59, and -3.2 formats 0.
std::string timeText(double seconds) {
    return MyUtils::FormatTimeSecondsSimple(static_cast<int>(std::max(0.0, std::floor(seconds))));
}

// The popup reads event progress through this call each time and keeps no copy, so a redraw after
// a spin or a claim picks up the new numbers. The tester grant and the daily reset write through
// the returned pointer and then save the game data, so they rely on it being part of that data.
// Callers use the result without a null check.
std::shared_ptr<SeasonEventData> eventState() {
    return DBHelper::GetSeasonEventData(false);
}

void refreshSpinHeader() {
    ScreenCalls::HeaderUpdatesIfAny.callIfAny();
}

// Takes a handle so that a tab button which has been destroyed is passed over.
void notice(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) MyUtils::ShowNoticeOnObject(live, shown, NoticeType::Notice);
}

engine::ui::Text* label(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                        float font, Color color = kSpinText) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, at, size, font);
    text->setColor(color);
    return text;
}

// A hidden notice badge in the top right corner of `object`.
void noticeBadge(engine::GameObject& object) {
    engine::ui::Image* badge =
        engine::ui::createImage(MyUtils::kNoticeIconName, &object,
                                ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {26.0f, 26.0f}));
    badge->setSprite("Images/UI/Icon/claimable");
    badge->setRaycastTarget(false);
    badge->gameObject().setActive(false);
}

// A filled bar with a dark back; the fill image is returned.
engine::ui::Image* fillBar(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                           Color fill) {
    engine::ui::Image* back =
        PopupBuilder::Box(std::string(name) + "Back", parent, size, Color::fromRgba8(24, 26, 40));
    engine::ui::ensureRect(back->gameObject()).setAnchoredPosition(at);
    back->setRaycastTarget(false);
    engine::ui::Image* bar = engine::ui::createImage(
        name, &back->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {size.x - 6, size.y - 6}));
    bar->setSprite(PopupBuilder::kBoxSprite);
    bar->setType(engine::ui::Image::Type::Filled);
    bar->setColor(fill);
    bar->setFillAmount(0.0f);
    bar->setRaycastTarget(false);
    return bar;
}

engine::GameObject* element(const char* name, engine::GameObject* parent, engine::Vec2 at,
                            engine::Vec2 size) {
    return engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, at, size));
}

// The first reward of a list, normalised; none for an empty list.
std::optional<ItemRewardDataConfig> firstReward(
    const std::optional<std::vector<ItemRewardDataConfig>>& list) {
    // An absent list and an empty list give the same answer, so callers have one case to handle.
    // Entries after the first are ignored by the wheel and the quest rows.
    if (!list || list->empty()) return std::nullopt;
    return list->front().Clone();
}

}  // namespace

// ---- a wheel slot ----

SeasonEventSpinRewardItem* SeasonEventSpinRewardItem::Create(engine::GameObject* parent) {
    // The root sits at the wheel's centre and the face is pushed outwards by kRadius - 20. Turning
    // the root, as LoadSpinReward does, therefore carries the face round the rim to its slot.
    engine::GameObject* root = element("SeasonEventSpinRewardItem", parent, {}, {120.0f, 120.0f});
    auto* item = root->addComponent<SeasonEventSpinRewardItem>();
    engine::GameObject* face = element("face", root, {0.0f, kRadius - 20.0f}, {96.0f, 96.0f});
    engine::ui::Image* icon = engine::ui::createImage(
        "iconReward", face, ElementOptions::at({0.5f, 0.5f}, {0.0f, 12.0f}, {64.0f, 64.0f}));
    icon->setRaycastTarget(false);
    icon->gameObject().setActive(false);
    item->iconReward = icon;
    engine::ui::Image* material = engine::ui::createImage(
        "materialRandom", face, ElementOptions::at({0.5f, 0.5f}, {0.0f, 12.0f}, {64.0f, 64.0f}));
    material->setSprite("Images/UI/hero_material");
    material->setColor(Color::fromRgba8(200, 160, 255));
    material->setRaycastTarget(false);
    material->gameObject().setActive(false);
    item->materialRandom = &material->gameObject();
    engine::ui::Text* count = label("rewardCount", face, {0.0f, -34.0f}, {110.0f, 30.0f}, 22.0f);
    count->setBold(true);
    item->rewardCount = count;
    // A divider between this slot and the next, half a slot round.
    return item;
}

// Clears both pictures before choosing one, so a slot that is given a second reward does not keep
// the picture of the first. Without a reward the count is blanked as well.
void SeasonEventSpinRewardItem::SetReward(const std::shared_ptr<DBSeasonEventItem>& dataReward) {
    dataItem = dataReward;
    if (engine::GameObject* mark = materialRandom.get()) mark->setActive(false);
    engine::ui::Image* icon = iconReward.get();
    if (icon != nullptr) icon->gameObject().setActive(false);
    const std::optional<ItemRewardDataConfig> reward =
        dataReward ? firstReward(dataReward->item_data) : std::nullopt;
    if (!reward) {
        PopupBuilder::SetText(rewardCount, "");
        return;
    }
    PopupBuilder::SetText(rewardCount, "x" + std::to_string(reward->amount));
    const char* sprite = nullptr;
    switch (reward->type) {
        case RewardType::gold:
            sprite = "Images/UI/icon_gold";
            break;
        case RewardType::ruby:
            sprite = "Images/UI/icon_ruby";
            break;
        case RewardType::hero_material:
            sprite = "Images/UI/hero_material";
            break;
        case RewardType::equipment:
            sprite = "Images/Equipment/random_equipment";
            break;
        // A material reward has its own picture, made in Create, so it returns before the shared
        // icon is touched. Reward types not listed here show their amount with no picture.
        case RewardType::material:
            if (engine::GameObject* mark = materialRandom.get()) mark->setActive(true);
            return;
        default:
            return;
    }
    if (icon == nullptr) return;
    icon->setSprite(sprite);
    icon->gameObject().setActive(true);
}

// ---- a quest row ----

SeasonEventQuestItem* SeasonEventQuestItem::Create(engine::GameObject* parent) {
    engine::ui::Image* back = PopupBuilder::Box("SeasonEventQuestItem", parent, {kWidth, kHeight}, kRowColor);
    engine::GameObject* root = &back->gameObject();
    auto* row = root->addComponent<SeasonEventQuestItem>();
    // The reward widget may fail to be created. The row then works without it, and UpdateUI checks
    // the handle before using it.
    ItemReward* reward = ItemReward::Create(root);
    if (reward != nullptr) {
        engine::ui::RectTransform& rect = engine::ui::ensureRect(reward->gameObject());
        rect.setAnchoredPosition({-kWidth / 2 + 62.0f, 0.0f});
        reward->gameObject().transform().setLocalScale({0.72f, 0.72f, 1.0f});
        row->itemReward = reward;
    }
    engine::ui::Text* desc = label("txtQuestDesc", root, {-20.0f, 28.0f}, {290.0f, 44.0f}, 22.0f);
    desc->setAlignment(engine::ui::Alignment::MiddleLeft);
    row->txtQuestDesc = desc;
    row->imgProgressBar =
        fillBar("imgProgressBar", root, {-20.0f, -22.0f}, {290.0f, 30.0f}, Color::fromRgba8(96, 200, 110));
    row->txtProgress = label("txtProgress", root, {-20.0f, -22.0f}, {290.0f, 30.0f}, 18.0f);
    row->spriteBtnActive = "Images/UI/btn_green";
    row->spriteBtnInactive = "Images/UI/btn_gray";
    engine::ui::Button* claim = PopupBuilder::CaptionButton("btnClaim", root, {kWidth / 2 - 80.0f, 0.0f},
                                                            {130.0f, 64.0f}, Color::white());
    PopupBuilder::CaptionOf(claim)->setText(
        LanguageUtils::GetLocalizeString("claim", "CLAIM", LanguageCategory::Default));
    PopupBuilder::OnClick(claim, row, &SeasonEventQuestItem::ClickClaim);
    row->btnClaim = claim;
    engine::ui::Image* dot =
        engine::ui::createImage("icon_notice", &claim->gameObject(),
                                ElementOptions::at({1.0f, 1.0f}, {-6.0f, -6.0f}, {24.0f, 24.0f}));
    dot->setSprite("Images/UI/Icon/claimable");
    dot->setRaycastTarget(false);
    row->icon_notice = &dot->gameObject();
    engine::ui::Button* go = PopupBuilder::CaptionButton("btnGoTo", root, {kWidth / 2 - 80.0f, 0.0f},
                                                         {130.0f, 64.0f}, Color::fromRgba8(74, 120, 210));
    PopupBuilder::CaptionOf(go)->setText(
        LanguageUtils::GetLocalizeString("go", "GO", LanguageCategory::Default));
    PopupBuilder::OnClick(go, row, &SeasonEventQuestItem::OnClickGoTo);
    row->btnGoTo = go;
    engine::ui::Image* done = engine::ui::createImage(
        "btnDoneCheck", root, ElementOptions::at({0.5f, 0.5f}, {kWidth / 2 - 80.0f, 0.0f}, {60.0f, 60.0f}));
    done->setSprite("Images/UI/Icon/check");
    done->setRaycastTarget(false);
    row->btnDoneCheck = &done->gameObject();
    // Puts the three right-hand elements, which share one place, into a consistent state before
    // SetQuest supplies the real one.
    row->ShowBtnGoTo();
    return row;
}

// The description is looked up once here and kept with its "{0}" still in place. UpdateUI fills in
// the goal on a copy, which lets the same text serve again when the goal moves up after a claim.
void SeasonEventQuestItem::SetQuest(const std::shared_ptr<DBSeasonEventQuest>& quest_model) {
    quest = quest_model;
    const std::string variable = quest && quest->variable ? *quest->variable : std::string();
    desc =
        LanguageUtils::GetLocalizeShort("season_event_quest_desc_" + variable, LanguageCategory::SeasonEvent);
    UpdateUI();
}

// Works the whole row out again from the saved event state, so it can be called after any claim.
// The points claimed so far decide the next goal, and that goal in turn decides the text, the bar
// and the button. ClickClaim later relies on quest_current_point and next_goal as they were left
// here.
void SeasonEventQuestItem::UpdateUI() {
    if (!quest) return;
    questVariable = SeasonEventQuestKind(quest->variable);
    const auto state = eventState();
    quest_current_point = state->GetQuestPoint(questVariable);
    const int32_t claimed = state->GetQuestClaimPoint(questVariable);
    next_goal = SeasonEventQuestNextGoal(quest->value, claimed);
    std::string text = desc;
    // Replaces the first "{0}" alone. With a goal of 20, "Kill {0} enemies" would read "Kill 20
    // enemies"; a text without the mark is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(next_goal));
    PopupBuilder::SetText(txtQuestDesc, text);
    if (ItemReward* reward = itemReward.get()) {
        const std::optional<ItemRewardDataConfig> first = firstReward(quest->rewards);
        reward->gameObject().setActive(first.has_value());
        if (first) reward->SetData(*first);
    }
    // A row without a positive step has no goal: it shows done and is never claimable.
    if (next_goal <= 0) {
        PopupBuilder::SetText(txtProgress, std::to_string(quest_current_point));
        if (engine::ui::Image* bar = imgProgressBar.get()) bar->setFillAmount(1.0f);
        is_complete = is_claimed = true;
        ShowBtnCheck();
        return;
    }
    // The points shown stop at the goal: 7 points towards a goal of 5 read "5/5". The goal is
    // above zero from here on, which the division for the bar needs.
    PopupBuilder::SetText(txtProgress, std::to_string(std::min(quest_current_point, next_goal)) + "/" +
                                           std::to_string(next_goal));
    if (engine::ui::Image* bar = imgProgressBar.get())
        bar->setFillAmount(static_cast<float>(quest_current_point) / static_cast<float>(next_goal));
    is_claimed = DBHelper::IsClaimSeasonEventQuest(questVariable, next_goal);
    is_complete = quest_current_point >= next_goal;
    // The order matters. A claimed goal also has enough points, so testing for completion first
    // would offer its reward again. Login and KillEnemy have no destination in OnClickQuestGoto,
    // so while unfinished they show the claim button in its inactive look instead of a go button.
    if (is_claimed)
        ShowBtnCheck();
    else if (is_complete)
        ShowBtnClaim(true);
    else if (quest->variable == "Login" || quest->variable == "KillEnemy")
        ShowBtnClaim(false);
    else
        ShowBtnGoTo();
}

void SeasonEventQuestItem::ShowBtnCheck() {
    if (engine::GameObject* dot = icon_notice.get()) dot->setActive(false);
    PopupBuilder::SetShown(btnClaim, false);
    PopupBuilder::SetShown(btnGoTo, false);
    if (engine::GameObject* done = btnDoneCheck.get()) done->setActive(true);
}

// The inactive look changes the sprite and hides the dot, but the button still accepts clicks.
// ClickClaim is what turns those clicks away.
void SeasonEventQuestItem::ShowBtnClaim(bool active) {
    if (engine::GameObject* done = btnDoneCheck.get()) done->setActive(false);
    if (engine::ui::Button* claim = btnClaim.get()) {
        claim->gameObject().setActive(true);
        claim->setInteractable(true);
        if (engine::ui::Image* image = claim->gameObject().getComponent<engine::ui::Image>())
            image->setSprite(active ? spriteBtnActive : spriteBtnInactive);
    }
    if (engine::GameObject* dot = icon_notice.get()) dot->setActive(active);
    PopupBuilder::SetShown(btnGoTo, false);
}

void SeasonEventQuestItem::ShowBtnGoTo() {
    if (engine::GameObject* dot = icon_notice.get()) dot->setActive(false);
    if (engine::GameObject* done = btnDoneCheck.get()) done->setActive(false);
    if (engine::ui::Button* claim = btnClaim.get()) {
        claim->setInteractable(false);
        claim->gameObject().setActive(false);
    }
    PopupBuilder::SetShown(btnGoTo, true);
}

void SeasonEventQuestItem::ClickClaim() {
    // Needed because the claim button stays clickable while the quest is unfinished. It also keeps
    // out a row without a positive goal, where the points comparison alone would let the click
    // through.
    if (next_goal <= 0 || quest_current_point < next_goal) return;
    if (onClickClaim) onClickClaim(questVariable, next_goal);
}

void SeasonEventQuestItem::OnClickGoTo() {
    if (onClickGoto) onClickGoto(questVariable);
}

// ---- the popup ----

PopupSeasonEventSpin* PopupSeasonEventSpin::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

namespace {

// A tab button with its dimming mask and its lock mark.
engine::GameObject* spinTabButton(PopupSeasonEventSpin* popup, engine::GameObject* body, const char* name,
                                  float x, const std::string& caption,
                                  void (PopupSeasonEventSpin::*onClick)(),
                                  engine::Handle<engine::GameObject>& mask,
                                  engine::Handle<engine::GameObject>& lock) {
    // The mask and lock handles are output parameters: the popup keeps them so that setTabLook can
    // switch them. Buttons 270 wide placed at -140 and 140 leave a gap of 10 between the two tabs.
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, body, {x, 330.0f}, {270.0f, 70.0f}, Color::fromRgba8(74, 120, 210));
    PopupBuilder::CaptionOf(button)->setText(caption);
    PopupBuilder::OnClick(button, popup, onClick);
    engine::ui::Image* dim =
        PopupBuilder::Box("mask", &button->gameObject(), {270.0f, 70.0f}, Color{0, 0, 0, 0.45f});
    // The mask covers the whole button, and the dimmed tab is the one the player needs to press.
    // It must not take the touch itself.
    dim->setRaycastTarget(false);
    mask = &dim->gameObject();
    engine::ui::Image* bar =
        PopupBuilder::Box("lock", &button->gameObject(), {250.0f, 6.0f}, Color::fromRgba8(30, 34, 52));
    // The button reaches 35 below its centre. A bar 6 high at -38 spans -35 to -41, so it lies
    // directly along the button's lower edge.
    engine::ui::ensureRect(bar->gameObject()).setAnchoredPosition({0.0f, -38.0f});
    bar->setRaycastTarget(false);
    lock = &bar->gameObject();
    noticeBadge(button->gameObject());
    return &button->gameObject();
}

void buildSpinPanel(PopupSeasonEventSpin* popup, engine::GameObject* panel) {
    // The wheel stands low enough that its pointer fits between it and the tabs.
    const engine::Vec2 centre{0.0f, 70.0f};
    engine::GameObject* wheel = element("spinWheel", panel, centre, {440.0f, 440.0f});
    engine::ui::Image* face =
        engine::ui::createImage("wheel", wheel, ElementOptions::at({0.5f, 0.5f}, {}, {440.0f, 440.0f}));
    // The picture is a child of spinWheel, as the slots will be, so turning spinWheel moves the
    // picture and the rewards together. The pointer, the spin button and the skeleton figure are
    // children of the panel and stay still.
    face->setSprite("Images/UI/SeasonEvent/wheel");
    face->setRaycastTarget(false);
    popup->spinWheel = wheel;
    engine::GameObject* figure = element("animSpiner", panel, centre, {1.0f, 1.0f});
    auto* spinner = figure->addComponent<engine::SkeletonGraphic>(PopupSeasonEventSpin::kSpinnerSkeleton);
    spinner->setStartingAnimation("spin_idle", true);
    popup->animSpiner = spinner;
    engine::ui::Text* pointer = label("pointer", panel, {0.0f, 310.0f}, {60.0f, 44.0f}, 40.0f, kGold);
    pointer->setText("\u25BC");
    engine::ui::Button* spin = PopupBuilder::CaptionButton("btnSpin", panel, centre, {130.0f, 130.0f},
                                                           Color::fromRgba8(232, 84, 72));
    PopupBuilder::CaptionOf(spin)->setText(seasonText("season_event_spin_button", "SPIN"));
    PopupBuilder::OnClick(spin, popup, &PopupSeasonEventSpin::OnClickSpin);
    popup->btnSpin = spin;
    auto* press =
        spin->gameObject().addComponent<engine::SkeletonGraphic>(PopupSeasonEventSpin::kSpinButtonSkeleton);
    press->setStartingAnimation("idle", true);
    popup->animBtnSpin = press;

    popup->spinFillbar = fillBar("spinFillbar", panel, {-50.0f, -190.0f}, {380.0f, 34.0f}, kGold);
    popup->txtSpinProgress = label("txtSpinProgress", panel, {-50.0f, -190.0f}, {380.0f, 34.0f}, 20.0f);
    engine::ui::Button* chest = PopupBuilder::CaptionButton("btnClaimChest", panel, {215.0f, -190.0f},
                                                            {96.0f, 96.0f}, Color::white());
    if (engine::ui::Image* image = chest->gameObject().getComponent<engine::ui::Image>())
        image->setSprite("Images/UI/chest_rare");
    // The chest can be pressed at any time; OnClickClaimChest checks whether the goal is reached
    // and the chest unclaimed. The badge tells the player when both hold.
    PopupBuilder::OnClick(chest, popup, &PopupSeasonEventSpin::OnClickClaimChest);
    noticeBadge(chest->gameObject());
    popup->btnClaimChest = chest;
    engine::ui::Text* claimed =
        label("txtClaimedChest", panel, {215.0f, -255.0f}, {140.0f, 30.0f}, 18.0f, kGold);
    claimed->setText(seasonText("season_event_chest_claimed", "Claimed"));
    claimed->gameObject().setActive(false);
    popup->txtClaimedChest = &claimed->gameObject();

    engine::ui::Text* chances =
        label("txtDescChancesCount", panel, {-110.0f, -270.0f}, {300.0f, 32.0f}, 20.0f);
    chances->setText(seasonText("season_event_spins_left", "Spins left today:"));
    popup->txtChancesCount = label("txtChancesCount", panel, {90.0f, -270.0f}, {120.0f, 32.0f}, 22.0f, kGold);
    engine::ui::Text* reset = label("txtDescChancesTime", panel, {-110.0f, -305.0f}, {300.0f, 32.0f}, 20.0f);
    reset->setText(seasonText("season_event_spins_reset", "Spins reset in:"));
    popup->txtChancesTime = label("txtChancesTime", panel, {90.0f, -305.0f}, {160.0f, 32.0f}, 22.0f, kGold);
    engine::ui::Button* tester = PopupBuilder::CaptionButton("btnTester", panel, {-235.0f, -190.0f},
                                                             {90.0f, 56.0f}, Color::fromRgba8(120, 120, 130));
    PopupBuilder::CaptionOf(tester)->setText("+100");
    PopupBuilder::OnClick(tester, popup, &PopupSeasonEventSpin::TestAddEvenToken);
    // Hidden until InitPopup shows it to testers. TestAddEvenToken makes the same tester check
    // again when pressed.
    tester->gameObject().setActive(false);
    popup->btnTester = tester;
}

}  // namespace

engine::GameObject* PopupSeasonEventSpin::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSeasonEventSpin>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1100.0f})->gameObject();
    engine::ui::Text* title = label("txtTitle", body, {0.0f, 510.0f}, {480.0f, 56.0f}, 34.0f);
    title->setBold(true);
    popup->txtTitle = title;
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {270.0f, 515.0f}, {60.0f, 60.0f});
    // Closing goes through this class's own Hide, which refuses while the wheel is turning. The
    // base version would skip that check.
    PopupBuilder::OnClick(close, popup, &PopupSeasonEventSpin::Hide);
    popup->txtDesc = label("txtDesc", body, {0.0f, 455.0f}, {560.0f, 36.0f}, 20.0f);
    popup->txtTimeRemain = label("txtTimeRemain", body, {-60.0f, 410.0f}, {400.0f, 36.0f}, 22.0f, kGold);
    engine::ui::Image* token = engine::ui::createImage(
        "eventToken", body, ElementOptions::at({0.5f, 0.5f}, {185.0f, 410.0f}, {44.0f, 44.0f}));
    token->setSprite("Images/UI/season_event_token");
    token->setRaycastTarget(false);
    popup->txtTokenCount = label("txtTokenCount", body, {245.0f, 410.0f}, {80.0f, 36.0f}, 24.0f);
    popup->tabMission =
        spinTabButton(popup, body, "tabMission", -140.0f, seasonText("season_event_tab_missions", "MISSIONS"),
                      &PopupSeasonEventSpin::OnClickTabMissions, popup->maskTabMissions, popup->lockMissions);
    popup->tabSpin =
        spinTabButton(popup, body, "tabSpin", 140.0f, seasonText("season_event_tab_spin", "SPIN"),
                      &PopupSeasonEventSpin::OnClickTabSpin, popup->maskTabSpin, popup->lockSpin);

    engine::GameObject* spin = element("panelSpin", body, {0.0f, -40.0f}, {600.0f, 700.0f});
    buildSpinPanel(popup, spin);
    popup->panelSpin = spin;
    engine::GameObject* missions = element("panelMissions", body, {0.0f, -40.0f}, {600.0f, 700.0f});
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "scroll", missions, ElementOptions::at({0.5f, 0.5f}, {}, {580.0f, 700.0f}),
        engine::ui::ScrollViewOptions{});
    if (engine::ui::Image* image = scroll->gameObject().getComponent<engine::ui::Image>())
        image->setColor(Color{0, 0, 0, 0});
    if (engine::ui::RectTransform* inner = scroll->content(); inner != nullptr)
        popup->questHolder = &inner->gameObject();
    // Starts with the spin panel visible, matching the tab that InitPopup opens. The quest rows
    // are made when the missions tab is first shown.
    missions->setActive(false);
    popup->panelMissions = missions;
    root->setActive(false);
    return root;
}

// Gives the wheel angle that brings a slot to the top, under the pointer. With 5 rounds, index 2
// and 8 slots it is (5 + 1 - 0.25) * -360 = -2070, which is five turns and another -270. Slot 2
// was placed at -90, and -90 - 270 = -360, the top again. Index 0 gives six whole turns, -2160. An
// empty wheel returns 0 and so avoids the division by zero.
float PopupSeasonEventSpin::SpinAngle(int32_t rounds, int32_t index, int32_t count) {
    if (count <= 0) return 0.0f;
    return (static_cast<float>(rounds) + 1.0f - static_cast<float>(index) / static_cast<float>(count)) *
           -360.0f;
}

// Each showing reads the settings and tables again and opens on the spin tab. The slots and quest
// rows made by an earlier showing are kept.
void PopupSeasonEventSpin::Show() {
    SingletonPopup::Show();
    InitPopup();
}

void PopupSeasonEventSpin::Hide() {
    // While the wheel turns, the reward has been granted but is still waiting in pendingGrant_ for
    // OnSpinEnd to display it, so the popup stays open.
    if (isSpinning) return;
    SingletonPopup::Hide();
}

void PopupSeasonEventSpin::InitPopup() {
    // The limits are read before ShowPanelSpin at the end, since UpdateUISpin draws the chest bar
    // and the remaining spins from them.
    spin_reward_goal = DBHelper::GetConfigInt("se_spin_reward_goal", 100);
    max_daily_spin = DBHelper::GetConfigInt("se_max_daily_spin", 100);
    if (engine::SkeletonGraphic* wheel = animSpiner.get())
        if (const engine::AnimationData* run = wheel->skeletonData().findAnimation("spin_run"))
            spinTime = static_cast<float>(run->duration);
    PopupBuilder::SetText(txtTitle, seasonText("season_event_spin_title", "Wheel of Fortune"));
    PopupBuilder::SetText(
        txtDesc, LanguageUtils::GetLocalizeShort("season_event_spin_desc", LanguageCategory::SeasonEvent));
    PopupBuilder::SetShown(btnTester, GameUtils::IsTester());
    // The tables must be loaded before the panel is shown, because the first showing builds the
    // wheel from listEventItem.
    LoadConfig();
    ShowPanelSpin();
}

// Replaces the lists on every showing, while the wheel and the rows are built once. The wheel can
// therefore be older than listEventItem, so Spin searches the slots themselves for the won item.
void PopupSeasonEventSpin::LoadConfig() {
    season = DBSeasonEventConfig::GetSeasonEvent(DBHelper::GetList<DBSeasonEventConfig>());
    listDBQuest = DBHelper::GetDBSeasonEventQuest();
    listEventItem = DBHelper::GetDBSeasonEventItem();
}

// The one place that switches tabs: the open tab's panel is shown, and the other tab's button gets
// the mask and the lock bar. currentTab is set here too, so the click handlers can ignore a press
// on the tab already open.
void PopupSeasonEventSpin::setTabLook(bool spin) {
    if (engine::GameObject* panel = panelMissions.get()) panel->setActive(!spin);
    if (engine::GameObject* panel = panelSpin.get()) panel->setActive(spin);
    if (engine::GameObject* mask = maskTabMissions.get()) mask->setActive(spin);
    if (engine::GameObject* mask = maskTabSpin.get()) mask->setActive(!spin);
    if (engine::GameObject* lock = lockMissions.get()) lock->setActive(spin);
    if (engine::GameObject* lock = lockSpin.get()) lock->setActive(!spin);
    currentTab = spin ? EventTab::Spin : EventTab::Missions;
    refreshTabNotices();
}

void PopupSeasonEventSpin::refreshTabNotices() {
    notice(tabSpin, DBHelper::HasSeasonEventSpinToken());
    notice(tabMission, DBHelper::HasUnclaimedSeasonEventQuest());
}

void PopupSeasonEventSpin::ShowPanelSpin() {
    setTabLook(true);
    // The slots are built at the first showing. The flag is cleared before the build, and later
    // showings go straight to the update.
    if (firstLoadPanelSpin) {
        firstLoadPanelSpin = false;
        LoadSpinReward();
    }
    UpdateUISpin();
}

void PopupSeasonEventSpin::ShowPanelMissions() {
    setTabLook(false);
    if (firstLoadPanelQuest) {
        firstLoadPanelQuest = false;
        LoadSeasonEventQuests();
    }
    // Rows built a moment ago were already filled by SetQuest; this call matters for later
    // showings, when points or claims may have changed since the rows were drawn.
    UpdateUIMissions();
}

void PopupSeasonEventSpin::OnClickTabSpin() {
    // No test for a turning wheel is needed here: the missions tab cannot be opened during a spin,
    // so the spin tab is already the current one.
    if (currentTab != EventTab::Spin) ShowPanelSpin();
}

void PopupSeasonEventSpin::OnClickTabMissions() {
    // Stays on the wheel until the spin ends, so the turning wheel is not hidden before OnSpinEnd
    // shows its reward.
    if (isSpinning || currentTab == EventTab::Missions) return;
    ShowPanelMissions();
}

void PopupSeasonEventSpin::LoadSpinReward() {
    engine::GameObject* wheel = spinWheel.get();
    if (wheel == nullptr) return;
    // Clears slots from an earlier build first, as these would otherwise remain on the wheel
    // beneath the new ones. Handles to slots already destroyed are passed over.
    for (const auto& slot : listSpinItem)
        if (SeasonEventSpinRewardItem* live = slot.get()) engine::destroy(&live->gameObject());
    listSpinItem.clear();
    const int32_t n = static_cast<int32_t>(listEventItem.size());
    for (int32_t i = 0; i < n; ++i) {
        const auto& row = listEventItem[static_cast<size_t>(i)];
        if (!row) continue;
        SeasonEventSpinRewardItem* slot = SeasonEventSpinRewardItem::Create(wheel);
        // Divides the full turn evenly by table position: with 8 rows a slot takes 45 degrees, and
        // index 2 sits at -90. SpinAngle is the counterpart that undoes this angle, so the sign
        // and the division here must agree with it.
        slot->gameObject().transform().setLocalRotationZ(-360.0f / static_cast<float>(n) *
                                                         static_cast<float>(i));
        // Spin hands this table position to SpinAngle, so it has to be the same i that set the
        // rotation above.
        slot->reward_index = i;
        slot->SetReward(row);
        listSpinItem.emplace_back(slot);
    }
}

void PopupSeasonEventSpin::LoadSeasonEventQuests() {
    engine::GameObject* holder = questHolder.get();
    if (holder == nullptr) return;
    for (const auto& row : listQuestItem)
        if (SeasonEventQuestItem* live = row.get()) engine::destroy(&live->gameObject());
    listQuestItem.clear();
    // The row callbacks hold a handle instead of a raw pointer, so a click that arrives after the
    // popup is destroyed does nothing.
    const engine::Handle<PopupSeasonEventSpin> self(this);
    for (const auto& quest : listDBQuest) {
        if (!quest) continue;
        SeasonEventQuestItem* row = SeasonEventQuestItem::Create(holder);
        // The list size counts the rows already placed. The first row's top edge lies 10 below the
        // top of the content, and each further row is 140 lower: the fourth is 3 * 140 = 420 below
        // the first. Skipped null quests leave no gap.
        const float y = -SeasonEventQuestItem::kHeight / 2 - 10.0f -
                        kSpinRowStep * static_cast<float>(listQuestItem.size());
        engine::ui::RectTransform& rect = engine::ui::ensureRect(row->gameObject());
        rect.setAnchorMin({0.5f, 1.0f});
        rect.setAnchorMax({0.5f, 1.0f});
        rect.setAnchoredPosition({0.0f, y});
        row->SetQuest(quest);
        row->onClickClaim = [self](SeasonEventQuestType kind, int32_t goal) {
            if (PopupSeasonEventSpin* live = self.get()) live->OnClickClaimQuest(kind, goal);
        };
        row->onClickGoto = [self](SeasonEventQuestType kind) {
            if (PopupSeasonEventSpin* live = self.get()) live->OnClickQuestGoto(kind);
        };
        listQuestItem.emplace_back(row);
    }
    engine::ui::RectTransform& content = engine::ui::ensureRect(*holder);
    // Set after the loop, when the number of rows really made is known. Five rows give 5 * 140 +
    // 20 = 720.
    content.setSizeDelta(
        {content.sizeDelta().x, kSpinRowStep * static_cast<float>(listQuestItem.size()) + 20.0f});
}

void PopupSeasonEventSpin::UpdateUISpin() {
    const auto state = eventState();
    PopupBuilder::SetText(txtTokenCount, "x" + std::to_string(state->season_event_token));
    // A configured goal of zero or less becomes 1 for the display, which keeps the division for
    // the bar valid. Spins past the goal are cut off: 130 of 100 reads "100/100" with a full bar.
    const int32_t goal = std::max(spin_reward_goal, 1);
    const int32_t shown = std::min(state->total_spin_time, goal);
    PopupBuilder::SetText(txtSpinProgress, std::to_string(shown) + "/" + std::to_string(goal));
    if (engine::ui::Image* bar = spinFillbar.get())
        bar->setFillAmount(static_cast<float>(shown) / static_cast<float>(goal));
    // With a daily limit of 100 and 3 spins made, 97 are left. If the limit is lowered below
    // today's count, the text stays at 0 instead of going negative.
    PopupBuilder::SetText(txtChancesCount, std::to_string(std::max(0, max_daily_spin - state->today_spin)));
    if (engine::GameObject* claimed = txtClaimedChest.get()) claimed->setActive(state->get_event_chest > 0);
    // The badge shows under the same two conditions that OnClickClaimChest checks: enough spins in
    // total and the chest not yet taken. Keep both places in step.
    if (engine::ui::Button* chest = btnClaimChest.get())
        MyUtils::ShowNoticeOnObject(&chest->gameObject(),
                                    state->get_event_chest <= 0 && state->total_spin_time >= spin_reward_goal,
                                    NoticeType::Notice);
    notice(tabSpin, DBHelper::HasSeasonEventSpinToken());
}

// Both panels share the token counter in the header area, so it is written here as well as in
// UpdateUISpin.
void PopupSeasonEventSpin::UpdateUIMissions() {
    PopupBuilder::SetText(txtTokenCount, "x" + std::to_string(eventState()->season_event_token));
    for (const auto& row : listQuestItem)
        if (SeasonEventQuestItem* live = row.get()) live->UpdateUI();
    notice(tabMission, DBHelper::HasUnclaimedSeasonEventQuest());
}

void PopupSeasonEventSpin::OnClickSpin() {
    if (IsBusy()) return;
    const auto state = eventState();
    // The token check comes first, so a player without a token gets the purchase dialog and no
    // spin is made. With a token in hand, today's count decides between a spin and the toast.
    if (state->season_event_token < 1) {
        if (PopupSeasonEventSpinBuyToken* dialog = PopupSeasonEventSpinBuyToken::getInstance())
            dialog->Show();
        return;
    }
    if (state->today_spin < max_daily_spin) {
        Spin();
        return;
    }
    if (Toast* toast = Toast::getInstance()) toast->showToast("Max spin today", 2.0f, ToastType::Info);
}

// The result is settled before the wheel moves: OfflineLogic picks the reward, and the turn is
// then aimed at the slot that carries it. A missing or unsuccessful reply leaves the popup as it
// was.
void PopupSeasonEventSpin::Spin() {
    const auto reply = OfflineLogic::SpinSeasonEvent();
    if (!reply || reply->success != 1) return;
    const SeasonEventSpinRewardItem* won = nullptr;
    // Matches by item id and not by position, since the tables may have been read again after the
    // wheel was built. If two slots carry the same id, the first one wins.
    for (const auto& slot : listSpinItem) {
        const SeasonEventSpinRewardItem* live = slot.get();
        if (live != nullptr && live->dataItem && live->dataItem->item_id == reply->reward_id) {
            won = live;
            break;
        }
    }
    if (won == nullptr) {
        // The table changed since the wheel was built: the reward shows without a turn.
        engine::log::warn("Season event: the spin's slot \"{}\" is not on the wheel",
                          reply->reward_id.value_or(""));
        UpdateUISpin();
        refreshSpinHeader();
        showGrant(reply->data);
        return;
    }
    current_reward_index = won->reward_index;
    // The reward is kept aside and isSpinning is set before the timer and the animation start.
    // OnSpinEnd takes the reward out again, and the flag blocks closing and tab changes until
    // then.
    pendingGrant_ = reply->data;
    isSpinning = true;
    // The end of the spin is driven by this timer, not by the tween. Both use spinTime, so the
    // reward appears as the wheel comes to rest, and it still appears if the wheel object is gone
    // and RunAnimSpin returns early.
    CallFuncDelay::CallFunc(
        spinTime, false,
        [self = engine::Handle<PopupSeasonEventSpin>(this)] {
            if (PopupSeasonEventSpin* live = self.get()) live->OnSpinEnd();
        },
        aliveCheck());
    RunAnimSpin(current_reward_index);
    // The token, the daily count and the chest bar are redrawn as the turn begins. The header and
    // the reward display wait for OnSpinEnd.
    UpdateUISpin();
    TkGameLog::FirebaseLogEvent("season_event_spin",
                                AnalyticsParams{{"reward_id", std::to_string(current_reward_index)}});
}

void PopupSeasonEventSpin::RunAnimSpin(int32_t index) {
    if (engine::SkeletonGraphic* wheel = animSpiner.get()) {
        // Clearing the tracks drops whatever was playing or queued. The one-off "spin_run" is then
        // followed by the looping "spin_idle", so the figure does not freeze on its last frame.
        // The button below does the same with its own pair of animations.
        wheel->state().clearTracks();
        wheel->state().setAnimation(0, "spin_run", false);
        wheel->state().addAnimation(0, "spin_idle", true, 0.0f);
    }
    if (engine::SkeletonGraphic* press = animBtnSpin.get()) {
        press->state().clearTracks();
        press->state().setAnimation(0, "click", false);
        press->state().addAnimation(0, "idle", true, 0.0f);
    }
    engine::GameObject* wheel = spinWheel.get();
    if (wheel == nullptr) return;
    // Any tween still running on the wheel would go on writing its rotation and fight with the new
    // one, so it is ended before the angle is changed.
    engine::DOKill(*wheel);
    // The same place within one turn, so every spin makes its whole turns.
    engine::Transform& transform = wheel->transform();
    // After a spin that ended at -2070 this leaves -270, which looks the same. The next spin to
    // that slot then travels from -270 to -2070, five whole turns; without the reduction the start
    // and the target would be equal and the wheel would stand still.
    transform.setLocalRotationZ(std::fmod(transform.localRotationZ(), 360.0f));
    engine::DOLocalRotateZ(*wheel, SpinAngle(spinRound, index, static_cast<int32_t>(listSpinItem.size())),
                           spinTime)
        .setEase(engine::Ease::OutQuad);
}

void PopupSeasonEventSpin::OnSpinEnd() {
    isSpinning = false;
    refreshSpinHeader();
    // The exchange empties pendingGrant_ as it hands the reward over, so one grant is shown once.
    // isSpinning is cleared before this, which lets the popup close again.
    showGrant(std::exchange(pendingGrant_, nullptr));
}

void PopupSeasonEventSpin::OnClickClaimChest() {
    if (IsBusy()) return;
    const auto state = eventState();
    // The total counts every spin towards the goal, and get_event_chest above zero marks the chest
    // as taken. The check is needed because the button itself is pressable at all times.
    if (state->total_spin_time < spin_reward_goal || state->get_event_chest > 0) return;
    const auto reply = OfflineLogic::ClaimSeasonEventChest();
    // Nothing is redrawn or shown unless the claim succeeded. After that, UpdateUISpin reads the
    // changed state and shows the claimed mark.
    if (!reply || reply->success != 1) return;
    refreshSpinHeader();
    UpdateUISpin();
    showGrant(reply->data);
}

void PopupSeasonEventSpin::OnClickClaimQuest(SeasonEventQuestType quest_type, int32_t point) {
    if (IsBusy()) return;
    // The point passed in is the goal the row had when it was last drawn. If that goal has been
    // claimed in the meantime, the player gets a toast and no second claim is made.
    if (DBHelper::IsClaimSeasonEventQuest(quest_type, point)) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast("Quest reward has been claimed", 2.0f, ToastType::Info);
        return;
    }
    const auto reply = OfflineLogic::ClaimSeasonEventQuest(static_cast<int32_t>(quest_type), point);
    if (!reply || reply->success != 1) return;
    showGrant(reply->data);
    refreshSpinHeader();
    // Drawing the rows again moves the claimed quest on to its next goal or its done mark, and
    // updates the token count in case the reward was tokens.
    UpdateUIMissions();
    notice(tabMission, DBHelper::HasUnclaimedSeasonEventQuest());
}

void PopupSeasonEventSpin::OnClickQuestGoto(SeasonEventQuestType quest_type) {
    switch (quest_type) {
        case SeasonEventQuestType::PlayDailyEvent:
            GameFeaturesUtils::GoToFeature(GameFeature::DailyEvent);
            break;
        case SeasonEventQuestType::QuickPatrol:
            GameFeaturesUtils::GoToFeature(GameFeature::QuickPatrol);
            break;
        case SeasonEventQuestType::OpenChest:
            GameFeaturesUtils::GoToFeature(GameFeature::Shop);
            break;
        // Quest kinds without a screen of their own lead nowhere; the popup still closes below, as
        // it does for the others. A new kind that should open a screen needs a case here.
        default:
            break;
    }
    Hide();
}

void PopupSeasonEventSpin::TestAddEvenToken() {
    if (!GameUtils::IsTester()) return;
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    // Adds to the live event state and then saves the whole game data, so the tokens last beyond
    // this session. Both panels are updated because each draws the token count, and the tab
    // notices depend on it.
    eventState()->season_event_token += 100;
    DBHelper::SaveGameData(gameData, false);
    UpdateUISpin();
    UpdateUIMissions();
}

void PopupSeasonEventSpin::showGrant(std::shared_ptr<const BaseRewardData> data) {
    // Without a reward there is no display task, and so nothing would clear claiming_. The return
    // has to come before the flag is set.
    if (!data) return;
    // Set before the task is spawned. If the task ran to its end inside spawn, setting the flag
    // afterwards would leave it on for good.
    claiming_ = true;
    engine::spawn(ShowGrantTask(engine::Handle<PopupSeasonEventSpin>(this), std::move(data)));
}

// Takes the popup as a handle and the reward as a shared pointer, both by value, since the display
// can outlast the caller and even the popup. The reward stays alive until the task is done.
engine::Task<void> PopupSeasonEventSpin::ShowGrantTask(engine::Handle<PopupSeasonEventSpin> self,
                                                       std::shared_ptr<const BaseRewardData> data) {
    try {
        // The shower is a local of the task, so it stays in place while the display it started is
        // awaited.
        const RewardShower shower(data, true);
        engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
        co_await std::move(shown);
    } catch (const std::exception& e) {
        engine::log::error("Season event reward display failed: {}", e.what());
    }
    // Placed after the catch so that a failed display clears the flag too. Otherwise one error
    // would leave claiming_ set for as long as the popup lives.
    if (PopupSeasonEventSpin* live = self.get()) live->claiming_ = false;
}

// ---- the countdowns ----

void PopupSeasonEventSpin::onEnable() {
    // Both countdowns capture this number for their next tick, so it goes up before either starts.
    // Ticks left over from an earlier showing then find a different number and end.
    ++countdownRun_;
    CheckChancesReset();
    CheckEventRemainTime();
}

// One tick of the countdown to the daily reset of spins. It updates the label and schedules itself
// again, and in the last second it also arranges the reset. Unlike the event countdown it goes on
// after zero, because a new day follows.
void PopupSeasonEventSpin::CheckChancesReset() {
    const uint64_t run = countdownRun_;
    const engine::Handle<PopupSeasonEventSpin> self(this);
    const double left = DBHelper::GetSeasonEventSpinTimeRemainInSeconds();
    if (left <= 1) {
        PopupLoading::Show(kLoading);
        PopupBuilder::SetText(txtChancesTime, timeText(0));
        CallFuncDelay::CallFunc(2.0f, false, [self] {
            // The overlay is taken down before the popup's handle is looked at, so a popup
            // destroyed during the two seconds cannot leave the loading screen up. The reset and
            // the save work on the game data and do not need the popup either.
            PopupLoading::Hide();
            if (DBHelper::CheckDailyLoginSeasonEvent()) {
                eventState()->ResetDaiySpin();
                if (const auto gameData = DBHelper::GetGameData()) DBHelper::SaveGameData(gameData, false);
            }
            if (PopupSeasonEventSpin* live = self.get()) live->UpdateUISpin();
        });
    } else {
        PopupBuilder::SetText(txtChancesTime, timeText(left));
    }
    // Past midnight the next check reads a new day, so the day's reset runs once.
    CallFuncDelay::CallFunc(
        left <= 1 ? static_cast<float>(std::max(left, 0.0)) + 1.0f : 1.0f, true,
        [self, run] {
            PopupSeasonEventSpin* live = self.get();
            if (live != nullptr && live->countdownRun_ == run && live->gameObject().activeInHierarchy())
                live->CheckChancesReset();
        },
        aliveCheck());
}

// One tick of the countdown to the end of the event. It has three outcomes: the event is over and
// the popup hides, the last second starts the closing steps, or the label is updated and another
// tick is scheduled. The first two return without a further tick.
void PopupSeasonEventSpin::CheckEventRemainTime() {
    const uint64_t run = countdownRun_;
    const engine::Handle<PopupSeasonEventSpin> self(this);
    if (SeasonEventManager::CheckSeasonEvent() == SeasonEventStatus::End) {
        PopupBuilder::SetText(txtTimeRemain, seasonText("season_event_ended", "Season event ended"));
        Hide();
        return;
    }
    const double left = DBHelper::GetSeasonEventTimeRemainInSeconds();
    if (left <= 1) {
        PopupLoading::Show(kLoading);
        PopupBuilder::SetText(txtTimeRemain,
                              seasonText("season_event_ended_in", "Event ended in: ") + timeText(0));
        // As in the daily reset, the overlay comes down whether or not the popup still exists. The
        // panels are then drawn once more before the popup hides.
        CallFuncDelay::CallFunc(2.0f, false, [self] {
            PopupLoading::Hide();
            PopupSeasonEventSpin* live = self.get();
            if (live == nullptr) return;
            live->UpdateUISpin();
            live->UpdateUIMissions();
            live->Hide();
        });
        return;
    }
    // With 90.7 s left the label is given 90 seconds. The tick below runs a second later, provided
    // the popup is still active and in the same showing.
    PopupBuilder::SetText(txtTimeRemain,
                          seasonText("season_event_ended_in", "Event ended in: ") + timeText(left));
    CallFuncDelay::CallFunc(
        1.0f, true,
        [self, run] {
            PopupSeasonEventSpin* live = self.get();
            if (live != nullptr && live->countdownRun_ == run && live->gameObject().activeInHierarchy())
                live->CheckEventRemainTime();
        },
        aliveCheck());
}
