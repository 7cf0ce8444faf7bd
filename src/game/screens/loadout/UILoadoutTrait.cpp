// The trait tab, its re-rolls and its flip animation.
#include "game/screens/loadout/UILoadoutTrait.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/JsonForm.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ItemRewardData.h"
#include "game/database/records/SkillTables.h"
#include "game/loadout/RelicUtils.h"
#include "game/loadout/TraitUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/loadout/LoadoutTab.h"
#include "game/screens/loadout/PopupTraitCatalogue.h"
#include "game/screens/loadout/PopupTraitSynergyInfo.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds the trait tab, fills one card per slot from the player's saved traits, and re-rolls the
// unlocked slots through OfflineLogic::DoSummonTrait, either once with a flip animation or in a
// repeating routine that stops at a goal rank. A successful reply becomes a slot-to-model map that
// is put on the cards, after which the material counter, synergy rows, price and hero stats are
// refreshed. The cards are the shared state: their active and locked flags decide which slots
// roll, what a roll costs and how many synergy rows light up, so cards must be updated before
// those refreshes run. IS_PLAYING_ANIM and is_auto_change make click handlers ignore input while a
// flip or an auto run is going on.
constexpr const char* kMaterialIcon = "Images/UI/Icon/icon_trait_material";
constexpr float kToastSeconds = 2.0f;
constexpr int32_t kDefaultGoalRank = 5;  // A

// A picture button with its caption filling it.
engine::ui::Button* topButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                              engine::Vec2 size, const std::string& sprite, const std::string& label,
                              float fontSize) {
    engine::ui::Button* button = LoadoutTab::SpriteButton(name, parent, position, size, sprite);
    engine::ui::Text* text = PopupBuilder::Label("Text", &button->gameObject(), {}, size, fontSize);
    text->setColor(Color::white());
    text->setText(label);
    // The caption fills the whole button, so it must not take raycasts or it would catch the
    // clicks meant for the button.
    text->setRaycastTarget(false);
    return button;
}

std::string caption(const std::string& key, const std::string& fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Default);
}

// "ATK +5%" for each bonus of a synergy element.
std::string bonusText(const OrderedMap<HeroMainStat, double>& bonuses) {
    std::string text;
    // Bonuses are stored as fractions, so 0.05 is multiplied by 100 and shown as 5. The line break
    // goes in ahead of each entry but the first, which leaves no empty line at the end.
    for (const auto& [stat, bonus] : bonuses) {
        if (!text.empty()) text += "\n";
        text += fmt::format("{} +{}%", EnumToString(stat), engine::formatGeneral(bonus * 100.0));
    }
    return text;
}

// The slot -> new trait map of a successful roll, in the reply's order.
std::map<int32_t, TraitModel> rolledTraits(const DataServices::API::Response::TraitSummonResponse& reply) {
    // The map iterates by ascending slot number, whatever order the reply has.
    std::map<int32_t, TraitModel> rolled;
    for (const auto& [slot, json] : reply.list_summon) {
        // A fresh model per entry keeps values of one slot from carrying over into the next when
        // the JSON leaves a field out.
        TraitModel model;
        JsonForm::ReadInto(json, model);
        rolled[slot] = model;
    }
    return rolled;
}

void setButtonPicture(const engine::Handle<engine::ui::Image>& image, bool green) {
    if (engine::ui::Image* live = image.get())
        live->setSprite(GameUtilsLoaders::LoadButtonGreen(green).value_or(std::string()));
}

// Switches the image's whole game object. For the tab's buttons that is the object holding the
// Button too, so a hidden button cannot be clicked either.
void showImage(const engine::Handle<engine::ui::Image>& image, bool shown) {
    if (engine::ui::Image* live = image.get()) live->gameObject().setActive(shown);
}

}  // namespace

