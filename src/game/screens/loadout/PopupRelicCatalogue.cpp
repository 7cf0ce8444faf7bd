// The relic catalogue popup, its class sections and their relic entries.
#include "game/screens/loadout/PopupRelicCatalogue.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/loadout/CatalogueLayout.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds and fills a popup with one collapsible section per relic class. BuildTemplate creates the
// sections in class order, and the first Show runs InitPopup, which has each section create and
// fill its entries through InitUI. Later shows go through UpdateUI, where each section compares
// the stored levels of owned relics with cache_relic_detail and updates the entries that differ.
// Opening or closing a section calls back through onClickDetail, so the popup can lay out its
// scroll content again.
constexpr int32_t kClassCount = 7;

// One width mode is shared by the popup's content, the section columns and the detail panels; all
// three are built with this constant.
constexpr CatalogueLayout::RowWidth kRows = CatalogueLayout::RowWidth::Stretch;

}  // namespace

// ---- one relic entry ----

RelicCatalogueDetailItem* RelicCatalogueDetailItem::Create(const std::string& name,
                                                           engine::GameObject* parent) {
    engine::ui::Image* bg = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {540.0f, kHeight}), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(Color::fromRgba8(52, 58, 90));
    bg->setRaycastTarget(false);
    engine::GameObject* object = &bg->gameObject();
    // The entry sits in the detail panel's layout, so it states its height there as well as in its
    // own rectangle.
    CatalogueLayout::PreferredHeight(object, kHeight);
    auto* entry = object->addComponent<RelicCatalogueDetailItem>();
    entry->imgBg = bg;
    RelicItem* slot = RelicItem::Create("relicItem", object, {}, false);
    engine::ui::RectTransform& slotRect = engine::ui::ensureRect(slot->gameObject());
    // The slot hangs on the middle of the left edge, 70 units in, and the two texts start at 140,
    // clear of it. With their width of 380 they end at 520, inside the 540 of the entry.
    slotRect.setAnchorMin({0.0f, 0.5f});
    slotRect.setAnchorMax({0.0f, 0.5f});
    slotRect.setAnchoredPosition({70.0f, 0.0f});
    slot->gameObject().transform().setLocalScale({0.9f, 0.9f, 1.0f});
    entry->relicItem = slot;
    engine::ui::Text* title = engine::ui::createText(
        "txtName", object, "", ElementOptions::at({0.0f, 1.0f}, {0.0f, 0.0f}, {380.0f, 36.0f}));
    engine::ui::RectTransform& titleRect = engine::ui::ensureRect(title->gameObject());
    // With the pivot in the top left corner the position below places that corner. The title
    // covers 8 to 44 units from the top and the description 46 to 122, which leaves 8 units of the
    // 130 free at the bottom.
    titleRect.setPivot({0.0f, 1.0f});
    titleRect.setAnchoredPosition({140.0f, -8.0f});
    title->setFontSize(26.0f);
    title->setColor(Color::fromRgba8(255, 214, 64));
    title->setAlignment(engine::ui::Alignment::MiddleLeft);
    title->setRaycastTarget(false);
    entry->txtName = title;
    engine::ui::Text* desc = engine::ui::createText(
        "txtDesc", object, "", ElementOptions::at({0.0f, 1.0f}, {0.0f, 0.0f}, {380.0f, 76.0f}));
    engine::ui::RectTransform& descRect = engine::ui::ensureRect(desc->gameObject());
    descRect.setPivot({0.0f, 1.0f});
    descRect.setAnchoredPosition({140.0f, -46.0f});
    desc->setFontSize(20.0f);
    desc->setColor(Color::white());
    desc->setAlignment(engine::ui::Alignment::UpperLeft);
    desc->setWrap(true);
    desc->setRaycastTarget(false);
    entry->txtDesc = desc;
    return entry;
}

