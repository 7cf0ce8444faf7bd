// One cell view of the graveyard board: the grave, the reward or the monster it shows, the dirt cloud and
// the flying count of an uncovering, and the selection box a tool lights up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/graveyard/GraveyardCellLook.h"
#include "game/database/models/CastleRecords.h"

class GraveyardGameplayItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Graveyard/GraveyardGameplayItem";
    // The cell's size, its twelve pictures and its selection colours.
    static constexpr const char* kTemplateData = "templates/ui/GraveyardGameplayItem.json";
    static constexpr float kSelectedFlashSeconds = 0.25f;  // real time
    static constexpr float kDirtHoldSeconds = 2.0f;        // game time, then the fade
    static constexpr float kDirtFadeSeconds = 2.0f;

    static engine::GameObject* BuildTemplate();
    // The grid's cell size of the template data (whole units; 96 x 96 when the data is missing).
    static engine::Vec2 CellSize();

    int32_t index = -1;
    std::shared_ptr<CastleGraveyardItemData> data;

    // Pictures (template data).
    std::string soul1, soul2, soul3, grave1, grave2, grave3, grave4, ruby, xp_shard, sword, shovel, TNT;

    engine::Handle<engine::ui::Image> imgSoul, imgGrave, imgReward, imgItem, dirt, filler;
    engine::Handle<engine::ui::Text> txtRewardCount;
    engine::Handle<engine::GameObject> enemy, gate, hpbar;
    engine::Handle<engine::ui::Image> selectedBox;
    engine::Color colorSelectedGreen = engine::Color::fromRgba8(64, 220, 96);
    engine::Color colorSelectedRed = engine::Color::fromRgba8(230, 56, 56);

    std::function<void(int32_t)> onClickItem;

    // Hides every part, then shows what the record asks for: a covered grave (a plain one picks one of its
    // two pictures at random each time), an uncovered plain grave as an empty hole, or the reward.
    void UpdateUI();
    void SetGrave(std::shared_ptr<CastleGraveyardItemData> cell, bool update_ui);
    // The uncovering: dirt, the reward, then its flying count or toast.
    void Dig();
    // The box in green or red, hidden again kSelectedFlashSeconds later.
    void ShowSelectedBox(bool green);
    // The box while a dragged tool points at the cell; no timer.
    void ShowSelectedBoxHover(bool show, bool green);
    void ShowReward();
    void ShowAnimCount();
    void ShowDirt();
    // The view's own button: taps reach the board here only while a tutorial mask shows; otherwise the
    // popup's press and release handling uses the tool.
    void OnClickItem();

    // The sprite of a picture of the template (empty for None).
    const std::string& PictureSprite(GraveyardCellPicture picture) const;
    // The view's part for a look's part (null for None).
    engine::GameObject* PartObject(GraveyardCellPart part) const;

private:
    void hideParts();
    void showLook(const GraveyardCellLook& look);
    engine::TweenHandle dirtFade_;
    uint64_t flash_ = 0;  // the latest timed flash: an older one's timer leaves a newer box alone
};
