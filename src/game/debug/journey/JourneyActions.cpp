// What the journey bot's player does on the home screen, each through the handler a screen's control calls:
// the tutorial mask's taps, the back key on open popups, the quest widget's claim, the gold upgrade rows,
// the shop's summon cards, the gear popups' equip, the loadout's skill and pet equip, the patrol popup's
// receive, the dungeon entries, the graveyard board and the research list.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "game/battle/session/BattleController.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperCurrency.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/debug/journey/JourneyPlayer.h"
#include "game/gear/EquipmentProgress.h"
#include "game/gear/EquipmentUtils.h"
#include "game/home/SceneHome.h"
#include "game/liveops/DBHelperPatrol.h"
#include "game/modes/dungeons/DungeonHelper.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/quests/QuestQueueHelper.h"
#include "game/quests/QuestQueueUtils.h"
#include "game/rules/GraveyardBoard.h"
#include "game/rules/LoadoutDots.h"
#include "game/screens/castle/PopupCastleResearch.h"
#include "game/screens/castle/ResearchItem.h"
#include "game/screens/castle/graveyard/PopupCastleGraveyard.h"
#include "game/screens/gear/PopupEquipment.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/screens/hero/MainUpgradeItem.h"
#include "game/screens/hero/PopupHeroes.h"
#include "game/screens/liveops/PopupPatrol.h"
#include "game/screens/loadout/UILoadoutSkill.h"
#include "game/screens/loadout/UIPet.h"
#include "game/screens/modes/dungeons/DungeonPopups.h"
#include "game/screens/modes/dungeons/UIDungeon.h"
#include "game/screens/shop/ShopSummonItem.h"
#include "game/tutorial/PopupHandTutorial.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/PopupMessage.h"

