// The widgets of a perk lucky wheel: one slot with a perk picture on a background by category, and the
// card presenting the perk the wheel gave (name, description, category header, level stars).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/PerkModel.h"

class LuckyWheelItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LuckyWheel/LuckyWheelItem";
    static constexpr float kSize = 120.0f;
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_PerkSprite;
    engine::Handle<engine::GameObject> m_ActiveBG, m_PassiveBG, m_EvolveBG, m_SupplyBG;
    engine::Handle<engine::GameObject> m_SelectedEffect;
    int32_t m_SlotIndex = 0;
    engine::Handle<engine::ParticleSystem> m_SelectParticle;  // optional

    // Stops the pass effect; when `select`, clears and replays it.
    void SelectSlot(bool select);
    void DecideSlot(bool select);
    // Removes the picture, stops the pass effect and resets the state.
    void ClearImage();
    // Hides the highlight and the four backgrounds.
    void ResetState();
    // Puts the picture under the holder, fitted at scale 1; nothing for none.
    void SetImage(engine::GameObject* image);
    // The evolved background for a super weapon or active skill, the active one for the others, the passive
    // one for a passive skill and the supply one for any other value. Nothing without the highlight.
    void SetCategory(PerkCategory category, bool isSuper);
};

class LuckyWheelResult : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LuckyWheel/LuckyWheelResult";
    static constexpr float kWidth = 240.0f;
    static constexpr float kHeight = 290.0f;
    static constexpr int32_t kMaxStars = 5;
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<PerkModel> m_PerkData;  // the card's own copy
    int32_t m_Number = 1;
    bool m_ShowTitle = false;
    engine::Handle<engine::GameObject> m_ImgPerk;
    engine::Handle<engine::GameObject> m_ActiveHeader, m_PassiveHeader, m_SuperHeader;
    engine::Handle<engine::ui::Text> m_LbPerkName, m_LbPerkInfo;
    engine::Handle<engine::GameObject> m_PerkInfoHolder;
    engine::Handle<engine::ui::Text> m_LbInfoBox;  // the text of the description box
    engine::Handle<engine::GameObject> m_NewPerkText;
    engine::Handle<engine::GameObject> m_StarContainer, m_InactiveStarContainer, m_ActiveStarContainer,
        m_SuperStarContainer;
    std::vector<engine::Handle<engine::ui::Image>> m_ActiveStars;
    // The description key of the last fill (looked up in the "Perk" texts).
    std::string m_InfoKey;

    // Keeps a copy of the perk (`delayAnim` is not used) and fills the card.
    void SetPerk(const std::shared_ptr<PerkModel>& perk, bool showTitle, float delayAnim, int32_t number);
    void UpdateUI();
    // Hides the headers, the new mark, the star containers and every star; removes the picture.
    void ResetUI();
    void ShowPerkName(bool isShow);
    void ShowInfo(bool isShow);
    int32_t ShownStarCount() const;

private:
    void fillStars(const std::vector<std::shared_ptr<PerkModel>>* held);
};
