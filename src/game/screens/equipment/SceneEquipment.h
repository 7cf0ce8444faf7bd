// The equipment scene "SceneEquipment": a row of hero avatars, the selected hero's battle figure dancing in
// place, its details, its six equipped slots and the gear list, and three panels in front by turn (the gear
// view, the fuse panel, the hero level-up and evolve panel). Back closes the fuse or level-up panel, or
// returns to the home scene from the gear view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "game/battle/combatants/HeroController.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/hero/HeroModel.h"
#include "game/screens/gear/PanelFuse.h"
#include "game/screens/gear/PanelListEquipments.h"
#include "game/screens/gear/PlayerEquipmentUI.h"
#include "game/screens/hero/ItemHero.h"
#include "game/screens/hero/PanelHeroUpgrade.h"
#include "game/screens/hero/StageFigure.h"
#include "game/ui/MyScene.h"

namespace engine {
class SceneManager;
}

class SceneEquipment : public MyScene {
public:
    enum class EquipmentPanel : int32_t { Equipment = 0, Fuse = 1, HeroUpgrade = 2 };
    // The scene the home scene comes from when Back leaves for it.
    static constexpr const char* kFromScene = "equipment";
    static constexpr const char* kTutorialEquipment = "Equipment";
    static constexpr const char* kPrefShouldShowTut = "pref_should_show_tut";

    // Registers the scene SceneConfig::SCENE_EQUIPMENT, whose controller this is.
    static void Register(engine::SceneManager& scenes);
    // Builds the scene's objects in the current world.
    static SceneEquipment* Create();
    // Loads the scene with the busy popup.
    static void Open();

    EquipmentPanel _currentEquipmentPanel = EquipmentPanel::Equipment;
    engine::Handle<PlayerEquipmentUI> playerEquipmentUI;
    engine::Handle<PanelListEquipments> panelListEquipments;
    engine::Handle<PanelFuse> panelFuse;
    engine::Handle<UI::Equipment::PanelHeroUpgrade> panelHeroUpgrade;
    engine::Handle<UI::Equipment::PanelHeroDetails> panelHeroDetail;
    // The preview; reads absent once destroyed (with the scene, or replaced).
    engine::Handle<HeroController> m_Hero;
    std::shared_ptr<HeroModel> m_CurHeroSelect;
    engine::Handle<engine::GameObject> m_GridHeroesList;
    engine::Handle<engine::GameObject> m_PanelListHeroes;
    engine::Handle<engine::GameObject> btnLevelUpInfo;
    engine::Handle<engine::GameObject> btnOutfit;
    engine::Handle<engine::GameObject> btnTakeShard;  // laid out for testers only
    std::string m_PrefabItemHero = ItemHero::kTemplatePath;
    std::vector<engine::Handle<ItemHero>> m_ListItemHeroes;
    // Draws the preview's figure on the scene's canvas.
    engine::Handle<StageFigure> figureStage;

    void OnClickBack();
    void OnBackPress();
    void ClickFuse();
    void ClickUpgrade();
    void LoadListHeroes(bool firstTime, std::string selectedHeroId);
    void ReloadUIForHero(const std::string& playerHeroUid);
    void OnSelectHero(const std::shared_ptr<HeroModel>& hero);
    void UpdateButtonStates();
    void UpdateListHeroUI();
    void UpdateHeroItemForId(const std::string& heroUId, const std::shared_ptr<HeroModel>& newHero);
    void ReloadItemHero(const HeroModel& heroModel);
    void EnableSkin();
    // Sets the shards of "Gunnar" to 10, whatever they were; nothing is saved here.
    void TakeShard();
    void OnHeroUpgrade();
    void OnHeroEvolve();

    // The avatar row and the level-up info button show when this holds.
    static bool HeroListGate();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onAvatarClicked(const std::shared_ptr<HeroModel>& hero);
    void showPanelButtons();
    void destroyPreview();
    std::string currentHeroUid() const;

    std::vector<engine::Subscription> observers_;
    // The game's bus, where the hero rules post their reload; gone first when the engine shuts down.
    engine::Handle<IngameNotificationCenter> heroBus_;
    IngameNotificationCenter::Observer heroReload_;
};