namespace journey {

namespace {

// A tutorial step that neither a tap nor its own timer moves on within this time is skipped.
constexpr double kTutorialPatience = 30;
// Back presses on popups that stay open before the bot gives up on them for a while.
constexpr int32_t kBackPatience = 5;
// Seconds after giving up before closePopups() starts a new round of back presses.
constexpr double kBackRetry = 60;
// Play seconds between two visits of the same sub-screen.
constexpr double kShoppingPause = 20;
constexpr double kPatrolPause = 300;
constexpr double kDungeonPause = 60;
constexpr double kGraveyardPause = 60;
constexpr double kResearchPause = 60;
// Patrol minutes from which a patrol can be collected.
constexpr int32_t kPatrolMinutes = 15;
// Levels bought in one visit of the upgrade list at most.
constexpr int32_t kUpgradesPerTick = 500;

std::shared_ptr<DBGameData> gameData() {
    return DBHelper::GetGameData();
}

// Price in ruby of one pull of 11, read from the config on each call. summonOf() tests it against
// the purse and rubyForNextSummonQuest() multiplies it by the pulls a quest needs.
int32_t summonPrice() {
    return DBHelper::GetConfigInt("summon_11_price", UI::Shop::ShopSummonItem::kDefaultPrice11);
}

double ruby() {
    const auto data = gameData();
    return data ? data->ruby : 0;
}

// The gold stat an enhance quest counts; none for other kinds.
std::optional<HeroMainStat> statOf(QuestQueueType type) {
    // An empty result tells buyUpgrades() that no stat is asked for, so it falls back to the
    // cheapest row.
    switch (type) {
        case QuestQueueType::EnhanceATK:
            return HeroMainStat::ATK;
        case QuestQueueType::EnhanceHP:
            return HeroMainStat::HP;
        case QuestQueueType::EnhanceASPD:
            return HeroMainStat::ASPD;
        case QuestQueueType::EnhanceCriticalHitChance:
            return HeroMainStat::CritChance;
        case QuestQueueType::EnhanceCriticalHitDamage:
            return HeroMainStat::CritDmg;
        case QuestQueueType::EnhanceHPReco:
            return HeroMainStat::HPRecovery;
        case QuestQueueType::EnhanceDoubleShot:
            return HeroMainStat::DoubleShotChance;
        case QuestQueueType::EnhanceTripleShot:
            return HeroMainStat::TripleShotChance;
        default:
            return std::nullopt;
    }
}

bool affordable(const MainUpgradeItem& item) {
    const auto data = gameData();
    if (!data) return false;
    // A max_level below 1 means the row has no cap. With a cap of 10, a row at level 10 is refused
    // however much gold there is.
    if (item.max_level >= 1 && item.level >= item.max_level) return false;
    return item.price <= data->gold;
}

// Taps the row once; true when a level was bought.
bool tapUpgrade(MainUpgradeItem& item) {
    // The purchase is judged by the level before and after the tap. buyUpgrades() ends its loop on
    // false, so a tap without effect is not repeated hundreds of times in one visit.
    const int32_t before = item.level;
    item.OnClickUpgrade();
    return item.level > before;
}

// The names of the shown popups: active objects named "Popup..." at the root of the scene tree.
std::string shownPopups() {
    std::string names;
    if (engine::World* world = engine::World::current()) {
        world->forEachObject([&](const engine::GameObject& object) {
            if (object.activeInHierarchy() && object.transform().parent() == nullptr &&
                object.name().rfind("Popup", 0) == 0)
                names += (names.empty() ? "" : ", ") + object.name();
            return true;
        });
    }
    return names.empty() ? std::string("none by name") : names;
}

// Opens the gear popup of the type and equips the unlocked piece with the largest gain over the
// worn one, measured in HP for armor and in ATK otherwise. False means only that no popup came up;
// true does not promise that something was equipped.
template <class Popup>
bool equipBest(EquipmentType type) {
    GearPopups::ShowGearPopup(type);
    Popup* popup = Popup::Instance();
    if (popup == nullptr) return false;
    const auto data = gameData();
    const HeroMainStat stat = type == EquipmentType::armor ? HeroMainStat::HP : HeroMainStat::ATK;
    std::shared_ptr<EquipmentModel> best;
    double bestGain = 0;
    const EquipmentModel* equipped = popup->m_EquippedEquipment.get();
    for (const auto& [model, slot] : popup->m_ListEquipment) {
        if (!model || !DBHelper::IsEquipmentUnlock(data, model->m_NameCode)) continue;
        const double gain = model->GetCompareEquippedStat(equipped, stat);
        // The gain must be strictly larger, so on a tie the earlier piece stays: gains of 2, 5 and
        // 5 pick the second. When the equipped model has an empty name code, the first unlocked
        // piece is taken even without a gain, and later ones must beat it.
        if (gain > bestGain || (!best && equipped != nullptr && equipped->m_NameCode.empty())) {
            best = model;
            bestGain = gain;
        }
    }
    if (!best) return true;  // the popup is open; the back key closes it
    popup->OnClickEquipmentSlot(best);
    popup->OnClickEquipEquipment();
    return true;
}

}  // namespace

// Returns false only when neither the mask nor a tutorial is active. In all other cases it returns
// true, also while it merely waits for a step to move on.
bool Player::handleTutorial() {
    if (!PopupTutorialMask::m_IsShowing && !TutorialMgr::IsRunning()) {
        tutorialStep_.clear();
        return false;
    }
    PopupTutorialMask* mask = PopupTutorialMask::Instance();
    const auto step = mask != nullptr ? mask->Action() : nullptr;
    const std::string kind = step ? step->action.value_or("") : std::string();
    // Step id and action kind together identify the step, as in "12:click". A change in either
    // restarts the patience timer; without a step the key is "0:".
    const std::string key = fmt::format("{}:{}", step ? step->id : 0, kind);
    if (key != tutorialStep_) {
        tutorialStep_ = key;
        tutorialSince_ = now();
    }
    if (mask != nullptr && kind == "speak") {
        mask->ClickNextSpeak();
        return true;
    }
    // A click step whose button is not set yet is not tapped; it falls through to the timer below
    // and is looked at again on the next call.
    if (mask != nullptr && kind == "click" && PopupTutorialMask::button_reference.get() != nullptr) {
        mask->ClickButtonAction();
        return true;
    }
    // A step first seen at second 100 is skipped on the first call after second 130, so one stuck
    // step cannot hold up the whole run.
    if (now() - tutorialSince_ > kTutorialPatience) {
        const auto tutorial = TutorialMgr::CurrentTutorial();
        note(JourneyEventKind::Note,
             fmt::format("tutorial {} skipped: its step \"{}\" did not move on",
                         tutorial ? tutorial->name_code.value_or("?") : std::string("?"), kind));
        TutorialMgr::Skip();
        // Clearing the key gives whatever comes next a fresh timer, even if it has the same id and
        // kind.
        tutorialStep_.clear();
    }
    return true;
}

// Presses the back key once per call while something is open. True means a press was used on this
// call; false means nothing is open or the bot has given up for now.
bool Player::closePopups(SceneHome& home) {
    // The pointing hand counts as a popup but only points; the player taps what it points at.
    const PopupHandTutorial* hand = PopupHandTutorial::Instance();
    const int32_t counted = home.GetPopupCount() - (hand != nullptr && hand->IsCounted() ? 1 : 0);
    const bool open = counted > 0 || !PopupMessage::Pending().empty();
    // A changed count shows that something opened or closed, so the presses start again from 0.
    // Only presses that leave the count as it was add up towards giving up.
    if (!open || counted != backCount_) backPresses_ = 0;
    backCount_ = counted;
    if (!open) return false;
    if (backPresses_ >= kBackPatience) {
        // Something stays open that the back key does not close: report it once, play on under it and try
        // again later.
        if (backPresses_ == kBackPatience) {
            note(JourneyEventKind::Note,
                 fmt::format("popups stay open after {} back presses ({} counted): {}", backPresses_, counted,
                             shownPopups()));
            backGaveUpAt_ = now();
        }
        // Stepping from 5 to 6 makes the equality test above fail from now on, so the note is
        // written and backGaveUpAt_ is set once per round. When the retry time has passed the
        // counter returns to 0, and pressing resumes on the next call.
        ++backPresses_;
        if (now() - backGaveUpAt_ > kBackRetry) backPresses_ = 0;
        return false;
    }
    if (engine::InputSystem* input = engine::InputSystem::current()) {
        input->push(engine::InputEvent::keyDown(engine::Key::Escape));
        // The release is queued in afterFrame_ instead of being pushed together with the press,
        // which keeps the two events apart.
        afterFrame_.push_back(engine::InputEvent::keyUp(engine::Key::Escape));
    }
    ++backPresses_;
    return true;
}

// Second half of claimQuest(): decides on a later call whether the tap worked, by looking at which
// quest the widget shows now. A claimTapped_ of 0 means that no tap is waiting for its result.
void Player::settleClaim(SceneHome& home) {
    if (claimTapped_ == 0) return;
    // The tap went in last tick: the line has moved on (or finished), or the tap did nothing.
    const int32_t tapped = claimTapped_;
    // Cleared before the outcome is known, so each tap is settled once, whether it worked or not.
    claimTapped_ = 0;
    const UIQuestQueue* widget = home.uiQuestQueue.get();
    if (widget != nullptr && widget->m_DBQuestQueue && widget->m_DBQuestQueue->index == tapped) {
        note(JourneyEventKind::Note, fmt::format("quest {} claim tap changed nothing", tapped));
        return;
    }
    for (JourneyQuest& quest : result_.quests) {
        // A negative claimedAt marks a quest as unclaimed; one that already has a time keeps it.
        if (quest.index != tapped || quest.claimedAt >= 0) continue;
        // The time of the tap is recorded, not the time of this check. A quest opened at second
        // 100 and tapped at 130 is logged with a wait of 30 seconds even if it is settled later.
        quest.claimedAt = claimTappedAt_;
        result_.events.push_back({claimTappedAt_, JourneyEventKind::Quest,
                                  fmt::format("quest {} {} claimed (waited {})", tapped, quest.shownAtClaim,
                                              JourneyRun::Duration(claimTappedAt_ - quest.openedAt))});
    }
    // The next quest became current with the tap.
    nextOpenedAt_ = claimTappedAt_;
}

// Taps the claim button of a finished quest and remembers the tap for settleClaim(). True says
// that the tap went in, not that the reward was received.
bool Player::claimQuest(SceneHome& home) {
    UIQuestQueue* widget = home.uiQuestQueue.get();
    if (widget == nullptr || !widget->m_DBQuestQueue) return false;
    // Holding a shared pointer of its own keeps this row valid after the tap, even if the widget
    // moves on to another quest.
    const std::shared_ptr<DBQuestQueue> row = widget->m_DBQuestQueue;
    if (!widget->IsGoalReached()) return false;
    engine::ui::Button* button = widget->btnClaim.get();
    if (button == nullptr || !widget->gameObject().activeInHierarchy()) return false;
    std::string covering;
    if (!tap(button->gameObject(), covering)) {
        // Remembering the index limits the note to one per covered quest, although the tap is
        // tried again on later calls.
        if (coveredNoted_ != row->index) {
            coveredNoted_ = row->index;
            note(JourneyEventKind::Note,
                 fmt::format("quest {} is complete but its widget is covered by {}", row->index, covering));
        }
        return false;
    }
    // The description is taken now, while the widget still has this quest's progress.
    // settleClaim() prints it when the widget may already show the next quest.
    for (JourneyQuest& quest : result_.quests)
        if (quest.index == row->index)
            quest.shownAtClaim = QuestQueueUtils::GetQuestQueueDesc(row, widget->current_progress);
    claimTapped_ = row->index;
    claimTappedAt_ = now();
    return true;
}

bool Player::buyUpgrades(SceneHome& home) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::MainUpgrade)) return false;
    MainUpgradeController* panel = home.mainUpgradeController.get();
    if (panel == nullptr) return false;
    // Stays empty when there is no quest, when its goal is already reached, or when it is not an
    // enhance quest. In these cases the cheapest row is bought.
    std::optional<HeroMainStat> asked;
    if (const UIQuestQueue* widget = home.uiQuestQueue.get();
        widget != nullptr && widget->m_DBQuestQueue && !widget->IsGoalReached())
        asked = statOf(DBHelper::QuestQueueTypeOf(*widget->m_DBQuestQueue));
    bool bought = false;
    // The row is chosen anew for each level, because a purchase changes the gold left and can
    // change the price of the row. The loop ends when nothing can be bought or at the limit per
    // visit.
    for (int32_t n = 0; n < kUpgradesPerTick; ++n) {
        MainUpgradeItem* pick = nullptr;
        for (const auto& handle : panel->listUpgradeItems) {
            MainUpgradeItem* item = handle.get();
            if (item == nullptr) continue;
            // While an enhance quest waits, its stat alone gets the gold.
            if (asked) {
                // The first row with the asked stat settles the choice. If it is too dear, or no
                // row has the stat, pick stays null and nothing is bought, so the gold is saved
                // for the quest.
                if (item->statUpgrade == *asked) pick = affordable(*item) ? item : nullptr;
                if (item->statUpgrade == *asked) break;
                continue;
            }
            // The strict comparison keeps the earlier row on equal prices: with 30 gold and prices
            // 40, 25 and 25 the second row is taken.
            if (affordable(*item) && (pick == nullptr || item->price < pick->price)) pick = item;
        }
        if (pick == nullptr || !tapUpgrade(*pick)) break;
        bought = true;
        // Stops as soon as the quest is satisfied, so the rest of the gold does not go into that
        // one stat.
        if (asked && home.uiQuestQueue.get() != nullptr && home.uiQuestQueue->IsGoalReached()) break;
    }
    return bought;
}

