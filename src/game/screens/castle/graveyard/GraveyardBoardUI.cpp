// The graveyard board's view.
#include "game/screens/castle/graveyard/GraveyardBoardUI.h"

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Resources.h"
#include "game/battle/session/GameCameraController.h"
#include "game/battle/session/InGameBase.h"
#include "game/castle/graveyard/GraveyardBoardInput.h"
#include "game/core/CallFuncDelay.h"
#include "game/resources/GamePrefabManager.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/castle/graveyard/GraveyardItemFX.h"
#include "game/ui/MyUtilsObjects.h"

namespace {

using Item = CastleGraveyardItemType;

// Shows a graveyard floor as cell views and turns a pointer position into a cell index. Setup
// comes first, since it registers the templates and creates the effect pool; SetBoard then builds
// the views once and afterwards only rebinds them. While the hover flag is set, each fixed step
// maps the pointer to a cell and lights the cells HoverFor names for the current tool, with
// currentCastItem and listShowHover remembering what to turn off again. A release goes through the
// same mapping and ends in the rules, which decide what the tool does.
engine::Camera* homeBattleCamera() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    GameCameraController* controller = root != nullptr ? root->m_CameraController.get() : nullptr;
    return controller != nullptr ? controller->m_MainCamera.get() : nullptr;
}

}  // namespace

void GraveyardBoardUI::Setup() {
    // The pools keep templates registered under their path.
    if (engine::Resources* resources = engine::Resources::current()) {
        if (item_Pref)
            resources->registerTemplateOnce(item_Pref->path(), &GraveyardGameplayItem::BuildTemplate);
        if (itemFX) resources->registerTemplateOnce(itemFX->path(), &GraveyardItemFX::BuildTemplate);
    }
    if (itemFX) GamePrefabManager::CreateRecyleBin(itemFX, kEffectPoolSize);
    // Looked up once, here. Without a camera pointerFraction works from the screen size alone.
    mainCamera = homeBattleCamera();
}

void GraveyardBoardUI::SetBoard(std::shared_ptr<CastleGraveyardData> floor) {
    if (!floor) return;
    // Compared before data is overwritten. The count starts at 1, so the first floor makes it 2;
    // passing the same floor object again leaves it at 2 and only rebinds the views.
    if (floor != data) ++floorGeneration_;
    data = std::move(floor);
    if (first_load) {
        InitBoard();
        first_load = false;
    } else {
        UpdateBoard();
    }
}

// Clears first, so a second call replaces the views instead of doubling them. itemHolder and
// item_Pref have to be set by then.
void GraveyardBoardUI::InitBoard() {
    ClearBoard();
    engine::GameObject* holder = itemHolder.get();
    if (!data || !data->board_data || holder == nullptr || !item_Pref) return;
    const engine::Handle<GraveyardBoardUI> self(this);
    for (size_t i = 0; i < data->board_data->size(); ++i) {
        engine::GameObject* made = item_Pref->instantiate(&holder->transform());
        GraveyardGameplayItem* view = made != nullptr ? made->getComponent<GraveyardGameplayItem>() : nullptr;
        if (view == nullptr) continue;
        const auto index = static_cast<int32_t>(i);
        view->SetGrave((*data->board_data)[i], true);
        view->index = index;
        // The click holds a handle, not this, so a click that arrives after the board is gone does
        // nothing. rules is looked up at the click, so it may be set after the views are made.
        view->onClickItem = [self](int32_t at) {
            if (GraveyardBoardUI* live = self.get(); live != nullptr && live->rules)
                live->rules->OnClickItem(at);
        };
        made->setName(kItemName + std::to_string(index));
        listItem.emplace_back(view);
    }
}

void GraveyardBoardUI::UpdateBoard() {
    // The highlight belongs to the floor being replaced. Dropping currentCastItem also makes the
    // next hover check light its cell afresh, even if the pointer has not moved.
    HideHoverItem();
    bindViews();
}

