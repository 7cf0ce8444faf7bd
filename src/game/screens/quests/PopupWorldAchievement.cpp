// The world-achievement popup and its template.
#include "game/screens/quests/PopupWorldAchievement.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CallFuncDelay.h"
#include "game/database/DBHelperAchievements.h"
#include "game/database/DBHelperLookups.h"
#include "game/database/records/ItemRewardData.h"
#include "game/player/DBHelperWorlds.h"
#include "game/player/UserData.h"
#include "game/quests/AchievementUtils.h"
#include "game/quests/WorldUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/widgets/GachaBoxItem.h"
#include "game/server/APIHelper.h"
#include "game/server/ErrorMgr.h"
#include "game/server/RewardResponses.h"
#include "game/services/TkGameLog.h"
#include "game/services/TkGameLogCode.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/ScreenCalls.h"

namespace {

using DataServices::API::Response::BaseRewardResponse;
using engine::ui::ElementOptions;

// Shows chapter rewards as a row of flags, with the current one large in the middle and a
// neighbour on each side, and claims the current one. The first Show builds the flags; each Show
// then picks the current flag and places those near it. A claim runs as a coroutine guarded by
// claiming_, and on success slides the row one place left. The five slots supply the positions and
// scales for both placing and sliding, and currentAchie decides what the description, preview and
// button show.
struct Slot {
    float x;
    float scale;
};
// Off to the left, the three places shown, off to the right.
constexpr Slot kSlots[] = {{-420.0f, 0.6f}, {-180.0f, 0.8f}, {0.0f, 1.1f}, {180.0f, 0.8f}, {420.0f, 0.6f}};

std::string buttonSprite(bool enabled) {
    // The loader's sprite is used when it has one; otherwise the fixed path for the same state
    // stands in.
    return GameUtilsLoaders::LoadButtonGreen(enabled).value_or(enabled ? "Images/UI/btn_green"
                                                                       : "Images/UI/btn_gray");
}

// The second "-"-separated part of the id (the goal's time), empty without one.
std::string timePart(const std::string& achieveId) {
    // For an id such as "x-300-y" the dashes are at 1 and 5, so substr(2, 3) yields "300". With a
    // single dash, everything after it is returned.
    const size_t dash = achieveId.find('-');
    if (dash == std::string::npos) return {};
    const size_t end = achieveId.find('-', dash + 1);
    return achieveId.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
}

// The 1-based place of the row among the rows of its type; 1 when it is not among them.
int32_t levelOf(const DBAchievement& row) {
    const auto rows = DBHelper::GetListAchievementByType(row.type.value_or(""));
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->achieveId == row.achieveId) return static_cast<int32_t>(i) + 1;
    return 1;
}

}  // namespace

