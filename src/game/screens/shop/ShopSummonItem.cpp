// The summon card: its pulls, its level progress, its ad pull and automatic loop, and its layout.
#include "game/screens/shop/ShopSummonItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/ads/TkAdUtils.h"
#include "game/battle/session/BattleController.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameBase.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameFeaturesUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/shop/PopupRarityChance.h"
#include "game/screens/shop/ShopCardParts.h"
#include "game/screens/shop/UIShopSummon.h"
#include "game/server/RewardResponses.h"
#include "game/services/GameTracking.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupReward.h"
#include "game/ui/ScreenCalls.h"

using DataServices::API::Response::BaseRewardResponse;

namespace UI::Shop {

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds a summon card in code, keeps its level and points in step with the stored game record and
// turns presses into pulls. Create assembles the parts while the card is inactive, setUp reads the
// prices and limits once, and UpdateData and UpdateUI redraw from the record. Paid, automatic and
// ad pulls on a live card meet in reveal, which shows the reward popup and calls OnSummonSuccess
// to add points, save and refresh. The record decides level and points; the card's members are
// copies of it. The automatic loop goes on while IS_AUTO_SUMMON is set and the rubies last.
constexpr float kWidth = 600.0f;
constexpr float kHeight = 280.0f;
constexpr float kBarWidth = 380.0f;
// The level-up text is 560 wide and the card 600. Shifted by 700, the text spans 420 to 980 from
// the centre, wholly past the card's edge at 300.
constexpr float kBannerSlide = 700.0f;

// Gives null both when there is no record and when the record has no data part, so callers can use
// gameData->data after one check.
std::shared_ptr<DBGameData> progressRecord() {
    auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData : nullptr;
}

// A missing record counts as zero rubies, which keeps pulls with a positive price disabled.
double rubies() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->ruby : 0.0;
}

void allowClicks(const engine::Handle<engine::ui::Button>& button, bool enabled) {
    if (engine::ui::Button* live = button.get()) live->setInteractable(enabled);
}

// Adds in 64 bits and clamps, since a 32-bit signed overflow is undefined. For example 2147483647
// + 35 gives 2147483647 and does not wrap to a negative number.
int32_t addSaturated(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The title formats of a pull by type; none for Helmet.
const char* titleFormat(SummonType type, bool automatic) {
    // Callers append the kind of pull to the prefix: "summon_gear_" with "11" becomes
    // "summon_gear_11", and an automatic x35 becomes "auto_summon_gear_35". The null for Helmet
    // also serves as the test that a type cannot be pulled from this card.
    switch (type) {
        case SummonType::Pet:
            return automatic ? "auto_summon_pet_" : "summon_pet_";
        case SummonType::Skill:
            return automatic ? "auto_summon_skill_" : "summon_skill_";
        case SummonType::Gear:
            return automatic ? "auto_summon_gear_" : "summon_gear_";
        case SummonType::Helmet:
            break;
    }
    return nullptr;
}

// False also when there is no home fight or it has no battle controller, so callers need no checks
// of their own.
bool homeBattleLoopsNormalWaves() {
    InGameBase* root = ScreenOpens::HomeFight.callOr(nullptr);
    BattleController* battle = root != nullptr ? root->GetBattleController() : nullptr;
    return battle != nullptr && battle->m_LoopNormalWave;
}

// Does nothing unless a run is in progress, as only then are there live hero stats to recompute.
void refreshHeroStats() {
    if (GameDataManager* run = GameDataManager::GetRunning()) run->m_HeroMainStat.UpdateAllStat();
}

engine::ui::Text* lightLabel(const char* name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    ShopCardParts::LightText(label);
    // The label often lies on a button; with raycasts on it could take the press in the button's
    // place.
    label->setRaycastTarget(false);
    return label;
}

engine::ui::Button* pullButton(const char* name, engine::GameObject* parent, float x,
                               const std::string& caption, Color color) {
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, {x, -70.0f}, {170.0f, 96.0f}, color);
    if (engine::ui::Text* label = PopupBuilder::CaptionOf(button)) {
        label->setText(caption);
        label->setFontSize(24.0f);
        // Raised above the middle to leave room for a second line at -22: the price on paid
        // buttons, the remaining count on the ad button.
        engine::ui::ensureRect(label->gameObject()).setAnchoredPosition({0.0f, 16.0f});
    }
    return button;
}

