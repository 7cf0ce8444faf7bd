// The per-item gear detail popup and its template.
#include "game/screens/gear/PopupEquipmentDetail.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelper.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentProgress.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/gear/PopupFusionResult.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorCode.h"
#include "game/server/ErrorMgr.h"
#include "game/server/tasks/PlayerGearLookups.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using Reply = DataServices::API::Response::BaseResponse;

// Builds the gear detail popup from code and runs it as one shared instance that answers whoever
// opened it. OpenAsync wraps Show in a task, Show keeps a clone of the item and the opener's
// callback, and report hands the chosen action back and removes the popup. SetUpgradeValue stores
// the upgrade requirement that the two upgrade buttons later act on, so it has to run again when
// gold or level changes. A successful upgrade goes through afterUpgrade and ReloadEquipment back
// into Show, with the same opener still waiting. Shop and gold notifications refresh the
// requirement while the popup is enabled.
constexpr Color kOutlineYellow = Color::fromRgba8(255, 235, 4);

// Indexed by the numeric rarity, so the order of the entries matters. GetTitleBgPath checks its
// range against the size of this array, and a rarity added without a sprite here falls back to
// entry 0.
constexpr const char* kTitleBgs[] = {"Images/UI/Header_White",  "Images/UI/Header_Green",
                                     "Images/UI/Header_Blue",   "Images/UI/Header_Purple",
                                     "Images/UI/Header_Yellow", "Images/UI/Header_Red"};

// Turns raycasts off so that the text does not take the pointer from a button beneath it; the
// captions made by button() rely on this.
engine::ui::Text* label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

// Makes a centre-anchored button with a sliced sprite and a caption. A button without an Image
// component is still returned, just without the sprite.
engine::ui::Button* button(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           engine::Vec2 size, const std::string& sprite, const std::string& caption) {
    engine::ui::Button* made =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    if (auto* face = made->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    // The caption is 10 units smaller than the button on both axes: a 240 by 84 button gets a 230
    // by 74 text box.
    label("Text", &made->gameObject(), {}, {size.x - 10.0f, size.y - 10.0f}, 26.0f)->setText(caption);
    return made;
}

std::string localized(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::Default);
}

// "current/need", the current part red when it is below the need.
std::string countLine(const std::string& current, const std::string& need, bool shortOf) {
    // With current "3", need "10" and shortOf true the result is "<color=red>3</color>/10";
    // otherwise it is plain "3/10". The tag needs a text with rich text switched on, as
    // BuildTemplate does for both cost lines.
    return shortOf ? fmt::format("<color=red>{}</color>/{}", current, need)
                   : fmt::format("{}/{}", current, need);
}

}  // namespace

