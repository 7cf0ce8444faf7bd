// A cell of the castle hub: the key currency of one castle feature, a lock overlay while the feature is
// locked, and a tap that asks the hub to open the feature's popup. Every showing of a cell refreshes it,
// unless the cell handles its showing itself (the lock is refreshed in every case). The alchemy cell shows
// the luminous held.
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
    void UpdateLock();
    // The base refreshes the lock.
    virtual void UpdateUI();
    void OnClickItem();
    // A tap on the lock overlay, which lies over the cell: the feature's unlock requirement while it is
    // locked; a lock whose feature has opened since the last refresh goes, and the cell opens.
    void OnClickLock();

protected:
    // The lock follows the feature each time the cell shows, whatever the cell refreshes besides.
    void onEnable() override {
        UpdateLock();
        OnBecameVisible();
    }
    // The base refreshes the cell; a cell with its own ticker starts it here instead.
    virtual void OnBecameVisible() { UpdateUI(); }
};

class UICastleAlchemyItem : public CastleItem {
public:
    void UpdateUI() override;
};