engine::GameObject* PopupWorldAchievement::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupWorldAchievement", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupWorldAchievement>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 760.0f})->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("TxtTitle", body, {0.0f, 330.0f}, {520.0f, 60.0f}, 34.0f);
    title->setText(
        LanguageUtils::GetLocalizeString("chapter_chest", "CHAPTER CHEST", LanguageCategory::Home));
    title->setBold(true);

    engine::GameObject* holder = engine::ui::createElement(
        "Holder", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 130.0f}, {580.0f, 230.0f}));
    popup->holder = holder;
    // The slots are empty rects that only mark a position and a scale. Flags are created as their
    // siblings under the holder and copy these values, so moving a flag never changes a slot.
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        engine::GameObject* slot = engine::ui::createElement(
            "Slot" + std::to_string(i), holder,
            ElementOptions::at({0.5f, 0.5f}, {kSlots[i].x, 0.0f},
                               {ItemWorldAchievement::kWidth, ItemWorldAchievement::kHeight}));
        slot->transform().setLocalScale({kSlots[i].scale, kSlots[i].scale, 1.0f});
        popup->listRect.emplace_back(slot->getComponent<engine::ui::RectTransform>());
    }

    popup->txtDesc = PopupBuilder::Label("TxtDesc", body, {0.0f, -30.0f}, {560.0f, 50.0f}, 24.0f);
    GachaBoxItem* preview = GachaBoxItem::Create(body, 520.0f);
    engine::ui::RectTransform& previewRect = engine::ui::ensureRect(preview->gameObject());
    previewRect.setAnchoredPosition({0.0f, -140.0f});
    preview->gameObject().transform().setLocalScale({0.7f, 0.7f, 1.0f});
    popup->gachaBoxItem = preview;
    for (engine::ui::Text* text : {title, popup->txtDesc.get()})
        text->setColor(engine::Color::fromRgba8(236, 238, 246));

    engine::ui::Button* claim = PopupBuilder::CaptionButton("BtnClaim", body, {0.0f, -280.0f},
                                                            {260.0f, 84.0f}, engine::Color::white());
    PopupBuilder::CaptionOf(claim)->setText(
        LanguageUtils::GetLocalizeString("claim", "CLAIM", LanguageCategory::Default));
    PopupBuilder::CaptionOf(claim)->setColor(engine::Color::white());
    popup->btnClaim = claim;
    popup->imgClaim = claim->gameObject().getComponent<engine::ui::Image>();
    // Starts with the disabled sprite; updateClaimButton picks the right one once there is a
    // current flag.
    popup->imgClaim->setSprite(buttonSprite(false));
    popup->imgClaim->setType(engine::ui::Image::Type::Sliced);
    PopupBuilder::OnClick(claim, popup, &PopupWorldAchievement::ClickClaim);

    engine::ui::Button* close = PopupBuilder::CloseButton(body, {270.0f, 340.0f}, {64.0f, 64.0f});
    PopupBuilder::OnClick(close, popup, &PopupWorldAchievement::Hide);
    root->setActive(false);
    return root;
}

void PopupWorldAchievement::Show() {
    SingletonPopup::Show();
    // The flags are built once per instance; later openings reuse them and only refresh their
    // state and places.
    if (first_load) BuildList();
    Refresh();
}

void PopupWorldAchievement::Hide() {
    ScreenOpens::HomeChecksChapterChest.callIfAny();
    SingletonPopup::Hide();
}

// ---- the list ----

void PopupWorldAchievement::BuildList() {
    const int32_t bestWorld = UserData::GetBestWorld();
    // Stays at the last world when every world before it has all its rewards received, since the
    // loop doesn't test the last one.
    int32_t start = kMaxWorld;
    for (int32_t index = 1; index < kMaxWorld; ++index) {
        const auto world = DBHelper::GetWorldByIndex(index);
        // The search stops at a world without a configuration row: later worlds are not reached yet.
        if (!world || !WorldUtils::HasReceiveAllAchievement(*world)) {
            start = index;
            break;
        }
    }
    engine::GameObject* parent = holder.get();
    // Begins one world before the first unfinished one, so that a finished flag can stand to the
    // left, and ends one past the best world, within 1 to kMaxWorld. With start 3 and best world
    // 4, worlds 2 to 5 are listed.
    for (int32_t i = std::max(1, start - 1); i <= std::min(kMaxWorld, bestWorld + 1) && parent != nullptr;
         ++i) {
        if (!DBHelper::GetWorldByIndex(i)) continue;
        const auto rows = DBHelper::GetListAchievementByType(WorldUtils::WorldAchievementType(i));
        for (size_t k = 0; k < rows.size(); ++k) {
            ItemWorldAchievement* flag = ItemWorldAchievement::Create(parent);
            // The last argument is true only for the final row of its world.
            flag->SetAchievement(rows[k], i, k + 1 == rows.size());
            // Flags stay hidden until Refresh or MoveNext has given them a slot, so none appears
            // at its creation position.
            flag->gameObject().setActive(false);
            listItemChievement.emplace_back(flag);
        }
    }
    first_load = false;
}