// The model is built first because the slot and the description both read it. Without a progress
// record the relic shows as neither equipped nor unlocked.
void RelicCatalogueDetailItem::SetRelic(const std::string& namecode) {
    model = RelicUtils::GetRelicModel(namecode, 0);
    DBUserProperty* data = DBHelper::GetProgress();
    if (RelicItem* slot = relicItem.get()) {
        slot->SetRelic(model);
        slot->SetEquipped(data != nullptr &&
                          data->IsEquippedRelic(namecode, static_cast<int32_t>(model.relic_class)));
        slot->SetUnlock(data != nullptr && data->list_owned_relic &&
                        data->list_owned_relic->contains(namecode));
    }
    PopupBuilder::SetText(txtName, LanguageUtils::GetLocalizeShort(namecode, LanguageCategory::Relic));
    // str_desc keeps the description with its placeholders unfilled; UpdateUI formats it into the
    // text without changing it.
    str_desc = RelicUtils::GetRelicDesc(model);
    UpdateUI();
}

void RelicCatalogueDetailItem::UpdateUI() {
    PopupBuilder::SetText(txtDesc, RelicUtils::FormatPositional(str_desc, {"100"}));
}

void RelicCatalogueDetailItem::UpdateRelic(int32_t level) {
    // Without a progress record, level 0 falls back to 1.
    if (level == 0) {
        const DBUserProperty* data = DBHelper::GetProgress();
        level = data != nullptr ? data->GetRelicLevel(model.namecode.value_or("")) : 1;
    }
    // An unchanged level returns before the stats are computed again. With the model at 3 and a
    // stored level of 5, a call with 0 goes on and sets 5.
    if (level == model.level) return;
    // CalcStat takes no argument and works on the model, so the new level has to be in place
    // before the call.
    model.level = level;
    model.CalcStat();
}

// ---- one class section ----

RelicCatalogueItem* RelicCatalogueItem::Create(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {560.0f, kHeaderHeight}));
    CatalogueLayout::Column(object, 6.0f, kRows);
    auto* section = object->addComponent<RelicCatalogueItem>();

    engine::ui::Button* header =
        CatalogueLayout::HeaderButton(object, {560.0f, kHeaderHeight}, Color::fromRgba8(78, 88, 140));
    engine::ui::Image* icon = engine::ui::createImage(
        "imgClass", &header->gameObject(), ElementOptions::at({0.0f, 0.5f}, {50.0f, 0.0f}, {60, 60}));
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    section->imgClass = icon;
    section->txtClass =
        CatalogueLayout::HeaderTitle("txtClass", header, {250.0f, 0.0f}, {300.0f, 50.0f}, 30.0f);
    section->imgArrow = CatalogueLayout::HeaderArrow(header);
    // The listener holds a handle, so a click after the section is gone does nothing.
    const engine::Handle<RelicCatalogueItem> self(section);
    header->onClick().addListener([self] {
        if (RelicCatalogueItem* live = self.get()) live->OnClickTab();
    });

    section->panelDetail = CatalogueLayout::DetailPanel(object, 560.0f, kRows);
    return section;
}

void RelicCatalogueItem::InitUI(int32_t relic_class) {
    // A filled section always starts closed: the panel is hidden and the flag reset together,
    // since OnClickTab derives the next state from the flag.
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(false);
    is_show_detail = false;
    cache_relic_detail.clear();
    relicClass = static_cast<RelicClass>(relic_class);
    const std::string name = EnumToString(relicClass);
    PopupBuilder::SetText(txtClass, name);
    if (engine::ui::Image* icon = imgClass.get())
        icon->setSprite(GameUtilsLoaders::LoadRelicClassIcon(name).value_or(std::string()));
    engine::GameObject* panel = panelDetail.get();
    const auto rows = DBHelper::getListDBRelicByClass(relic_class);
    // One entry per relic row of the class.
    while (panel != nullptr && listDetailItem.size() < rows.size())
        listDetailItem.emplace_back(RelicCatalogueDetailItem::Create(
            fmt::format("RelicCatalogueDetailItem{}", listDetailItem.size()), panel));
    // The loop runs over the entries, not the rows, so that surplus ones get hidden: with 6
    // entries and 4 rows, entries 4 and 5 are switched off.
    for (size_t i = 0; i < listDetailItem.size(); ++i) {
        RelicCatalogueDetailItem* entry = listDetailItem[i].get();
        if (entry == nullptr) continue;
        // A row without a name code counts as absent, which also keeps the dereferences below
        // valid.
        const bool present = i < rows.size() && rows[i]->namecode;
        entry->gameObject().setActive(present);
        if (!present) continue;
        entry->SetRelic(*rows[i]->namecode);
        // The cached level is the one SetRelic has just put in the model; UpdateUI later compares
        // the stored level with it.
        cache_relic_detail[*rows[i]->namecode] = {entry->model.level, listDetailItem[i]};
    }
}

