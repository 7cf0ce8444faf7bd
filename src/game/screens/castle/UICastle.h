// The castle hub of the home screen: a column of cells, one per castle feature (graveyard, research,
// alchemy), each opening its feature's popup when tapped. No lock is tested here: a locked cell still opens.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/castle/CastleMode.h"
#include "game/screens/castle/CastleItem.h"

class UICastle : public engine::Component {
public:
    // Builds the hub (inactive) on a canvas at `sortingOrder`, between the bottom bar and the header.
    static UICastle* Create(int32_t sortingOrder, float bottomInset, float topInset);
    // The home screen's hub, or null.
    static UICastle* Live();

    std::vector<engine::Handle<CastleItem>> listCastleItem;

    // Graveyard, Research and Alchemy show their popup; any other mode does nothing.
    void OnClickCastleItem(CastleMode mode);
    // Refreshes every cell in list order.
    void UpdateUI();

    bool Started() const { return started_; }

protected:
    // The first showing runs the shovel refill, then refreshes and binds the cells in list order.
    void onEnable() override;

private:
    bool started_ = false;
};
