// Home screen: open-popup count and deferred checks.
#include "game/home/SceneHome.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/FightCalls.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/core/CallFuncDelay.h"
#include "game/gear/EquipmentUtils.h"
#include "game/player/FeatureUnlockCalls.h"
#include "game/player/UserData.h"
#include "game/ui/ScreenCalls.h"

namespace {
constexpr float kDeferredCheckDelay = 0.5f;

// What the interface toolkit asks of the home screen, while there is one.
const UpCallInstall popupShown(ScreenCalls::HomePopupShown, []() -> engine::Handle<engine::Component> {
    SceneHome* home = SceneHome::Instance();
    if (home == nullptr) return {};
    home->OnShowPopup();
    return engine::Handle<engine::Component>(home);
});
const UpCallInstall popupHidden(ScreenCalls::HomePopupHidden,
                                [](const engine::Handle<engine::Component>& countedBy) {
                                    if (auto* home = dynamic_cast<SceneHome*>(countedBy.get()))
                                        home->OnHidePopup();
                                });
const UpCallInstall checksNotices(ScreenCalls::HomeChecksNotices, [] {
    if (SceneHome* home = SceneHome::Instance()) home->CheckNotiFeatures();
});
const UpCallInstall goesToFeature(FeatureUnlockCalls::HomeGoesToFeature, [](GameFeature feature) {
    SceneHome* home = SceneHome::Instance();
    if (home != nullptr && home->onGoToFeature) home->onGoToFeature(feature);
});
const UpCallInstall checksNewGear(ScreenCalls::HomeChecksNewGear, [] {
    if (SceneHome* home = SceneHome::Instance()) home->ShowNewNotice(EquipmentUtils::CanShowAllNew());
});
const UpCallInstall opensShop(ScreenCalls::HomeOpensShop, [] {
    if (SceneHome* home = SceneHome::Instance()) home->OnClickShop();
});
const UpCallInstall mainArea(ScreenCalls::HomeMainArea, []() -> engine::ui::RectTransform* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->UIHome.get() : nullptr;
});
const UpCallInstall effectsLayer(ScreenCalls::HomeEffectsLayer, []() -> engine::ui::RectTransform* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->UIFX.get() : nullptr;
});

// What the fight asks of the home screen it plays under.
const UpCallInstall skillBar(FightCalls::SkillBar, []() -> SkillController* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->skillController.get() : nullptr;
});
const UpCallInstall relics(FightCalls::Relics, []() -> RelicSkillController* {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? home->relicSkillController.get() : nullptr;
});
const UpCallInstall questLineShows(FightCalls::QuestLineShows, [](bool show) {
    const SceneHome* home = SceneHome::Instance();
    if (UIQuestQueue* quests = home != nullptr ? home->uiQuestQueue.get() : nullptr)
        quests->gameObject().setActive(show);
});
const UpCallInstall questLineIndex(FightCalls::QuestLineIndex, []() -> int32_t {
    const SceneHome* home = SceneHome::Instance();
    const UIQuestQueue* quests = home != nullptr ? home->uiQuestQueue.get() : nullptr;
    return quests != nullptr ? quests->CurrentQuestIndex() : 0;
});
const UpCallInstall questLineGoalReached(FightCalls::QuestLineGoalReached, [] {
    const SceneHome* home = SceneHome::Instance();
    const UIQuestQueue* quests = home != nullptr ? home->uiQuestQueue.get() : nullptr;
    return quests != nullptr && quests->IsGoalReached();
});
const UpCallInstall upgradePanel(FightCalls::UpgradePanel, []() -> engine::Handle<engine::Component> {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr ? engine::Handle<engine::Component>(home->mainUpgradeController) : nullptr;
});
const UpCallInstall allowsTutorial(FightCalls::HomeAllowsTutorial, []() -> std::optional<bool> {
    if (const SceneHome* home = SceneHome::Instance()) return home->CanShowTut();
    return std::nullopt;
});
const UpCallInstall maskShowing(FightCalls::HomeTutorialMaskShowing, [] {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr && home->tutorialMaskShowing;
});
const UpCallInstall homeBusy(FightCalls::HomeBusy, [] {
    const SceneHome* home = SceneHome::Instance();
    return home != nullptr &&
           (home->tutorialMaskShowing || home->GetPopupCount() > 0 || home->m_CurHomeSubScreen != -1);
});
const UpCallInstall homeOpens(FightCalls::HomeOpens, &SceneHome::Open);

}  // namespace

