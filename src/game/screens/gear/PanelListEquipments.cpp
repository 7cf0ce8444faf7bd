// The per-item gear inventory panel.
#include "game/screens/gear/PanelListEquipments.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/NoticeType.h"
#include "game/database/DBHelper.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/gear/EquipmentLookups.h"
#include "game/gear/EquipmentUtils.h"
#include "game/hero/HeroRoster.h"
#include "game/hero/HeroUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/LoadoutDots.h"
#include "game/screens/gear/ItemSlotTemplate.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupTooltip.h"

namespace {

using engine::ui::ElementOptions;

constexpr const char* kIconShardPath = "Prefabs/UI/Equipment/IconShard";

// Counts one running loader while the frame that holds it lives.
class LoaderCount {
public:
    // The counter is held by shared ownership, so the decrement in the destructor still has a live
    // integer to write to when the panel goes before the coroutine frame does.
    explicit LoaderCount(std::shared_ptr<int32_t> count) : count_(std::move(count)) { ++*count_; }
    ~LoaderCount() { --*count_; }
    // A copy would count down a second time for a single count up, and the running totals would
    // drift below zero.
    LoaderCount(const LoaderCount&) = delete;
    LoaderCount& operator=(const LoaderCount&) = delete;

private:
    std::shared_ptr<int32_t> count_;
};

// Builds one shard entry: the avatar image is the root object, and the count label is its child.
// Both are stored in the IconShard component, which is what LoadElementList looks up on each
// instance before it fills in a hero and a number.
engine::GameObject* buildIconShard() {
    engine::ui::Image* avatar =
        engine::ui::createImage("IconShard", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {100.0f, 100.0f}));
    // A portrait that is not square is fitted inside the 100 by 100 box instead of being stretched
    // to it.
    avatar->setPreserveAspect(true);
    auto* icon = avatar->gameObject().addComponent<IconShard>();
    icon->imgHero = avatar;
    engine::ui::Text* count =
        PopupBuilder::Label("txtCount", &avatar->gameObject(), {0.0f, -36.0f}, {100.0f, 26.0f}, 22.0f);
    count->setColor(engine::Color::white());
    count->setOutline(engine::Color::black(), 2.0f);
    icon->txtCount = count;
    return &avatar->gameObject();
}

// No column count is fixed here. A line of n cells needs n * cell + (n - 1) * 8 units: with a cell
// of 100, five take 532 and fit a 580 wide holder, while six would need 648.
engine::GameObject* grid(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                         engine::Vec2 size, float cell) {
    engine::GameObject* holder =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    auto* layout = holder->addComponent<engine::ui::GridLayoutGroup>();
    layout->setCellSize({cell, cell});
    layout->setSpacing({8.0f, 8.0f});
    layout->setChildAlignment(engine::ui::Alignment::UpperCenter);
    return holder;
}

// A new entry of `prefab` under `holder`, with the template's own layout rectangle.
engine::GameObject* instantiateUnder(const engine::Template& prefab, engine::GameObject& holder) {
    return prefab.instantiate(&holder.transform());
}

}  // namespace

// Builds the panel in code and stores each part in the member that the other methods read. Nothing
// is loaded here: the two grids stay empty until UpdateUI or one of the load methods runs.
PanelListEquipments* PanelListEquipments::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "PanelListEquipments", parent, ElementOptions::at({0.5f, 0.5f}, {}, {600.0f, 900.0f}));
    auto* panel = root->addComponent<PanelListEquipments>();
    panel->equipmentHelper = root->addComponent<UI::Equipment::EquipmentHelper>();
    panel->listEquipmentItemHolder =
        grid("listEquipmentItemHolder", root, {0.0f, 160.0f}, {580.0f, 500.0f}, ItemSlotTemplate::kSize);
    panel->listMaterialHolder =
        grid("listMaterialHolder", root, {0.0f, -250.0f}, {580.0f, 220.0f}, EquipmentMaterial::kSize);
    engine::ui::Button* sort = PopupBuilder::CaptionButton("btnSort", root, {-150.0f, 420.0f}, {200, 60},
                                                           engine::Color::fromRgba8(70, 84, 130));
    panel->txtSort = PopupBuilder::CaptionOf(sort);
    panel->txtSort->setText(
        LanguageUtils::GetLocalizeString("by_rarity", "By Rarity", LanguageCategory::Default));
    PopupBuilder::OnClick(sort, panel, &PanelListEquipments::ClickSort);
    engine::ui::Button* merge = PopupBuilder::CaptionButton("btnMerge", root, {150.0f, 420.0f}, {200, 60},
                                                            engine::Color::fromRgba8(74, 168, 84));
    PopupBuilder::CaptionOf(merge)->setText(
        LanguageUtils::GetLocalizeString("fuse", "Fuse", LanguageCategory::Default));
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, &merge->gameObject(),
        ElementOptions::at({1.0f, 1.0f}, {-10.0f, -10.0f}, {26, 26}), MyUtils::kNoticeClaimablePath);
    // The dot takes no pointer hits, so it does not cover the corner of the merge button it sits
    // on.
    dot->setRaycastTarget(false);
    // Hidden at first; UpdateFuseStatus decides later whether the merge button shows a notice.
    dot->gameObject().setActive(false);
    panel->btnMerge = &merge->gameObject();
    // The three templates are optional members, and every method that makes entries tests its own
    // one first. While one is unset, that kind of entry is not created.
    panel->prefab_SlotItem =
        engine::Template(ItemSlotTemplate::kTemplatePath, &ItemSlotTemplate::BuildTemplate);
    panel->prefab_Material =
        engine::Template(EquipmentMaterial::kTemplatePath, &EquipmentMaterial::BuildTemplate);
    panel->prefab_IconShard = engine::Template(kIconShardPath, &buildIconShard);
    return panel;
}

