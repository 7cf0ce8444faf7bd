// A challenge mission's card.
#include "game/screens/quests/ChallengePlayItem.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/GameDataStore.h"
#include "game/database/OrderedMap.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/rules/RuleReplies.h"
#include "game/scene/ScreenOpens.h"
#include "game/server/TaskCreator.h"
#include "game/ui/ItemReward.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a mission card once with each button, label and icon it may need, then expresses the
// mission's state only by hiding and showing those parts. The row handed to SetChallengeMode
// drives what follows: its world and number find the player's record, and that record together
// with the previous mission's decides between locked, playable, claimable and claimed. A claim
// reads the record again, grants the row's first reward, writes a claimed record into the game
// data and saves it, then redraws through the same status path. While no row is set, the status
// update and both click handlers return at once.
engine::GameObject* icon(const char* name, engine::GameObject* parent, engine::Vec2 at, Color color,
                         const char* mark) {
    engine::ui::Image* image = PopupBuilder::Box(name, parent, {36.0f, 36.0f}, color);
    engine::ui::ensureRect(image->gameObject()).setAnchoredPosition(at);
    image->setRaycastTarget(false);
    engine::ui::Text* text = PopupBuilder::Label("Mark", &image->gameObject(), {}, {36.0f, 36.0f}, 22.0f);
    text->setText(mark);
    text->setBold(true);
    text->setColor(Color::white());
    image->gameObject().setActive(false);
    return &image->gameObject();
}

// The player's record of (world, number), or none.
std::shared_ptr<PlayerChallengeMission> recordOf(int32_t world, int32_t number) {
    // Missing game data gives the same answer as a mission without a record, so the card then
    // falls back to the state of a mission never played.
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    return gameData->data->GetChallengeMission(world, number);
}

// The grant is taken by value, so the coroutine's frame owns a share of it. OnClickGetReward
// returns while the reward is still on screen, and a reference to its local would dangle by then.
engine::Task<void> showReward(std::shared_ptr<BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

}  // namespace

ChallengePlayItem* ChallengePlayItem::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::createElement(
        "ChallengePlayItem", parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    auto* item = root->addComponent<ChallengePlayItem>();
    PopupBuilder::Box("BG", root, {kWidth, kHeight}, Color::fromRgba8(62, 70, 108))->setRaycastTarget(false);
    item->txtDifficult =
        PopupBuilder::Label("TxtDifficult", root, {0.0f, 100.0f}, {kWidth - 10.0f, 36.0f}, 26.0f);
    item->txtDifficult->setBold(true);
    item->txtDifficult->setColor(Color::fromRgba8(255, 214, 90));
    ItemReward* reward = ItemReward::Create(root);
    // The reward widget is optional here: without it the handle stays empty, and SetChallengeMode
    // tests the handle before filling it.
    if (reward != nullptr) {
        engine::ui::ensureRect(reward->gameObject()).setAnchoredPosition({0.0f, 10.0f});
        reward->gameObject().transform().setLocalScale({0.8f, 0.8f, 1.0f});
        item->itemReward = reward;
    }

    engine::ui::Button* play =
        PopupBuilder::CaptionButton("BtnPlay", root, {0.0f, -88.0f}, {150.0f, 56.0f}, Color::white());
    PopupBuilder::CaptionOf(play)->setText(
        LanguageUtils::GetLocalizeString("play", "PLAY", LanguageCategory::Default));
    PopupBuilder::CaptionOf(play)->setColor(Color::fromRgba8(60, 40, 10));
    if (auto* face = play->gameObject().getComponent<engine::ui::Image>()) {
        // The loader returns an optional path; the fixed path stands in when it has none, so the
        // button gets a sprite name either way.
        face->setSprite(GameUtilsLoaders::LoadButtonYellow(true).value_or("Images/UI/btn_yellow"));
        face->setType(engine::ui::Image::Type::Sliced);
    }
    PopupBuilder::OnClick(play, item, &ChallengePlayItem::OnClickPlay);
    item->btnPlay = play;
    // Sits at the same position and size as the play button. ShowRewardStatus hides both and then
    // shows at most one, which keeps them from covering each other.
    engine::ui::Button* claim =
        PopupBuilder::CaptionButton("BtnClaim", root, {0.0f, -88.0f}, {150.0f, 56.0f}, Color::white());
    PopupBuilder::CaptionOf(claim)->setText(
        LanguageUtils::GetLocalizeString("claim", "CLAIM", LanguageCategory::Default));
    PopupBuilder::CaptionOf(claim)->setColor(Color::white());
    if (auto* face = claim->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite(GameUtilsLoaders::LoadButtonGreen(true).value_or("Images/UI/btn_green"));
        face->setType(engine::ui::Image::Type::Sliced);
    }
    PopupBuilder::OnClick(claim, item, &ChallengePlayItem::OnClickGetReward);
    item->btnClaim = claim;

    // The cover dims a locked or claimed mission; the state texts sit above it.
    engine::ui::Image* shade =
        PopupBuilder::Box("Cover", root, {kWidth, kHeight}, Color{0.0f, 0.0f, 0.0f, 0.55f});
    item->cover = &shade->gameObject();
    shade->gameObject().setActive(false);
    item->txtLocked = PopupBuilder::Label("TxtLocked", root, {0.0f, -88.0f}, {kWidth - 10.0f, 40.0f}, 24.0f);
    item->txtLocked->setText(LanguageUtils::GetLocalizeString("locked", "LOCKED", LanguageCategory::Default));
    item->txtClaimed =
        PopupBuilder::Label("TxtClaimed", root, {0.0f, -40.0f}, {kWidth - 10.0f, 40.0f}, 24.0f);
    item->txtClaimed->setText(
        LanguageUtils::GetLocalizeString("claimed", "CLAIMED", LanguageCategory::Default));
    // The state texts start hidden, as the cover and the icons do; ShowRewardStatus turns on those
    // that fit the mission's state.
    for (engine::ui::Text* text : {item->txtLocked.get(), item->txtClaimed.get()}) {
        text->setColor(Color::white());
        text->setBold(true);
        text->gameObject().setActive(false);
    }
    item->iconLock = icon("IconLock", root, {0.0f, 10.0f}, Color::fromRgba8(120, 120, 130), "L");
    item->iconCheck = icon("IconCheck", root, {60.0f, 100.0f}, Color::fromRgba8(60, 170, 80), "V");
    item->iconNotice = icon("IconNotice", root, {72.0f, 112.0f}, Color::fromRgba8(220, 60, 50), "!");
    return item;
}