// The price under a pull button's caption, with the ruby icon before it.
void priceLine(engine::GameObject* button, const std::string& price) {
    engine::ui::Image* icon = engine::ui::createImage(
        "IconRuby", button, ElementOptions::at({0.5f, 0.5f}, {-36.0f, -22.0f}, {30.0f, 30.0f}),
        ShopCardParts::kIconRuby);
    icon->setRaycastTarget(false);
    // setUp looks this child up by the name "TxtPrice" to write the configured price, so the name
    // has to match there.
    lightLabel("TxtPrice", button, {14.0f, -22.0f}, {90.0f, 32.0f}, 22.0f)->setText(price);
}

const char* titleCode(SummonType type) {
    switch (type) {
        case SummonType::Gear:
            return "summon_gear_title";
        case SummonType::Skill:
            return "summon_skill_title";
        case SummonType::Pet:
            return "summon_pet_title";
        case SummonType::Helmet:
            break;
    }
    return "summon_helmet_title";
}

Color cardColor(SummonType type) {
    switch (type) {
        case SummonType::Gear:
            return Color::fromRgba8(70, 84, 128);
        case SummonType::Skill:
            return Color::fromRgba8(108, 70, 128);
        case SummonType::Pet:
            return Color::fromRgba8(64, 112, 86);
        case SummonType::Helmet:
            break;
    }
    return Color::fromRgba8(96, 88, 72);
}

}  // namespace

