// The achievement panel of the quest popup and its rows.
#include "game/screens/quests/GameAchievementPanel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/database/DBHelperQuests.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/rules/QuestClaims.h"
#include "game/screens/quests/PopupDailyQuest.h"
#include "game/screens/quests/QuestRowList.h"
#include "game/screens/quests/QuestRowProgress.h"
#include "game/ui/ScreenCalls.h"

// ---- the row ----

GameAchievementItem* GameAchievementItem::Create(engine::GameObject* parent) {
    engine::ui::Image* background = QuestRowParts::Row("GameAchievementItem", parent);
    auto* item = background->gameObject().addComponent<GameAchievementItem>();
    // The reward widget is optional: if none is created, itemReward stays empty and the rest of
    // the row is still built.
    if (ItemReward* reward = ItemReward::Create(&background->gameObject())) {
        engine::ui::ensureRect(reward->gameObject()).setAnchoredPosition({-238.0f, 0.0f});
        reward->gameObject().transform().setLocalScale({0.5f, 0.5f, 1.0f});
        item->itemReward = reward;
    }
    item->BuildParts(background);
    return item;
}

void GameAchievementItem::UpdateUI(const std::shared_ptr<DBGameAchievement>& row) {
    // Kept even when null. ClickClaim then does nothing, and ReloadListAchievement skips the row
    // because it has no variable to look up.
    quest = row;
    if (!row) return;
    const std::optional<QuestRowProgress> progress = QuestRowProgress::Record(*row);
    if (!progress) return;
    const std::string& id = progress->id;
    // A name outside the enum counts as Login, which also makes the last argument of ShowProgress
    // below true.
    questVariable =
        EnumFromName<GameAchievementVariable>(progress->name).value_or(GameAchievementVariable::Login);
    QuestRowParts::ShowFirstReward(itemReward.get(), row->rewards, "Game achievement", id);
    ShowProgress("game_achievement_desc_" + progress->name, progress->c, progress->v,
                 DBHelper::IsGameAchievementClaim(id), questVariable == GameAchievementVariable::Login);
}

void GameAchievementItem::ClickClaim() {
    if (quest && onClickClaim) onClickClaim(quest->getId());
}

void GameAchievementItem::OnClickGoTo() {
    if (onClickGoto) onClickGoto(questVariable);
}

// ---- the panel ----

void GameAchievementPanel::UpdateUI() {
    // The first call also loads the records, so the panel needs no awake step. The flag is cleared
    // at the end of that load, and later calls reuse the rows.
    if (first_time) {
        LoadListAchievementFirstTime();
        return;
    }
    ReloadListAchievement();
}

void GameAchievementPanel::LoadListAchievementFirstTime() {
    listDBGameAchievement = DBHelper::GetListGameAchievement();
    listVariable.clear();
    // Collects each variable once, in the order of first appearance, because the panel has one row
    // per variable and not per achievement. Records for KillEnemy, KillEnemy and KillBoss give two
    // entries, hence two rows. Records without a variable get no row.
    for (const auto& row : listDBGameAchievement) {
        if (!row || !row->variable) continue;
        if (std::find(listVariable.begin(), listVariable.end(), *row->variable) == listVariable.end())
            listVariable.push_back(*row->variable);
    }
    // Clears rows left from an earlier load first, so that loading again does not show a variable
    // twice.
    ClearListAchievement();
    engine::GameObject* holder = achievementHolder.get();
    if (holder != nullptr) {
        for (const std::string& variable : listVariable) {
            GameAchievementItem* item = GameAchievementItem::Create(holder);
            item->UpdateUI(DBHelper::GetLowestGameAchievementByVariable(variable));
            // Connects the row's claim and go-to callbacks to this panel; until they are set, the
            // row's clicks do nothing.
            QuestRowList::Bind(*this, *item, &GameAchievementPanel::OnClickClaim,
                               &GameAchievementPanel::OnClickGoto);
            listAchievementItem.emplace_back(item);
        }
    }
    SortListAchievement();
    first_time = false;
}

void GameAchievementPanel::ReloadListAchievement() {
    for (const auto& handle : listAchievementItem) {
        GameAchievementItem* item = handle.get();
        // The kept quest supplies the variable for the lookup, so a row without one cannot be
        // refreshed and stays as it is.
        if (item == nullptr || !item->quest || !item->quest->variable) continue;
        item->gameObject().setActive(true);
        // Looks the variable up again instead of redrawing the kept quest. After a claim the
        // lookup may return another achievement of the same variable, and the row then changes
        // over to it.
        item->UpdateUI(DBHelper::GetLowestGameAchievementByVariable(*item->quest->variable));
    }
    SortListAchievement();
}

void GameAchievementPanel::ClearListAchievement() {
    QuestRowList::Clear(achievementHolder, listAchievementItem);
}

void GameAchievementPanel::SortListAchievement() {
    QuestRowList::Sort(listAchievementItem, false);
}

void GameAchievementPanel::OnClickClaim(const std::string& questId) {
    // Searches the full record list and not the rows, since a row holds only one achievement of
    // its variable. The local pointer keeps the record alive while the redraw may give its row a
    // different one.
    std::shared_ptr<DBGameAchievement> row;
    for (const auto& candidate : listDBGameAchievement)
        if (candidate && candidate->getId() == questId) row = candidate;
    if (!row) return;
    const auto grant = QuestClaims::ClaimGameAchievement(*row);
    // Without a grant nothing was claimed, so the header, the rows and the reward display are left
    // alone.
    if (!grant) return;
    ScreenCalls::HeaderUpdates.callIfAny();
    // The rows take their new state before the reward is shown, so the claimed row is already up
    // to date at that point.
    UpdateUI();
    QuestRowParts::ShowGrant(grant);
}

void GameAchievementPanel::OnClickGoto(GameAchievementVariable variable) {
    // Several variables share a destination: killing enemies, killing bosses and playing chapters
    // all lead to the story mode.
    switch (variable) {
        case GameAchievementVariable::KillEnemy:
        case GameAchievementVariable::PlayMainChapter:
        case GameAchievementVariable::KillBoss:
            GameFeaturesUtils::GoToFeature(GameFeature::StoryMode);
            break;
        case GameAchievementVariable::SpentRuby:
        case GameAchievementVariable::PurchaseShop:
            GameFeaturesUtils::GoToFeature(GameFeature::Shop);
            break;
        case GameAchievementVariable::EquipmentLevel:
            GameFeaturesUtils::GoToFeature(GameFeature::Loadout);
            break;
        case GameAchievementVariable::ClaimPatrolGold:
            GameFeaturesUtils::GoToFeature(GameFeature::Patrol);
            break;
        // Variables not listed, such as Login, have no screen to open. The popup is hidden below
        // in every case.
        default:
            break;
    }
    if (engine::GameObject* object = popupDaily.get())
        if (auto* popup = object->getComponent<PopupDailyQuest>()) popup->Hide();
}

void GameAchievementPanel::LogTrackClaim(const std::string& quest_id) {
    QuestClaims::LogTrackAchievementClaim(quest_id);
}