// Opens the shop and taps the x11 button of the card of this type. The feature checks and the ruby
// check come before the screen change, so a refused summon leaves the bot where it is.
bool Player::summonOf(SceneHome& home, SummonType type, GameFeature feature, double keep) {
    if (!GameFeaturesUtils::IsUnlockedFeature(feature) ||
        !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Summon))
        return false;
    // keep is what must be left after paying. If a pull cost 100 and keep were 200, 299 ruby would
    // be refused and 300 would pass.
    if (ruby() - summonPrice() < keep) return false;
    GameFeaturesUtils::GoToFeature(GameFeature::Summon);
    engine::GameObject* shop = home.panelShop.get();
    if (shop == nullptr) return false;
    for (UI::Shop::ShopSummonItem* card : shop->getComponentsInChildren<UI::Shop::ShopSummonItem>()) {
        if (card->m_SummonType != type) continue;
        // The ruby spent is the sign that the pull happened; the note is written only when the
        // amount went down.
        const double before = ruby();
        card->OnClickSummon11();
        if (ruby() < before)
            note(JourneyEventKind::Note,
                 fmt::format("summon {} x11 for {:.0f} ruby", EnumToString(type), before - ruby()));
        return true;
    }
    // True even without a matching card, since the shop was opened. The caller then starts its
    // pause instead of coming back at once.
    return true;
}