// Creates the object tree and stores handles to the parts that Show and SetUpgradeValue fill in
// later. getInstance passes this function on as the builder. The texts set here are the fixed
// button captions; what depends on an item waits for Show.
engine::GameObject* PopupEquipmentDetail::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupEquipmentDetail", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupEquipmentDetail>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {600.0f, 900.0f}, false)->gameObject();

    // Anchored to the top edge of the 900-high body: the edge is 450 above the middle, so an
    // offset of -50 puts the bar at 400, the height txtName uses.
    engine::ui::Image* title = engine::ui::createImage(
        "TitleBg", body, ElementOptions::at({0.5f, 1.0f}, {0.0f, -50.0f}, {600.0f, 100.0f}), kTitleBgs[0]);
    title->setType(engine::ui::Image::Type::Sliced);
    title->setRaycastTarget(false);
    popup->TitleBg = title;
    popup->txtName = label("txtName", body, {0.0f, 400.0f}, {480.0f, 56.0f}, 36.0f);
    // Show recolours an outline only when its width is above zero, which concerns txtRarity below;
    // the name keeps this black one.
    popup->txtName->setOutline(Color::black(), 2.0f);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {262.0f, 404.0f}, {54, 54});
    PopupBuilder::OnClick(close, popup, &PopupEquipmentDetail::ClickClose);

    popup->slotItem = PopupFusionResult::BuildSlot("slotItem", body, {-170.0f, 250.0f}, 150.0f);
    popup->txtRarity = label("txtRarity", body, {80.0f, 290.0f}, {300.0f, 44.0f}, 32.0f);
    popup->txtRarity->setOutline(Color::black(), 2.0f);
    popup->txtLevel = label("txtLevel", body, {80.0f, 240.0f}, {300.0f, 40.0f}, 28.0f);
    popup->txtMainStat = label("txtMainStat", body, {80.0f, 196.0f}, {300.0f, 36.0f}, 26.0f);
    popup->txtDesc = label("txtDesc", body, {0.0f, 100.0f}, {520.0f, 100.0f}, 24.0f);
    popup->txtDesc->setWrap(true);
    engine::GameObject* stats = engine::ui::createElement(
        "statHolder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -20.0f}, {520.0f, 120.0f}));
    // Stacks the children of statHolder vertically. Show forces a rebuild of this layout shortly
    // after it fills the popup.
    stats->addComponent<engine::ui::VerticalLayoutGroup>();
    popup->statHolder = stats;

    engine::ui::Image* gold = engine::ui::createImage(
        "iconGold", body, ElementOptions::at({0.5f, 0.5f}, {-150.0f, -130.0f}, {40, 40}),
        "Images/UI/icon_gold");
    gold->setRaycastTarget(false);
    popup->txtUpgradeRequire = label("txtUpgradeRequire", body, {20.0f, -130.0f}, {280.0f, 40.0f}, 28.0f);
    popup->txtUpgradeRequire->setRichText(true);
    // The weapon icon is just a starting sprite; Show replaces it with the default image of the
    // item's own type through iconStat.
    engine::ui::Image* material = engine::ui::createImage(
        "iconMaterial", body, ElementOptions::at({0.5f, 0.5f}, {-150.0f, -180.0f}, {40, 40}),
        "Images/Equipment/Icon/weapon");
    material->setRaycastTarget(false);
    material->setPreserveAspect(true);
    popup->iconStat = material;
    popup->txtMaterial = label("txtMaterial", body, {20.0f, -180.0f}, {280.0f, 40.0f}, 28.0f);
    popup->txtMaterial->setRichText(true);

    // The sprite lookup gives an optional, and an empty path stands in when it holds nothing.
    // SetUpgradeValue sets this face again later.
    engine::ui::Button* upgrade =
        button("btnUpgrade", body, {-140.0f, -260.0f}, {240.0f, 84.0f},
               GameUtils::LoadButtonYellow(true).value_or(""), localized("upgrade", "Upgrade"));
    PopupBuilder::OnClick(upgrade, popup, &PopupEquipmentDetail::ClickUpgrade);
    popup->btnUpgrade = &upgrade->gameObject();
    engine::ui::Button* max =
        button("btnMaxlevel", body, {140.0f, -260.0f}, {240.0f, 84.0f},
               GameUtils::LoadButtonGreen(true).value_or(""), localized("upgrade_max", "Upgrade Max"));
    PopupBuilder::OnClick(max, popup, &PopupEquipmentDetail::ClickUpgradeMax);
    popup->btnMaxlevel = &max->gameObject();

    engine::ui::Button* scrap = button("btnScrap", body, {-140.0f, -370.0f}, {240.0f, 84.0f},
                                       "Images/UI/btn_red", localized("scrap", "Scrap"));
    PopupBuilder::OnClick(scrap, popup, &PopupEquipmentDetail::ClickScrap);
    engine::ui::Button* equip = button("btnEquip", body, {140.0f, -370.0f}, {240.0f, 84.0f},
                                       "Images/UI/btn_blue", localized("equip", "Equip"));
    PopupBuilder::OnClick(equip, popup, &PopupEquipmentDetail::ClickEquip);
    popup->btnEquip = &equip->gameObject();
    // Shares its position with btnEquip, so the two must not be active together. Show switches
    // them as opposites from isEquipped; until then this one starts hidden.
    engine::ui::Button* unequip = button("btnUnEquip", body, {140.0f, -370.0f}, {240.0f, 84.0f},
                                         "Images/UI/btn_orange", localized("unequip", "Unequip"));
    PopupBuilder::OnClick(unequip, popup, &PopupEquipmentDetail::ClickUnEquip);
    popup->btnUnEquip = &unequip->gameObject();
    unequip->gameObject().setActive(false);
    // The template stays inactive until Show finds it so and calls the base Show.
    root->setActive(false);
    return root;
}

