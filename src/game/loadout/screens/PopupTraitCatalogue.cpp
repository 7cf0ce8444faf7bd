// The trait catalogue popup, its stat rows and its rank-chance row.
#include "game/loadout/screens/PopupTraitCatalogue.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/EnumNames.h"
#include "game/database/TextPieces.h"
#include "game/loadout/TraitUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Matches the scroll view: 580 units wide less 10 of padding on each side leaves 560 for a row.
// Change the three numbers together.
constexpr float kRowWidth = 560.0f;
// Relative weights, one per rank, split at the bars. They need no fixed total, because InitUI
// divides by their sum. These nine add up to 1000001, so the first rank gets about 18.9 percent
// and the second about 37.8.
constexpr const char* kDefaultRates = "188982|377587|283474|94491|47246|5197|1890|756|378";

// Used at three levels: the scroll content, each row and each detail list. Heights are controlled
// by the layout, so a row can grow with its list, while widths stay as the elements were created.
engine::ui::VerticalLayoutGroup* column(engine::GameObject* object, float spacing) {
    auto* group = object->addComponent<engine::ui::VerticalLayoutGroup>();
    group->setSpacing(spacing);
    group->setChildControlWidth(false);
    group->setChildControlHeight(true);
    group->setChildForceExpandWidth(false);
    group->setChildForceExpandHeight(false);
    group->setChildAlignment(engine::ui::Alignment::UpperCenter);
    return group;
}

// The columns set the height of their children, so a child without a layout of its own states the
// height it wants here.
void preferredHeight(engine::GameObject* object, float height) {
    object->addComponent<engine::ui::LayoutElement>()->setPreferredHeight(height);
}

// A collapsible row's header: a tinted band with its title and the open/closed arrow, and the list under it.
struct Collapsible {
    engine::ui::Button* header;
    engine::ui::Text* title;
    engine::ui::Image* arrow;
    engine::GameObject* panel;
};

// Builds the part that both row types share and leaves it closed. The title stays empty and the
// header has no listener yet; the caller adds both.
Collapsible collapsible(engine::GameObject* object, Color tint) {
    column(object, 6.0f);
    engine::ui::Button* header = engine::ui::createButton(
        "BtnTab", object,
        ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, TraitCatalogueItem::kHeaderHeight}));
    preferredHeight(&header->gameObject(), TraitCatalogueItem::kHeaderHeight);
    if (auto* face = header->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(tint);
    }
    engine::ui::Text* title =
        engine::ui::createText("txtType", &header->gameObject(), "",
                               ElementOptions::at({0.0f, 0.5f}, {30.0f, 0.0f}, {400.0f, 50.0f}));
    title->setFontSize(28.0f);
    title->setColor(Color::white());
    title->setAlignment(engine::ui::Alignment::MiddleLeft);
    title->setRaycastTarget(false);
    engine::ui::Image* arrow = engine::ui::createImage(
        "imgArrow", &header->gameObject(), ElementOptions::at({1.0f, 0.5f}, {-44.0f, 0.0f}, {36, 36}),
        "Images/UI/arrow");
    arrow->setPreserveAspect(true);
    arrow->setRaycastTarget(false);
    // 90 degrees is the closed position and -90 the open one. showRow and both InitUI methods use
    // the same angles, so they have to be changed together.
    arrow->gameObject().transform().setLocalRotationZ(90.0f);
    engine::GameObject* panel = engine::ui::createElement(
        "panelDetail", object, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, 10.0f}));
    // The panel is a column itself, so its height follows its entries; the 10 units above are only
    // a starting size.
    column(panel, 6.0f);
    panel->setActive(false);
    return {header, title, arrow, panel};
}

// Shows or hides the list and turns the arrow; false when the row already was in that state.
bool showRow(bool is_show, bool& is_show_detail, const engine::Handle<engine::GameObject>& panelDetail,
             const engine::Handle<engine::ui::Image>& imgArrow) {
    // Asking for the state the row already has changes nothing and returns false, which also
    // spares the caller a needless layout pass.
    if (is_show == is_show_detail) return false;
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(is_show);
    if (engine::ui::Image* arrow = imgArrow.get())
        arrow->gameObject().transform().setLocalRotationZ(is_show ? -90.0f : 90.0f);
    // The flag is a reference to the row's own member, which lets two unrelated row classes share
    // this function.
    is_show_detail = is_show;
    return true;
}

}  // namespace

// ---- one stat row ----

