// The hero tab's stat list.
#include "game/home/LoadoutHeroStat.h"

#include <string>
#include <string_view>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/PrefixedText.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Lists the stats of the battle run's stat model in a two-column scrolled grid. The first onEnable
// builds the rows through InitListStat and later ones only refresh their values through
// UpdateAllStat. list_stat links each stat to its row and is what the refresh walks. The model is
// reached through a handle to its owner, taken when the rows are built, so each use has to allow
// for null.
constexpr const char* kRowTemplate = "Prefabs/UI/Loadout/StatsItem";
// Two columns and the 8 spacing make a grid 588 wide.
constexpr float kRowWidth = 290.0f;

// The anchor picks the side: x of 0 moves the label 10 to the right, x of 1 moves it 10 to the
// left, so both stay inside the row.
engine::ui::Text* rowText(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                          engine::ui::Alignment alignment) {
    engine::ui::Text* label = engine::ui::createText(
        name, parent, "", ElementOptions::at(anchor, {anchor.x < 0.5f ? 10.0f : -10.0f, 0.0f}, {170, 34}));
    engine::ui::RectTransform& rect = engine::ui::ensureRect(label->gameObject());
    // With the pivot on the anchored side, the inset counts from the label's own edge. With a
    // centred pivot, half of the 170 width would reach back past it, from 10 to -75.
    rect.setPivot(anchor);
    label->setFontSize(20.0f);
    label->setColor(Color::white());
    label->setAlignment(alignment);
    label->setRaycastTarget(false);
    return label;
}

engine::GameObject* buildRow() {
    engine::ui::Image* back = engine::ui::createImage(
        "StatsItem", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kRowWidth, LoadoutHeroStat::kRowHeight}),
        PopupBuilder::kBoxSprite);
    back->setType(engine::ui::Image::Type::Sliced);
    back->setColor(Color::fromRgba8(44, 50, 76, 235));
    back->setRaycastTarget(false);
    engine::GameObject* root = &back->gameObject();
    auto* row = root->addComponent<StatsItem>();
    row->txtName = rowText("TxtName", root, {0.0f, 0.5f}, engine::ui::Alignment::MiddleLeft);
    row->txtValue = rowText("TxtValue", root, {1.0f, 0.5f}, engine::ui::Alignment::MiddleRight);
    row->txtValue->setColor(Color::fromRgba8(255, 220, 120));
    return root;
}

}  // namespace

LoadoutHeroStat* LoadoutHeroStat::Create(engine::GameObject* parent) {
    engine::GameObject* root =
        engine::ui::createElement("LoadoutHeroStat", parent, ElementOptions::stretch());
    auto* view = root->addComponent<LoadoutHeroStat>();
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "ScrollStats", root, ElementOptions::stretch(), engine::ui::ScrollViewOptions{});
    // The scroll view's own background is made fully transparent, so only the rows are seen.
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* grid = content->addComponent<engine::ui::GridLayoutGroup>();
    grid->setCellSize({kRowWidth, kRowHeight});
    grid->setSpacing({8.0f, 6.0f});
    grid->setConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(2);
    grid->setChildAlignment(engine::ui::Alignment::UpperCenter);
    // The content grows with its rows, which gives the view its scroll range. Ten stats make five
    // lines: 5 * 40 + 4 * 6 = 224 high.
    auto* fit = content->addComponent<engine::ui::ContentSizeFitter>();
    fit->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    view->listStatsHolder = content;
    view->StatsItem_Pref = engine::Template(kRowTemplate, &buildRow);
    return view;
}

// The pointer leads into the owner object, so fetch it anew for each use instead of keeping it.
HeroMainStatModel* LoadoutHeroStat::heroStatModel() const {
    GameDataManager* owner = statOwner_.get();
    return owner != nullptr ? &owner->m_HeroMainStat : nullptr;
}

void LoadoutHeroStat::onEnable() {
    if (first_load) {
        InitListStat();
        first_load = false;
    } else {
        UpdateAllStat();
    }
}

// Takes the owner first, since heroStatModel reads it. The row objects and list_stat are cleared
// together, so a repeated build leaves no entry for a removed row.
void LoadoutHeroStat::InitListStat() {
    statOwner_ = GameDataManager::GetRunning();
    engine::GameObject* holder = listStatsHolder.get();
    MyUtils::RemoveAllChildrenObject(holder);
    list_stat.clear();
    const HeroMainStatModel* model = heroStatModel();
    if (model == nullptr || holder == nullptr || !StatsItem_Pref) return;
    for (const auto& [stat, value] : model->hero_main_stat) {
        // Checked before a row is made, so a repeated stat leaves no extra row in the grid.
        if (list_stat.contains(stat)) continue;
        engine::GameObject* made = StatsItem_Pref->instantiate(&holder->transform());
        StatsItem* row = made != nullptr ? made->getComponent<StatsItem>() : nullptr;
        if (row == nullptr) continue;
        made->setName(PrefixedText("StatsItem_", EnumToString(stat)));
        row->SetStat(stat, value, false);
        list_stat.set(stat, row);
    }
}

// UpdateStat only looks rows up and never changes list_stat, so it can be called during this walk.
void LoadoutHeroStat::UpdateAllStat() {
    for (const auto& [stat, row] : list_stat)
        UpdateStat(stat);
}

// Without a model or a row for the stat, the row keeps its last text. A stat that has gone from
// the model shows 0, and a row object that no longer exists is skipped.
void LoadoutHeroStat::UpdateStat(HeroMainStat stat) {
    const HeroMainStatModel* model = heroStatModel();
    const engine::Handle<StatsItem>* row = list_stat.get(stat);
    if (model == nullptr || row == nullptr) return;
    const double* value = model->hero_main_stat.get(stat);
    if (StatsItem* live = row->get()) live->UpdateStat(stat, value != nullptr ? *value : 0.0);
}
