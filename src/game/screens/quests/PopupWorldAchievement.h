// The world-achievement popup: a row of time-goal flags of the worlds around the player's progress, three
// shown at a time around the current (first unclaimed) flag, its goal, its reward and the claim button.
// A claim moves the next flag into the centre.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/database/records/QuestTables.h"
#include "game/screens/quests/ItemWorldAchievement.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/ui/SingletonPopup.h"

class PopupWorldAchievement : public SingletonPopup<PopupWorldAchievement> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Achievement/PopupWorldAchievement";
    // The worlds searched for the first one with an unclaimed flag.
    static constexpr int32_t kMaxWorld = 25;
    // Seconds a flag takes to move to its next slot, and until a flag that left is hidden.
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kHideDelay = 1.0f;

    static PopupWorldAchievement* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupWorldAchievement");
    }
    static engine::GameObject* BuildTemplate();

    // Builds the flag list on the first show, then puts the current flag in the centre.
    void Show() override;
    // Refreshes the home screen's chapter-chest notice, then hides.
    void Hide() override;
    // Claims the current flag's reward when it can be received and no claim is running.
    void ClickClaim();

    // ---- the list ----
    // The flags of worlds s - 1 to best world + 1 (1 to 25, only worlds with a configuration row), s being
    // the first world whose flags are not all claimed.
    void BuildList();
    // The current flag becomes the first unclaimed one (the last when all are claimed, or it stays), with
    // its neighbours shown beside it.
    void Refresh();
    // The flag at `position` (or none) is current; the description, the reward and the claim button follow.
    void ShowCurrent();
    // After the claim of the flag at `claimed`: the next flag becomes current and the four around it move
    // one slot left; the one that left is hidden a second later.
    void MoveNext(size_t claimed);
    std::optional<size_t> CurrentPosition() const;
    bool IsClaiming() const { return claiming_; }

    engine::Handle<engine::GameObject> holder;
    std::vector<engine::Handle<ItemWorldAchievement>> listItemChievement;
    // Slot 0 where a leaving flag goes, 1 to 3 the places shown (2 the centre), 4 where a flag comes from.
    std::vector<engine::Handle<engine::ui::RectTransform>> listRect;
    engine::Handle<ItemWorldAchievement> currentAchie;
    engine::Handle<engine::ui::Text> txtDesc;
    engine::Handle<GachaBoxItem> gachaBoxItem;
    engine::Handle<engine::ui::Image> imgClaim;
    engine::Handle<engine::ui::Button> btnClaim;
    bool first_load = true;

private:
    static engine::Task<void> Claim(engine::Handle<PopupWorldAchievement> self,
                                    std::shared_ptr<DBAchievement> row);
    void place(ItemWorldAchievement& flag, size_t slot);
    void updateClaimButton();

    bool claiming_ = false;
};