TraitCatalogueItem* TraitCatalogueItem::Create(const std::string& name, engine::GameObject* parent,
                                               HeroMainStat stat) {
    // Creates the closed row only. Its title and trait list come from InitUI, which must run
    // before the row has anything to show.
    engine::GameObject* object = engine::ui::createElement(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {}, {kRowWidth, kHeaderHeight}));
    auto* row = object->addComponent<TraitCatalogueItem>();
    row->heroMainStat = stat;
    const Collapsible parts = collapsible(object, Color::fromRgba8(78, 88, 140));
    row->txtType = parts.title;
    row->imgArrow = parts.arrow;
    row->panelDetail = parts.panel;
    // The header's listener goes through a handle, so a click after the row has been destroyed is
    // ignored.
    const engine::Handle<TraitCatalogueItem> self(row);
    parts.header->onClick().addListener([self] {
        if (TraitCatalogueItem* live = self.get()) live->OnClickTab();
    });
    return row;
}

// Safe to call repeatedly: it closes the row, reuses the entries already made and adds only the
// missing ones. It does not call onClickDetail, so the caller has to lay out the list afterwards.
void TraitCatalogueItem::InitUI() {
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(false);
    is_show_detail = false;
    if (engine::ui::Image* arrow = imgArrow.get()) arrow->gameObject().transform().setLocalRotationZ(90.0f);
    // The stat's name serves twice, as the language key of the title and as the type by which the
    // trait rows are looked up.
    const std::string stat = EnumToString(heroMainStat);
    PopupBuilder::SetText(txtType, LanguageUtils::GetLocalizeShort(stat, LanguageCategory::Default));
    const auto rows = DBHelper::GetListDBTraitByType(stat);
    engine::GameObject* panel = panelDetail.get();
    // Grows the list up to the number of trait rows. The current size numbers each new entry, and
    // without a live panel nothing is created.
    while (panel != nullptr && listDetailItem.size() < rows.size()) {
        TraitItem* item = TraitItem::Create(fmt::format("TraitItem{}", listDetailItem.size()), panel, {});
        preferredHeight(&item->gameObject(), TraitItem::kSize.y);
        item->ShowLockIcon(false);
        listDetailItem.emplace_back(item);
    }
    // Entry i shows trait row i. Entries past the last row, and rows for which no model is found,
    // are hidden rather than removed. With 5 entries and 3 rows, entries 3 and 4 are switched off
    // and wait for reuse.
    for (size_t i = 0; i < listDetailItem.size(); ++i) {
        TraitItem* item = listDetailItem[i].get();
        if (item == nullptr) continue;
        const auto model =
            i < rows.size() ? TraitUtils::GetTraitModelByNamecode(rows[i]->namecode) : std::nullopt;
        item->gameObject().setActive(model.has_value());
        if (model) item->SetTrait(*model, false);
    }
}

// Points the same row at another stat and refills it; the fill above copes with a longer or
// shorter list.
void TraitCatalogueItem::InitUI(HeroMainStat mainstat) {
    heroMainStat = mainstat;
    InitUI();
}

void TraitCatalogueItem::ShowDetail(bool is_show) {
    // The callback runs only after a real change, and after the panel has been switched, so a
    // layout pass started from it measures the new state.
    if (showRow(is_show, is_show_detail, panelDetail, imgArrow) && onClickDetail) onClickDetail();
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
    // This title does not depend on a stat, so it is set here once and InitUI leaves it alone.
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

// Closes the row, turns the configured weights into percentages and writes one line per rank.
void TraitSummonRateItem::InitUI() {
    if (engine::GameObject* panel = panelDetail.get()) panel->setActive(false);
    is_show_detail = false;
    if (engine::ui::Image* arrow = imgArrow.get()) arrow->gameObject().transform().setLocalRotationZ(90.0f);
    // The default is given to the lookup and used again if the lookup returns nothing, so there is
    // always a text to split.
    const std::string text =
        DBHelper::GetConfigString("trait_summon_rarity_rate", kDefaultRates).value_or(kDefaultRates);
    std::vector<float> weights;
    float sum = 0.0f;
    for (const std::string& piece : SplitPieces(text, '|')) {
        // A piece that does not parse counts as 0 but keeps its place, so later ranks do not
        // shift. "50|x|150" gives the weights 50, 0 and 150 with a sum of 200, hence 25, 0 and 75
        // percent.
        weights.push_back(static_cast<float>(ParseDecimal(piece).value_or(0.0)));
        sum += weights.back();
    }
    engine::GameObject* panel = panelDetail.get();
    for (size_t i = 0; i < weights.size(); ++i) {
        // Lines are made on demand and reused by later calls. If a line is missing and the panel
        // is gone, the loop stops, because the index below would run past the end of the list.
        if (listDetailItem.size() < i + 1) {
            if (panel == nullptr) break;
            TraitSummonRateDetailItem* made = TraitSummonRateDetailItem::Create(
                fmt::format("TraitSummonRateDetailItem{}", i), panel, kRowWidth - 20.0f);
            preferredHeight(&made->gameObject(), TraitSummonRateDetailItem::kHeight);
            listDetailItem.emplace_back(made);
        }
        // A sum of 0 gives every rank no chance rather than a division by zero.
        const float rate = sum > 0.0f ? weights[i] / sum * 100.0f : 0.0f;
        // The position in the config text is passed on as the rank, so the order of the weights
        // matters.
        if (TraitSummonRateDetailItem* row = listDetailItem[i].get())
            row->SetUI(static_cast<int32_t>(i), rate);
    }
}

void TraitSummonRateItem::ShowDetail(bool is_show) {
    if (showRow(is_show, is_show_detail, panelDetail, imgArrow) && onClickDetail) onClickDetail();
}

void TraitSummonRateItem::OnClickTab() {
    ShowDetail(!is_show_detail);
}

// ---- the popup ----

const std::vector<HeroMainStat>& PopupTraitCatalogue::CatalogueStats() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order here is the order of the rows in the popup.
    static const std::vector<HeroMainStat> stats = {
        HeroMainStat::ATK,           HeroMainStat::HP,      HeroMainStat::CritDmg,
        HeroMainStat::CritChance,    HeroMainStat::PetDmg,  HeroMainStat::SkillDmg,
        HeroMainStat::GoldObtain,    HeroMainStat::BossDmg, HeroMainStat::ASPD,
        HeroMainStat::MovementSpeed,
    };
    return stats;
}