// Only builds the controls and connects their handlers. Whatever depends on the player's progress
// is filled in later, when onEnable runs.
UILoadoutTrait* UILoadoutTrait::Create(engine::GameObject* parent, float topInset) {
    auto* tab = LoadoutTab::CreatePanel<UILoadoutTrait>("UILoadoutTrait", parent, topInset);
    engine::GameObject* panel = &tab->gameObject();

    tab->txtTraitMaterial = LoadoutTab::MaterialCounter("imgTraitMaterial", "txtTraitMaterial", panel,
                                                        {-262.0f, -22.0f}, kMaterialIcon);
    engine::ui::Button* catalogue =
        topButton("BtnCatalogue", panel, {100.0f, -14.0f}, {160.0f, 60.0f}, "Images/UI/btn_blue",
                  caption("trait_catalogue", "Catalogue"), 22.0f);
    PopupBuilder::OnClick(catalogue, tab, &UILoadoutTrait::OnClickShowCatalogue);
    engine::ui::Button* synergy =
        topButton("BtnSynergyInfo", panel, {250.0f, -14.0f}, {130.0f, 60.0f}, "Images/UI/btn_purple",
                  caption("trait_synergy", "Synergy"), 22.0f);
    PopupBuilder::OnClick(synergy, tab, &UILoadoutTrait::OnClickShowSnergyInfo);

    engine::GameObject* slots = engine::ui::createElement(
        "TraitSlots", panel, ElementOptions::at({0.5f, 1.0f}, {0.0f, -90.0f}, {TraitItem::kSize.x, 480.0f}));
    // Cards are stacked 96 apart: card 0 sits at y 192, card 1 at 96 and card 2 at 0.
    for (int32_t i = 0; i < kSlotCount; ++i) {
        TraitItem* item = TraitItem::Create(fmt::format("TraitItem{}", i), slots,
                                            {0.0f, 192.0f - 96.0f * static_cast<float>(i)});
        item->index = i;
        tab->listTraitItem.emplace_back(item);
    }

    // Row j stands for at least j + 1 SSS traits.
    const auto synergies = TraitUtils::GetTraitSynergyData();
    for (int32_t j = 0; j < kSynergyRows; ++j) {
        // Centres the row on the third box: j = 0 gives x -236, j = 2 gives 0 and j = 4 gives 236.
        // With boxes 112 wide, a step of 118 leaves a gap of 6.
        const float x = (static_cast<float>(j) - 2.0f) * 118.0f;
        engine::ui::Image* box = engine::ui::createImage(
            fmt::format("TraitBonusInfoItem{}", j), panel,
            ElementOptions::at({0.5f, 1.0f}, {x, -582.0f}, {112.0f, 80.0f}), PopupBuilder::kBoxSprite);
        box->setType(engine::ui::Image::Type::Sliced);
        box->setColor(Color::fromRgba8(96, 60, 120));
        box->setRaycastTarget(false);
        auto* row = box->gameObject().addComponent<TraitBonusInfoItem>();
        engine::ui::Text* count =
            PopupBuilder::Label("txtCount", &box->gameObject(), {0.0f, 22.0f}, {108.0f, 28.0f}, 20.0f);
        count->setColor(Color::fromRgba8(255, 214, 64));
        count->setText(
            RelicUtils::FormatPositional(caption("trait_synergy_row", "{0} SSS"), {std::to_string(j + 1)}));
        engine::ui::Text* desc =
            PopupBuilder::Label("txtDesc", &box->gameObject(), {0.0f, -12.0f}, {108.0f, 44.0f}, 16.0f);
        desc->setColor(Color::white());
        // The synergy data may hold fewer entries than there are rows; a row without an entry
        // shows a dash instead of reading past the end.
        desc->setText(static_cast<size_t>(j) < synergies.size() ? bonusText(synergies[static_cast<size_t>(j)])
                                                                : "-");
        row->txtDesc = desc;
        engine::ui::Image* cover = engine::ui::createImage(
            "bgDisable", &box->gameObject(), ElementOptions::stretch(), PopupBuilder::kBoxSprite);
        cover->setType(engine::ui::Image::Type::Sliced);
        // An alpha of 190 out of 255 dims the row without hiding its texts completely.
        cover->setColor(Color::fromRgba8(20, 22, 36, 190));
        cover->setRaycastTarget(false);
        row->bgDisable = &cover->gameObject();
        tab->listBonusItem.emplace_back(row);
    }

    engine::ui::Image* priceIcon = engine::ui::createImage(
        "imgPriceIcon", panel, ElementOptions::at({0.5f, 1.0f}, {-40.0f, -674.0f}, {40, 40}), kMaterialIcon);
    priceIcon->setPreserveAspect(true);
    priceIcon->setRaycastTarget(false);
    tab->txtChangePrice =
        LoadoutTab::TopLabel("txtChangePrice", panel, {30.0f, -672.0f}, {110.0f, 44.0f}, 30.0f);
    tab->txtChangePrice->setAlignment(engine::ui::Alignment::MiddleLeft);

    engine::ui::Button* summon = topButton("BtnSummonTrait", panel, {-140.0f, -726.0f}, {230.0f, 84.0f},
                                           "Images/UI/btn_green", caption("trait_change", "Re-roll"), 28.0f);
    // Keeps the button's own picture, which UpdatePrice swaps to show whether a roll can be paid
    // for.
    tab->imgBtnSummon = summon->gameObject().getComponent<engine::ui::Image>();
    PopupBuilder::OnClick(summon, tab, &UILoadoutTrait::OnClickSummonTrait);
    engine::ui::Button* autoChange =
        topButton("BtnAutoChange", panel, {140.0f, -726.0f}, {230.0f, 84.0f}, "Images/UI/btn_green",
                  caption("trait_auto_change", "Auto"), 28.0f);
    tab->imgBtnAutoChange = autoChange->gameObject().getComponent<engine::ui::Image>();
    PopupBuilder::OnClick(autoChange, tab, &UILoadoutTrait::OnClickAutoChange);
    // Stop has the same position and size as Auto, so just one of the two may be shown at a time.
    // Stop starts hidden; IEAutoChange and StopAutoChange swap them.
    engine::ui::Button* stop =
        topButton("BtnStopAutoChange", panel, {140.0f, -726.0f}, {230.0f, 84.0f}, "Images/UI/btn_red",
                  caption("trait_stop_auto_change", "Stop"), 28.0f);
    tab->imgBtnStopAutoChange = stop->gameObject().getComponent<engine::ui::Image>();
    PopupBuilder::OnClick(stop, tab, &UILoadoutTrait::OnClickStopAutoChange);
    stop->gameObject().setActive(false);
    return tab;
}

