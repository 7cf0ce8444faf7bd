// A cell of the castle hub: the key currency of one castle feature, a lock overlay while the feature is
// locked, and a tap that asks the hub to open the feature's popup. Every showing of a cell refreshes it,
// unless the cell handles its showing itself. The alchemy cell shows the luminous held.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/castle/CastleMode.h"
#include "game/core/GameFeature.h"

class CastleItem : public engine::Component {
public:
    CastleMode castleMode = CastleMode::None;
    GameFeature gameFeature = GameFeature::Castle;
    engine::Handle<engine::ui::Text> item_count;
    engine::Handle<engine::GameObject> bgLock;      // may be absent
    engine::Handle<engine::GameObject> castleIcon;  // may be absent
    std::function<void(CastleMode)> onClickItem;

    // The lock overlay shown exactly while the feature is locked, the icon exactly while it is unlocked.
    virtual void UpdateUI();
    void OnClickItem();

protected:
    void onEnable() override { OnBecameVisible(); }
    // The base refreshes the cell; a cell with its own ticker starts it here instead.
    virtual void OnBecameVisible() { UpdateUI(); }
};

class UICastleAlchemyItem : public CastleItem {
public:
    void UpdateUI() override;
};
