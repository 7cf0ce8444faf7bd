// The reward icon widget of every reward list: one ItemRewardData record drawn as an icon, a rarity frame,
// a count and a few markers, all chosen by the record's kind. Icons load asynchronously; only the icon of
// the record shown last is ever put on the widget.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/ItemRewardData.h"
#include "game/resources/ResourceStore.h"
#include "game/ui/BattlePassToken.h"

class ItemReward : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Items/ItemReward";
    // The template's size; lists lay widgets out in cells of this size.
    static constexpr float kSize = 150.0f;

    // The template's factory: the widget with every part set and the template's starting state.
    static engine::GameObject* BuildTemplate();
    // A new widget from the template under `parent`; null without an engine to build it in.
    static ItemReward* Create(engine::GameObject* parent);

    engine::Handle<engine::ui::Image> imageReward;
    engine::Handle<engine::ui::Image> normalBg;
    engine::Handle<BattlePassToken> battlePassToken;
    // Frame sprites by rarity, as resource paths.
    std::string bg_common;
    std::string bg_uncommon;
    std::string bg_rare;
    std::string bg_epic;
    std::string bg_legendary;
    std::string bg_mythic;
    std::string bg_exotic;
    engine::Handle<engine::ui::Text> txtCount;
    engine::Handle<engine::GameObject> bgTextCount;
    engine::Handle<engine::SkeletonGraphic> skelGraphic;
    engine::Handle<engine::GameObject> itemInfo;
    engine::Handle<engine::ui::Text> txtInfo;
    // Set by the screen that creates the widget; a click calls it with the widget.
    std::function<void(ItemReward*)> OnClickAction;
    engine::Handle<engine::GameObject> checkIcon;
    engine::Handle<engine::ui::Image> miniIcon;
    engine::Handle<engine::ui::Image> miniIconColor;
    SpriteRequest taskReward;  // the pending load of the main icon
    bool CanClickInfo = false;
    ItemRewardData data;

    // Stores the record and redraws without the highlight.
    void SetData(const ItemRewardData& record);
    // Redraws the whole widget from `data`; false also hides the highlight animation. Parts the record's
    // kind does not set keep what they show.
    void UpdateUI(bool showAnim);
    // The frame sprite of the rarity (Common for any value outside the seven), also put on the frame.
    std::string GetBgRaritySprite(ItemRarity rarity);
    // The item's description for tooltips; empty for kinds without one.
    std::string GetInfo() const;
    std::string GetNameTitle() const;
    static std::string GetAnim(ItemRarity rarity);
    // Plays the named highlight on track 0 of the highlight graphic, looping.
    void ShowAnim(const std::string& name);
    void ShowBPBG();
    void HideBPBG();
    void ShowChecked(bool show);
    // The click step of the widget's button.
    void ClickItem();

protected:
    // Puts a finished icon load on the widget.
    void update() override;
    void onDestroy() override;

private:
    void applyKind();
    void startIconLoad(SpriteRequest request) { taskReward = std::move(request); }
    void applyShard();

    SpriteRequest miniIconRequest_;  // the pending load of a shard's mini icon
};