void PopupWorldAchievement::Refresh() {
    if (listItemChievement.empty()) return;
    for (const auto& handle : listItemChievement) {
        ItemWorldAchievement* flag = handle.get();
        if (flag == nullptr || !flag->achievement) continue;
        // List order is world order and then row order, so the first incomplete flag is the
        // earliest one left to claim.
        if (!AchievementUtils::GetAchievementComplete(flag->achievement->achieveId.value_or(""))) {
            currentAchie = flag;
            break;
        }
    }
    // Every flag listed is claimed: the last one stays in view with its claim button grey.
    if (!currentAchie) currentAchie = listItemChievement.back();
    const std::optional<size_t> k = CurrentPosition();
    if (!k) return;
    for (size_t i = 0; i < listItemChievement.size(); ++i) {
        ItemWorldAchievement* flag = listItemChievement[i].get();
        if (flag == nullptr) continue;
        flag->UpdateState();
        // Written with additions because the indices are unsigned: with *k at 0, *k - 1 would wrap
        // round to a huge value.
        const bool near = i + 1 >= *k && i <= *k + 1;
        // Maps the neighbours to the middle slots: with *k = 4, flags 3, 4 and 5 go to slots 1, 2
        // and 3. Slots 0 and 4 are used only while sliding.
        if (near) place(*flag, i + 2 - *k);
        flag->gameObject().setActive(near);
    }
    ShowCurrent();
}

void PopupWorldAchievement::ShowCurrent() {
    ItemWorldAchievement* current = currentAchie.get();
    if (current != nullptr && current->achievement) {
        // The goal is stored in seconds and shown in minutes, so 300 reads as 5.
        PopupBuilder::SetText(
            txtDesc, fmt::format("Survive more than {} minutes to claim", current->achievement->value / 60));
        if (GachaBoxItem* preview = gachaBoxItem.get()) {
            // A row without rewards gives an empty list, so the preview is still updated and does
            // not keep the previous flag's rewards.
            std::vector<ItemRewardDataConfig> rewards =
                current->achievement->rewards.value_or(std::vector<ItemRewardDataConfig>{});
            preview->ShowOfferData(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(rewards));
        }
    }
    updateClaimButton();
}

std::optional<size_t> PopupWorldAchievement::CurrentPosition() const {
    for (size_t i = 0; i < listItemChievement.size(); ++i)
        if (currentAchie && listItemChievement[i] == currentAchie) return i;
    return std::nullopt;
}

void PopupWorldAchievement::place(ItemWorldAchievement& flag, size_t slot) {
    // A slot number past the end, or a slot that is gone, leaves the flag where it is.
    engine::ui::RectTransform* target = slot < listRect.size() ? listRect[slot].get() : nullptr;
    if (target == nullptr) return;
    engine::ui::RectTransform& rect = engine::ui::ensureRect(flag.gameObject());
    rect.setAnchoredPosition(target->anchoredPosition());
    flag.gameObject().transform().setLocalScale(target->gameObject().transform().localScale());
}

void PopupWorldAchievement::updateClaimButton() {
    const ItemWorldAchievement* current = currentAchie.get();
    // Only the sprite changes here and the button stays clickable, so ClickClaim has to repeat the
    // same test.
    const bool claimable = current != nullptr && current->achievement &&
                           WorldUtils::CanReceiveAchievement(*current->achievement);
    if (engine::ui::Image* image = imgClaim.get()) image->setSprite(buttonSprite(claimable));
}

// ---- the claim ----

void PopupWorldAchievement::ClickClaim() {
    ItemWorldAchievement* current = currentAchie.get();
    // The claiming_ test stops a second tap from sending another request while the first is still
    // waiting or its rewards are on screen.
    if (claiming_ || current == nullptr || !current->achievement ||
        !WorldUtils::CanReceiveAchievement(*current->achievement))
        return;
    // Set before the coroutine is spawned, so there is no gap in which another click could pass
    // the test above.
    claiming_ = true;
    engine::spawn(Claim(engine::Handle<PopupWorldAchievement>(this), current->achievement));
}

