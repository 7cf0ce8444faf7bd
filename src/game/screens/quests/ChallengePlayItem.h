// One mission of a world's challenge block: its difficulty, its reward and its state (locked, play, claim,
// claimed), with the play and claim buttons.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/QuestTables.h"
#include "game/ui/ItemReward.h"

class ChallengePlayItem : public engine::Component {
public:
    static constexpr float kWidth = 180.0f;
    static constexpr float kHeight = 250.0f;
    // Unlocks every mission (a tester switch; nothing sets it).
    static inline bool TEST_CHALLENGE_MODE = false;
    // The grant source of a mission's reward.
    static constexpr const char* kClaimSource = "claim_challenge_mode_reward";

    static ChallengePlayItem* Create(engine::GameObject* parent);

    // Keeps the row, shows its first reward and its difficulty ("Easy", "Normal", "Hard"), then its state.
    void SetChallengeMode(std::shared_ptr<DBChallengeMode> data);
    // The state from the player's records of this mission and the one before it.
    void UpdateMissionStatus();
    void ShowRewardStatus(bool is_locked, bool is_complted, bool is_claimed);
    // Prepares the mission's run on the home screen (no battle starts).
    void OnClickPlay();
    // Grants the reward of a complete, unclaimed mission once: the record is marked claimed and saved with
    // the grant before the reward shows.
    void OnClickGetReward();

    std::shared_ptr<DBChallengeMode> row;
    engine::Handle<engine::ui::Text> txtDifficult;
    engine::Handle<engine::ui::Text> txtLocked;
    engine::Handle<engine::ui::Text> txtClaimed;
    engine::Handle<engine::GameObject> iconCheck;
    engine::Handle<engine::GameObject> iconNotice;
    engine::Handle<engine::GameObject> iconLock;
    engine::Handle<ItemReward> itemReward;
    engine::Handle<engine::GameObject> cover;
    engine::Handle<engine::ui::Button> btnPlay;
    engine::Handle<engine::ui::Button> btnClaim;
};