// Ruby that the nearest summon quest will need, counted from the current quest onwards, or 0 when
// none is left. summon() holds this sum back from pulls that no quest asked for.
double Player::rubyForNextSummonQuest(SceneHome& home) const {
    const UIQuestQueue* widget = home.uiQuestQueue.get();
    if (widget == nullptr || !widget->m_DBQuestQueue) return 0;
    const int32_t current = widget->m_DBQuestQueue->index;
    std::shared_ptr<DBQuestQueue> next;
    for (const auto& row : DBHelper::GetListDBQuestQueue()) {
        if (!row || row->index < current) continue;
        const QuestQueueType type = DBHelper::QuestQueueTypeOf(*row);
        if (type != QuestQueueType::SummonGear && type != QuestQueueType::SummonSkill &&
            type != QuestQueueType::SummonPet)
            continue;
        // Takes the lowest index, so the order of the rows in the list does not matter.
        if (!next || row->index < next->index) next = row;
    }
    if (!next) return 0;
    // Pulls of 11 until the goal; the summons already counted for the kind are not known ahead.
    const int32_t pulls = (std::max(next->goal, 1) + 10) / 11;
    // The division above rounds up: a goal of 11 gives 21 / 11 = 1 pull, 12 gives 2 and 30 gives
    // 3. A goal below 1 counts as 1 and still costs one pull.
    return static_cast<double>(pulls) * summonPrice();
}

