// The relic tab and its search.
#include "game/screens/loadout/UILoadoutRelic.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/RelicSkillController.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/EnumNames.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ItemRewardData.h"
#include "game/loadout/RelicUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/screens/loadout/LoadoutTab.h"
#include "game/screens/loadout/PopupRelicCatalogue.h"
#include "game/screens/loadout/PopupRelicDetail.h"
#include "game/screens/loadout/PopupRelicSummon.h"
#include "game/server/ErrorCode.h"
#include "game/server/GearResponses.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Number of entries the selector gets in Create. InitUI renames these entries and adds none, so a
// saved loadout past the fifth has no line in the selector.
constexpr int32_t kLoadoutOptions = 5;
constexpr const char* kMaterialIcon = "Images/UI/Icon/icon_relic_material";
const Color kCostRed = Color::fromRgba8(255, 90, 80);

// Counts as zero while the progress or its list of owned relics is missing, so callers can compare
// the result with TOTAL_RELIC without a check of their own.
int32_t ownedCount() {
    const DBUserProperty* data = DBHelper::GetProgress();
    return data && data->list_owned_relic ? static_cast<int32_t>(data->list_owned_relic->size()) : 0;
}

// Points into the live GameDataManager, so the pointer is fetched for each use and not stored. It
// is null while there is no manager.
HeroMainStatModel* heroStats() {
    GameDataManager* manager = GameDataManager::getInstance();
    return manager != nullptr ? &manager->m_HeroMainStat : nullptr;
}

}  // namespace