// The number of views stays fixed: with 36 views and a floor of 30 cells, views 30 to 35 get a
// null record and show no parts.
void GraveyardBoardUI::bindViews() {
    if (!data || !data->board_data) return;
    for (size_t i = 0; i < listItem.size(); ++i)
        if (GraveyardGameplayItem* view = listItem[i].get())
            view->SetGrave(i < data->board_data->size() ? (*data->board_data)[i] : nullptr, true);
}

void GraveyardBoardUI::ClearBoard() {
    listItem.clear();
    currentCastItem.reset();
    listShowHover.clear();
    MyUtils::RemoveAllChildrenObject(itemHolder.get());
}

GraveyardGameplayItem* GraveyardBoardUI::ItemAt(int32_t index) const {
    // The sign is tested before the cast, because -1 as size_t would be a huge number.
    if (index < 0 || static_cast<size_t>(index) >= listItem.size()) return nullptr;
    return listItem[static_cast<size_t>(index)].get();
}

void GraveyardBoardUI::UpdateItemUI(int32_t index) {
    if (GraveyardGameplayItem* view = ItemAt(index)) view->UpdateUI();
}

void GraveyardBoardUI::OnPointUp() {
    if (activeHover == nullptr || !*activeHover) return;
    const int32_t index = GetIndexOnTouch();
    if (index >= 0 && rules) rules->OnClickItem(index);
}

void GraveyardBoardUI::PlayAnim(CastleGraveyardItemType itemType, int32_t index) {
    GraveyardGameplayItem* view = ItemAt(index);
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (view == nullptr || pools == nullptr || !itemFX) return;
    engine::GameObject* made = pools->spawn(*itemFX, view->transform().position(), 0.0f, &transform());
    GraveyardItemFX* fx = made != nullptr ? made->getComponent<GraveyardItemFX>() : nullptr;
    if (fx == nullptr) return;
    made->setActive(true);
    // A pooled effect may still carry the scale and place of its last use, so both are set on each
    // play.
    made->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    made->transform().setPosition(view->transform().position());
    made->transform().setAsLastSibling();
    fx->ShowFX(itemType);
    pools->despawn(made, kEffectReturnSeconds);
}

void GraveyardBoardUI::fixedUpdate() {
    CheckHovingItem();
}

// With the flag off this returns without touching the highlight: what is lit stays lit until
// HideHoverItem runs.
void GraveyardBoardUI::CheckHovingItem() {
    if (activeHover == nullptr || !*activeHover) return;
    const int32_t index = GetIndexOnTouch();
    if (index < 0) {
        HideHoverItem();
        return;
    }
    CheckHoverItem(index, popupGrave != nullptr ? popupGrave->CurrentTool() : Item::None);
}

void GraveyardBoardUI::CheckHoverItem(int32_t index, CastleGraveyardItemType tool) {
    if (!data) return;
    const bool autoMining = popupGrave != nullptr && popupGrave->IsAutoMining();
    const std::optional<GraveyardHover> hover = GraveyardBoardInput::HoverFor(*data, index, tool, autoMining);
    if (!hover) return;
    GraveyardGameplayItem* target = ItemAt(hover->target.index);
    if (target == nullptr) return;
    // Taken before ShowHoverItem, which overwrites currentCastItem. While the target stays the
    // same the square is not lit again, so listShowHover does not grow on each fixed step.
    const bool changed = currentCastItem.get() != target;
    ShowHoverItem(target, hover->target.green);
    if (!changed || hover->square.empty()) return;
    for (const GraveyardHoverBox& box : hover->square)
        if (GraveyardGameplayItem* view = ItemAt(box.index)) {
            view->ShowSelectedBoxHover(true, box.green);
            listShowHover.emplace_back(view);
        }
}

