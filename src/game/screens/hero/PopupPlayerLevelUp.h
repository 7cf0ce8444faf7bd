// Announces a new player level with its rewards; it can be awaited and is destroyed when confirmed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/database/records/OfferData.h"
#include "game/ui/SingletonPopup.h"

class PopupPlayerLevelUp : public SingletonPopup<PopupPlayerLevelUp> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/PopupPlayerLevelUp";
    static PopupPlayerLevelUp* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupPlayerLevelUp");
    }
    static engine::GameObject* BuildTemplate();

    // Completes with true when the player confirms; false at once when no popup can be made.
    static engine::Task<bool> OpenAsync(int32_t level, std::shared_ptr<OfferData> rewards);
    // Shown without the base show: it is not counted as an open popup and plays no popup sound.
    void Show(std::function<void()> nextAction, int32_t level, const std::shared_ptr<OfferData>& rewards);
    using SingletonPopup::Show;
    // Runs the next action and removes the popup.
    void ClickOk();

    std::function<void()> actionNext;
    engine::Handle<engine::ui::Text> txtLevelUp, txtUnlockRoom;
    engine::Handle<engine::GameObject> listRewardHolder;
};