// Turns the callback of Show into an awaitable result. A null model or a popup that could not be
// obtained gives None at once, without suspending.
engine::Task<PopupEquipmentAction> PopupEquipmentDetail::OpenAsync(std::shared_ptr<EquipmentModel> model,
                                                                   bool isEquipped) {
    PopupEquipmentDetail* popup = model ? getInstance() : nullptr;
    if (popup == nullptr) co_return PopupEquipmentAction::None;
    engine::CompletionSource<PopupEquipmentAction> done;
    // The task has to be taken before done is moved into the callback below, since done can no
    // longer be used after that.
    engine::Task<PopupEquipmentAction> wait = done.task();
    // The callback owns the completion source, so the waiting coroutine resumes only when the
    // popup calls it. That is why each path that drops ActionCallback must either call it or hand
    // it on.
    popup->Show(
        *model, isEquipped,
        [source = std::move(done)](PopupEquipmentAction action) mutable { source.setResult(action); }, true);
    co_return co_await wait;
}

// Numbers go out as decimal text, and the rarity as its enum number rather than the name the popup
// displays.
void PopupEquipmentDetail::LogItemUpgrade(const std::string& upgradeType, const EquipmentModel& item) {
    AnalyticsParams data;
    data.set("upgrade_type", upgradeType);
    data.set("item_name", item.m_NameCode);
    data.set("item_level", std::to_string(item.m_Level));
    data.set("item_rarity", std::to_string(static_cast<int32_t>(item.m_Rarity)));
    TkGameLog::LogEvent(TkGameLogCode::item_upgrade, data);
}

// Values outside the table, negative ones included, get entry 0: 5 gives "Images/UI/Header_Red",
// while 6 and -1 both give "Images/UI/Header_White".
std::string PopupEquipmentDetail::GetTitleBgPath(int32_t rarity) {
    return rarity >= 0 && rarity < static_cast<int32_t>(std::size(kTitleBgs)) ? kTitleBgs[rarity]
                                                                              : kTitleBgs[0];
}

// Returns the loaded result directly, unlike the request variant below, which the popup itself
// uses and polls in update.
std::optional<std::string> PopupEquipmentDetail::GetTitleBgByRarity(int32_t rarity) {
    return GameUtils::LoadImage("", GetTitleBgPath(rarity));
}

SpriteRequest PopupEquipmentDetail::GetTitleBgByRarityRequest(int32_t rarity) {
    return GameUtils::LoadImageAsync(GetTitleBgPath(rarity));
}

