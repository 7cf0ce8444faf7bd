// The research cell of the castle hub: the souls held, and while shown, once a second of real time, the
// running research (its node at the level being left) with its time left, or an idle line. The cell never
// completes a research: the research popup does.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/ProgressRecords.h"
#include "game/screens/castle/CastleItem.h"
#include "game/screens/castle/ResearchItem.h"

class UICastleResearchItem : public CastleItem {
public:
    static constexpr double kTickSeconds = 1.0;

    engine::Handle<ResearchItem> researchItem;
    engine::Handle<engine::ui::Text> txtTime;
    engine::Handle<engine::GameObject> timeHolder;
    std::shared_ptr<ResearchingPerk> currentResearching;

    // The base's refresh, then the souls held.
    void UpdateUI() override;
    // One pass of the ticker.
    void UpdateResearching();

protected:
    void OnBecameVisible() override;
    void onDisable() override;
};
