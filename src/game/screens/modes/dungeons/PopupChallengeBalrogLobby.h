// The challenge dungeon's entry popup (the shared dungeon entry on a frame of its own) and its lobby: the
// party of every unlocked hero and the bonus ladder by heroes owned, whose unlocked step a run takes along.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/RecordList.h"
#include "game/modes/dungeons/ChallengeBalrogUtils.h"
#include "game/screens/modes/dungeons/DungeonEntry.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"
#include "game/ui/UIEffect.h"

class HeroModel;

namespace ChallengeBalrogPopups {
// Registers the templates of the challenge dungeon's popups (once per resource set).
void RegisterTemplates(engine::Resources& resources);
}  // namespace ChallengeBalrogPopups

class PopupChallengeBalrog : public SingletonPopup<PopupChallengeBalrog> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupChallengeBalrog";
    static constexpr float kHideDelay = 0.1f;
    static PopupChallengeBalrog* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<PopupDungeonEntry> popupEntry;
    engine::Handle<AnimShowUI> animShowUI;

    void Show() override;
    // Plays the hide animation at once and deactivates 0.1 s of real time later.
    void Hide() override;
    void OnFinishHide();

private:
    int32_t showCount_ = 0;
};

// One ladder step: the glove tinted by the step's grade and the heroes it needs; greyed out while locked.
class ChallengeBalrogLobbyBonusItem : public engine::Component {
public:
    ChallengeBalrogBonusModel model;
    std::vector<engine::Color> colorGlove;
    engine::Handle<UIEffect> uiEffectBG, uiEffectSmall;
    engine::Handle<engine::ui::Image> imgGlove;
    engine::Handle<engine::ui::Text> txtLevel;

    void SetUI(const ChallengeBalrogBonusModel& step);
    // An index past the colour list takes its last colour.
    void SetGloveColor(int32_t rarity);
    void SetActive(bool active);
    bool IsActive() const;
    // "Level + 1" or "Grade + 1" in the tooltip on the item; nothing for another kind.
    void OnClickItem();
    // The tooltip text of the step; empty for a kind that has none.
    std::string TooltipText() const;
};

// One hero of the party row.
class ChallengeBalrogLobbyHeroItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> AnimHolder, labelLeader, anim;
    engine::Handle<engine::ui::Image> imgLight;
    std::string heroNameCode;

    void SetHero(const std::string& namecode, bool is_leader);
    void SetLight(bool on);
    void RemoveHero();
    void Hide();
};

class PopupChallengeBalrogLobby : public SingletonPopup<PopupChallengeBalrogLobby> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/ChallengeBalrog/PopupChallengeBalrogLobby";
    static PopupChallengeBalrogLobby* getInstance();
    static engine::GameObject* BuildTemplate();

    bool first_load = true;
    int32_t level = 1;
    RecordList<DBChallengeBalrogBonus> dbChallengeBonus;
    std::vector<ChallengeBalrogBonusModel> listChallengeBonusModel;
    std::vector<std::shared_ptr<HeroModel>> listAllHeroModel, listAllOwnedHeroModel, listEquippedHeroModel;
    std::vector<engine::Handle<ChallengeBalrogLobbyHeroItem>> listHeroItem;
    std::vector<engine::Handle<ChallengeBalrogLobbyBonusItem>> listBonusItem;
    engine::Handle<engine::GameObject> heroListRow;  // the hero screens' list row of every hero
    ChallengeBalrogBonusModel selected_bonus;
    engine::Handle<engine::ui::Text> txtSelectedHeroCount, txtOwnedHeroCount, txtHeroCount, txtBonusGrade,
        txtBonusLevel;
    engine::Handle<engine::ui::Image> bonusFillbar;
    engine::Handle<engine::GameObject> bonusItemHolder, heroItemHolder;
    int32_t owned_hero_count = 0;
    int32_t max_hero_bonus = 0;
    int32_t active_bonus = 0;

    using SingletonPopup::Show;
    void Show(int32_t at);
    void InitPopup();
    void LoadListHero();
    void LoadAllHeroAnim();
    void InitBonus();
    void UpdateBonus();
    void OnClickHero(const std::shared_ptr<HeroModel>&) {}
    void OnClickEnter();
    // The close button.
    void OnClickClose() { Hide(); }
};