// Fills the popup for one item and takes over the callback. It also serves to refresh a popup that
// is already open, which is how ReloadEquipment uses it, so it has to cope with being run
// repeatedly.
void PopupEquipmentDetail::Show(const EquipmentModel& model, bool isEquipped,
                                std::function<void(PopupEquipmentAction)> callback, bool reloadEquipSkill) {
    // An active popup skips the base Show, so a reload after an upgrade only replaces the content.
    if (!gameObject().activeSelf()) SingletonPopup::Show();
    // Only the latest opener is answered: an earlier one waiting still hears None.
    if (std::function<void(PopupEquipmentAction)> earlier = std::exchange(ActionCallback, nullptr))
        earlier(PopupEquipmentAction::None);
    // Stored after the earlier opener has been answered. The field is empty during that answer, so
    // the earlier callback cannot be called twice and the new one is not touched by it.
    ActionCallback = std::move(callback);
    // The popup works on its own clone, so later changes to the caller's model do not reach it.
    // The upgrade requests and the analytics event read this clone too.
    _equipmentModel = model.Clone();
    _isEquipped = isEquipped;
    const EquipmentModel& shown = *_equipmentModel;
    if (engine::GameObject* equip = btnEquip.get()) equip->setActive(!isEquipped);
    if (engine::GameObject* unequip = btnUnEquip.get()) unequip->setActive(isEquipped);
    if (BasicSlotItem* slot = slotItem.get()) slot->SetEquipmentModel(&shown, EquipmentType::weapon);

    // An item without a uid, or one whose uid finds no stored row, skips this step and is shown
    // all the same.
    if (shown.m_Uid)
        if (std::shared_ptr<DBPlayerEquipmentItem> row = DBHelper::GetDBPlayerEquipmentFromDB(*shown.m_Uid)) {
            row->onNew = 0;
            DBHelper::AddNewItem(row);
        }

    const int32_t rarity = static_cast<int32_t>(shown.m_Rarity);
    PopupBuilder::SetText(txtName,
                          LanguageUtils::GetLocalizeShort(shown.m_NameCode, LanguageCategory::Equipment));
    if (engine::ui::Text* text = txtRarity.get()) {
        text->setText(EnumToString(shown.m_Rarity));
        text->setColor(GameUtils::GetColorOfRarity(shown.m_Rarity));
        // Only recolours an outline that exists and keeps its width. Mythic and any higher rarity
        // value get yellow, lower ones black.
        if (text->outlineWidth() > 0.0f)
            text->setOutline(
                rarity >= static_cast<int32_t>(ItemRarity::Mythic) ? kOutlineYellow : Color::black(),
                text->outlineWidth());
    }
    // Replaces a request that may still be running, so update no longer picks up the title of the
    // item shown before. The old background stays visible until the new load is done.
    titleRequest_ = GetTitleBgByRarityRequest(rarity);
    PopupBuilder::SetText(
        txtLevel, fmt::format("Level: {}/{}", shown.m_Level, EquipmentUtils::GetEquipmentMaxLevel(shown)));
    PopupBuilder::SetText(
        txtDesc, LanguageUtils::GetLocalizeShort(shown.m_NameCode + "_desc", LanguageCategory::Equipment));
    if (engine::ui::Image* icon = iconStat.get())
        icon->setSprite(GameUtils::LoadDefaultEquipmentImage(shown.GetTypeString()).value_or(""));
    // Must come after _equipmentModel is set, because the requirement is computed from it.
    SetUpgradeValue();
    // ReloadEquipment passes false here, so an upgrade leaves the stat holder's children alone.
    if (reloadEquipSkill) ShowStat();

    // The delayed call may run after the popup is gone, so it captures a handle instead of this
    // and looks up both the popup and the stat holder again.
    const engine::Handle<PopupEquipmentDetail> self(this);
    CallFuncDelay::CallFunc(
        kStatLayoutDelay, true,
        [self] {
            PopupEquipmentDetail* live = self.get();
            engine::GameObject* stats = live != nullptr ? live->statHolder.get() : nullptr;
            if (stats != nullptr) engine::ui::rebuildLayoutNow(engine::ui::ensureRect(*stats));
        },
        aliveCheck());
    ScreenOpens::HomeChecksEquipmentDetailNotice.callIfAny();
}

// Recomputes what the next level costs and stores the result in upgradeCheck. The click handlers
// do not compute it themselves, so after a change of gold or materials they act on the old result
// until this runs again.
void PopupEquipmentDetail::SetUpgradeValue() {
    // The shop and gold notifications can lead here before an item has been set; then nothing
    // changes.
    if (!_equipmentModel) return;
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    const DBEquipmentUpgrade row = DBHelper::GetEquipmentUpgradeByLevel(_equipmentModel->m_Level);
    const UpgradeEquipmentRequire check =
        EquipmentUtils::GetUpgradeValue(gameData.get(), *_equipmentModel, row);
    upgradeCheck = check;
    // Red when short: 3 of 5 needed shows a red 3, while 5 of 5 stays plain because the comparison
    // is strict.
    PopupBuilder::SetText(
        txtMaterial, countLine(std::to_string(check.current_material), std::to_string(check.need_material),
                               check.current_material < check.need_material));
    // Missing game data counts as 0 gold, so any price above zero shows as short.
    const double gold = gameData ? gameData->gold : 0.0;
    PopupBuilder::SetText(txtUpgradeRequire, countLine(engine::formatGeneral(gold), std::to_string(row.price),
                                                       gold < row.price));
    // The faces are set the same way whatever the check says; an upgrade that cannot be made is
    // turned down on click, in refuse.
    for (const auto& [part, sprite] : {std::pair{&btnUpgrade, GameUtils::LoadButtonYellow(true)},
                                       std::pair{&btnMaxlevel, GameUtils::LoadButtonGreen(true)}})
        if (engine::GameObject* live = part->get())
            if (auto* face = live->getComponent<engine::ui::Image>()) face->setSprite(sprite.value_or(""));
    SimpleLog::Log("Error code", check.error_code);
}

