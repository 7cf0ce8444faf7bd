// The defeat popup of a lost story fight: it says the run was lost and points to the first way to grow
// stronger that applies (a summon, a gear, skill or pet upgrade, or an unclaimed favour), or to none.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupDefeated : public SingletonPopup<PopupDefeated> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupDefeated/PopupDefeated";

    static PopupDefeated* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupDefeated");
    }
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    engine::Handle<AnimShowUI> animShowUI;
    engine::Handle<engine::GameObject> redirectBox, summonGroup, levelGearGroup, favourGroup;
    engine::Handle<engine::ui::Text> txtTitle, txtRedirect;
    std::function<void()> ONClickRedirect;
    // The feature the suggestion button goes to; none without a suggestion.
    std::optional<GameFeature> m_RedirectFeature;

    // Opens the popup and pauses the fight behind it until it has hidden, so the next fight waits for the
    // player; while it is open a further Show changes nothing.
    void Show() override;
    void Hide() override;
    void PlayPopupSound() override;
    static bool ShouldShowSummonSuggestion();
    // The feature the gear suggestion goes to, when one applies.
    static std::optional<GameFeature> LevelupGearTarget();
    static bool ShouldShowLevelupGearSuggestion() { return LevelupGearTarget().has_value(); }
    static bool ShouldShowFavourSuggestion();
    void OnClickRedirect();
    void OnHideFinish();

private:
    bool m_PausedFight = false;  // the pause this popup started, ended when it has hidden

    void redirectTo(GameFeature feature, const char* textKey,
                    const engine::Handle<engine::GameObject>& group);
};
