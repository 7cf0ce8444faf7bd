// The loadout sub-screen of the home screen: a tab strip of five tabs (hero, skill, mastery, relic, trait)
// with their locks and notice dots, and the hero tab: the current hero's figure, name, level and rarity,
// the equipped gear in its slots, and either the owned effects with the unique skill or the full stat list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/records/ItemRewardData.h"
#include "game/hero/HeroModel.h"
#include "game/home/LoadoutHeroSkill.h"
#include "game/home/LoadoutHeroStat.h"
#include "game/screens/gear/EquippedEquipmentSlotItem.h"
#include "game/ui/AnimHeroUI.h"
#include "game/ui/TabController.h"

enum class LoadoutHeroTab : int32_t { Skill = 0, Stat = 1 };

class UILoadoutHero : public engine::Component {
public:
    static constexpr float kTurnSeconds = 1.0f;
    // The hero tab's panel, filling `parent`.
    static UILoadoutHero* Create(engine::GameObject* parent);

    LoadoutHeroTab currentTab = LoadoutHeroTab::Skill;
    std::shared_ptr<HeroModel> currentHero;
    engine::Handle<engine::ui::Text> m_HeroName, m_HeroLevel;
    engine::Handle<engine::ui::Image> m_HeroRarity;
    engine::Handle<EquippedEquipmentSlotItem> m_SlotWeapon, m_SlotArmor, m_SlotBelt, m_SlotGloves;
    // In the layout, never filled by the tab, and hidden.
    engine::Handle<EquippedEquipmentSlotItem> m_SlotHelmet, m_SlotBoots;
    engine::Handle<engine::GameObject> m_SkillPanel, m_StatPanel;
    engine::Handle<engine::ui::Button> m_BtnChangeHero;
    engine::Handle<engine::ui::Button> m_BtnInventory;  // opens the home's equipment screen
    engine::Handle<engine::ui::Text> txtChangeTab;      // the toggle's caption names the view it opens
    engine::Handle<engine::GameObject> m_RefeshIcon;
    engine::TweenHandle refreshAnimTween;
    engine::Handle<LoadoutHeroSkill> heroSkill;
    engine::Handle<::LoadoutHeroStat> heroStat;
    engine::Handle<AnimHeroUI> animHeroUI;

    // The weapon, armor, belt and gloves slots read the game data again.
    void LoadAllEquippedEquipmentSlot();
    // The one slot of weapon, gloves, armor or belt; other types change nothing.
    void UpdateEquippedEquipmentSlot(EquipmentType type);
    // The change-hero dot shows while a hero level-up is possible.
    void UpdateButton();
    // The hero's name, "LV " and its level, and its rarity letter.
    void LoadoutHeroStat();
    void LoadHeroSkill();
    // Takes the current hero again and redraws its header and skill view.
    void UpdateHero();
    void OnClickChangeCharacter();
    void OnClickInventory();
    // Switches between the skill view and the stat view and turns the toggle's icon by half a turn.
    void OnClickChangeTab();
    void OnHidePopupChangeHero(const IngameNotificationCenter::Values* data);
    void UpdateHeroSkill();
    void ShowNoti();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showView(LoadoutHeroTab tab);

    engine::Handle<IngameNotificationCenter> bus_;
    IngameNotificationCenter::Observer onHideChangeHero_;
};

class UILoadout : public engine::Component {
public:
    static constexpr int32_t kTabCount = 5;
    // The sub-screen on a canvas of its own: the tab strip over the five panels, all hidden until a tab
    // opens.
    static UILoadout* Create();
    // The loadout of the live home screen, or null.
    static UILoadout* Live();
    static UILoadoutHero* HeroPanel();

    engine::Handle<UILoadoutHero> m_PanelHero;
    // The skill, mastery, relic and trait tabs' panels.
    engine::Handle<engine::GameObject> m_PanelSkill, m_PanelMastery, m_PanelRelic, m_PanelTrait;
    engine::Handle<TabController> m_TabController;
    // The tab items 0 to 4, which carry the notice dots.
    engine::Handle<engine::GameObject> m_TabHero, m_TabSkill, m_TabMastery, m_TabRelic, m_TabTrait;
    engine::Handle<engine::GameObject> heroTabNoti;  // the hero tab's dot
    int32_t currentTab = -1;
    bool first_load = true;

    // Opens a tab's panel: ignored for the open tab and outside the strip's tabs.
    void ShowTab(int32_t index);
    // A tap on a locked tab tells the requirement of its feature.
    void ShowTabLock(int32_t index);
    // Locks the skill, mastery, relic and trait tabs whose features are locked.
    void UpdateTab();
    // The tabs' notice dots; the open tab's is always off.
    void CheckNoti();

protected:
    void awake() override;
    void onEnable() override;

private:
    std::array<engine::Handle<engine::GameObject>, kTabCount> panels() const;
    std::array<engine::Handle<engine::GameObject>, kTabCount> tabs() const;
};
