// The trait catalogue popup, its stat rows and its rank-chance row.
#include "game/screens/loadout/PopupTraitCatalogue.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/TextPieces.h"
#include "game/loadout/TraitUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/loadout/CatalogueLayout.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a scrolling list of collapsible rows: first the re-roll chance of each rank, then one row
// per hero stat with its traits. BuildTemplate creates the rows, and the first Show fills them
// through InitPopup, which also gives each row a callback. Opening or closing a row runs that
// callback, so the popup lays the list out again at its new height. Detail items are created on
// demand and reused when a row is filled again.
constexpr float kRowWidth = 560.0f;
// Relative weights in rank order, not percentages. They add up to 1000001, so the first rank comes
// out at 188982 / 1000001 * 100, about 18.9 percent.
constexpr const char* kDefaultRates = "188982|377587|283474|94491|47246|5197|1890|756|378";

// Shared by the row columns, their detail panels and the popup's scroll content, so that all three
// follow the same width rule.
constexpr CatalogueLayout::RowWidth kTraitCatalogueRows = CatalogueLayout::RowWidth::Centre;

// A collapsible row's header: a tinted band with its title and the open/closed arrow, and the list under it.
struct Collapsible {
    // Raw pointers meant for use during building only; the row components keep what they need as
    // handles.
    engine::ui::Button* header;
    engine::ui::Text* title;
    engine::ui::Image* arrow;
    engine::GameObject* panel;
};

// Builds the common shell of both row kinds. The header is created before the panel, and the
// caller still has to attach the click listener.
Collapsible collapsible(engine::GameObject* object, Color tint) {
    CatalogueLayout::Column(object, 6.0f, kTraitCatalogueRows);
    engine::ui::Button* header =
        CatalogueLayout::HeaderButton(object, {kRowWidth, TraitCatalogueItem::kHeaderHeight}, tint);
    engine::ui::Text* title =
        CatalogueLayout::HeaderTitle("txtType", header, {30.0f, 0.0f}, {400.0f, 50.0f}, 28.0f);
    engine::ui::Image* arrow = CatalogueLayout::HeaderArrow(header);
    engine::GameObject* panel = CatalogueLayout::DetailPanel(object, kRowWidth, kTraitCatalogueRows);
    return {header, title, arrow, panel};
}

}  // namespace

// ---- one stat row ----

TraitCatalogueItem* TraitCatalogueItem::Create(const std::string& name, engine::GameObject* parent,
                                               HeroMainStat stat) {
    engine::GameObject* object = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, kHeaderHeight}));
    auto* row = object->addComponent<TraitCatalogueItem>();
    row->heroMainStat = stat;
    const Collapsible parts = collapsible(object, Color::fromRgba8(78, 88, 140));
    row->txtType = parts.title;
    row->imgArrow = parts.arrow;
    row->panelDetail = parts.panel;
    // Captured as a handle so that a click on a row already destroyed does nothing.
    const engine::Handle<TraitCatalogueItem> self(row);
    parts.header->onClick().addListener([self] {
        if (TraitCatalogueItem* live = self.get()) live->OnClickTab();
    });
    return row;
}

// Closes the row and fills it for its current stat. It can run again: existing items are reused,
// missing ones are added and surplus ones hidden. With 5 items and 3 database rows, items 0 to 2
// are filled and 3 and 4 are switched off.
void TraitCatalogueItem::InitUI() {
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(false);
    is_show_detail = false;
    // A rotation of 90 degrees is the closed pose and has to agree with is_show_detail being
    // false. Setting both directly, without ShowDetail, means the layout callback does not run
    // during filling.
    if (engine::ui::Image* arrow = imgArrow.get()) arrow->gameObject().transform().setLocalRotationZ(90.0f);
    const std::string stat = EnumToString(heroMainStat);
    PopupBuilder::SetText(txtType, LanguageUtils::GetLocalizeShort(stat, LanguageCategory::Default));
    const auto rows = DBHelper::GetListDBTraitByType(stat);
    engine::GameObject* panel = panelDetail.get();
    // Without a panel no item is created, and the loop below handles only those already in the
    // list.
    while (panel != nullptr && listDetailItem.size() < rows.size()) {
        TraitItem* item = TraitItem::Create(fmt::format("TraitItem{}", listDetailItem.size()), panel, {});
        CatalogueLayout::PreferredHeight(&item->gameObject(), TraitItem::kSize.y);
        item->ShowLockIcon(false);
        listDetailItem.emplace_back(item);
    }
    for (size_t i = 0; i < listDetailItem.size(); ++i) {
        TraitItem* item = listDetailItem[i].get();
        if (item == nullptr) continue;
        // An index past the database rows, or a namecode with no model, gives nullopt, which hides
        // the item. Later items keep their positions.
        const auto model =
            i < rows.size() ? TraitUtils::GetTraitModelByNamecode(rows[i]->namecode) : std::nullopt;
        item->gameObject().setActive(model.has_value());
        if (model) item->SetTrait(*model, false);
    }
}

void TraitCatalogueItem::InitUI(HeroMainStat mainstat) {
    heroMainStat = mainstat;
    InitUI();
}

// The callback runs only if ShowRow returns true and a callback has been set.
void TraitCatalogueItem::ShowDetail(bool is_show) {
    if (CatalogueLayout::ShowRow(is_show, is_show_detail, panelDetail, imgArrow) && onClickDetail)
        onClickDetail();
}

void TraitCatalogueItem::OnClickTab() {
    ShowDetail(!is_show_detail);
}

// ---- the rank-chance row ----

