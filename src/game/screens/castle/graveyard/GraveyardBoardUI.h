// The graveyard board's view: the 36 cell views (made once, rebound to every later floor), the pointer
// mapping to a cell, the highlight a dragged tool lights up, and the tools' effects from a pool. The board's
// rules (GraveyardBoard) use the tool; this shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/database/models/CastleRecords.h"
#include "game/rules/GraveyardBoard.h"
#include "game/screens/castle/graveyard/GraveyardGameplayItem.h"

class GraveyardBoardUI : public engine::Component {
public:
    static constexpr int32_t kEffectPoolSize = 10;
    static constexpr double kEffectReturnSeconds = 4.0;  // real time from an effect's start to its return
    static constexpr const char* kItemName = "GraveyardItem";

    // The rules the views serve: made by the owner (the popup) with itself as their screen.
    std::unique_ptr<GraveyardBoard> rules;
    // The popup's tool, its quick-mining flag and its hover flag.
    GraveyardBoardView* popupGrave = nullptr;
    const bool* activeHover = nullptr;

    std::shared_ptr<CastleGraveyardData> data;
    std::optional<engine::Template> item_Pref;
    std::optional<engine::Template> itemFX;
    engine::Handle<engine::GameObject> itemHolder;
    engine::Handle<engine::ui::GridLayoutGroup> gridLayout;
    std::vector<engine::Handle<GraveyardGameplayItem>> listItem;
    bool first_load = true;

    engine::Handle<engine::ui::RectTransform> hoverRect;
    engine::Handle<engine::ui::RectTransform> rectPopupGraveyard;
    engine::Handle<engine::Camera> mainCamera;  // the home battle's, when there is one

    engine::Handle<GraveyardGameplayItem> currentCastItem;
    std::vector<engine::Handle<GraveyardGameplayItem>> listShowHover;

    // The effect pool, and the home battle's camera when the home scene runs one.
    void Setup();

    // Stores the floor; makes the views the first time, rebinds them later. A missing floor is ignored.
    void SetBoard(std::shared_ptr<CastleGraveyardData> floor);
    void InitBoard();
    void UpdateBoard();
    void ClearBoard();
    void UpdateItemUI(int32_t index);
    // A release while the hover flag is set uses the tool on the cell under the pointer.
    void OnPointUp();
    // The tool's effect at the cell view, returned to its pool kEffectReturnSeconds later.
    void PlayAnim(CastleGraveyardItemType itemType, int32_t index);

    void CheckHovingItem();
    void CheckHoverItem(int32_t index, CastleGraveyardItemType tool);
    void ShowHoverItem(GraveyardGameplayItem* view, bool green);
    void HideHoverItem();
    void HideListHover();
    // The cell under the pointer, or -1.
    int32_t GetIndexOnTouch() const;
    // The same for a screen point (origin bottom-left).
    int32_t IndexAtScreenPoint(engine::Vec2 screenPoint) const;

    GraveyardGameplayItem* ItemAt(int32_t index) const;
    // Changes when the views are bound to another floor than before.
    uint64_t FloorGeneration() const { return floorGeneration_; }

protected:
    void fixedUpdate() override;

private:
    // The pointer as a fraction of the screen: through the battle camera's view, or the screen itself.
    std::optional<engine::Vec2> pointerFraction(engine::Vec2 screenPoint) const;
    void bindViews();
    uint64_t floorGeneration_ = 1;
};
