// The banner that announces an applied perk: its icon, name and description scale in, stay for a while
// and go. One banner is kept across scene loads.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/PerkModel.h"
#include "game/ui/AnimShowUI.h"

class UIApplyPerkInGame : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/UIApplyPerkInGame";
    static engine::GameObject* BuildTemplate();
    // The live banner; otherwise a new one from the template, named "UIApplyPerkInGame" (null without it).
    static UIApplyPerkInGame* getInstance();
    static UIApplyPerkInGame* Instance();

    engine::Handle<engine::ui::Text> lbMsg, lbTitle;
    engine::Color currentColor = engine::Color::white();
    std::shared_ptr<PerkModel> m_PerkData;
    engine::Handle<engine::ui::Image> m_ImgPerk;
    // What scales in and out: the node holding the banner's panel (the root is the screen's canvas, sized by
    // its scaler).
    engine::Handle<engine::GameObject> m_Body;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    // Scales in and shows the perk; after `duration` s of game time (when above 0) it goes again.
    void Show(const std::shared_ptr<PerkModel>& perk, float duration);
    void UpdateUI();
    void ForceHide();

protected:
    void awake() override;

private:
    engine::GameObject& scaled();

    bool animsGathered_ = false;
};