// Builds the widgets and keeps handles to the ones that change later. The texts set here are fixed
// captions. Player data comes in with InitUI and UpdateUI when the panel is enabled. Elements
// anchored at {0.5, 1.0} are placed from the panel's top centre, so a more negative y lies further
// down.
UILoadoutRelic* UILoadoutRelic::Create(engine::GameObject* parent, float topInset) {
    auto* tab = LoadoutTab::CreatePanel<UILoadoutRelic>("UILoadoutRelic", parent, topInset);
    engine::GameObject* panel = &tab->gameObject();

    tab->txtRelicMaterial = LoadoutTab::MaterialCounter("imgRelicMaterial", "txtRelicMaterial", panel,
                                                        {-250.0f, -40.0f}, kMaterialIcon);

    engine::ui::Image* box = engine::ui::createImage(
        "m_Dropdown", panel, ElementOptions::at({0.5f, 1.0f}, {40.0f, -40.0f}, {220.0f, 52.0f}),
        "Images/UI/btn_blue");
    box->setType(engine::ui::Image::Type::Sliced);
    auto* dropdown = box->gameObject().addComponent<engine::ui::Dropdown>();
    engine::ui::Text* caption = PopupBuilder::Label("Label", &box->gameObject(), {}, {210.0f, 48.0f}, 24.0f);
    caption->setColor(Color::white());
    dropdown->setCaptionText(caption);
    // Placeholder captions "Loadout 1" to "Loadout 5". InitUI overwrites the ones whose saved
    // loadout has a name.
    for (int32_t i = 0; i < kLoadoutOptions; ++i)
        dropdown->addOptions(std::vector<std::string>{fmt::format("Loadout {}", i + 1)});
    tab->m_Dropdown = dropdown;

    engine::ui::Text* obtainCaption =
        LoadoutTab::TopLabel("TxtObtainCaption", panel, {250.0f, -24.0f}, {120.0f, 28.0f}, 20.0f);
    obtainCaption->setText(LanguageUtils::GetLocalizeString("relic_owned", "Owned", LanguageCategory::Relic));
    tab->txtObtainRelic =
        LoadoutTab::TopLabel("txtObtainRelic", panel, {250.0f, -56.0f}, {120.0f, 34.0f}, 28.0f);

    engine::ui::Text* effectCaption =
        LoadoutTab::TopLabel("TxtOwnedEffectCaption", panel, {0.0f, -108.0f}, {560.0f, 32.0f}, 24.0f);
    effectCaption->setText(LanguageUtils::GetLocalizeString("relic_owned_effect", "Owned Effect: ATK & HP",
                                                            LanguageCategory::Relic));
    tab->txtOwnedEffect =
        LoadoutTab::TopLabel("txtOwnedEffect", panel, {0.0f, -144.0f}, {400.0f, 40.0f}, 34.0f);
    tab->txtOwnedEffect->setColor(Color::fromRgba8(120, 240, 120));

    // Four slots on the first row, three on the second, each with its class's name under it.
    engine::GameObject* table = engine::ui::createElement(
        "RelicTable", panel, ElementOptions::at({0.5f, 1.0f}, {0.0f, -180.0f}, {600.0f, 340.0f}));
    // The loop counter is the class number and also becomes the slot's position in listRelicItem.
    // LoadRelicTable and UpdateRelic use that position as the key into the equipped relics, so the
    // slots must be added in class order, without gaps.
    for (int32_t i = 0; i < kClassCount; ++i) {
        const bool firstRow = i < 4;
        // Centres each row on x = 0 with columns 145 apart. On the first row, i = 0 gives -1.5 *
        // 145 = -217.5 and i = 3 gives 217.5. On the second, i = 4, 5 and 6 give -145, 0 and 145.
        const float x =
            firstRow ? (static_cast<float>(i) - 1.5f) * 145.0f : (static_cast<float>(i - 4) - 1.0f) * 145.0f;
        const float y = firstRow ? 80.0f : -90.0f;
        const std::string className = EnumToString(static_cast<RelicClass>(i));
        RelicItem* item = RelicItem::Create("RelicItem" + className, table, {x, y}, true);
        tab->listRelicItem.emplace_back(item);
        engine::ui::Text* name =
            PopupBuilder::Label("TxtClass" + className, table, {x, y - 76.0f}, {140.0f, 28.0f}, 20.0f);
        name->setColor(Color::fromRgba8(220, 224, 240));
        name->setRaycastTarget(false);
        name->setText(LanguageUtils::GetLocalizeShort(className, LanguageCategory::Relic));
    }

    engine::ui::Button* catalogue = LoadoutTab::SpriteButton("BtnCatalogue", panel, {-150.0f, -560.0f},
                                                             {220.0f, 84.0f}, "Images/UI/btn_blue");
    engine::ui::Text* catalogueText =
        PopupBuilder::Label("Text", &catalogue->gameObject(), {}, {210.0f, 80.0f}, 26.0f);
    catalogueText->setColor(Color::white());
    catalogueText->setText(
        LanguageUtils::GetLocalizeString("relic_catalogue", "Catalogue", LanguageCategory::Relic));
    PopupBuilder::OnClick(catalogue, tab, &UILoadoutRelic::ShowRelicCatalogue);

    engine::ui::Button* summon = LoadoutTab::SpriteButton("BtnSummonRelic", panel, {150.0f, -560.0f},
                                                          {220.0f, 84.0f}, "Images/UI/btn_green");
    engine::ui::Text* summonText =
        PopupBuilder::Label("Text", &summon->gameObject(), {0.0f, 16.0f}, {210.0f, 36.0f}, 26.0f);
    summonText->setColor(Color::white());
    summonText->setText(LanguageUtils::GetLocalizeString("relic_search", "Search", LanguageCategory::Relic));
    engine::ui::Image* costIcon =
        engine::ui::createImage("imgCostIcon", &summon->gameObject(),
                                ElementOptions::at({0.5f, 0.5f}, {-50.0f, -18.0f}, {30, 30}), kMaterialIcon);
    costIcon->setPreserveAspect(true);
    costIcon->setRaycastTarget(false);
    tab->txtRelicUnlockCost = PopupBuilder::Label("txtRelicUnlockCost", &summon->gameObject(),
                                                  {14.0f, -18.0f}, {120.0f, 32.0f}, 24.0f);
    tab->txtRelicUnlockCost->setColor(Color::white());
    // The search button's notice dot, named with the notice icon name of MyUtils and hidden at
    // first. UpdateUI sets the button's notice according to whether the price can be paid.
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &summon->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {26, 26}), MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
    // The handle is to the button's picture, but UpdateUI also goes through it to the button's
    // object, to show or hide the whole button with its price and icon.
    tab->imgBtnSummon = summon->gameObject().getComponent<engine::ui::Image>();
    PopupBuilder::OnClick(summon, tab, &UILoadoutRelic::OnClickSummonRelic);
    return tab;
}

UILoadoutRelic* UILoadoutRelic::Live() {
    return LoadoutTab::Live<UILoadoutRelic>(LoadoutTab::Panel::Relic);
}

// Connects the slots' taps to OnClickItem. It covers the slots that are in listRelicItem at this
// moment, so Create has to fill the list before this runs. The callbacks hold a handle and not a
// bare pointer, so a tap that arrives after the tab is gone does nothing.
void UILoadoutRelic::awake() {
    const engine::Handle<UILoadoutRelic> self(this);
    for (const auto& slot : listRelicItem)
        if (RelicItem* item = slot.get())
            item->onClickItem = [self](RelicItem* tapped) {
                if (UILoadoutRelic* live = self.get()) live->OnClickItem(tapped);
            };
}

// The first opening fills the selector and the slots through InitUI. Later openings refresh the
// numbers, the search button and the dots, but do not read the equipped relics again. UpdateRelic
// and SearchForRelic bring slots up to date when relics change in between.
void UILoadoutRelic::onEnable() {
    if (first_load) {
        InitUI();
        first_load = false;
    } else {
        UpdateUI();
    }
}

