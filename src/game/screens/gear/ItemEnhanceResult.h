// The rows of the enhance and fuse reveals: the item's picture in its rarity box with the levels before and
// after (enhance), the shards received (fuse), or nothing more (an item fused at its top level).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/gear/EnhanceResult.h"

// Picture and background shared by the three rows: the picture by the row's kind (gear, pet, skill; a row
// of the plain base class keeps the template's picture), the box by its rarity.
class ResultItemRow : public engine::Component {
public:
    static constexpr float kSize = 110.0f;

    engine::Handle<engine::ui::Image> imgItem, itemBg;

protected:
    void showEnhanceItem(const EnhanceItemData& data);
    void showFuseItem(const FuseItemData& data);
};

class ItemEnhanceResult : public ResultItemRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupEnhanceFuse/ItemEnhanceResult";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtPrevLevel, txtNextLevel;

    void SetItemEnhance(const std::shared_ptr<EnhanceItemData>& data);
};

class ItemFuseResult : public ResultItemRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupEnhanceFuse/ItemFuseResult";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtShardCount;

    void SetItemFuse(const std::shared_ptr<FuseItemData>& data);
};

class ItemMaxLevel : public ResultItemRow {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupEnhanceFuse/ItemMaxLevel";
    static engine::GameObject* BuildTemplate();

    void SetItemMaxLevel(const std::shared_ptr<FuseItemData>& data);
};