void RelicCatalogueItem::UpdateUI() {
    const DBUserProperty* data = DBHelper::GetProgress();
    // Without progress or a list of owned relics there is no level to carry over, and the entries
    // stay as they are.
    if (data == nullptr || !data->list_owned_relic) return;
    for (const auto& handle : listDetailItem) {
        const RelicCatalogueDetailItem* entry = handle.get();
        if (entry == nullptr || !entry->gameObject().activeSelf() || !entry->model.namecode) continue;
        const std::string& namecode = *entry->model.namecode;
        if (!data->list_owned_relic->contains(namecode)) continue;
        const int32_t level = data->GetRelicLevel(namecode);
        const auto cached = cache_relic_detail.find(namecode);
        // With 2 cached and 3 stored the entry is updated and 3 is cached, so the next pass skips
        // it.
        if (cached == cache_relic_detail.end() || cached->second.first == level) continue;
        if (RelicCatalogueDetailItem* target = cached->second.second.get()) target->UpdateRelic(level);
        cached->second.first = level;
    }
}

void RelicCatalogueItem::ShowDetail(bool is_show) {
    // The callback runs when ShowRow returns true. It is tested first because calling an empty
    // std::function throws, and it stays empty until the popup's InitPopup sets it.
    if (CatalogueLayout::ShowRow(is_show, is_show_detail, panelDetail, imgArrow) && onClickDetail)
        onClickDetail();
}

void RelicCatalogueItem::OnClickTab() {
    ShowDetail(!is_show_detail);
}

// ---- the popup ----

engine::GameObject* PopupRelicCatalogue::BuildTemplate() {
    PopupRelicCatalogue* popup = nullptr;
    engine::GameObject* content = CatalogueLayout::BuildPopup(
        "PopupRelicCatalogue", popup,
        LanguageUtils::GetLocalizeString("relic_catalogue", "Catalogue", LanguageCategory::Relic),
        "ScrollRelic", kRows);
    // The loop index is both the class number and the place in listItem. InitPopup passes that
    // place to InitUI as the class, so the sections must stay in this order.
    for (int32_t i = 0; i < kClassCount; ++i)
        popup->listItem.emplace_back(RelicCatalogueItem::Create(
            fmt::format("RelicCatalogueItem{}", EnumToString(static_cast<RelicClass>(i))), content));
    engine::GameObject* root = &popup->gameObject();
    root->setActive(false);
    return root;
}

void PopupRelicCatalogue::Show() {
    SingletonPopup::Show();
    // The flag is cleared after the first fill, and from then on a show takes the cheaper path
    // that creates no entries.
    if (first_load) {
        InitPopup();
        first_load = false;
    } else {
        UpdateUI();
    }
}

void PopupRelicCatalogue::InitPopup() {
    const engine::Handle<PopupRelicCatalogue> self(this);
    for (size_t i = 0; i < listItem.size(); ++i) {
        RelicCatalogueItem* section = listItem[i].get();
        if (section == nullptr) continue;
        section->InitUI(static_cast<int32_t>(i));
        // The section calls this after a change of its panel, and the handle covers a popup
        // destroyed in the meantime.
        section->onClickDetail = [self] {
            if (PopupRelicCatalogue* live = self.get()) live->UpdateScrollView();
        };
    }
    // The layout is refreshed once, after all sections are filled, instead of once per section.
    UpdateScrollView();
}

void PopupRelicCatalogue::UpdateUI() {
    for (const auto& handle : listItem)
        if (RelicCatalogueItem* section = handle.get()) section->UpdateUI();
    UpdateScrollView();
}

void PopupRelicCatalogue::UpdateScrollView() {
    CatalogueLayout::Relayout(itemHolder);
}