void GraveyardBoardUI::ShowHoverItem(GraveyardGameplayItem* view, bool green) {
    if (view == nullptr || currentCastItem.get() == view) return;
    if (GraveyardGameplayItem* previous = currentCastItem.get()) previous->ShowSelectedBoxHover(false, true);
    // Has to come before the new cell is lit: if the pointer moves from cell 7 to cell 8 and 8 was
    // in the old list, hiding afterwards would turn 8 off.
    HideListHover();
    view->ShowSelectedBoxHover(true, green);
    currentCastItem = view;
}

void GraveyardBoardUI::HideHoverItem() {
    if (GraveyardGameplayItem* previous = currentCastItem.get()) previous->ShowSelectedBoxHover(false, true);
    currentCastItem.reset();
    HideListHover();
}

void GraveyardBoardUI::HideListHover() {
    for (const auto& shown : listShowHover)
        if (GraveyardGameplayItem* view = shown.get()) view->ShowSelectedBoxHover(false, true);
    listShowHover.clear();
}

int32_t GraveyardBoardUI::GetIndexOnTouch() const {
    return IndexAtScreenPoint(engine::Input::mousePosition());
}

std::optional<engine::Vec2> GraveyardBoardUI::pointerFraction(engine::Vec2 screenPoint) const {
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    if (width <= 0 || height <= 0) return std::nullopt;
    if (const engine::Camera* camera = mainCamera.get()) {
        // The camera's view covers the screen: the world point under the pointer, back as a share of it.
        const engine::ScreenInfo screen{width, height};
        const float ppu = camera->pixelsPerUnit(screen);
        if (ppu > 0.0f) {
            // The screen point counts y from the bottom, the camera call from the top: at height
            // 600, y 150 becomes 450.
            const engine::Vec2 topDown{screenPoint.x, static_cast<float>(height) - screenPoint.y};
            const engine::Vec3 world = camera->screenToWorldPoint(topDown, screen);
            const engine::Vec3 eye = camera->transform().position();
            // Distance from the camera in pixels, as a share of the screen, with the camera at the
            // middle: 2.5 units at 100 pixels per unit on a width of 1000 gives 0.25 + 0.5 = 0.75.
            return engine::Vec2{(world.x - eye.x) * ppu / static_cast<float>(width) + 0.5f,
                                (world.y - eye.y) * ppu / static_cast<float>(height) + 0.5f};
        }
    }
    return engine::Vec2{screenPoint.x / static_cast<float>(width),
                        screenPoint.y / static_cast<float>(height)};
}

int32_t GraveyardBoardUI::IndexAtScreenPoint(engine::Vec2 screenPoint) const {
    const engine::ui::RectTransform* area = hoverRect.get();
    const engine::ui::RectTransform* popup = rectPopupGraveyard.get();
    if (area == nullptr || popup == nullptr || !data) return -1;
    const std::optional<engine::Vec2> fraction = pointerFraction(screenPoint);
    if (!fraction) return -1;
    // The popup's box spans the screen: the pointer's point in it, then in the board area's own space.
    const engine::ui::Rect box = popup->worldRect();
    const engine::Vec3 world{box.x + fraction->x * box.width, box.y + fraction->y * box.height, 0.0f};
    const engine::Vec3 scale = area->transform().lossyScale();
    // A board scaled to zero has no inverse transform, so no cell can be found.
    if (scale.x == 0.0f || scale.y == 0.0f) return -1;
    const engine::Vec2 local = area->transform().inverseTransformPoint(world).xy();
    const engine::ui::Rect rect = area->rect();
    // Measured from the top-left corner with y growing downwards: in a 600 by 600 rect centred on
    // its origin, local (-250, 200) becomes (50, 100).
    const engine::Vec2 fromTopLeft{local.x - rect.xMin(), rect.yMax() - local.y};
    const engine::ui::GridLayoutGroup* grid = gridLayout.get();
    const engine::Vec2 cell = grid != nullptr ? grid->cellSize() : GraveyardGameplayItem::CellSize();
    return GraveyardBoardInput::IndexAt(fromTopLeft, rect.size(), cell, data->width,
                                        static_cast<int32_t>(listItem.size()));
}