UILoadoutTrait* UILoadoutTrait::Live() {
    return LoadoutTab::Live<UILoadoutTrait>(LoadoutTab::Panel::Trait);
}

// Tables, prices and saved traits are loaded on the first show only. Later shows keep the cards as
// they are and refresh just the counter, synergy rows and price, so code that changes equipped
// traits elsewhere has to update the cards itself.
void UILoadoutTrait::onEnable() {
    StopAnimFlipTrait();
    StopAutoChange();
    if (first_load) {
        listDB = DBHelper::GetListDBTrait();
        list_rate = TraitUtils::GetTraitSummonRate();
        const int32_t goal = DBHelper::GetConfigInt("trait_auto_change_goal_rank", kDefaultGoalRank);
        // The range is checked before the cast because the auto run compares rolled ranks with
        // this goal. A goal above SSS could not be met, so the run would go on until a roll was
        // refused; one below F would end it after the first successful roll.
        if (goal < static_cast<int32_t>(ItemRank::F) || goal > static_cast<int32_t>(ItemRank::SSS)) {
            engine::log::warn("trait_auto_change_goal_rank {} is no rank: the goal is rank A", goal);
            auto_change_goal_rank = static_cast<ItemRank>(kDefaultGoalRank);
        } else {
            auto_change_goal_rank = static_cast<ItemRank>(goal);
        }
        InitPopup();
        first_load = false;
    } else {
        UpdateUI();
        UpdatePrice();
    }
}

