// The skill bar of a fight: six slots filled from the equipped skills, fired by a press or, in auto
// mode, by themselves while the hero stands with a target; it spawns each fired skill's object and
// stops it when the slot's time is over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/skills/BtnEquippedSkill.h"
#include "game/battle/skills/SkillActiveController.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/loadout/SkillModel.h"

struct DBGameData;

class SkillController : public engine::Component {
public:
    static constexpr const char* kAutoSkillKey = "auto_skill";
    static constexpr int32_t kSlotCount = 6;

    bool AUTO_SKILL = false;
    engine::Handle<BattleController> m_BattleController;
    std::vector<engine::Handle<BtnEquippedSkill>> m_ListSkillBtn;
    engine::Handle<engine::ui::Text> txtAuto;
    engine::Handle<engine::GameObject> bgAutoActive, panelLockAuto;
    // Loaded templates by skill code text; an empty entry is looked for again.
    std::unordered_map<std::string, std::shared_ptr<SkillPrefab>> m_SkillPrefabs;

    // The bar with its six slots and the AUTO toggle, as a child of `parent` (a canvas element).
    static SkillController* Create(engine::GameObject* parent);

    void UpdateUnlockSkill();
    void SetAutoSkill(bool is_auto);
    void OnClickBtnAuto();
    void UpdateBtnAuto();
    void SetUnlockBtnAuto(bool is_unlock);

    void LoadAllEquippedSkill();
    void UpdateSkillSlot(int32_t index);
    void OnClickSkill(int32_t index);
    void ActiveSkill(int32_t index);
    void CheckAutoUseSkill();
    void SpawnSkill(SkillNameCode namecode, int32_t index);
    std::shared_ptr<SkillPrefab> GetSkillByNamecode(const std::string& namecode);
    bool IsUsingSkill(int32_t index) const;
    void ResetAllSkill();
    void ResetSkill(int32_t index);
    void OnSkillStop(const IngameNotificationCenter::Values* data);
    void SpawnSkillPassive() {}

    // The slot button of that index; null outside 0 .. slots - 1.
    BtnEquippedSkill* Slot(int32_t index) const;

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void fillSlot(int32_t index, const std::shared_ptr<DBGameData>& gameData);
    HeroController* hero() const;

    IngameNotificationCenter::Observer stopObserver_;
};