bool Player::summon(SceneHome& home) {
    // One timer covers all three kinds, so a gear summon also delays the next skill or pet summon.
    if (now() < nextShopping_) return false;
    // What the quest asks first, then gear, skills and pets in turn.
    struct Kind {
        SummonType type;
        GameFeature feature;
        QuestQueueType quest;
    } kinds[] = {{SummonType::Gear, GameFeature::SummonGear, QuestQueueType::SummonGear},
                 {SummonType::Skill, GameFeature::SummonSkill, QuestQueueType::SummonSkill},
                 {SummonType::Pet, GameFeature::SummonPet, QuestQueueType::SummonPet}};
    // A summon that the quest asks for passes a keep of 0 and may spend the last ruby, because the
    // reserve computed below is meant for just such quests.
    for (const Kind& kind : kinds)
        if (askedFor(home, kind.quest) && summonOf(home, kind.type, kind.feature, 0)) {
            nextShopping_ = now() + kShoppingPause;
            return true;
        }
    // Other summons spend only what the next summon quest of the line leaves over.
    const double keep = rubyForNextSummonQuest(home);
    for (const Kind& kind : kinds)
        if (summonOf(home, kind.type, kind.feature, keep)) {
            nextShopping_ = now() + kShoppingPause;
            return true;
        }
    return false;
}

// Handles one piece per call, weapon before armor; the armor is looked at only when no better
// weapon is reported.
bool Player::equipGear(SceneHome& /*home*/) {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Loadout)) return false;
    if (EquipmentUtils::CanEquipBetterGear(EquipmentType::weapon))
        return equipBest<PopupWeapon>(EquipmentType::weapon);
    if (EquipmentUtils::CanEquipBetterGear(EquipmentType::armor))
        return equipBest<PopupArmor>(EquipmentType::armor);
    return false;
}

