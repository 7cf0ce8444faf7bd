// The dungeon popups the battle opens at the end of a run, in their least form: each shows what it was
// given (mode, level, reward, damage or result) as text under a title and closes with one button. The
// entry popups show the level they open at; starting a run from them belongs to the dungeon screens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GameMode.h"
#include "game/ui/SingletonPopup.h"

struct BaseRewardData;
struct DBChallengeBalrogBonus;

namespace DungeonPopups {
// Registers the templates of the popups below (once per resource set).
void RegisterTemplates(engine::Resources& resources);
}  // namespace DungeonPopups

// The shared body: a title, an information text and a close button that hides the popup and then runs
// the close action given with the show (at most once).
template <class T>
class DungeonInfoPopup : public SingletonPopup<T> {
public:
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtInfo;

    std::string InfoText() const {
        const engine::ui::Text* info = txtInfo.get();
        return info ? info->text() : std::string();
    }
    // The close button.
    void OnClickClose() {
        this->Hide();
        std::function<void()> action = std::move(onClose_);
        onClose_ = {};
        if (action) action();
    }

protected:
    void showInfo(const std::string& title, const std::string& info, std::function<void()> onClose) {
        SingletonPopup<T>::Show();
        if (engine::ui::Text* label = txtTitle.get()) label->setText(title);
        if (engine::ui::Text* label = txtInfo.get()) label->setText(info);
        onClose_ = std::move(onClose);
    }

private:
    std::function<void()> onClose_;
};

// The reward of a won dungeon run with the mode's reward icon.
class PopupDungeonReward : public DungeonInfoPopup<PopupDungeonReward> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupDungeonReward";
    static PopupDungeonReward* getInstance();
    // The icon of a mode's reward: ruby, gold, relic material or trait material (empty for other modes).
    static std::string RewardIcon(GameMode mode);

    engine::Handle<engine::ui::Image> imgRewardType;
    GameMode m_Gamemode = GameMode::BossRaid;
    int32_t m_Level = 0;
    double m_RewardCount = 0;

    using SingletonPopup::Show;
    void Show(GameMode mode, int32_t level, double rewardCount, std::function<void()> onClickClose);
};

// The entry popups of the dungeons, at the level they open with.
class PopupBossRaid : public DungeonInfoPopup<PopupBossRaid> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupBossRaid";
    static PopupBossRaid* getInstance();
    int32_t level = 1;
    using SingletonPopup::Show;
    void Show(int32_t level);
};

class PopupGoldRush : public DungeonInfoPopup<PopupGoldRush> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupGoldRush";
    static PopupGoldRush* getInstance();
    int32_t level = 1;
    using SingletonPopup::Show;
    void Show(int32_t level);
};

class PopupFallenWarrior : public DungeonInfoPopup<PopupFallenWarrior> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupFallenWarrior";
    static PopupFallenWarrior* getInstance();
    // Opens at the player's best fallen-warrior level.
    void Show() override;
};

class PopupTyrantDragon : public DungeonInfoPopup<PopupTyrantDragon> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupTyrantDragon";
    static PopupTyrantDragon* getInstance();
    // Opens at the player's best tyrant-dragon level.
    void Show() override;
};

// The reveal of what a tyrant-dragon run granted, with the damage dealt to the dragon.
class PopupRewardTyrantDragon : public DungeonInfoPopup<PopupRewardTyrantDragon> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/TyrantDragon/PopupRewardTyrantDragon";
    static PopupRewardTyrantDragon* getInstance();

    std::shared_ptr<BaseRewardData> m_Data;
    double m_DmgBoss = 0;

    // Shows the grant and the damage, drawn at `sort_order`; `actionOnClose` runs when it is closed.
    void ShowAnimRevealAsync(std::shared_ptr<BaseRewardData> data, double dmg_boss, int32_t sort_order,
                             std::function<void()> actionOnClose);
};

// The result of a challenge-dungeon run. Its confirmation sets the story fight up again and resumes the
// battle.
class PopupChallengeBalrogResult : public DungeonInfoPopup<PopupChallengeBalrogResult> {
public:
    static constexpr const char* kTemplatePath =
        "Prefabs/UI/Popup/ChallengeBalrog/PopupChallengeBalrogResult";
    static PopupChallengeBalrogResult* getInstance();

    int32_t m_CurrentWave = 0;
    int32_t m_Level = 0;
    int32_t m_Rarity = 0;
    std::vector<std::shared_ptr<DBChallengeBalrogBonus>> m_ListBonus;

    using SingletonPopup::Show;
    void Show(int32_t current_wave, int32_t level, int32_t rarity,
              std::vector<std::shared_ptr<DBChallengeBalrogBonus>> listBonus);
    // The confirmation.
    void OnClickConfirm();
};
