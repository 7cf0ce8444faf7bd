// The hero tab's list of every hero stat with its value, from the stat model of the battle run. The rows
// are built on the first display and only refreshed afterwards.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "game/battle/session/GameDataManager.h"
#include "game/database/OrderedMap.h"
#include "game/database/models/HeroMainStatModel.h"
#include "game/database/records/HeroMainStat.h"
#include "game/ui/StatsItem.h"

class LoadoutHeroStat : public engine::Component {
public:
    static constexpr float kRowHeight = 40.0f;
    // The view under `parent`: a scrolled two-column grid of stat rows.
    static LoadoutHeroStat* Create(engine::GameObject* parent);

    OrderedMap<HeroMainStat, engine::Handle<StatsItem>> list_stat;
    engine::Handle<engine::GameObject> listStatsHolder;
    std::optional<engine::Template> StatsItem_Pref;
    bool first_load = true;

    // One row per stat of the model's table, in the table's order and once per stat.
    void InitListStat();
    // Every row's value from the model; rows are never added or removed.
    void UpdateAllStat();
    void UpdateStat(HeroMainStat stat);
    // The stat model taken by the build: the battle run's; null before the build or once the run state is
    // gone.
    HeroMainStatModel* heroStatModel() const;

protected:
    void onEnable() override;

private:
    engine::Handle<GameDataManager> statOwner_;
};