// Fills an empty skill slot first, then an empty pet slot, with one equip per call. If the needed
// tab is not showing, it opens the tab and uses keepWorking() to be called again.
bool Player::equipLoadout(SceneHome& /*home*/) {
    const auto data = gameData();
    if (!data || !data->data) return false;
    const DBUserProperty& progress = *data->data;
    if (GameFeaturesUtils::IsUnlockedFeature(GameFeature::Skill) &&
        LoadoutDots::GetEmptyEquippedSkillSlot() > 0 && progress.list_owned_skill &&
        !progress.list_owned_skill->empty()) {
        UILoadoutSkill* skills = UILoadoutSkill::Live();
        if (skills == nullptr || !skills->gameObject().activeInHierarchy()) {
            // The skill tab opens a moment after the loadout screen; the next tick finds it.
            GameFeaturesUtils::GoToFeature(GameFeature::Skill);
            keepWorking(&Player::equipLoadout);
            return true;
        }
        // Takes the first unlocked model in list order that is not equipped yet; strength is not
        // compared. If there is none, the pets below still get their turn.
        for (const auto& model : skills->m_ListSkillModel)
            if (model && model->m_Unlocked && !model->m_Equiped) {
                skills->OnClickEquipSkill(model);
                note(JourneyEventKind::Note, "equip skill " + EnumToString(model->m_NameCode));
                return true;
            }
    }
    if (GameFeaturesUtils::IsUnlockedFeature(GameFeature::Pet) &&
        LoadoutDots::GetEmptyEquippedPetSlot() > 0 && progress.list_owned_pet &&
        !progress.list_owned_pet->empty()) {
        UIPet* pets = UIPet::Live();
        if (pets == nullptr || !pets->gameObject().activeInHierarchy()) {
            GameFeaturesUtils::GoToFeature(GameFeature::Pet);
            keepWorking(&Player::equipLoadout);
            return true;
        }
        for (const auto& model : pets->m_ListPetModel)
            if (model && model->m_Unlocked && !model->m_Equiped) {
                pets->OnClickEquipPet(model);
                note(JourneyEventKind::Note, "equip pet " + EnumToString(model->m_NameCode));
                return true;
            }
    }
    return false;
}

bool Player::levelUpHero(SceneHome& /*home*/) {
    if (now() < nextHeroLevel_ || !GameFeaturesUtils::IsUnlockedFeature(GameFeature::HeroLevelup))
        return false;
    const auto data = gameData();
    if (!data || !data->data || data->data->hero_material < 1) return false;
    // Set before the popup is fetched, so a visit that fails also waits for the pause to pass.
    nextHeroLevel_ = now() + kShoppingPause;
    PopupHeroes* popup = PopupHeroes::getInstance();
    if (popup == nullptr) return false;
    popup->Show();
    const std::shared_ptr<HeroModel> hero = popup->m_CurHeroSelect;
    if (!hero) return true;
    const int32_t before = hero->m_Level;
    for (int32_t taps = 0; taps < kUpgradesPerTick && data->data->hero_material > 0; ++taps) {
        const int32_t material = data->data->hero_material;
        popup->ClickLevelUp();
        // A tap that used no material ends the loop; otherwise it would repeat without effect up
        // to the limit when the remaining stock is too small.
        if (data->data->hero_material >= material) break;
    }
    // The level is read through the popup again, and the note covers all taps of the visit: five
    // levels from 3 appear as one "3 -> 8".
    if (popup->m_CurHeroSelect && popup->m_CurHeroSelect->m_Level > before)
        note(JourneyEventKind::Note,
             fmt::format("hero level {} -> {}", before, popup->m_CurHeroSelect->m_Level));
    return true;
}

bool Player::collectPatrol(SceneHome& home) {
    if (now() < nextPatrol_ || !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Patrol)) return false;
    // The value of GetPatrolLevel() is treated as minutes, so a patrol of 14 is left alone and one
    // of 15 is collected.
    if (DBHelper::GetPatrolLevel() < kPatrolMinutes) return false;
    nextPatrol_ = now() + kPatrolPause;
    home.OnClickPatrol();
    PopupPatrol* popup = PopupPatrol::Instance();
    if (popup == nullptr || !popup->gameObject().activeSelf()) return false;
    // Read before receiving, so that the note gives the time that was waiting to be collected.
    const int32_t minutes = DBHelper::GetPatrolLevel();
    popup->OnClickReceive();
    note(JourneyEventKind::Note, fmt::format("patrol collected ({} minutes)", minutes));
    return true;
}

