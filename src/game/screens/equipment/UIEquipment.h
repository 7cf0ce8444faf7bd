// The equipment screen inside home: the current hero's battle figure dancing on a stage, its details, its
// six equipped slots and the gear list, the hero tab that opens the heroes popup, the merge button that
// opens the fuse panel, and the sort button. While enabled it follows the gear notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Task.h"
#include "game/battle/combatants/HeroController.h"
#include "game/hero/HeroModel.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/gear/PanelListEquipments.h"
#include "game/screens/gear/PlayerEquipmentUI.h"
#include "game/screens/hero/PanelHeroUpgrade.h"
#include "game/screens/hero/StageFigure.h"
#include "game/ui/SingletonPopup.h"

class UIEquipment : public SingletonPopup<UIEquipment> {
public:
    enum class SortType : int32_t { Quality = 0, Slot = 1, Level = 2 };
    static constexpr double kLayoutDelay = 0.1;  // real seconds before a layout refresh
    // Starts the load of a hero's battle template: (hero name code, skin name code).
    using TemplateLoader = std::function<TemplateRequest(const std::string&, const std::string&)>;

    // The screen with all its parts under `parent`.
    static UIEquipment* Create(engine::GameObject* parent);

    // The preview: a battle figure of the current hero, placed under the screen; absent at first.
    engine::Handle<HeroController> m_Hero;
    std::shared_ptr<HeroModel> m_CurHeroSelect;
    engine::Handle<PanelListEquipments> panelListEquipments;
    engine::Handle<PlayerEquipmentUI> playerEquipmentUI;
    engine::Handle<UI::Equipment::PanelHeroDetails> panelHeroDetail;
    engine::Handle<engine::GameObject> merge_notice;
    engine::Handle<engine::GameObject> contentRect;
    engine::Handle<engine::GameObject> m_BtnHeroes;
    // Draws the preview's figure on the screen.
    engine::Handle<StageFigure> figureStage;
    SortType currentSortType = SortType::Quality;
    // Empty: the hero templates of the resources, loaded asynchronously.
    TemplateLoader loadHeroTemplate;

    // Makes a copy of the hero current (and the run's current hero); a hero of another name code gets a
    // new preview once its template has loaded.
    void OnSelectHero(const std::shared_ptr<HeroModel>& hero);
    // Replaces the preview with one made from the loaded template, given the hero current now.
    void OnHeroPrefabLoaded(const TemplateRequest& operation);
    // Reloads the run state's current hero and selects it again, then refreshes the slots, the gear list,
    // the merge notice and the home screen's loadout notices.
    void OnReloadEquipment();
    // Refreshes the item `uid` in the gear list and in every slot naming it, then the slots and the merge
    // notice.
    void OnReloadEquipmentId(const std::string& uid);
    void OnReloadMaterial();
    // Opens the heroes popup over this screen.
    void OnSelectTabHero();
    // Shows the merge notice when some gear can be fused; answers that.
    bool UpdateBtnMerge();
    // Quality, then Slot, then Level, then Quality again.
    void OnClickSort();
    // Records a sort of 0 to 2 and rebuilds the layout at once; other values are ignored.
    void SortInventory(int32_t type);
    void ClickMerge();
    // Rebuilds the content's layout, then the screen's, after kLayoutDelay real seconds.
    void ReloadLayout();

protected:
    // The screen belongs to the scene that holds it: it registers as the instance but is not kept across
    // scene loads.
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void rebuildLayout();
    void destroyPreview();
    void placePreview(HeroController& preview);
    // Each template load carries the ticket of its selection; a load completing after a newer selection
    // started is dropped, so only the latest selection builds the preview.
    void loadPreview(const HeroModel& hero);
    engine::Task<void> awaitPreview(TemplateRequest request, uint64_t ticket);
    // The gear list is enabled after this screen: its loaders start once it is.
    engine::Task<void> updateListWhenLive();

    engine::Subscription reloadEquipment_, reloadMaterial_, reloadEquipmentId_, reloadHero_, detailClose_,
        skinUpdate_;
    engine::RoutineId layoutRoutine_ = 0;
    uint64_t previewTicket_ = 0;
};