void UILoadoutTrait::onDisable() {
    // The routines stop with the tab; the cards and flags are put back when it shows again.
    StopAutoChange();
    StopAnimFlipTrait();
}

void UILoadoutTrait::InitPopup() {
    // The prices must be loaded before LoadTrait, which ends in UpdatePrice and looks up the price
    // in this list.
    listPrice = TraitUtils::GetListTraitChangePrice();
    LoadTrait();
}

void UILoadoutTrait::LoadTrait() {
    // The card callbacks hold a handle instead of a raw pointer, so a click that arrives after the
    // tab is gone finds null and does nothing.
    const engine::Handle<UILoadoutTrait> self(this);
    for (size_t i = 0; i < listTraitItem.size(); ++i)
        if (TraitItem* item = listTraitItem[i].get()) {
            item->index = static_cast<int32_t>(i);
            item->onClickItem = [self](int32_t index) {
                if (UILoadoutTrait* live = self.get()) live->OnClickTraitItem(index);
            };
        }
    const DBUserProperty* data = DBHelper::GetProgress();
    // Stays null when there is no progress or no equipped map yet; every card is then set empty
    // below.
    const auto* equipped = data != nullptr && data->equipped_trait ? &*data->equipped_trait : nullptr;
    for (size_t i = 0; i < listTraitItem.size(); ++i) {
        TraitItem* item = listTraitItem[i].get();
        if (item == nullptr) continue;
        const auto slot = static_cast<int32_t>(i);
        const std::optional<std::string>* code = equipped != nullptr ? equipped->get(slot) : nullptr;
        // Two cases mean an empty slot: the map has no entry for it, or the entry holds no name
        // code.
        if (code == nullptr || !*code) {
            item->SetEmpty();
            continue;
        }
        const auto model = TraitUtils::GetTraitModelByNamecode(*code);
        if (!model) {
            engine::log::warn("trait slot {} holds '{}', which has no trait row: the slot shows empty", slot,
                              **code);
            item->SetEmpty();
            continue;
        }
        item->SetTrait(*model, false);
        // data cannot be null here, since a code is found only through the equipped map, which
        // comes from data. The lock is applied after the trait, and slots shown empty are skipped
        // before this point.
        const bool locked =
            data->trait_locked && std::find(data->trait_locked->begin(), data->trait_locked->end(), slot) !=
                                      data->trait_locked->end();
        item->SetLock(locked);
    }
    // These refreshes count ranks and locks on the cards, so they have to follow the loop that
    // fills them.
    UpdateUI();
    UpdatePrice();
    CalcStat();
}

void UILoadoutTrait::UpdateUI() {
    const DBUserProperty* data = DBHelper::GetProgress();
    const double material = data != nullptr ? data->trait_material : 0;
    PopupBuilder::SetText(txtTraitMaterial, AbbrevationUtils::AbbreviateNumber(material, 0, 5, 3));
    CheckSynergy();
}

// Counts active cards ranked above SS, locked or not. The rows are touched only when the count
// differs from cur_synergy, so repeated refreshes cost little.
void UILoadoutTrait::CheckSynergy() {
    int32_t count = 0;
    for (const auto& handle : listTraitItem)
        if (const TraitItem* item = handle.get();
            item != nullptr && item->IS_ACTIVE && item->model.rank > ItemRank::SS)
            ++count;
    if (count != cur_synergy) SetSynergy(count);
}