void PopupEquipmentDetail::ShowStat() {
    if (engine::GameObject* stats = statHolder.get()) MyUtils::RemoveAllChildrenObject(stats);
}

// Goes through Show, so level, costs and upgradeCheck are all renewed from the stored item. If the
// uid finds no item, the popup keeps its content and its callback, but both notifications are
// still posted.
void PopupEquipmentDetail::ReloadEquipment(const std::string& uid) {
    std::shared_ptr<EquipmentModel> model = DBHelper::GetPlayerEquipmentItemByUid(uid);
    if (model) {
        // The same opener keeps waiting: the callback is handed on, not answered.
        std::function<void(PopupEquipmentAction)> callback = std::exchange(ActionCallback, nullptr);
        // ActionCallback is empty at this point, so Show has no earlier opener to answer with None
        // and simply stores the same callback again.
        Show(*model, _isEquipped, std::move(callback), false);
    }
    engine::NotificationData data;
    data.set("uid", uid);
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT_ID, this,
                                             std::move(data));
    engine::notifications().PostNotification(GameConstants::GameEvent::EVENT_RELOAD_MATERIAL, this);
}

// Changes no gear here: the opener receives the action and the popup is removed. Unequip and scrap
// work the same way.
void PopupEquipmentDetail::ClickEquip() {
    report(PopupEquipmentAction::Equip);
}

void PopupEquipmentDetail::ClickUnEquip() {
    report(PopupEquipmentAction::UnEquip);
}

void PopupEquipmentDetail::ClickScrap() {
    report(PopupEquipmentAction::Scrap);
}

// Closing is reported as None, the same answer an opener gets when it is displaced or the popup is
// destroyed.
void PopupEquipmentDetail::ClickClose() {
    report(PopupEquipmentAction::None);
}

// Returns true once it has told the player why the upgrade cannot go ahead. Gold is tested first,
// so an item short of both gold and material gets the gold message if the check carries the gold
// error. Other errors become a toast while material suffices, and a lack of material opens the
// resource popup.
bool PopupEquipmentDetail::refuse(const UpgradeEquipmentRequire& check) {
    if (check.can_upgrade) return false;
    if (check.error_code == ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD) {
        // This reply is made up locally, without a request, so that the gold shortage found by the
        // check can go through ErrorMgr::ShowError.
        auto reply = std::make_shared<Reply>();
        reply->error_code = check.error_code;
        reply->gold_need = check.gold_need;
        // The answer can arrive after this popup is gone, so the callback holds a handle and does
        // nothing if it no longer resolves.
        const engine::Handle<PopupEquipmentDetail> self(this);
        // A cancelled top-up leaves the detail open; any other answer closes it.
        ErrorMgr::ShowError(reply, nullptr, [self](BuyGoldResult result) {
            if (result == BuyGoldResult::Cancel) return;
            if (PopupEquipmentDetail* live = self.get()) live->report(PopupEquipmentAction::None);
        });
    } else if (check.enough_material) {
        if (Toast* toast = Toast::getInstance())
            toast->showToast(ErrorMgr::getErrorCodeString(check.error_code), 1.0f, ToastType::Info);
    } else {
        const engine::Handle<PopupEquipmentDetail> self(this);
        ScreenOpens::PopupNotEnoughResource.callIfAny(check.need_material, RewardType::material, [self] {
            if (PopupEquipmentDetail* live = self.get()) live->ClickClose();
        });
    }
    return true;
}