// Returns the card component; the object itself belongs to the tree under parent. Type and feature
// are set right after the component is added because texts, colours, levels and the lock depend on
// them.
ShopSummonItem* ShopSummonItem::Create(engine::GameObject* parent, SummonType type, GameFeature feature) {
    const std::string name = fmt::format("ShopSummonItem{}", EnumToString(type));
    engine::GameObject* root =
        engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, {kWidth, kHeight}));
    // Enabled once its type is set: the first enable reads the type's level.
    root->setActive(false);
    engine::ui::Image* bg =
        engine::ui::createImage("BG", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setColor(cardColor(type));
    auto* card = root->addComponent<ShopSummonItem>();
    card->m_SummonType = type;
    card->m_GameFeature = feature;

    card->txtTitle = ShopCardParts::Title("TxtTitle", root, "", -90.0f, 14.0f, {400.0f, 44.0f}, 30.0f);
    card->txtTitle->setText(LanguageUtils::GetLocalizeShort(titleCode(type), LanguageCategory::Shop));
    card->txtLevel = lightLabel("TxtLevel", root, {210.0f, 96.0f}, {120.0f, 40.0f}, 28.0f);

    engine::ui::Image* track = engine::ui::createImage(
        "ProgressBack", root, ElementOptions::at({0.5f, 0.5f}, {-40.0f, 40.0f}, {kBarWidth, 30.0f}),
        PopupBuilder::kBoxSprite);
    track->setColor(Color::fromRgba8(20, 20, 30, 220));
    track->setRaycastTarget(false);
    engine::ui::Image* bar = engine::ui::createImage("ProgressBar", &track->gameObject(),
                                                     ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    // A filled image shows progress by fill amount, so UpdateUI sets a value from 0 to 1 and does
    // not resize the bar.
    bar->setType(engine::ui::Image::Type::Filled);
    bar->setFillMethod(engine::FillMethod::Horizontal);
    bar->setFillAmount(0.0f);
    bar->setColor(Color::fromRgba8(96, 214, 96));
    bar->setRaycastTarget(false);
    card->progressBar = bar;
    card->txtPoint = lightLabel("TxtPoint", &track->gameObject(), {0.0f, 0.0f}, {kBarWidth, 30.0f}, 22.0f);
    // Placed on the left end of the track: the centre at -40 less half of 380 gives -230.
    engine::ui::Image* max = engine::ui::createImage(
        "MaxMarker", root,
        ElementOptions::at({0.5f, 0.5f}, {-40.0f - kBarWidth * 0.5f, 40.0f}, {36.0f, 36.0f}),
        "Images/UI/star_active");
    max->setColor(Color::fromRgba8(255, 210, 60));
    max->setRaycastTarget(false);
    card->maxMarker = &max->gameObject();

    engine::ui::Button* rarity = PopupBuilder::CaptionButton("BtnRarityChance", root, {210.0f, 40.0f},
                                                             {130.0f, 48.0f}, Color::fromRgba8(60, 60, 84));
    if (engine::ui::Text* label = PopupBuilder::CaptionOf(rarity)) {
        label->setText(LanguageUtils::GetLocalizeShort("summon_rates", LanguageCategory::Shop));
        label->setFontSize(20.0f);
    }
    card->btnRarityChance = rarity;

    // The caption starts empty because it needs the configured item count; UpdateData writes it
    // through txtAdsTitle.
    engine::ui::Button* ads = pullButton("BtnSummonAds", root, -200.0f, "", Color::fromRgba8(230, 180, 40));
    card->txtAdsTitle = PopupBuilder::CaptionOf(ads);
    card->txtAdsTitle->setFontSize(20.0f);
    card->txtAdsRemain =
        lightLabel("TxtAdsRemain", &ads->gameObject(), {0.0f, -22.0f}, {160.0f, 30.0f}, 22.0f);
    card->btnSummonAds = ads;
    const Color purple = Color::fromRgba8(132, 84, 196);
    card->btnSummon11 = pullButton("BtnSummon11", root, 0.0f, "x11", purple);
    card->btnSummon35 = pullButton("BtnSummon35", root, 200.0f, "x35", purple);
    // These are the prices the members hold at build time. setUp replaces the texts once it has
    // read the configuration.
    priceLine(&card->btnSummon11->gameObject(), std::to_string(card->summon11Price));
    priceLine(&card->btnSummon35->gameObject(), std::to_string(card->summon35Price));
    PopupBuilder::OnClick(ads, card, &ShopSummonItem::OnClickSummonAds);
    PopupBuilder::OnClick(card->btnSummon11.get(), card, &ShopSummonItem::OnClickSummon11);
    PopupBuilder::OnClick(card->btnSummon35.get(), card, &ShopSummonItem::OnClickSummon35);

    engine::ui::Image* levelUp =
        engine::ui::createImage("LevelUpPanel", root, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    levelUp->setType(engine::ui::Image::Type::Sliced);
    levelUp->setColor(Color::fromRgba8(10, 10, 20, 200));
    // The panel covers the whole card, so raycasts are off to let presses through to the buttons
    // while the banner plays.
    levelUp->setRaycastTarget(false);
    card->txtLevelUpMove =
        lightLabel("TxtLevelUpMove", &levelUp->gameObject(), {0.0f, 20.0f}, {560.0f, 60.0f}, 40.0f);
    card->txtLevelUpDesc =
        lightLabel("TxtLevelUpDesc", &levelUp->gameObject(), {0.0f, -50.0f}, {560.0f, 40.0f}, 24.0f);
    card->txtLevelUpDesc->setText(
        LanguageUtils::GetLocalizeShort("summon_level_up_desc", LanguageCategory::Shop));
    card->levelUpPanel = &levelUp->gameObject();
    levelUp->gameObject().setActive(false);

    // The lock is a button as large as the card and is built after the other children, so a press
    // on a locked card goes to OnClickLock and not to a pull button.
    engine::ui::Button* lock = engine::ui::createButton("LockPanel", root, ElementOptions::stretch());
    if (auto* cover = lock->gameObject().getComponent<engine::ui::Image>()) {
        cover->setSprite(PopupBuilder::kBoxSprite);
        cover->setType(engine::ui::Image::Type::Sliced);
        cover->setColor(Color::fromRgba8(10, 10, 20, 220));
    }
    lightLabel("TxtLock", &lock->gameObject(), {}, {560.0f, 50.0f}, 30.0f)
        ->setText(LanguageUtils::GetLocalizeShort("summon_locked", LanguageCategory::Shop));
    PopupBuilder::OnClick(lock, card, &ShopSummonItem::OnClickLock);
    card->lockPanel = &lock->gameObject();
    lock->gameObject().setActive(false);
    // By now the type, the button handles and the price labels exist, all of which setUp uses when
    // the card is enabled.
    root->setActive(true);
    return card;
}

// This name is the key under which the record keeps the type's level and points and under which
// the day's ads are counted.
std::string ShopSummonItem::TypeName() const {
    return EnumToString(m_SummonType);
}

void ShopSummonItem::onEnable() {
    setUp();
}

void ShopSummonItem::onDisable() {
    // The loop is a routine of the card and stops with it; the popup must not keep its cancel-only row.
    if (IS_AUTO_SUMMON) endAutoSummon();
}

// Runs once, from whichever comes first of onEnable and UpdateData. The guard matters for the
// rarity button: each further run would add another listener and open the popup again on the same
// press.
void ShopSummonItem::setUp() {
    if (setUp_) return;
    setUp_ = true;
    summon11Price = DBHelper::GetConfigInt("summon_11_price", kDefaultPrice11);
    summon35Price = DBHelper::GetConfigInt("summon_35_price", kDefaultPrice35);
    summonAdsDailyCount = DBHelper::GetSummonAdsDailyCount();
    summonAdsItemCount = DBHelper::GetConfigInt("summon_ad_item_count", kDefaultAdsItemCount);
    // Walks over pointers to the two handles, so comparing the address with btnSummon11 tells
    // which price belongs to the button. A dead button or a missing label is skipped.
    for (const auto* button : {&btnSummon11, &btnSummon35}) {
        engine::ui::Button* live = button->get();
        engine::Transform* price =
            live != nullptr ? live->gameObject().transform().find("TxtPrice") : nullptr;
        if (auto* text = price != nullptr ? price->gameObject().getComponent<engine::ui::Text>() : nullptr)
            text->setText(std::to_string(button == &btnSummon11 ? summon11Price : summon35Price));
    }
    const auto gameData = progressRecord();
    rarityLevel_ = gameData ? gameData->data->GetSummonLevel(TypeName()) : 1;
    if (engine::ui::Button* rarity = btnRarityChance.get()) {
        const int32_t level = rarityLevel_;
        rarity->onClick().addListener([level] {
            if (PopupRarityChance* popup = PopupRarityChance::getInstance()) popup->Show(level);
        });
    }
}

// Gives the points needed to leave the level, stored under the next one: at level 3 it reads the
// requirement of level 4. Zero means the top level is reached, and UpdateUI and AddSummonPoints
// rely on that meaning.
int32_t ShopSummonItem::GoalOf(SummonType type, int32_t level) {
    if (level >= kTopLevel) return 0;
    return type == SummonType::Helmet ? DBHelper::GetHelmetSummonUpgradeRequire(level + 1)
                                      : DBHelper::GetSummonUpgradeRequire(level + 1);
}

// Copies level and points from the record and works out the goal before drawing. Without a record
// the previous copies stay and are drawn again.
void ShopSummonItem::UpdateData() {
    setUp();
    if (const auto gameData = progressRecord()) {
        m_Level = gameData->data->GetSummonLevel(TypeName());
        m_SummonPoint = gameData->data->GetSummonPoint(TypeName());
    }
    m_SummonPointGoal = GoalOf(m_SummonType, m_Level);
    const std::string summon = LanguageUtils::GetLocalizeShort("summon", LanguageCategory::Shop);
    ShopCardParts::SetText(txtAdsTitle, fmt::format("{0} x {1}", summon, summonAdsItemCount));
    UpdateUI();
}

void ShopSummonItem::UpdateUI() {
    ShopCardParts::Show(maxMarker, false);
    ShopCardParts::SetText(txtLevel, fmt::format("LV {}", m_Level));
    // The test also guards the division below. With 30 points of 120 the bar fills to 0.25; the
    // clamp holds it at 1 when the points exceed the goal. A goal of 0 takes the MAX branch.
    if (m_SummonPointGoal > 0) {
        ShopCardParts::SetText(txtPoint, fmt::format("{}/{}", m_SummonPoint, m_SummonPointGoal));
        if (engine::ui::Image* bar = progressBar.get())
            bar->setFillAmount(std::clamp(
                static_cast<float>(m_SummonPoint) / static_cast<float>(m_SummonPointGoal), 0.0f, 1.0f));
    } else {
        ShopCardParts::Show(maxMarker, true);
        ShopCardParts::SetText(txtPoint, "MAX");
        if (engine::ui::Image* bar = progressBar.get()) bar->setFillAmount(1.0f);
    }
    // The lock is checked on each redraw, so a feature unlocked since the last one opens the card
    // here.
    SetLock(!GameFeaturesUtils::IsUnlockedFeature(m_GameFeature));
    UpdateButton();
}

void ShopSummonItem::SetLock(bool is_locked) {
    ShopCardParts::Show(lockPanel, is_locked);
}

void ShopSummonItem::OnClickLock() {
    // Checks again at the press, as the feature may have been unlocked after the last redraw. The
    // lock then simply goes away and no requirement is shown.
    if (GameFeaturesUtils::IsUnlockedFeature(m_GameFeature))
        SetLock(false);
    else
        ScreenOpens::FeatureUnlockRequireShows.callIfAny(m_GameFeature);
}

// Sets the three pull buttons from the day's ad count and the ruby balance. With 5 ads a day and 2
// used the label reads "(3/5)"; at 5 used the ad button is disabled. A balance equal to a price is
// enough for that pull.
void ShopSummonItem::UpdateButton() {
    const int32_t used = DBHelper::GetSummonAdsTime(TypeName());
    ShopCardParts::SetText(txtAdsRemain,
                           fmt::format("({0}/{1})", summonAdsDailyCount - used, summonAdsDailyCount));
    allowClicks(btnSummonAds, used < summonAdsDailyCount);
    const double ruby = rubies();
    allowClicks(btnSummon11, ruby >= summon11Price);
    allowClicks(btnSummon35, ruby >= summon35Price);
    // Beyond this point the player cannot pay for x35. With 800 rubies and a price of 1000 the
    // record is marked for a ruby flying box and saved, and the box is tried at once only if the
    // home battle is looping normal waves.
    if (ruby >= summon35Price) return;
    const auto gameData = progressRecord();
    if (!gameData) return;
    gameData->data->flying_box_show_ruby_next = 1;
    if (homeBattleLoopsNormalWaves()) FlyingBoxUtils::TryTriggerFlyingBox(FlyingBoxType::Ruby);
    DBHelper::SaveGameData(gameData, false);
}

void ShopSummonItem::OnClickSummon11() {
    DoSummon("11", 11, summon11Price);
}

void ShopSummonItem::OnClickSummon35() {
    DoSummon("35", 35, summon35Price);
}

// Picks the rule for the type and passes level, count and price on to it. Helmet has no rule here
// and gives null, which reveal treats as a failed pull.
std::shared_ptr<BaseRewardResponse> ShopSummonItem::Pull(SummonType type, int32_t level, int32_t count,
                                                         int32_t price) {
    switch (type) {
        case SummonType::Pet:
            return OfflineLogic::GetSummonPetShard(level, count, price);
        case SummonType::Skill:
            return OfflineLogic::GetSummonSkillShard(level, count, price);
        case SummonType::Gear:
            return OfflineLogic::GetSummonAllTypeEquipemntShard(level, count, price);
        case SummonType::Helmet:
            break;
    }
    return nullptr;
}

bool ShopSummonItem::DoSummon(const std::string& summon_by, int32_t count, int32_t price) {
    return pull(summon_by, count, price, false);
}

bool ShopSummonItem::DoAutoSummon(const std::string& summon_by, int32_t count, int32_t price) {
    return pull(summon_by, count, price, true);
}

bool ShopSummonItem::DoSummonByAd() {
    // Tested before the rules are called, so a type without a title is turned away before an ad
    // pull can be counted.
    if (titleFormat(m_SummonType, false) == nullptr) return false;
    const std::shared_ptr<BaseRewardResponse> reply = OfflineLogic::SummonByAd(m_SummonType);
    if (!reply || reply->success != 1) return false;
    // The pull counted itself: the type's count is now that of this pull.
    summonAdsItemCount = DBHelper::GetSummonAdsItemCount(m_SummonType);
    return reveal("ads", summonAdsItemCount, false, reply);
}

// The common path of manual and automatic paid pulls; they differ in title prefix and popup
// controls. Returns false when the type has no title or the rules refuse the pull.
bool ShopSummonItem::pull(const std::string& summon_by, int32_t count, int32_t price, bool automatic) {
    if (titleFormat(m_SummonType, automatic) == nullptr) return false;
    // The rule checks the level against the record; the card's copy may lag behind it.
    if (const auto gameData = progressRecord()) m_Level = gameData->data->GetSummonLevel(TypeName());
    return reveal(summon_by, count, automatic, Pull(m_SummonType, m_Level, count, price));
}

// Shows the rewards of a finished pull and books its points. It returns false, with nothing shown
// or booked, when the reply is missing or its success is not 1.
bool ShopSummonItem::reveal(const std::string& summon_by, int32_t count, bool automatic,
                            const std::shared_ptr<BaseRewardResponse>& reply) {
    const char* format = titleFormat(m_SummonType, automatic);
    if (format == nullptr || !reply || reply->success != 1) return false;
    PopupReward* popup = PopupReward::getInstance();
    // A missing popup skips only the display. The rules have already made the pull, so its points
    // are still added below.
    if (popup != nullptr) {
        popup->ShowAnimReveal(fmt::format("{}{}", format, summon_by), reply->data, true, nullptr, true,
                              automatic, 1000);
        // The popup can outlive the card, so its callbacks hold a handle and look the card up at
        // each press. If the card is gone, the press does nothing.
        const engine::Handle<ShopSummonItem> self(this);
        // Turns a member function into a popup callback, so the buttons on the popup run the same
        // methods as those on the card.
        const auto back = [self](void (ShopSummonItem::*step)()) {
            return [self, step] {
                if (ShopSummonItem* card = self.get()) (card->*step)();
            };
        };
        popup->onClickSummon11 = back(&ShopSummonItem::OnClickSummon11);
        popup->onClickSummon35 = back(&ShopSummonItem::OnClickSummon35);
        popup->onClickAutoSummon = back(&ShopSummonItem::OnClickAutoSummon);
        if (automatic) popup->onClickCancelAutoSummon = back(&ShopSummonItem::OnClickCancelAutoSummon);
    }
    OnSummonSuccess(count);
    return true;
}

// Static, so an ad pull can book points after its card is gone. It changes the record but does not
// save it; both callers save afterwards.
void ShopSummonItem::AddSummonPoints(SummonType type, int32_t summon_count) {
    const auto gameData = progressRecord();
    if (!gameData) return;
    DBUserProperty& data = *gameData->data;
    const std::string name = EnumToString(type);
    const int32_t level = data.GetSummonLevel(name);
    const int32_t goal = GoalOf(type, level);
    // A negative count is treated as 0, and the sum stops at the 32-bit limit.
    const int32_t total = addSaturated(data.GetSummonPoint(name), std::max(summon_count, 0));
    // One call raises the level by at most one and carries the rest over. With 30 points, a goal
    // of 50 and 35 more, the total is 65: the level goes up and 15 points remain. At the top level
    // the goal is 0, so points just add up.
    if (goal > 0 && total >= goal && level < kTopLevel) {
        data.SetSummonLevel(name, level + 1);
        data.SetSummonPoint(name, total - goal);
    } else {
        data.SetSummonPoint(name, total);
    }
}

// The order matters: points go into the record first, then the card copies the new level, points
// and goal, and then the record is saved. Stats and views are refreshed last so that they read the
// new values.
void ShopSummonItem::OnSummonSuccess(int32_t summon_count) {
    AddSummonPoints(m_SummonType, summon_count);
    if (const auto gameData = progressRecord()) {
        m_Level = gameData->data->GetSummonLevel(TypeName());
        m_SummonPoint = gameData->data->GetSummonPoint(TypeName());
        m_SummonPointGoal = GoalOf(m_SummonType, m_Level);
        DBHelper::SaveGameData(gameData, false);
    }
    refreshHeroStats();
    // With a tab attached, the refresh is left to the tab; a card without one redraws itself.
    if (UIShopSummon* tab = uiShopSummon.get())
        tab->UpdateUI();
    else
        UpdateData();
    ScreenCalls::HeaderUpdates.callIfAny();
}

namespace {

// The ad pull. The card may go while the ad plays; the pull is then shown without a card to refresh. The
// rules check and count the day's ads, so a refused pull (a Helmet card, the day's ads used, no summon
// row) counts nothing.
engine::Task<void> adPull(engine::Handle<ShopSummonItem> card, SummonType type, std::string placement) {
    engine::Task<bool> showing = TkAdUtils::ShowAdsAsync(placement);
    const bool watched = co_await std::move(showing);
    // An ad that was not watched to the end ends the task before anything is tracked or pulled.
    if (!watched) co_return;
    const auto gameData = progressRecord();
    if (!gameData) co_return;
    GameTracking::TrackRewardAds(gameData.get(), "shop_chest", nullptr);
    // The handle is read only after the wait, since the card may have been destroyed meanwhile. A
    // refused pull redraws nothing by itself, so the buttons are updated here.
    if (ShopSummonItem* live = card.get()) {
        if (!live->DoSummonByAd()) live->UpdateButton();
        co_return;
    }
    // Without a card this branch does the needed parts of reveal and OnSummonSuccess itself: show
    // the reward, add the points, save. The popup gets no callbacks, as there is no card to run
    // them.
    const char* format = titleFormat(type, false);
    if (format == nullptr) co_return;
    const std::shared_ptr<BaseRewardResponse> reply = OfflineLogic::SummonByAd(type);
    if (!reply || reply->success != 1) co_return;
    if (PopupReward* popup = PopupReward::getInstance())
        popup->ShowAnimReveal(fmt::format("{}ads", format), reply->data, false, nullptr, true, false, 1000);
    ShopSummonItem::AddSummonPoints(type, DBHelper::GetSummonAdsItemCount(type));
    DBHelper::SaveGameData(gameData, false);
}

}  // namespace

void ShopSummonItem::OnClickSummonAds() {
    // The limit is tested again at the press because the count may have changed since UpdateButton
    // last set the button.
    if (DBHelper::GetSummonAdsTime(TypeName()) >= summonAdsDailyCount) return;
    std::string placement = "shop_summon_ads_";
    // The placement ends in the lower-case type name, so a type named "Gear" gives
    // "shop_summon_ads_gear". The cast to unsigned char is needed because tolower is undefined for
    // negative values.
    for (const char c : TypeName())
        placement += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The task gets a handle, the type and its own string, not the card itself, so it can finish
    // after the card is gone.
    engine::spawn(adPull(engine::Handle<ShopSummonItem>(this), m_SummonType, std::move(placement)));
}

void ShopSummonItem::OnClickAutoSummon() {
    // A loop still registered is stopped first, so two loops never pull side by side.
    if (autoLoop_ != 0) stopRoutine(autoLoop_);
    autoLoop_ = 0;
    // Set before the routine starts because the loop tests the flag on entry. An inactive card
    // cannot run the loop, so the flag is taken back below.
    IS_AUTO_SUMMON = true;
    if (!gameObject().activeInHierarchy()) {
        IS_AUTO_SUMMON = false;
        return;
    }
    autoLoop_ = startRoutine(autoSummonLoop());
}

engine::Task<void> ShopSummonItem::autoSummonLoop() {
    while (IS_AUTO_SUMMON) {
        // Checked before each pull: too few rubies end the loop through endAutoSummon, which also
        // resets the popup, while a balance equal to the price still allows one more pull.
        if (rubies() < summon35Price) {
            endAutoSummon();
            co_return;
        }
        DoAutoSummon("35", 35, summon35Price);
        // Waits in real time, so a changed game speed or a paused game does not alter the gap
        // between pulls.
        co_await engine::delay(kAutoSummonPause, engine::TimeKind::Real);
    }
}

// Stops the routine even in the middle of its pause, so no further pull follows the press, then
// clears the flag and the popup's state.
void ShopSummonItem::OnClickCancelAutoSummon() {
    if (autoLoop_ != 0) stopRoutine(autoLoop_);
    autoLoop_ = 0;
    endAutoSummon();
}

// Shared by cancelling, running out of rubies and disabling the card. The popup is touched only if
// it exists and is switched on.
void ShopSummonItem::endAutoSummon() {
    IS_AUTO_SUMMON = false;
    PopupReward* popup = PopupReward::Instance();
    if (popup != nullptr && popup->gameObject().activeSelf()) popup->UpdateBtn(false);
}

// Takes the level just reached: 5 shows "LEVEL UP 4 -> 5". Nothing happens if the panel or its
// text is gone.
void ShopSummonItem::ShowLevelUpPanel(int32_t level) {
    engine::GameObject* panel = levelUpPanel.get();
    engine::ui::Text* moving = txtLevelUpMove.get();
    if (panel == nullptr || moving == nullptr) return;
    panel->setActive(true);
    moving->gameObject().setActive(true);
    moving->setText(fmt::format("LEVEL UP {0} -> {1}", level - 1, level));
    engine::ui::RectTransform& rect = engine::ui::ensureRect(moving->gameObject());
    // Ends a banner still running on this text; otherwise its tweens would move the text too and
    // its callback would hide the new banner early.
    engine::TweenManager::current().killByTarget(&moving->gameObject());
    rect.setAnchoredPosition({kBannerSlide, rect.anchoredPosition().y});
    // The closing callback runs about three seconds later (0.5 in, 2 still, 0.5 out), when the
    // card may be gone, so it keeps handles and checks each before hiding it.
    const engine::Handle<engine::GameObject> movingObject(&moving->gameObject());
    const engine::Handle<engine::GameObject> panelObject(panel);
    engine::TweenManager::current()
        .sequence()
        .append(engine::ui::DOAnchorPosX(rect, 0.0f, 0.5f))
        .appendInterval(2.0f)
        .append(engine::ui::DOAnchorPosX(rect, -kBannerSlide, 0.5f))
        .appendCallback([movingObject, panelObject] {
            if (engine::GameObject* live = movingObject.get()) live->setActive(false);
            if (engine::GameObject* live = panelObject.get()) live->setActive(false);
        })
        .setIgnoreTimeScale()
        .setTarget(&moving->gameObject(), [movingObject] { return static_cast<bool>(movingObject); });
}

}  // namespace UI::Shop