// Leaves only from a story fight that is still running. It opens the dungeon hub, enters the first
// mode that is unlocked and has a key, and confirms in that mode's own popup.
bool Player::enterDungeon(SceneHome& home, BattleController& battle) {
    if (now() < nextDungeon_ || battle.m_GameMode != GameMode::StoryMode || battle.END_GAME) return false;
    // What the quest asks first, then each open mode in turn while it holds a key.
    std::vector<GameMode> modes;
    if (askedFor(home, QuestQueueType::ClearBossRaid)) modes.push_back(GameMode::BossRaid);
    if (askedFor(home, QuestQueueType::ClearGoldRush)) modes.push_back(GameMode::GoldRush);
    // The modes asked for stand in front and are listed again here. For a gold rush quest the
    // order is GoldRush, BossRaid, GoldRush; the repeated entry is reached only if the earlier
    // ones were passed over.
    modes.push_back(GameMode::BossRaid);
    modes.push_back(GameMode::GoldRush);
    for (const GameMode mode : modes) {
        const GameFeature feature =
            mode == GameMode::BossRaid ? GameFeature::BossRaid : GameFeature::GoldRush;
        if (!GameFeaturesUtils::IsUnlockedFeature(feature)) continue;
        // The hub refills the day's keys when it shows.
        nextDungeon_ = now() + kDungeonPause;
        if (home.m_CurHomeSubScreen != HomeSubScreen::Dungeon) home.OnClickDungeon();
        UIDungeon* hub = UIDungeon::Live();
        // The keys are counted after the hub was opened, since opening it can refill them. A count
        // of 0 read earlier would turn down a mode that can be entered.
        if (hub == nullptr || DBHelper::GetKey(EnumToString(mode)) < 1) continue;
        hub->OnClickEnter(mode);
        const int32_t level =
            mode == GameMode::BossRaid ? DBHelper::GetBossRaidBestLevel() : DBHelper::GetGoldRushBestLevel();
        if (mode == GameMode::BossRaid) {
            if (PopupBossRaid* popup = PopupBossRaid::Instance()) popup->OnClickEnter();
        } else if (PopupGoldRush* popup = PopupGoldRush::Instance()) {
            popup->OnClickEnter();
        }
        note(JourneyEventKind::Note, fmt::format("enter {} level {}", EnumToString(mode), level));
        return true;
    }
    // No mode was entered. True here reports that the bot is standing on the dungeon screen.
    return home.m_CurHomeSubScreen == HomeSubScreen::Dungeon;
}

