// The skill detail popup: one skill's icon on its rarity box, name, rarity, level, shard progress,
// description, cooldown and owned effect, with equip or remove, enhance or fuse, and stepping to the
// previous or next skill of the skill tab's list. Every action goes through the skill tab; the popup then
// redraws from the tab's rebuilt model.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/SkillModel.h"
#include "game/screens/loadout/ShardCardView.h"
#include "game/screens/loadout/UILoadoutSkill.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupSkillStat : public SingletonPopup<PopupSkillStat>, public ShardCardView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupSkill/PopupSkillStat";
    static PopupSkillStat* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupSkillStat", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<UILoadoutSkill> uiSkill;
    engine::Handle<AnimShowUI> animShowUI;
    std::shared_ptr<SkillModel> m_SkillModel;
    engine::Handle<engine::ui::Image> m_ImgSkill;
    engine::Handle<engine::GameObject> m_FavoriteSkill;
    engine::Handle<engine::ui::Text> m_txtSkillDesc, m_txtCooldownValue, m_txtOwnerEffectValue;

    using SingletonPopup::Show;
    void Show(std::shared_ptr<SkillModel> model);
    void SetSkillInfo(std::shared_ptr<SkillModel> model);
    // A given model replaces the shown one; null keeps it.
    void UpdateUI(std::shared_ptr<SkillModel> model);
    void UpdateButton();
    void OnClickNextSkill();
    void OnClickPrevSkill();
    void OnClickEquip();
    void OnClickRemove();
    void OnClickEnhance();
    void OnClickFuse();
    // The closing animation, and the base hide 0.1 s of real time later.
    void Hide() override;

protected:
    void awake() override;
};