// Rows light up cumulatively: a synergy of 2 activates rows 0 and 1 and leaves row 2 onwards
// inactive.
void UILoadoutTrait::SetSynergy(int32_t synergy) {
    cur_synergy = synergy;
    for (size_t j = 0; j < listBonusItem.size(); ++j)
        if (TraitBonusInfoItem* row = listBonusItem[j].get())
            row->SetActive(synergy >= static_cast<int32_t>(j) + 1);
}

// The price depends on how many slots are locked: two locks use listPrice[2]. A caller may pass
// the record to read the material from; without one the current game data is used, and with no
// data the material counts as 0.
void UILoadoutTrait::UpdatePrice(const std::shared_ptr<DBGameData>& gameData) {
    const auto record = gameData ? gameData : DBHelper::GetGameData();
    const int32_t material = record && record->data ? record->data->trait_material : 0;
    lock_count = lockedSlots();
    // A price list too short for the locks shown has no price: the rule refuses such a roll.
    change_price.reset();
    if (lock_count >= 0 && static_cast<size_t>(lock_count) < listPrice.size())
        change_price = listPrice[static_cast<size_t>(lock_count)];
    PopupBuilder::SetText(txtChangePrice, change_price ? std::to_string(*change_price) : std::string("-"));
    // Green needs a known price, enough material and at least one slot left to roll. This changes
    // the picture only; the buttons stay clickable, so the click handlers test the conditions
    // again.
    const bool green = change_price && material >= *change_price && lock_count < kSlotCount;
    setButtonPicture(imgBtnSummon, green);
    setButtonPicture(imgBtnAutoChange, green);
}

// Puts rolled models on their cards and skips slots that have no card. The stats are recalculated
// once, after the whole map has been applied.
void UILoadoutTrait::UpdateTrait(const std::map<int32_t, TraitModel>& trait_models) {
    for (const auto& [slot, model] : trait_models)
        if (slot >= 0 && static_cast<size_t>(slot) < listTraitItem.size())
            if (TraitItem* item = listTraitItem[static_cast<size_t>(slot)].get())
                item->SetTrait(model, false);
    CalcStat();
}

void UILoadoutTrait::CalcStat() {
    if (GameDataManager* manager = GameDataManager::getInstance())
        manager->m_HeroMainStat.UpdateTraitStat(true);
}

void UILoadoutTrait::OnClickTraitItem(int32_t index) {
    // Locks cannot change during an auto run, because the run took its list of slots at the start:
    // a slot locked midway would still be rolled. Empty cards cannot be locked at all.
    if (is_auto_change || index < 0 || static_cast<size_t>(index) >= listTraitItem.size()) return;
    TraitItem* item = listTraitItem[static_cast<size_t>(index)].get();
    if (item == nullptr || !item->IS_ACTIVE) return;
    const bool locked = !item->IS_LOCKED;
    item->SetLock(locked);
    const auto gameData = DBHelper::GetGameData();
    if (gameData && gameData->data) gameData->data->SetTraitLock(index, locked);
    // Must follow SetLock on the card, because the price is looked up by the number of locked
    // cards.
    UpdatePrice();
    if (gameData) DBHelper::SaveGameData(gameData, false);
}

void UILoadoutTrait::OnClickSummonTrait() {
    if (IS_PLAYING_ANIM) return;
    const DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    // This check is skipped when no price is known; such a roll goes on to the rules call, whose
    // refusal ends in one of the toasts below.
    if (change_price && data->trait_material < *change_price) {
        showNotEnoughMaterial();
        return;
    }
    if (lockedSlots() >= kSlotCount) {
        toast("All traits are locked");
        return;
    }
    const auto reply = OfflineLogic::DoSummonTrait(unlockedSlots(), listDB, list_rate, listPrice);
    if (!reply) return;
    if (reply->success == 1) {
        std::map<int32_t, TraitModel> rolled = rolledTraits(*reply);
        // The cards take the new traits at once, before the flip starts, because UpdateUI counts
        // SSS ranks on them. A flip that is cut short therefore still leaves the right traits
        // showing.
        UpdateTrait(rolled);
        UpdateUI();
        UpdatePrice();
        // The map is moved into the routine, which keeps its own copy because it goes on running
        // after this handler has returned.
        startRoutine(IEUpdateTraitWithFlipAnim(std::move(rolled)));
        return;
    }
    if (reply->error_code == ErrorCode::TRAIT_NOT_ENOUGH_MATERIAL)
        toast("Not enough material");
    else if (reply->error_code == ErrorCode::TRAIT_CHANGE_NULL)
        toast("All traits are locked");
    else
        toast(caption("trait_change_unavailable", "This re-roll is not available"));
}