TraitSummonRateItem* TraitSummonRateItem::Create(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, TraitCatalogueItem::kHeaderHeight}));
    auto* row = object->addComponent<TraitSummonRateItem>();
    const Collapsible parts = collapsible(object, Color::fromRgba8(120, 84, 150));
    parts.title->setText(
        LanguageUtils::GetLocalizeString("trait_summon_rate", "Re-roll chances", LanguageCategory::Default));
    row->imgArrow = parts.arrow;
    row->panelDetail = parts.panel;
    const engine::Handle<TraitSummonRateItem> self(row);
    parts.header->onClick().addListener([self] {
        if (TraitSummonRateItem* live = self.get()) live->OnClickTab();
    });
    return row;
}

// Closes the row, then turns the configured weights into percentages. The sum must be complete
// before any row is written, hence the two loops.
void TraitSummonRateItem::InitUI() {
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(false);
    is_show_detail = false;
    if (engine::ui::Image* arrow = imgArrow.get()) arrow->gameObject().transform().setLocalRotationZ(90.0f);
    const std::string text =
        DBHelper::GetConfigString("trait_summon_rarity_rate", kDefaultRates).value_or(kDefaultRates);
    std::vector<float> weights;
    float sum = 0.0f;
    for (const std::string& piece : SplitPieces(text, '|')) {
        // A piece that does not parse counts as 0 but still takes its place, so the ranks after it
        // do not shift.
        weights.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
        sum += weights.back();
    }
    engine::GameObject* panel = panelDetail.get();
    for (size_t i = 0; i < weights.size(); ++i) {
        // The index rises by one each turn, so at most one row is missing at a time and
        // listDetailItem[i] exists once this block is done.
        if (listDetailItem.size() < i + 1) {
            if (panel == nullptr) break;
            TraitSummonRateDetailItem* made = TraitSummonRateDetailItem::Create(
                fmt::format("TraitSummonRateDetailItem{}", i), panel, kRowWidth - 20.0f);
            CatalogueLayout::PreferredHeight(&made->gameObject(), TraitSummonRateDetailItem::kHeight);
            listDetailItem.emplace_back(made);
        }
        // A sum of 0 gives every rank no chance rather than a division by zero.
        const float rate = sum > 0.0f ? weights[i] / sum * 100.0f : 0.0f;
        if (TraitSummonRateDetailItem* row = listDetailItem[i].get())
            row->SetUI(static_cast<int32_t>(i), rate);
    }
}

void TraitSummonRateItem::ShowDetail(bool is_show) {
    if (CatalogueLayout::ShowRow(is_show, is_show_detail, panelDetail, imgArrow) && onClickDetail)
        onClickDetail();
}

void TraitSummonRateItem::OnClickTab() {
    ShowDetail(!is_show_detail);
}

// ---- the popup ----

const std::vector<HeroMainStat>& PopupTraitCatalogue::CatalogueStats() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order here is the order of the stat rows in the popup.
    static const std::vector<HeroMainStat> stats = {
        HeroMainStat::ATK,           HeroMainStat::HP,      HeroMainStat::CritDmg,
        HeroMainStat::CritChance,    HeroMainStat::PetDmg,  HeroMainStat::SkillDmg,
        HeroMainStat::GoldObtain,    HeroMainStat::BossDmg, HeroMainStat::ASPD,
        HeroMainStat::MovementSpeed,
    };
    return stats;
}

engine::GameObject* PopupTraitCatalogue::BuildTemplate() {
    PopupTraitCatalogue* popup = nullptr;
    engine::GameObject* content = CatalogueLayout::BuildPopup(
        "PopupTraitCatalogue", popup,
        LanguageUtils::GetLocalizeString("trait_catalogue_title", "Trait Catalogue",
                                         LanguageCategory::Default),
        "ScrollTrait", kTraitCatalogueRows);
    // Created before the stat rows so that it comes first among the content's children.
    popup->summonRateItem = TraitSummonRateItem::Create("TraitSummonRateItem", content);
    for (HeroMainStat stat : CatalogueStats())
        popup->listItem.emplace_back(TraitCatalogueItem::Create(
            fmt::format("TraitCatalogueItem{}", EnumToString(stat)), content, stat));
    engine::GameObject* root = &popup->gameObject();
    root->setActive(false);
    return root;
}

void PopupTraitCatalogue::Show() {
    SingletonPopup::Show();
    // Rows are filled on the first opening only. Later openings just lay the list out again, so a
    // row left open stays open.
    if (first_load) {
        InitPopup();
        first_load = false;
    } else {
        UpdateScrollView();
    }
}

void PopupTraitCatalogue::InitPopup() {
    // The rows keep this callback, so it holds a handle and does nothing if the popup is gone when
    // a row is toggled.
    const engine::Handle<PopupTraitCatalogue> self(this);
    auto relayout = [self] {
        if (PopupTraitCatalogue* live = self.get()) live->UpdateScrollView();
    };
    if (TraitSummonRateItem* rates = summonRateItem.get()) {
        rates->onClickDetail = relayout;
        rates->InitUI();
    }
    for (const auto& handle : listItem)
        if (TraitCatalogueItem* row = handle.get()) {
            // InitUI does not run onClickDetail, so filling the rows causes no layout passes of
            // its own; the single call after the loop covers them all.
            row->InitUI();
            row->onClickDetail = relayout;
        }
    UpdateScrollView();
}

void PopupTraitCatalogue::UpdateUI() {
    UpdateScrollView();
}

// Needed after each change in a row's height, because opening or closing a panel moves the rows
// below it.
void PopupTraitCatalogue::UpdateScrollView() {
    CatalogueLayout::Relayout(itemHolder);
}