// The popup may be destroyed while this is suspended, so it is reached through a handle that is
// looked up again after each wait. The row is a shared pointer and stays valid without the popup,
// which lets the logging and the reward display finish anyway.
engine::Task<void> PopupWorldAchievement::Claim(engine::Handle<PopupWorldAchievement> self,
                                                std::shared_ptr<DBAchievement> row) {
    std::shared_ptr<BaseRewardResponse> reply;
    try {
        engine::Task<std::shared_ptr<BaseRewardResponse>> pending = APIHelper::ReceiveAchievement(*row);
        reply = co_await std::move(pending);
    } catch (const std::exception& e) {
        engine::log::error("World achievement claim of {} failed: {}", row->achieveId.value_or(""), e.what());
    }
    // An exception leaves the reply null, so a failed call and a refusal by the server take the
    // same path. The flag is released there so that the player can try again.
    if (!reply || reply->success < 1) {
        ErrorMgr::ShowError(reply);
        if (PopupWorldAchievement* live = self.get()) live->claiming_ = false;
        co_return;
    }
    ScreenCalls::HeaderUpdates.callIfAny();
    if (PopupWorldAchievement* live = self.get()) {
        // The row moves on before the rewards are shown, so the next flag is already in place when
        // they close.
        if (const std::optional<size_t> k = live->CurrentPosition()) live->MoveNext(*k);
        // After a slide currentAchie is already the next flag; at the end of the list it is still
        // the one just claimed. MoveNext redraws the claimed flag itself.
        if (ItemWorldAchievement* claimed = live->currentAchie.get()) claimed->UpdateState();
    }
    const std::string id = row->achieveId.value_or("");
    AnalyticsParams params;
    params.set("chapter_id", id);
    params.set("achieveId", id);
    params.set("time", timePart(id));
    params.set("level", std::to_string(levelOf(*row)));
    TkGameLog::FirebaseLogEvent(TkGameLogCode::chapter_chest_claim, params);
    const RewardShower shower(reply->data, true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
    // Released only after the reward display has finished, so no other claim can start while it is
    // open.
    if (PopupWorldAchievement* live = self.get()) live->claiming_ = false;
}

void PopupWorldAchievement::MoveNext(size_t claimed) {
    if (ItemWorldAchievement* old =
            claimed < listItemChievement.size() ? listItemChievement[claimed].get() : nullptr)
        old->UpdateState();
    if (claimed + 1 < listItemChievement.size()) {
        currentAchie = listItemChievement[claimed + 1];
        // Four flags take part: the left neighbour, the claimed one and the two after it. Each
        // starts in slot j + 1 and ends in slot j. With claimed = 2, flags 1 to 4 go from slots 1
        // to 4 to slots 0 to 3, which puts flag 3 in the middle.
        for (size_t j = 0; j < 4; ++j) {
            // Flag 0 has no left neighbour; without this test the unsigned subtraction below would
            // wrap.
            if (claimed + j < 1) continue;
            const size_t position = claimed + j - 1;
            ItemWorldAchievement* flag =
                position < listItemChievement.size() ? listItemChievement[position].get() : nullptr;
            engine::ui::RectTransform* to = listRect.size() > j ? listRect[j].get() : nullptr;
            if (flag == nullptr || to == nullptr) continue;
            engine::GameObject& object = flag->gameObject();
            // The scale tween runs on the object and the move tween on its rect, so both are
            // stopped. A tween left from an earlier slide would otherwise keep pulling the flag
            // away from its new start.
            engine::DOKill(object);
            engine::ui::RectTransform& rect = engine::ui::ensureRect(object);
            engine::ui::DOKill(rect);
            // Placed before it is activated, so the flag coming in from the right is first seen at
            // the outer slot and not at an old position.
            place(*flag, j + 1);
            object.setActive(true);
            engine::ui::DOAnchorPos(rect, to->anchoredPosition(), kMoveTime);
            engine::DOScale(object, to->gameObject().transform().localScale(), kMoveTime);
            // Only the flag leaving on the left is hidden, and only after a delay, so that it can
            // be seen sliding out. The handle covers the popup being destroyed in the meantime.
            if (j == 0) {
                const engine::Handle<engine::GameObject> leaving(&object);
                CallFuncDelay::CallFunc(kHideDelay, false, [leaving] {
                    if (engine::GameObject* gone = leaving.get()) gone->setActive(false);
                });
            }
        }
        ShowCurrent();
        return;
    }
    // The claimed flag was the last one, so nothing slides and currentAchie stays; only the button
    // has to reflect that it can no longer be claimed.
    updateClaimButton();
}
