// The preview block of a gacha box or a reward bundle: a grid of reward icons. A box shown here is rolled
// once for the preview, from the display stream, so a preview never changes what a later opening grants; a
// box that has an icon row is presented by its icon elsewhere and gets no preview.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/database/RecordList.h"
#include "game/database/records/DBGachaBox.h"
#include "game/database/records/OfferData.h"

class ItemReward;

class GachaBoxItem : public engine::Component {
public:
    // A block under `parent`, its grid of icons `width` wide and one icon high.
    static GachaBoxItem* Create(engine::GameObject* parent, float width);

    engine::Handle<engine::GameObject> layoutHolder;  // the grid of reward icons
    std::string gachaBoxId;                           // shown when the block first starts, when set

    // Hides the grid for a box with an icon row; otherwise shows it and lays out one roll of the box.
    void ShowGachaBox(const std::string& id);
    // Shows the grid with the bundle's icons.
    void ShowOfferData(const std::shared_ptr<OfferData>& offerData);
    // A box id with rows shows that box, any other text the bundle of its reward string; an empty text
    // shows nothing.
    void ShowRewardString(const std::string& reward);
    // The tap on an icon: its info text, when it has one, in the tooltip beside it.
    void ClickItemAction(ItemReward* itemReward);

    // The bundle of the last preview roll; none before one or for a box with an icon row.
    const std::shared_ptr<OfferData>& resultOffer() const { return _ResultOffer; }
    const std::string& shownBoxId() const { return _gachaBoxId; }

protected:
    void start() override;

private:
    void layOut(const std::shared_ptr<OfferData>& offerData);

    RecordList<DBGachaBox> _listGachaBox;
    std::shared_ptr<OfferData> _ResultOffer;
    std::string _gachaBoxId;
};