engine::Handle<SceneHome>& SceneHome::instance() {
    static engine::Handle<SceneHome> live;
    return live;
}

SceneHome* SceneHome::Instance() {
    return instance().get();
}

void SceneHome::ClearInstance() {
    instance().reset();
}

SceneHome* SceneHome::getInstance() {
    if (SceneHome* live = instance().get()) return live;
    engine::World* world = engine::World::current();
    SceneHome* found = nullptr;
    if (world != nullptr) {
        world->forEachObject([&](const engine::GameObject& object) {
            found = object.getComponent<SceneHome>();
            return found == nullptr;
        });
    }
    if (found == nullptr) found = engine::GameObject::create("SceneHome")->addComponent<SceneHome>();
    instance() = found;
    return found;
}

void SceneHome::ShowNewNotice(bool show) {
    if (engine::GameObject* label = newNotice.get()) label->setActive(show);
}

void SceneHome::awake() {
    if (!instance()) instance() = this;
    // Entering home ends the opening: later starts go straight here.
    if (!UserData::GetIsFinishTut()) UserData::SaveIsFinishTut(true);
}

int32_t SceneHome::OnShowPopup() {
    return ++popupCount_;
}

int32_t SceneHome::OnHidePopup() {
    popupCount_ = popupCount_ > 0 ? popupCount_ - 1 : 0;
    if (mayRunDeferred()) scheduleDeferredChecks();
    return popupCount_;
}

void SceneHome::CheckNotiFeatures() {
    if (onCheckNotiFeatures) {
        std::function<void()> refresh = onCheckNotiFeatures;  // a refresh may install another
        refresh();
    }
}

void SceneHome::scheduleDeferredChecks() {
    engine::Handle<SceneHome> self(this);
    const engine::AliveCheck alive = aliveCheck();
    CallFuncDelay::CallFunc(
        kDeferredCheckDelay, true,
        [self] {
            SceneHome* home = self.get();
            if (home == nullptr || !home->mayRunDeferred()) return;
            ++home->unlockChecksRun_;
            if (home->onCheckUnlockFeatures) home->onCheckUnlockFeatures();
        },
        alive);
    CallFuncDelay::CallFunc(
        kDeferredCheckDelay, true,
        [self] {
            SceneHome* home = self.get();
            if (home == nullptr || !home->mayRunDeferred()) return;
            ++home->forceChecksRun_;
            if (home->onCheckForcePopups) home->onCheckForcePopups();
        },
        alive);
}

void SceneHome::OnClickShop() {
    if (onClickShopTab) onClickShopTab();
}

InGameBase* SceneHome::inGameBase() const {
    return InGameBase::instance.get();
}

bool SceneHome::CanShowTut() const {
    if (tutorialMaskShowing || popupCount_ > 0) return false;
    if (m_CurHomeSubScreen != -1 && m_CurHomeSubScreen != 2) return false;
    const InGameBase* root = inGameBase();
    if (const BattleController* controller = root != nullptr ? root->GetBattleController() : nullptr)
        return controller->ENABLE_TUT && controller->m_GameMode == GameMode::StoryMode;
    const GameDataManager* run = GameDataManager::GetRunning();
    return run == nullptr || run->m_GameMode == GameMode::StoryMode;
}

void SceneHome::CheckNewFeaturesUnlock() {
    if (onCheckUnlockFeatures) {
        std::function<void()> check = onCheckUnlockFeatures;  // a check may install another
        check();
    }
}

void SceneHome::CloseAllTab() {
    if (onCloseAllTab) onCloseAllTab();
}

void SceneHome::SetBlockTabMenu(bool is_block) {
    if (engine::GameObject* blocker = tabMenuBlocker.get()) blocker->setActive(is_block);
}