void ChallengePlayItem::SetChallengeMode(std::shared_ptr<DBChallengeMode> data) {
    // A null row is stored too. The parts then keep what they last showed, but later status
    // updates and clicks do nothing.
    row = std::move(data);
    if (!row) return;
    if (ItemReward* reward = itemReward.get(); reward != nullptr && row->rewards && !row->rewards->empty()) {
        // Normalize runs on a copy, so preparing the reward for display does not alter the entry
        // object held in the row.
        ItemRewardDataConfig first = row->rewards->front();
        first.Normalize();
        reward->SetData(first);
        reward->UpdateUI(false);
    }
    static constexpr const char* kNames[] = {"Easy", "Normal", "Hard"};
    // Mission numbers start at 1 and the array at 0: number 1 reads "Easy" and number 3 reads
    // "Hard". The range check keeps the index inside the array; with another number the label
    // keeps its text.
    if (row->number >= 1 && row->number <= 3) PopupBuilder::SetText(txtDifficult, kNames[row->number - 1]);
    UpdateMissionStatus();
}

void ChallengePlayItem::UpdateMissionStatus() {
    if (!row) return;
    const auto record = recordOf(row->world, row->number);
    // For mission 1 this asks for number 0, but the result is not used, because previousDone also
    // needs a number above 1.
    const auto previous = recordOf(row->world, row->number - 1);
    const bool previousDone = row->number > 1 && previous && previous->m_IsComplete == 1;
    // Mission 1 is open from the start; a later one opens when the mission before it in the same
    // world is complete. Mission 2 with no record of mission 1, or with an incomplete one, stays
    // closed.
    const bool opened = row->number == 1 || TEST_CHALLENGE_MODE || previousDone;
    if (record) {
        const bool complete = record->m_IsComplete == 1;
        // The mission's own completion also lifts the lock. With mission 3 complete but no record
        // of mission 2, opened is false and complete is true, so is_locked comes out false and the
        // claim state can show.
        ShowRewardStatus(!(opened || complete), complete, record->m_IsClaimed == 1);
    } else {
        // Without a record the mission can be neither complete nor claimed, so only the lock is
        // left to decide.
        ShowRewardStatus(!opened, false, false);
    }
}