// Without progress data nothing is filled in. The slots are loaded before UpdateUI because its
// call to CheckNoti reads the class and the active state of each slot.
void UILoadoutRelic::InitUI() {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    current_loadout_index = data->current_relic_loadout_index;
    const auto loadout = data->GetCurrentRelicLoadout();
    if (engine::ui::Dropdown* dropdown = m_Dropdown.get()) {
        // The options are edited in a copy, then cleared and added again as a whole. An option
        // whose loadout is missing or has no name keeps its placeholder caption.
        std::vector<engine::ui::Dropdown::Option> options = dropdown->options();
        const auto& loadouts = data->list_relic_loadout;
        for (size_t i = 0; i < options.size(); ++i)
            if (loadouts && i < loadouts->size() && (*loadouts)[i] && (*loadouts)[i]->loadout_name)
                options[i].text = *(*loadouts)[i]->loadout_name;
        dropdown->clearOptions();
        dropdown->addOptions(options);
        // The value is set once the options are back, so that the index refers to an existing
        // line, and without notifying, so that filling the selector does not count as a choice by
        // the player. The shown caption is then redrawn, since its text may have changed under the
        // same index.
        dropdown->setValueWithoutNotify(current_loadout_index);
        dropdown->refreshShownValue();
    }
    LoadRelicTable(loadout);
    UpdateUI();
}

// Fills slot i from the entry stored under key i. A missing loadout, a missing map, a missing
// entry and an entry without a name all end the same way, with the slot locked, so passing null
// clears the whole table.
void UILoadoutRelic::LoadRelicTable(const std::shared_ptr<RelicLoadout>& loadout) {
    for (size_t i = 0; i < listRelicItem.size(); ++i) {
        RelicItem* slot = listRelicItem[i].get();
        if (slot == nullptr) continue;
        // Two levels can be empty here: the pointer is null when the class has no entry, and the
        // optional is empty when the entry names no relic. Both must be tested before the name is
        // read.
        const std::optional<std::string>* equipped =
            loadout && loadout->equipped_relic ? loadout->equipped_relic->get(static_cast<int32_t>(i))
                                               : nullptr;
        if (equipped != nullptr && *equipped)
            slot->SetRelic(RelicUtils::GetRelicModel(**equipped, 0));
        else
            slot->SetUnlock(false);
    }
}

// Brings the texts, the search button, the dots and the hero's relic stat in line with the saved
// progress. It can be called at any time after a change. Without progress it leaves everything as
// it stands.
void UILoadoutRelic::UpdateUI() {
    const DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    const double material = data->relic_material;
    PopupBuilder::SetText(txtRelicMaterial, AbbrevationUtils::AbbreviateNumber(material, 2, 6, 3));
    const int32_t owned = ownedCount();
    PopupBuilder::SetText(txtObtainRelic, fmt::format("{}/{}", owned, TOTAL_RELIC));

    engine::ui::Image* button = imgBtnSummon.get();
    // Hidden first and shown again only while a relic is left to find. With 27 owned the button
    // comes back, and with 28 it stays hidden and its price is not computed.
    if (button != nullptr) button->gameObject().setActive(false);
    if (owned <= TOTAL_RELIC - 1 && button != nullptr) {
        button->gameObject().setActive(true);
        const double cost = RelicUtils::GetRelicSummonCost();
        // One comparison drives the price colour, the button picture and the notice, so the three
        // cannot disagree. Having exactly the price is enough.
        const bool affordable = cost <= material;
        PopupBuilder::SetText(txtRelicUnlockCost, AbbrevationUtils::AbbreviateNumber(cost, 2, 6, 3));
        if (engine::ui::Text* price = txtRelicUnlockCost.get())
            price->setColor(affordable ? Color::white() : kCostRed);
        button->setSprite(GameUtilsLoaders::LoadButtonGreen(affordable).value_or(std::string()));
        MyUtils::ShowNoticeOnObject(&button->gameObject(), affordable, NoticeType::Notice);
    }

    // The sum is a fraction: 0.25 is multiplied by 100 and shown as 25 percent. The hero's stats
    // below receive the fraction itself.
    const double total = data->GetSumRelicOwnedEffect();
    PopupBuilder::SetText(txtOwnedEffect,
                          fmt::format("+{}%", AbbrevationUtils::AbbreviateNumber(total * 100, 2, 0, 3)));
    // Called for the dots it sets on the slots; the returned flag is not needed here.
    CheckNoti();
    if (HeroMainStatModel* stats = heroStats()) stats->UpdateRelicStat(total, true);
}