// Makes one move on the graveyard board per call and asks through keepWorking() to go on. It works
// only while the current quest counts graves.
bool Player::mineGraves(SceneHome& home) {
    if (!askedFor(home, QuestQueueType::MineTotalGraves) ||
        !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Graveyard))
        return false;
    const auto data = gameData();
    if (!data || !data->data) return false;
    PopupCastleGraveyard* popup = PopupCastleGraveyard::Instance();
    if (popup == nullptr || !popup->gameObject().activeInHierarchy()) {
        // The popup counts the shovels refilled meanwhile when it opens.
        if (now() < nextGraveyard_) return false;
        nextGraveyard_ = now() + kGraveyardPause;
        GameFeaturesUtils::GoToFeature(GameFeature::Graveyard);
        keepWorking(&Player::mineGraves);
        return true;
    }
    GraveyardBoard* rules = popup->Rules();
    const std::shared_ptr<CastleGraveyardData> floor = GraveyardBoard::data();
    // While the board data is missing or IS_ACTIVE_ITEM is set, no move is made; the call only
    // asks to be repeated.
    if (rules == nullptr || !floor || !floor->board_data || rules->IS_ACTIVE_ITEM) {
        keepWorking(&Player::mineGraves);
        return true;
    }
    // An uncovered monster takes the sword; an uncovered gate leads on once nothing else is covered; else
    // the shovel digs the first covered grave.
    int32_t monster = -1, gate = -1, grave = -1;
    const auto& cells = *floor->board_data;
    for (int32_t i = 0; i < static_cast<int32_t>(cells.size()); ++i) {
        const auto& cell = cells[static_cast<size_t>(i)];
        if (!cell) continue;
        if (!cell->is_dig) {
            // grave keeps the first covered cell, while monster and gate are overwritten and end
            // on the last one. Covered cells 2 and 5 give grave 2; uncovered monsters at 3 and 7
            // give monster 7.
            if (grave < 0) grave = i;
        } else if (cell->type() == CastleGraveyardItemType::Enemy) {
            monster = i;
        } else if (cell->type() == CastleGraveyardItemType::Gate) {
            gate = i;
        }
    }
    int32_t target = -1;
    // Each choice needs its tool. A monster without a sword falls through to digging, and without
    // a shovel or a covered grave an uncovered gate is taken. The tool is set before the cell is
    // clicked.
    if (monster >= 0 && data->data->graveyard_sword > 0) {
        popup->SetActiveItem(CastleGraveyardItemType::Sword);
        target = monster;
    } else if (grave >= 0 && data->data->graveyard_shovel > 0) {
        popup->SetActiveItem(CastleGraveyardItemType::Shovel);
        target = grave;
    } else if (gate >= 0) {
        target = gate;
    }
    // Nothing can be done with the tools at hand, so the call ends without asking for another
    // turn.
    if (target < 0) return false;
    rules->OnClickItem(target);
    keepWorking(&Player::mineGraves);
    return true;
}

// Returns true only on the call that opens the popup. The next call does the work there, finishing
// the running research or starting a new one, and returns false.
bool Player::research(SceneHome& home) {
    if (!askedFor(home, QuestQueueType::ResearchUpgrade) ||
        !GameFeaturesUtils::IsUnlockedFeature(GameFeature::Research))
        return false;
    PopupCastleResearch* popup = PopupCastleResearch::Instance();
    if (popup == nullptr || !popup->gameObject().activeInHierarchy()) {
        // The popup finishes a research whose time is up when it shows.
        if (now() < nextResearch_) return false;
        nextResearch_ = now() + kResearchPause;
        GameFeaturesUtils::GoToFeature(GameFeature::Research);
        keepWorking(&Player::research);
        return true;
    }
    const auto data = gameData();
    if (!data || !data->data) return false;
    if (const auto& running = data->data->researching_perk) {
        // The running research's detail finishes it once its time is up.
        const std::string type = running->type.value_or("");
        for (int32_t i = 0; i < static_cast<int32_t>(popup->listResearchItem.size()); ++i) {
            const ResearchItem* item = popup->listResearchItem[static_cast<size_t>(i)].get();
            if (item == nullptr || item->TypeName() != type) continue;
            popup->OnSelectResearch(i);
            popup->UpdateUI();
            // An empty field after the update means the research was finished. If its time is not
            // up yet, nothing is noted and a later call looks again.
            if (!data->data->researching_perk)
                note(JourneyEventKind::Note, fmt::format("research {} done", type));
            break;
        }
        return false;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(popup->listResearchItem.size()); ++i) {
        const ResearchItem* item = popup->listResearchItem[static_cast<size_t>(i)].get();
        if (item == nullptr || !item->CanResearch()) continue;
        // Selecting comes before the price check, because enhance_price belongs to the popup and
        // is read for the row just selected.
        popup->OnSelectResearch(i);
        // A row that costs too much is passed over, so a cheaper one further down can still be
        // started.
        if (data->data->research_material < popup->enhance_price) continue;
        popup->OnClickEnhance();
        // The start is confirmed by the filled field, not by the click, so a click without effect
        // leaves no note.
        if (data->data->researching_perk)
            note(JourneyEventKind::Note, fmt::format("research {} started", item->TypeName()));
        return false;
    }
    return false;
}

}  // namespace journey
