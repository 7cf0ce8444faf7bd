// The evolve tab of the hero upgrade panel: five star steps (row k shows k stars, locked until the hero has
// k stars), and the evolve status of the rules engine, taken when the tab loads and after each evolve: the
// shard count against the requirement, the lock mark of a hero not owned and the evolve button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/hero/HeroModel.h"
#include "game/screens/widgets/HeroShard.h"
#include "game/ui/Star.h"

namespace UI::Equipment {

class ItemStarInfo : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Equipment/ItemStarInfo";
    static engine::GameObject* BuildTemplate();

    engine::Handle<Star> star;
    engine::Handle<engine::ui::Text> txtInfo;
    engine::Handle<engine::GameObject> iconLock;

    // `index` stars, and the lock mark when not unlocked.
    void SetData(int32_t index, bool isUnlock);
};

class HeroEvolveInfo : public engine::Component {
public:
    engine::Handle<engine::GameObject> listUpgradeStatHolder;
    engine::Handle<engine::GameObject> btnEvolve;
    engine::Handle<IconShard> iconShard;
    engine::Handle<engine::ui::Text> shardCount;
    engine::Handle<engine::GameObject> iconLock;
    std::string prefab_StarInfo = ItemStarInfo::kTemplatePath;
    std::shared_ptr<HeroModel> _heroModel;
    std::shared_ptr<HeroEvolveStatus> _heroEvolveStatus;  // none until the tab has loaded a hero
    std::function<void()> m_OnHeroEvolve;
    bool canClickEvolve = true;

    // Holds the hero, builds the star rows and takes the evolve status.
    void LoadData(const std::shared_ptr<HeroModel>& heroModel);
    void UpdateStars();
    // Takes the evolve status of the held hero and shows it.
    void UpdateHeroStatus();
    // The evolve button; runs the evolve on the held status and shows the result. Without a held status
    // nothing changes.
    void ClickEvolve();
};

}  // namespace UI::Equipment