// The index is a class number, which is also the slot's position. An index outside the table is
// ignored.
void UILoadoutRelic::UpdateRelic(int32_t index) {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr || index < 0 || static_cast<size_t>(index) >= listRelicItem.size()) return;
    const auto loadout = data->GetCurrentRelicLoadout();
    const std::optional<std::string>* equipped =
        loadout && loadout->equipped_relic ? loadout->equipped_relic->get(index) : nullptr;
    if (equipped == nullptr || !*equipped) return;
    if (RelicItem* slot = listRelicItem[static_cast<size_t>(index)].get()) {
        // When the slot already holds the equipped relic, it is refreshed in place. When it shows
        // another one, it gets a newly built model.
        if (slot->model.namecode == **equipped)
            slot->UpdateRelic(0);
        else
            slot->SetRelic(RelicUtils::GetRelicModel(**equipped, 0));
    }
    // Runs even if the slot's widget is gone, because a level also affects the owned effect and
    // the hero's stats.
    UpdateUI();
}

// Goes on after the first hit, since each filled slot needs its own dot set or cleared. Within one
// slot the search stops at the first relic that can be levelled.
bool UILoadoutRelic::CheckNoti() {
    if (listRelicItem.empty()) return false;
    const auto gameData = DBHelper::GetGameData();
    const DBUserProperty* data = gameData ? gameData->data.get() : nullptr;
    bool any = false;
    for (const auto& handle : listRelicItem) {
        RelicItem* slot = handle.get();
        if (slot == nullptr || !slot->IS_ACTIVE) continue;
        bool dot = false;
        // Looks at the whole class and not just the equipped relic, so a slot can show a dot
        // because of an owned relic that is not equipped.
        for (const auto& row :
             DBHelper::getListDBRelicByClass(static_cast<int32_t>(slot->model.relic_class))) {
            // Without progress or a list of owned relics every row is passed over, which turns the
            // dots of the filled slots off.
            if (data == nullptr || !row->namecode || !data->list_owned_relic ||
                !data->list_owned_relic->contains(*row->namecode))
                continue;
            const RelicModel model = RelicUtils::GetRelicModel(row, 0);
            if (OfflineLogic::CheckUpgradeRelic(gameData, model, row)->can_upgrade) {
                dot = true;
                break;
            }
        }
        MyUtils::ShowNoticeOnObject(&slot->gameObject(), dot, NoticeType::Notice);
        any = any || dot;
    }
    return any;
}

// Runs the search through OfflineLogic and acts on the reply. A success refreshes the table, shows
// the found relic and reloads the battle's relic skills. A lack of material opens the matching
// popup, and an exhausted pool gives a short message. Other failures show nothing.
void UILoadoutRelic::SearchForRelic() {
    // The same limit as in UpdateUI, checked again so that a call from elsewhere stops before the
    // rule runs.
    if (ownedCount() > TOTAL_RELIC - 1) return;
    const auto response = OfflineLogic::DoSummonRelic();
    if (!response) return;
    if (response->success == 1) {
        const RelicModel model = RelicUtils::GetRelicModel(response->namecode.value_or(""), 0);
        DBUserProperty* data = DBHelper::GetProgress();
        // The slots are read again from the current loadout, so that a change to the equipped
        // relics shows at once.
        LoadRelicTable(data != nullptr ? data->GetCurrentRelicLoadout() : nullptr);
        if (PopupRelicSummon* popup = PopupRelicSummon::getInstance()) popup->Show(model);
        UpdateUI();
        // Yields null when nothing answers the call, and the reload is then skipped.
        if (RelicSkillController* skills = FightCalls::Relics.callOr(nullptr)) skills->ReloadAllSkill();
        return;
    }
    if (response->error_code == ErrorCode::RELIC_NOT_ENOUGH_MATERIAL) {
        // The popup may call back long after this method has returned, so the callback holds a
        // handle and refreshes the tab only if it still exists.
        const engine::Handle<UILoadoutRelic> self(this);
        LoadoutTab::ShowNotEnoughMaterial(RewardType::relic_material, "FallenWarrior", [self] {
            if (UILoadoutRelic* live = self.get()) live->UpdateUI();
        });
        return;
    }
    if (response->error_code == ErrorCode::RELIC_ALREADY_SUMMON_ALL)
        if (Toast* toast = Toast::getInstance())
            toast->showToast("Can't search more relic", 2.0f, ToastType::Info);
}

// A locked slot has no relic to show, so its tap is dropped.
void UILoadoutRelic::OnClickItem(RelicItem* item) {
    if (item == nullptr || !item->IS_ACTIVE) return;
    if (PopupRelicDetail* popup = PopupRelicDetail::getInstance()) popup->Show(item->model);
}

void UILoadoutRelic::ShowRelicCatalogue() {
    if (PopupRelicCatalogue* popup = PopupRelicCatalogue::getInstance()) popup->Show();
}

void UILoadoutRelic::OnClickSummonRelic() {
    SearchForRelic();
}
