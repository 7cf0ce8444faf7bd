// The dungeon popups: the boss-raid and gold-rush entries, the mode guide and the reward of a won run; and,
// in its least form, the challenge result the battle opens, showing what it was given as text under a title
// and closing with one button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/GameMode.h"
#include "game/screens/modes/dungeons/DungeonEntry.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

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

// A popup whose hide plays its show animation backwards at once and deactivates it 0.1 s of real time later;
// a show in between keeps it shown.
template <class T>
class DelayedHidePopup : public SingletonPopup<T> {
public:
    static constexpr float kHideDelay = 0.1f;
    engine::Handle<AnimShowUI> animShowUI;

    void Show() override {
        ++showCount_;
        SingletonPopup<T>::Show();
    }
    void Hide() override {
        if (!this->gameObject().activeSelf()) {
            SingletonPopup<T>::Hide();
            return;
        }
        if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
        const engine::Handle<DelayedHidePopup> self(this);
        const int32_t shown = showCount_;
        this->callDelayed(kHideDelay, engine::TimeKind::Real, [self, shown] {
            DelayedHidePopup* live = self.get();
            if (live == nullptr || live->showCount_ != shown) return;
            live->SingletonPopup<T>::Hide();
            live->OnHidden();
        });
    }

protected:
    // Runs once the deactivating part of a hide has run.
    virtual void OnHidden() {}

private:
    int32_t showCount_ = 0;
};

// The reward of a won dungeon run with the mode's reward icon.
class PopupDungeonReward : public DelayedHidePopup<PopupDungeonReward> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupDungeonReward";
    static PopupDungeonReward* getInstance();
    // The built-in sprite of a mode's reward: ruby, gold, relic material or trait material (empty for other
    // modes, whose icon stays as it was).
    static std::string RewardIcon(GameMode mode);

    engine::Handle<engine::ui::Text> txtRewardCount;
    engine::Handle<engine::ui::Image> imgRewardType;
    GameMode m_Gamemode = GameMode::BossRaid;
    // Runs each time the popup has closed; a show without an action keeps the one it has.
    std::function<void()> onClickClose;
    // The last showing's level and amount.
    int32_t m_Level = 0;
    double m_RewardCount = 0;

    using SingletonPopup::Show;
    void Show(GameMode mode, int32_t level, double count, std::function<void()> callback);
    // The close button.
    void OnClickClose();

protected:
    void OnHidden() override;

private:
    bool closing_ = false;
};

// The guide of a dungeon mode: its name and description.
class PopupDungeonInformation : public DelayedHidePopup<PopupDungeonInformation> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupInformation/PopupDungeonInformation";
    static PopupDungeonInformation* getInstance();

    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtDesc;

    using SingletonPopup::Show;
    void Show(GameMode mode);
};

// The entry popups of boss raid and gold rush: the shared entry on a popup of its own, whose runs start
// with the player's level pick.
template <class T, GameMode Mode>
class DungeonModePopup : public DelayedHidePopup<T>, public DungeonEntryFields {
public:
    using SingletonPopup<T>::Show;
    void Show(int32_t at);
    void UpdateUI();
    int32_t GetBestLevel() const;
    double GetRewardCount() const;
    void OnClickNextLevel();
    void OnClickPrevLevel();
    void OnClickEnter();
    void OnClickAds();
    void OnClickShowGuide();
    // The close button.
    void OnClickClose() { this->Hide(); }

private:
    void startRun();
};

class PopupBossRaid : public DungeonModePopup<PopupBossRaid, GameMode::BossRaid> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupBossRaid";
    static PopupBossRaid* getInstance();
};

class PopupGoldRush : public DungeonModePopup<PopupGoldRush, GameMode::GoldRush> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDungeon/PopupGoldRush";
    static PopupGoldRush* getInstance();
};