void PanelListEquipments::Open() {
    gameObject().setActive(true);
}

void PanelListEquipments::Hide() {
    gameObject().setActive(false);
}

void PanelListEquipments::ResetEquipmentList() {
    if (engine::GameObject* holder = listEquipmentItemHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
    // The handles are dropped together with the objects, so the next load starts from position 0
    // with new widgets.
    listEquipmentItems.clear();
}

void PanelListEquipments::UpdateUI() {
    stopAllRoutines();
    // Zero means that no loader is known. The ids are cleared because stopAllRoutines has already
    // ended both, and LoadEquipmentList would otherwise try to stop the old gear loader again.
    gearLoader_ = 0;
    materialLoader_ = 0;
    LoadEquipmentList();
    materialLoader_ = startRoutine(LoadMaterialRoutine());
}

// The earlier loader has to stop first, since two of them would write to the same positions of
// listEquipmentItems. The id is not reset when a load ends by itself, so stopRoutine can also be
// handed the id of a finished routine.
void PanelListEquipments::LoadEquipmentList() {
    if (gearLoader_ != 0) stopRoutine(gearLoader_);
    gearLoader_ = startRoutine(LoadEquipmentRoutine());
}

// Item i goes to widget i: a live widget is reused, a missing one is created. With 12 widgets and
// 9 items, widgets 0 to 8 are bound and shown, 9 to 11 stay hidden for a later load, and the fill
// takes about 0.45 s. The item list is read once, before the first wait, so gear gained during the
// fill appears with the next load.
engine::Task<void> PanelListEquipments::LoadEquipmentRoutine() {
    const LoaderCount counted(gearLoaders_);
    const std::vector<std::shared_ptr<EquipmentModel>> items = HeroUtils::GetListEquipments();
    co_await engine::endOfFrame();
    // All widgets are hidden first, so those beyond the end of a shorter list do not keep showing
    // their old gear.
    for (const auto& widget : listEquipmentItems)
        if (BasicSlotItem* live = widget.get()) live->gameObject().setActive(false);
    engine::GameObject* holder = listEquipmentItemHolder.get();
    for (size_t i = 0; i < items.size() && holder != nullptr && prefab_SlotItem; ++i) {
        BasicSlotItem* widget = i < listEquipmentItems.size() ? listEquipmentItems[i].get() : nullptr;
        if (widget != nullptr) {
            widget->gameObject().setActive(true);
        } else {
            engine::GameObject* made = instantiateUnder(*prefab_SlotItem, *holder);
            widget = made != nullptr ? made->getComponent<BasicSlotItem>() : nullptr;
            // Without a usable widget the fill ends here, but the layout refresh after the loop
            // still runs.
            if (widget == nullptr) break;
            // A dead handle is replaced at its own position. Appending happens only when i equals
            // the size of the list, which keeps positions in items and listEquipmentItems equal.
            if (i < listEquipmentItems.size())
                listEquipmentItems[i] = widget;
            else
                listEquipmentItems.emplace_back(widget);
        }
        engine::GameObject& object = widget->gameObject();
        object.transform().setParent(&holder->transform(), false);
        widget->SetEquipmentModel(items[i].get(), EquipmentType::weapon);
        object.setName(fmt::format(kItemNameFormat, i));
        // The callback keeps a handle to the helper, not a pointer to the panel, so a click after
        // the helper is destroyed does nothing. It passes false, where the equipped slots of
        // PlayerEquipmentUI pass true.
        const engine::Handle<UI::Equipment::EquipmentHelper> helper = equipmentHelper;
        widget->ActionClickEquipment = [helper](std::shared_ptr<EquipmentModel> item) {
            if (UI::Equipment::EquipmentHelper* live = helper.get()) live->ClickEquipment(item, false);
        };
        // The entry starts flat and grows to full size in kEntryStep, the same time the loop then
        // waits, so one entry finishes as the next begins.
        object.transform().setLocalScale({0.0f, 0.0f, 1.0f});
        (void)engine::DOScale(object, 1.0f, kEntryStep);
        co_await engine::delay(kEntryStep);
        // The holder may have been destroyed during the wait, so the raw pointer is fetched again;
        // null ends the loop.
        holder = listEquipmentItemHolder.get();
    }
    ReloadLayout();
}

engine::Task<void> PanelListEquipments::LoadMaterialRoutine() {
    const LoaderCount counted(materialLoaders_);
    clearMaterials();
    co_await engine::endOfFrame();
    const DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr || !data->material) co_return;
    // A copy is needed because the loop suspends between entries. The stored map may change in
    // those gaps, which could invalidate an iterator into it.
    const OrderedMap<std::string, int32_t> materials = *data->material;
    co_await engine::delay(kEntryStep);
    for (const auto& [code, count] : materials) {
        // Materials that are used up get no cell and cost no waiting time.
        if (count < 1) continue;
        AddMaterial(code, count);
        co_await engine::delay(kEntryStep);
    }
}