// The flags are ranked: locked is tested first, then completion, and is_claimed counts only for a
// complete mission. The call (true, true, true) therefore draws a locked card.
void ChallengePlayItem::ShowRewardStatus(bool is_locked, bool is_complted, bool is_claimed) {
    // Everything is hidden before a branch is chosen, so a branch only names the parts it needs
    // and nothing of the former state stays behind when the card changes, for example from claim
    // to claimed.
    for (const auto* part : {&cover, &iconCheck, &iconNotice, &iconLock})
        if (engine::GameObject* object = part->get()) object->setActive(false);
    for (const auto* text : {&txtLocked, &txtClaimed})
        if (engine::ui::Text* label = text->get()) label->gameObject().setActive(false);
    PopupBuilder::SetShown(btnPlay, false);
    PopupBuilder::SetShown(btnClaim, false);
    const auto show = [](const auto& handle) {
        if (auto* live = handle.get()) live->gameObject().setActive(true);
    };
    const auto showObject = [](const engine::Handle<engine::GameObject>& handle) {
        if (engine::GameObject* live = handle.get()) live->setActive(true);
    };
    if (is_locked) {
        showObject(cover);
        show(txtLocked);
        showObject(iconLock);
    } else if (!is_complted) {
        show(btnPlay);
        if (engine::ui::Button* play = btnPlay.get()) {
            play->setInteractable(true);
            if (auto* face = play->gameObject().getComponent<engine::ui::Image>())
                face->setSprite(GameUtilsLoaders::LoadButtonYellow(true).value_or("Images/UI/btn_yellow"));
        }
    } else if (is_claimed) {
        // A claimed mission keeps its play button visible, together with the claimed text and the
        // check mark.
        showObject(cover);
        show(btnPlay);
        if (engine::ui::Button* play = btnPlay.get()) play->setInteractable(true);
        show(txtClaimed);
        showObject(iconCheck);
    } else {
        show(btnClaim);
        showObject(iconNotice);
    }
}

void ChallengePlayItem::OnClickPlay() {
    if (!row) return;
    // The first argument is the result used when no handler answers the call, so a missing home
    // screen ends in the warning below.
    if (!ScreenOpens::HomeStartsChallenge.callOr(false, row->index))
        engine::log::warn("Challenge {}: no home screen to prepare the run on", row->index);
}

void ChallengePlayItem::OnClickGetReward() {
    if (!row) return;
    const auto record = recordOf(row->world, row->number);
    // The record is read again at the click instead of relying on the visible button. A second tap
    // after a successful claim finds m_IsClaimed at 1 and returns before a second grant.
    if (!record || record->m_IsComplete != 1 || record->m_IsClaimed == 1) return;
    // Tested before the claimed record is written, so a mission without a reward is not marked as
    // claimed.
    if (!row->rewards || row->rewards->empty()) {
        engine::log::error("Challenge {} has no reward to claim; nothing changed", row->index);
        return;
    }
    const std::shared_ptr<DBGameData> gameData = rulereplies::currentGameData(kClaimSource);
    if (!gameData || !gameData->data) return;
    // Only the first reward is granted, the same entry that SetChallengeMode shows on the card.
    ItemRewardDataConfig first = row->rewards->front();
    const std::shared_ptr<OfferData> offer = first.ConvertToOfferData();
    const OrderedMap<std::string, std::string> custom;
    const std::shared_ptr<BaseRewardData> grant =
        offer ? OfflineLogic::GetReward(*offer, gameData, kClaimSource, &custom) : nullptr;
    if (!grant) {
        engine::log::error("Challenge {}: its reward granted nothing; nothing changed", row->index);
        return;
    }
    // World and number name the mission this record belongs to. Completion is set along with the
    // claim because ShowRewardStatus looks at the claim only for a complete mission, and the next
    // mission's card reads m_IsComplete to decide its lock.
    auto claimed = std::make_shared<PlayerChallengeMission>();
    claimed->m_MissionData = std::make_shared<ChallengeMissionModel>();
    claimed->m_MissionData->m_ChapNumber = row->world;
    claimed->m_MissionData->m_MissionNumber = row->number;
    claimed->m_IsComplete = 1;
    claimed->m_IsClaimed = 1;
    gameData->data->UpdateChallengeMissions(claimed);
    // The claim and its grant reach the file together before anything is shown.
    if (!rulereplies::saveGrant(kClaimSource, gameData, *grant)) return;
    TaskCreator::AddTaskUpdateGameData();
    ScreenCalls::HeaderUpdates.callIfAny();
    // Reads the stored record again, which moves the card from claim to claimed. The reward
    // display is spawned afterwards as its own task, so this handler does not wait for it.
    UpdateMissionStatus();
    engine::spawn(showReward(grant));
}
