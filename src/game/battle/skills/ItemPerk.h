// The perk card of the perk popups and the merchant: the perk's icon, name, frame by kind, level stars with
// the levels a pick would add blinking, its description, the evolution hints of a passive perk and the
// pick animation. Animations run in real time, so they play while the fight is paused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/PerkModel.h"
#include "game/ui/AnimShowUI.h"

class ItemPerk : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Perk/ItemPerk";
    static constexpr const char* kStarActive = "Images/UI/star_active";
    static constexpr const char* kStarInactive = "Images/UI/star_inactive";
    // The card's size in canvas units.
    static constexpr float kWidth = 180.0f;
    static constexpr float kHeight = 270.0f;
    static engine::GameObject* BuildTemplate();
    // One evolution hint icon holder, as placed in the hint row.
    static engine::GameObject* BuildEvoImage();

    std::shared_ptr<PerkModel> m_PerkData;  // the card's own clone
    int32_t m_Number = 1;
    engine::Handle<AnimShowUI> m_AnimUI;
    engine::Handle<engine::ui::Image> m_PerkBG;
    engine::Handle<engine::GameObject> m_ImgMask;
    engine::Handle<engine::GameObject> m_ActiveGradient, m_PassiveGradient, m_SuperGradient;
    engine::Handle<engine::GameObject> m_ActiveHeader, m_PassiveHeader, m_SuperHeader;
    engine::Handle<engine::ui::Text> m_LbPerkName;
    engine::Handle<engine::ui::Text> m_LbPerkInfo;
    engine::Handle<engine::GameObject> m_PerkInfoHolder;
    engine::Handle<engine::ui::Text> m_LbInfoBox;  // the text of the description box
    engine::Handle<engine::GameObject> m_NewPerkText;
    engine::Handle<engine::GameObject> m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer;
    std::vector<engine::Handle<engine::ui::Image>> m_ActiveStars;
    bool m_CanClick = true;
    std::function<void(ItemPerk*)> m_OnClickPerk;
    std::function<void(ItemPerk*)> m_OnApplyPerk;
    bool m_ShowTitle = false;
    engine::Handle<engine::GameObject> m_DisablePanel;
    engine::Handle<engine::GameObject> m_EvoContainer;
    engine::TemplateFactory m_EvoImgPrefab = &BuildEvoImage;
    // The stars that blink: the levels about to be gained.
    std::vector<engine::Handle<engine::ui::Image>> m_AppliedStar;
    std::vector<engine::TweenHandle> allTweeningSequence;
    PerkType oldPerkName = PerkType::None;
    // The hints placed by the last fill, in order, and whether each pulses.
    std::vector<PerkType> m_EvoHints;
    std::vector<bool> m_EvoHintPulses;

    void SetPerk(const std::shared_ptr<PerkModel>& perk, bool showTitle, float delayAnim, int32_t number);
    void UpdateUI();
    void ResetUI();
    void RemoveAllChildrenEvoPerk();
    void OnClickPerk();
    void ShowInfo(bool isShow);
    void ShowPerkName(bool isShow);
    // The stars shown, in order, and whether each is among the blinking ones.
    int32_t ShownStarCount() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void killAnimations();
    void fillActiveStars(int32_t held, int32_t perPick, bool stopAtTop);
    void fillEvolutionHints();
    // The level of the held perk of this card's type in the run's active or passive list; 0 when none.
    int32_t heldLevel(bool passive) const;
};