void PanelListEquipments::clearMaterials() {
    if (engine::GameObject* holder = listMaterialHolder.get()) MyUtils::RemoveAllChildrenObject(holder);
}

// Does the work of LoadMaterialRoutine without the waits. The stored map is read in place here,
// because nothing suspends while the loop runs.
void PanelListEquipments::LoadMaterialList() {
    clearMaterials();
    const DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr || !data->material) return;
    for (const auto& [code, count] : *data->material)
        if (count >= 1) AddMaterial(code, count);
}

// Adds a cell without looking for an existing one of the same code, so a caller that refills the
// list has to clear it first.
void PanelListEquipments::AddMaterial(const std::string& nameCode, int32_t count) {
    engine::GameObject* holder = listMaterialHolder.get();
    if (holder == nullptr || !prefab_Material) return;
    engine::GameObject* made = instantiateUnder(*prefab_Material, *holder);
    EquipmentMaterial* cell = made != nullptr ? made->getComponent<EquipmentMaterial>() : nullptr;
    if (cell == nullptr) return;
    cell->SetEquipmentNameCode(nameCode);
    cell->SetValue(count);
    // The tapped cell arrives as the argument and nothing is captured, so the callback holds no
    // pointer that could outlive its object.
    cell->ClickAction = [](EquipmentMaterial* tapped) {
        if (tapped == nullptr) return;
        if (UI::Common::PopupTooltip* tooltip = UI::Common::PopupTooltip::getInstance())
            tooltip->ShowInfo(tapped->GetInfo(), &tapped->gameObject());
    };
}

void PanelListEquipments::ClickSort() {
    // The caption is chosen from the old sort value, so this must run before the value advances;
    // swapped, the caption would be one step further on.
    UpdateSortBtn();
    _sortType = static_cast<EquipmentSortType>((static_cast<int32_t>(_sortType) + 1) % 3);
    LoadEquipmentList();
}

void PanelListEquipments::UpdateSortBtn() {
    struct Label {
        const char* code;
        const char* english;
    };
    static constexpr Label kNextLabel[] = {
        {"by_slot", "By Slot"}, {"by_level", "By Level"}, {"by_rarity", "By Rarity"}};
    // Value 0 gives "By Slot", 1 "By Level" and 2 "By Rarity"; ClickSort then moves the value to
    // 1, 2 and back to 0. The remainder keeps the index inside the table.
    const Label& label = kNextLabel[static_cast<size_t>(_sortType) % std::size(kNextLabel)];
    PopupBuilder::SetText(
        txtSort, LanguageUtils::GetLocalizeString(label.code, label.english, LanguageCategory::Default));
}

void PanelListEquipments::ReloadLayout() {
    if (uIEquipmentReloadLayout) uIEquipmentReloadLayout();
}

// None of the loads in this class call this, so the owner has to call it after a change that
// affects fusing.
void PanelListEquipments::UpdateFuseStatus() {
    MyUtils::ShowNoticeOnObject(btnMerge.get(), LoadoutDots::CheckCanFuse(), NoticeType::Notice);
}

void PanelListEquipments::UpdateEquipmentItem(const std::string& uid) {
    for (const auto& widget : listEquipmentItems) {
        BasicSlotItem* live = widget.get();
        if (live == nullptr || !live->equipmentModel || live->equipmentModel->m_Uid != uid) continue;
        const std::shared_ptr<EquipmentModel> stored = DBHelper::GetPlayerEquipmentItemByUid(uid);
        live->SetEquipmentModel(stored.get(), EquipmentType::weapon);
        return;
    }
}

// Existing children of the material container are kept, so the shards follow the material cells,
// and a second call adds a second set unless the container was cleared.
void PanelListEquipments::LoadElementList() {
    engine::GameObject* holder = listMaterialHolder.get();
    const DBUserProperty* data = DBHelper::GetProgress();
    if (holder != nullptr && prefab_IconShard && data != nullptr && data->hero_shards)
        for (const auto& [code, count] : *data->hero_shards) {
            if (count < 1) continue;
            engine::GameObject* made = instantiateUnder(*prefab_IconShard, *holder);
            if (IconShard* icon = made != nullptr ? made->getComponent<IconShard>() : nullptr)
                icon->SetHero(DBHelper::GetHeroFromConfig(DBHelper::GetHeroConfigByNameCode(code)), count);
        }
    // Placed outside the condition, so the owner's layout is refreshed even when no icon was
    // added.
    ReloadLayout();
}