// Without a stored check or item the click is ignored. The check is copied because a successful
// upgrade runs SetUpgradeValue, which overwrites upgradeCheck.
void PopupEquipmentDetail::ClickUpgrade() {
    if (!upgradeCheck || !_equipmentModel) return;
    const UpgradeEquipmentRequire check = *upgradeCheck;
    if (refuse(check)) return;
    afterUpgrade(APIHelper::DoUpgradeEquipment(check, *_equipmentModel));
}

// Uses the same check as the single upgrade, so if the next level cannot be had, this is refused
// as well. The two differ only in the request they make.
void PopupEquipmentDetail::ClickUpgradeMax() {
    if (!upgradeCheck || !_equipmentModel) return;
    const UpgradeEquipmentRequire check = *upgradeCheck;
    if (refuse(check)) return;
    afterUpgrade(APIHelper::DoUpgradeMaxEquipment(check, *_equipmentModel));
}

// A null reply, or one whose success is not 1, leaves the popup as it was, with no sound, reload
// or event.
void PopupEquipmentDetail::afterUpgrade(const std::shared_ptr<Reply>& reply) {
    if (!reply || reply->success != 1 || !_equipmentModel) return;
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlaySoundUpgradeEquipment();
    ScreenCalls::HeaderUpdates.callIfAny();
    // Copied out first because ReloadEquipment replaces _equipmentModel. For the same reason the
    // event is logged last: when the reload finds the item, the logged level is the new one, for
    // example 6 after an upgrade from 5.
    const std::string uid = _equipmentModel->m_Uid.value_or("");
    ReloadEquipment(uid);
    if (_equipmentModel) LogItemUpgrade("level_up", *_equipmentModel);
}

// Purchases made in the shop may have changed gold or materials, so the stored check is renewed
// before the next click.
void PopupEquipmentDetail::OnShopClose() {
    SetUpgradeValue();
}

void PopupEquipmentDetail::OnBuyMoreGold() {
    SetUpgradeValue();
}

// Subscribes for as long as the popup is enabled; onDisable drops both subscriptions. The handlers
// hold a handle, so one that fires late finds no popup rather than a dangling pointer.
void PopupEquipmentDetail::onEnable() {
    const engine::Handle<PopupEquipmentDetail> self(this);
    shopClose_ = engine::notifications().AddObserver(std::string(GameConstants::GameEvent::EVENT_SHOP_CLOSE),
                                                     [self](const engine::Notification&) {
                                                         if (PopupEquipmentDetail* live = self.get())
                                                             live->OnShopClose();
                                                     });
    buyMoreGold_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_BUY_MORE_GOLD), [self](const engine::Notification&) {
            if (PopupEquipmentDetail* live = self.get()) live->OnBuyMoreGold();
        });
}

void PopupEquipmentDetail::onDisable() {
    shopClose_.reset();
    buyMoreGold_.reset();
    SingletonPopup::onDisable();
}

// Polls the title request each frame and applies it once. With no request, or one still loading,
// it returns at once.
void PopupEquipmentDetail::update() {
    if (!titleRequest_ || !titleRequest_->isDone) return;
    // Taken out of the member before use, so the next frame does not apply it again. A load that
    // ends without an asset leaves the current background in place.
    SpriteRequest done = std::move(titleRequest_);
    titleRequest_.reset();
    if (engine::ui::Image* title = TitleBg.get(); title != nullptr && done->asset)
        title->setSprite(*done->asset);
}

// Without this answer a coroutine waiting in OpenAsync would never get a result. After report the
// callback is already empty, so nothing is answered twice.
void PopupEquipmentDetail::onDestroy() {
    if (std::function<void(PopupEquipmentAction)> waiting = std::exchange(ActionCallback, nullptr))
        waiting(PopupEquipmentAction::None);
}

// The field is emptied before the callback runs, so a second click or a later onDestroy finds
// nothing to answer. The callback runs before the popup is removed.
void PopupEquipmentDetail::report(PopupEquipmentAction action) {
    if (std::function<void(PopupEquipmentAction)> callback = std::exchange(ActionCallback, nullptr))
        callback(action);
    RemovePopup();
}