void UILoadoutTrait::showNotEnoughMaterial() {
    // The tab may be gone by the time the callback runs, so it goes through a handle as well.
    const engine::Handle<UILoadoutTrait> self(this);
    LoadoutTab::ShowNotEnoughMaterial(RewardType::trait_material, "TyrantDragon", [self] {
        if (UILoadoutTrait* live = self.get()) live->UpdateUI();
    });
}

// Starts one flip routine per rolled slot, all side by side, and waits until each has reported
// back. IS_PLAYING_ANIM stays set for that time, so neither re-roll button starts another roll.
engine::Task<void> UILoadoutTrait::IEUpdateTraitWithFlipAnim(std::map<int32_t, TraitModel> trait_models) {
    IS_PLAYING_ANIM = true;
    // The counter is shared with the callbacks, so it stays valid for a flip that ends after this
    // routine has been dropped.
    auto finished = std::make_shared<size_t>(0);
    for (const auto& [slot, model] : trait_models) {
        TraitItem* item = slot >= 0 && static_cast<size_t>(slot) < listTraitItem.size()
                              ? listTraitItem[static_cast<size_t>(slot)].get()
                              : nullptr;
        if (item == nullptr) {
            // A slot without a card has nothing to flip but must still be counted, or the wait
            // below would never end. With three rolled slots and one missing card, two flips bring
            // the counter from 1 to 3.
            ++*finished;
            continue;
        }
        std::function<void()> onDone = [finished] { ++*finished; };
        startRoutine(item->SetTraitWithFlipAnim(model, false, std::move(onDone)));
    }
    CalcStat();
    // Polls once per flip step in real time. An empty map passes straight through, since 0 is not
    // less than 0.
    while (*finished < trait_models.size())
        co_await engine::delay(TraitItem::kFlipStepSeconds, engine::TimeKind::Real);
    IS_PLAYING_ANIM = false;
}

void UILoadoutTrait::OnClickAutoChange() {
    if (IS_PLAYING_ANIM || is_auto_change) return;
    if (lockedSlots() > kSlotCount - 1) {
        toast("All traits are locked");
        return;
    }
    std::vector<int32_t> slots = unlockedSlots();
    // An earlier routine is stopped before its id is overwritten, so that two loops cannot spend
    // material side by side.
    if (ieAutoChange != 0) stopRoutine(ieAutoChange);
    ieAutoChange = startRoutine(IEAutoChange(std::move(slots)));
}