// Builds the frame, the scroll view and all rows, but no trait data; the first Show fills them.
engine::GameObject* PopupTraitCatalogue::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupTraitCatalogue", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupTraitCatalogue>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1080.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 492.0f}, {440.0f, 56.0f}, 36.0f);
    title->setColor(Color::white());
    title->setText(LanguageUtils::GetLocalizeString("trait_catalogue_title", "Trait Catalogue",
                                                    LanguageCategory::Default));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {272.0f, 494.0f}, {54, 54});
    const engine::Handle<PopupTraitCatalogue> self(popup);
    close->onClick().addListener([self] {
        if (PopupTraitCatalogue* live = self.get()) live->Hide();
    });

    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollTrait", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {580.0f, 960.0f}));
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 200));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* group = column(content, 10.0f);
    group->setPadding({10, 10, 10, 10});
    // Lets the content grow to the height its rows ask for, which gives the scroll view its range
    // when lists are opened.
    content->addComponent<engine::ui::ContentSizeFitter>()->setVerticalFit(
        engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->itemHolder = content;
    // Created before the stat rows, which places the chances at the top of the column.
    popup->summonRateItem = TraitSummonRateItem::Create("TraitSummonRateItem", content);
    for (HeroMainStat stat : CatalogueStats())
        popup->listItem.emplace_back(TraitCatalogueItem::Create(
            fmt::format("TraitCatalogueItem{}", EnumToString(stat)), content, stat));
    root->setActive(false);
    return root;
}

// The rows are filled on the first showing only. Later showings just redo the layout, so lists
// left open are still open. The base Show comes first, so the popup is shown before its layout is
// measured.
void PopupTraitCatalogue::Show() {
    SingletonPopup::Show();
    if (first_load) {
        InitPopup();
        first_load = false;
    } else {
        UpdateScrollView();
    }
}

void PopupTraitCatalogue::InitPopup() {
    const engine::Handle<PopupTraitCatalogue> self(this);
    // One callback serves every row: whenever a list opens or closes, the whole column is laid out
    // again. The handle lets it do nothing once the popup is gone.
    auto relayout = [self] {
        if (PopupTraitCatalogue* live = self.get()) live->UpdateScrollView();
    };
    if (TraitSummonRateItem* rates = summonRateItem.get()) {
        rates->onClickDetail = relayout;
        rates->InitUI();
    }
    for (const auto& handle : listItem)
        if (TraitCatalogueItem* row = handle.get()) {
            row->InitUI();
            row->onClickDetail = relayout;
        }
    // One pass at the end is enough, since filling a row does not trigger the callback.
    UpdateScrollView();
}

// Only the layout is refreshed; texts and traits are not read again.
void PopupTraitCatalogue::UpdateUI() {
    UpdateScrollView();
}

// Rebuilds at once instead of waiting for a later layout pass, so the rows below an opened list
// move in the same call.
void PopupTraitCatalogue::UpdateScrollView() {
    if (engine::GameObject* holder = itemHolder.get())
        MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*holder));
}
