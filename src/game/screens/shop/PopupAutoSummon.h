// The summon animation popup: batches of summon items popping into a grid, up to a fixed number in all.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Shop {

class PopupAutoSummon : public SingletonPopup<PopupAutoSummon> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupShop/PopupShopSummon/PopupAutoSummon";
    static constexpr int32_t kSummonTotal = 40;
    // Gap between two items starting to pop in, and the pause between two batches of the automatic run.
    static constexpr float kItemStagger = 0.02f;
    static constexpr double kBatchPause = 2.0;

    static PopupAutoSummon* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAutoSummon");
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> summonContent;
    std::optional<engine::Template> testResct;
    int32_t summonLeft = kSummonTotal;

    // Clears the grid and pops in the smaller of `summonCount` and what is left; what is left drops by
    // `summonCount`, not below 0.
    void SummonBtn(int32_t summonCount);
    // Batches of 35, 2 s apart, while any are left.
    void AutoSummonBtn();
    void Clear();

private:
    engine::Task<void> autoSummon();
};

}  // namespace UI::Shop