// Rolls the same slots again and again, without the flip animation, until a rolled trait reaches
// the goal rank, a roll is refused or the run is stopped from outside. The slot list is fixed for
// the whole run.
engine::Task<void> UILoadoutTrait::IEAutoChange(std::vector<int32_t> list_summon_index) {
    showImage(imgBtnAutoChange, false);
    showImage(imgBtnStopAutoChange, true);
    is_auto_change = true;
    while (is_auto_change) {
        const auto reply = OfflineLogic::DoSummonTrait(list_summon_index, listDB, list_rate, listPrice);
        if (reply && reply->success == 1) {
            const std::map<int32_t, TraitModel> rolled = rolledTraits(*reply);
            // The loop does not break at the first hit, so each slot that reaches the goal gets
            // its own toast. With a goal of A, a roll that brings an SSS and an A shows two, and
            // the run ends after this roll.
            for (const auto& [slot, model] : rolled)
                if (model.rank >= auto_change_goal_rank) {
                    is_auto_change = false;
                    toast("You got a rank " + EnumToString(model.rank) + " Trait");
                }
            UpdateTrait(rolled);
        } else {
            // Two cases end the run without a toast: no reply at all, and TRAIT_CHANGE_NULL.
            if (reply && reply->error_code == ErrorCode::TRAIT_NOT_ENOUGH_MATERIAL)
                toast("Not enough material");
            else if (reply && reply->error_code != ErrorCode::TRAIT_CHANGE_NULL)
                toast(caption("trait_change_unavailable", "This re-roll is not available"));
            is_auto_change = false;
        }
        // Refreshed before the stop test, so the last roll of a run also reaches the counter, the
        // synergy rows and the price.
        UpdateUI();
        UpdatePrice();
        if (!is_auto_change) {
            StopAutoChange();
            co_return;
        }
        // The wait runs on game time, unlike the flip's. The loop condition is tested again
        // afterwards, so clearing the flag meanwhile prevents another roll.
        co_await engine::delay(auto_change_delta_time, engine::TimeKind::Game);
    }
}

void UILoadoutTrait::OnClickStopAutoChange() {
    StopAutoChange();
}

// Can be called whether or not a run is active: the buttons and flag are simply set to their idle
// state, and an id of 0 means there is no routine to stop. Rolls already made stay on the cards.
void UILoadoutTrait::StopAutoChange() {
    showImage(imgBtnAutoChange, true);
    showImage(imgBtnStopAutoChange, false);
    if (ieAutoChange != 0) stopRoutine(ieAutoChange);
    ieAutoChange = 0;
    is_auto_change = false;
}

// Turns the cards back to the front but does not stop the flip routines itself; it is called when
// the tab is shown or hidden.
void UILoadoutTrait::StopAnimFlipTrait() {
    for (const auto& handle : listTraitItem)
        if (TraitItem* item = handle.get()) item->SetRotation(0.0f);
    // A flip routine that is cut short does not reach its own reset of this flag. Left set, it
    // would make both re-roll buttons ignore every click.
    IS_PLAYING_ANIM = false;
}

void UILoadoutTrait::OnClickShowCatalogue() {
    if (PopupTraitCatalogue* popup = PopupTraitCatalogue::getInstance()) popup->Show();
}

void UILoadoutTrait::OnClickShowSnergyInfo() {
    if (PopupTraitSynergyInfo* popup = PopupTraitSynergyInfo::getInstance()) popup->Show();
}

// The slots a roll may change. Only a card that is both active and locked is left out, so empty
// slots are rolled too and can gain a trait.
std::vector<int32_t> UILoadoutTrait::unlockedSlots() const {
    std::vector<int32_t> slots;
    for (size_t i = 0; i < listTraitItem.size(); ++i) {
        const TraitItem* item = listTraitItem[i].get();
        if (item == nullptr || !(item->IS_ACTIVE && item->IS_LOCKED))
            slots.push_back(static_cast<int32_t>(i));
    }
    return slots;
}

// The exact complement of unlockedSlots: with five cards of which two are active and locked, this
// returns 2 and the other lists three slots. A lock flag on an empty card does not count and does
// not raise the price.
int32_t UILoadoutTrait::lockedSlots() const {
    int32_t count = 0;
    for (const auto& handle : listTraitItem)
        if (const TraitItem* item = handle.get(); item != nullptr && item->IS_ACTIVE && item->IS_LOCKED)
            ++count;
    return count;
}

void UILoadoutTrait::toast(const std::string& text) {
    // Without a live Toast the message is dropped, so no logic should depend on it having been
    // shown.
    if (Toast* shown = Toast::getInstance()) shown->showToast(text, kToastSeconds, ToastType::Info);
}
