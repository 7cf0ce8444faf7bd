// The base of the perk selection popups: it pauses the fight with the hero's body static, offers a row of
// perk cards, rerolls the offer (one free reroll a run with the reroll talent, paid ones for rubies, one
// per showing for a rewarded ad) and applies the picked perk through the run state. The start, level-up
// and instant popups and the merchant derive from it; each keeps its own single instance.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResetRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/ItemPerk.h"
#include "game/battle/skills/PerkImage.h"
#include "game/hero/PerkModel.h"
#include "game/services/TkGameLog.h"
#include "game/ui/EXPBar.h"
#include "game/ui/KeptInstance.h"

class PopupPerk : public engine::Component {
public:
    using PerkList = std::vector<std::shared_ptr<PerkModel>>;
    using SelectAction = std::function<void(std::shared_ptr<PerkModel>)>;

    static constexpr const char* kAdPlacementPrefix = "reroll_ad_";
    static constexpr int32_t kCardCount = 3;
    // Cards made in advance for the perk popups together.
    static constexpr int32_t kCardPoolSize = 8;
    static constexpr int32_t kHeldSlots = 6;

    engine::Handle<engine::ui::Button> btnClaimRubyRight;
    engine::Handle<engine::ui::Button> btnClaimAdRight;
    engine::Handle<engine::ui::Button> btnFreeReroll;
    engine::Handle<engine::ui::Text> txtRuby;
    int32_t ruby_require = 0;
    std::string m_PopupName = "PopupPerk";
    engine::Handle<engine::GameObject> layoutBtn, btnPerkDetail;
    PerkList m_ListPerks;
    std::vector<engine::Handle<ItemPerk>> m_ListItemPerks;
    std::vector<engine::Handle<PerkImage>> m_ListActivePerkImages, m_ListPassivePerkImages;
    engine::Handle<engine::GameObject> m_PanelPerks, m_ActivePerkPanel, m_PassivePerkPanel;
    int32_t m_NumberPerk = 2;
    int32_t m_CountReRoll = 0;
    int32_t m_CountReRollNotFree = 0;
    int32_t m_CountReRollAd = 0;
    std::optional<engine::Template> m_PrefabItemPerk;
    std::function<void()> m_OnShow, m_OnHide;
    SelectAction m_OnSelectPerk;
    bool isShowInfo = false;
    bool animSpin = false;
    bool canClickPerk = true;
    bool isFirstLevelUp = false;
    bool showBtnHolder = true;
    engine::Handle<engine::GameObject> rectBtnHolderRight, rectBtnHolderLeft;
    engine::Handle<engine::ParticleSystem> m_EXPParticle;
    engine::Handle<EXPBar> m_ExpBar;
    engine::Handle<engine::ui::Text> m_TextLevel;

    virtual void Show(std::function<void()> onShow, std::function<void()> onHide, SelectAction onSelectPerk);
    // Logs "select_perk", then applies the perk.
    virtual void OnSelectPerk(const std::shared_ptr<PerkModel>& perkData, float delay, float timeShow,
                              bool hideOnSelect);
    // The run state adds the perk, `onSelectPerk` runs, and the popup hides when asked.
    virtual void DoApplyPerk(const std::shared_ptr<PerkModel>& perkData, float delay, float timeShow,
                             bool hideOnSelect);
    // Closes, runs `onHide`, gives the hero its control back and resumes the fight.
    virtual void Hide();
    virtual void LoadPerks();
    virtual void ReRoll();
    // Applies every offered perk in order, then hides once.
    virtual void ClaimAllPerks();
    virtual void UpdateUI(bool canClickItemPerk);
    virtual void PopulateActivePerkImages();
    virtual void PopulatePassivePerkImages();
    // Prices the ruby reroll and shows the reroll buttons that apply after 1 s of real time.
    virtual void UpdatePrice();
    virtual void OnSpinStart(ItemPerk* itemPerk);
    virtual void OnSpinEnd(ItemPerk* itemPerk);
    virtual void OnApplyItemPerk(ItemPerk* itemPerk);
    virtual void ClickFreeReroll();
    virtual void ClickRerollRuby();
    // A rewarded ad of this popup's placement; an earned reward rerolls once and is counted for the player.
    virtual void ClickRerollAd();

    void OnClickItemPerk(ItemPerk* item);
    void ShowPerkInfo(bool isShow);
    void ClickShowInfos();
    void HideInfos();
    // Loads the card template when none is set and, with a running pool service, prepares its pool.
    void LoadPrefabs();
    // Gives the cards of this showing back to their pool; the next fill takes them afresh.
    void ReleaseCards();

    // The ad placement of this popup's ad reroll.
    std::string AdPlacement() const { return kAdPlacementPrefix + m_PopupName; }
    // Whether a showing may start: a battle hero, a scene root, a fight not ended and, with
    // `requireOnGame`, a running battle.
    static bool CanShowInBattle(bool requireOnGame);
    // Stops the fighting hero with its body static, or gives it back its control and a dynamic body.
    static void SetHeroFrozen(bool frozen);

protected:
    // The shared body of every perk popup template: title, card row, held-perk panels, reroll buttons,
    // level and experience bar. The buttons' taps reach the popup while it lives.
    // Without `perkRows` the body has no card row and no held-perk panels.
    static engine::GameObject* BuildBody(PopupPerk* popup, engine::GameObject* root, const char* title,
                                         bool perkRows = true);
    // Event data of "show_perk" and "reroll_perk": the offer, the reroll count, the trailing fields.
    AnalyticsValues OfferEventData() const;
    static void AddTrailingFields(AnalyticsValues& data);
    void LogOffer(const char* eventName) const;
    engine::Handle<engine::ui::Text> m_LbTitle;

private:
    // Which showing an ad's answer belongs to: an answer for an earlier showing, or a second one, is
    // dropped.
    int32_t showing_ = 0;
    int32_t adAnsweredShowing_ = -1;
    static void buildPerkRows(PopupPerk* popup, engine::GameObject* body);
    static void buildButtons(PopupPerk* popup, engine::GameObject* body);
    // Takes the row of cards from the pool under the card panel when the popup holds none.
    void takeCards();
};

// The single instance of one popup class: created from its template on first use and kept across scene
// loads, a later copy destroys itself; ForceHide and ForceDestroy end a showing without resuming the fight.
template <class T>
class PerkPopupInstance {
public:
    static T* getInstance() { return InstantiateKept(instance()); }
    static T* Instance() { return instance().get(); }
    static void ForceHide() {
        if (T* live = instance().get()) {
            live->ReleaseCards();
            live->gameObject().setActive(false);
        }
        InGameManager::IS_SHOWING_POPUP_PERK = false;
    }
    static void ForceDestroy() {
        if (T* live = instance().get()) {
            live->ReleaseCards();
            engine::destroy(&live->gameObject());
        }
        instance().reset();
        InGameManager::IS_SHOWING_POPUP_PERK = false;
    }
    // The creation step of T: the first registers and survives scene loads, a later one destroys itself.
    // False for the copy that goes.
    static bool Register(T* self) {
        engine::Handle<T>& registered = instance();
        if (!registered) {
            registered = self;
        } else if (registered.get() != self) {
            engine::destroy(&self->gameObject());
            return false;
        }
        engine::dontDestroyOnLoad(&self->gameObject());
        return true;
    }

private:
    static engine::Handle<T>& instance() {
        static engine::Handle<T> registered;
        static const engine::ResetEntry reset(std::string("perk popup ") + T::kObjectName,
                                              engine::ResetStage::Instances, [] { registered.reset(); });
        return registered;
    }
};
