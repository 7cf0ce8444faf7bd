// Covers the flying currency: how an amount splits over a burst's icons, the icons' flight times, places,
// sounds and pool, the targets of each kind, the pop scale against the home screen (or the canvas away
// from it), battle bursts on the effects layer, and that neither a spawn nor a paused game changes them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/ui/UiBuilder.h"
#include "game/home/SceneHome.h"
#include "game/screens/shop/PopupChestOpen2.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundTestSupport.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/ItemReward.h"

namespace {

using CountType = CountFXManager::CountType;
using engine::ui::ElementOptions;

// Runs the currency effect in 1 ms frames and records each icon from outside. The fixture builds a
// canvas with a header as target and a reward widget as source, then lets the manager take its
// start step. Tests ask for bursts, and track() steps the engine, adds a Flight for each icon it
// meets and hooks the icon's finish callback to note the arrival. Assertions therefore read the
// flights list after tracking, not the icons, which by then may be back in their pool. The reward
// tests reuse the fixture and go through ItemReward widgets, where the returned bool and the icons
// that fly are checked separately.
constexpr double kFrame = 0.001;

// Outside battle the amount picks 1, 10, 20 or 30 icons; each carries the whole-number share and
// the last takes the remainder. For 499, ten icons get 49 each, nine of them make 441, and the
// last carries 58. Fractions are dropped first, so 2.9 counts as 2. The sum stops at 1,000,000:
// for 5,000,000, 29 x 33333 + 33343 is exactly that. In battle these amounts give one icon per
// whole unit.
TEST(CountFXSplit, AmountsSplitOverTheIconsOfABurst) {
    struct Case {
        double value;
        bool ingame;
        int32_t icons;
        int64_t each;
        int64_t last;
    } cases[] = {
        {1, false, 1, 1, 1},       {7, false, 10, 0, 7},
        {2.9, false, 10, 0, 2},    {499, false, 10, 49, 58},
        {500, false, 20, 25, 25},  {1999, false, 20, 99, 118},
        {2000, false, 30, 66, 86}, {5000000, false, 30, 33333, 33343},
        {0, true, 0, 0, 0},        {0.9, true, 0, 0, 0},
        {-4, true, 0, 0, 0},       {3, true, 3, 1, 1},
        {10.7, true, 10, 1, 1},    {std::numeric_limits<double>::quiet_NaN(), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CountFXManager::Split split = CountFXManager::SplitAmount(c.value, c.ingame);
        EXPECT_EQ(split.icons, c.icons) << c.value << (c.ingame ? " in battle" : "");
        // Without icons there are no shares to compare, so the zeros in those rows are only
        // fillers.
        if (c.icons == 0) continue;
        EXPECT_EQ(split.each, c.each) << c.value;
        EXPECT_EQ(split.last, c.last) << c.value;
    }
}

// One icon's flight as seen from outside: when it popped and when and where it arrived.
struct Flight {
    // A handle and not a pointer, because a test may look at the icon after its object is gone.
    engine::Handle<CoinMoveFX> icon;
    float value = 0.0f;
    engine::Vec3 originScale;
    engine::Vec2 start;
    const engine::Transform* parent = nullptr;
    // Negative means "not yet"; the tests check for >= 0 before they use either time.
    double popped = -1.0;
    double arrived = -1.0;
    engine::Vec3 arrivedAt;
};

class CountFXManagerTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // A package of our own, so the coin sound has a clip to play.
        package = folder / "fxpackage";
        soundtest::writeWav(package / "Sound/sfx_coin_collect.wav", 0.1);
        // The clip is written before the folders are switched, so the package is complete when the
        // engine starts to read from it.
        engine::setFolders({package, folder / "data"});
        SoundManager::isSoundOn = true;
        BuiltInResources::Register(engine.resources());  // the sound objects
        // A fixed seed makes the random part of the icons' timing and spread the same in every
        // run.
        engine::random().reseed(20240305);
        canvas = engine::ui::createCanvas("Screen");
        header = element("HeaderGold", {0.0f, 1.0f}, {100.0f, -80.0f});
        reward = element("RewardItem", {0.5f, 0.5f}, {0.0f, -100.0f});
        manager = CountFXManager::getInstance();
        ASSERT_NE(manager, nullptr);
        // A scale other than 1 shows whether a pop scale really comes from the template. It is set
        // before the step that builds the pools.
        manager->m_PrefGold->transform().setLocalScale({0.8f, 0.8f, 1.0f});
        engine.step(kFrame);  // its start step builds the pools
        manager->SetTargetTransform(header, CountType::Gold);
    }

    engine::ui::RectTransform* element(const char* name, engine::Vec2 anchor, engine::Vec2 position,
                                       engine::GameObject* parent = nullptr,
                                       engine::Vec2 size = {80.0f, 80.0f}) {
        return engine::ui::createElement(name, parent ? parent : &canvas->gameObject(),
                                         ElementOptions::at(anchor, position, size))
            ->getComponent<engine::ui::RectTransform>();
    }
    // Takes x from two opposite corners and y from the two corners of one side, which gives the
    // middle only while the rect is not rotated.
    static engine::Vec3 centre(const engine::ui::RectTransform& rect) {
        const auto corners = rect.worldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[1].y) / 2.0f, 0.0f};
    }

    // Steps 1 ms frames, following every active icon and counting the coin sounds that start.
    void track(double seconds) {
        auto* audio = dynamic_cast<engine::SilentAudioBackend*>(&engine.audio().backend());
        // Adding 0.5 rounds to the nearest frame count; a quotient such as 39.999 would otherwise
        // be cut to 39 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            engine.step(kFrame);
            // Real time keeps running at time scale 0, so flights can also be measured while the
            // game is paused.
            const double now = engine::Time::realtimeSinceStartup();
            for (CoinMoveFX* icon : engine::findAll<CoinMoveFX>()) {
                // Slot index and generation together name one object, even if its slot is used
                // again later. A pooled icon that flies a second time keeps its key and would fall
                // into its old Flight, so a test should not count flights across reused icons.
                const uint64_t key = (static_cast<uint64_t>(icon->id().index) << 32) | icon->id().generation;
                // The value is the position a new flight is about to get. For a known icon
                // try_emplace changes nothing and returns the position stored earlier.
                auto [it, added] = index.try_emplace(key, flights.size());
                if (added) {
                    Flight seen;
                    seen.icon = icon;
                    seen.value = icon->m_Value;
                    seen.originScale = icon->m_OriginScale;
                    seen.start = icon->m_StartPos;
                    seen.parent = icon->transform().parent();
                    flights.push_back(seen);
                    // The callback keeps a position instead of a reference, since later push_back
                    // calls may move the whole vector. The handle covers the icon itself, which is
                    // checked before its place is read.
                    const size_t at = it->second;
                    engine::Handle<CoinMoveFX> self(icon);
                    icon->m_OnMoveFinish = [this, at, self](float) {
                        flights[at].arrived = engine::Time::realtimeSinceStartup();
                        if (CoinMoveFX* live = self.get())
                            flights[at].arrivedAt = live->transform().position();
                    };
                }
                Flight& flight = flights[it->second];
                // An icon starts at scale 0 and waits its turn, so the first frame with a positive
                // scale is the moment it pops.
                if (flight.popped < 0.0 && icon->transform().localScale().x > 0.0f) flight.popped = now;
            }
            if (audio != nullptr)
                for (const auto& [voice, sound] : audio->voices())
                    if (sound.clipPath.find("sfx_coin_collect") != std::string::npos)
                        coinVoices.insert(voice);
        }
    }
    int32_t spawned(const char* pool) { return engine.pools().spawnedCount(pool); }
    int32_t idle(const char* pool) { return engine.pools().idleCount(pool); }

    std::filesystem::path package;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::RectTransform* header = nullptr;
    engine::ui::RectTransform* reward = nullptr;
    CountFXManager* manager = nullptr;
    std::vector<Flight> flights;
    std::map<uint64_t, size_t> index;
    std::set<engine::AudioVoice> coinVoices;
};

TEST_F(CountFXManagerTest, SevenGoldFlyAsTenIconsThatArriveAtTheHeaderAndGoBackToTheirPool) {
    EXPECT_EQ(idle("CoinMoveFX_Gold"), CountFXManager::kPoolSize);
    manager->StartCountFX(reward, CountType::Gold, 7);
    track(0.04);
    EXPECT_TRUE(flights.empty());  // the burst starts 0.05 s later
    // Long enough for the 0.05 s start delay, the staggered pops, the 1.05 s flights and the
    // return to the pool.
    track(2.4);

    ASSERT_EQ(flights.size(), 10u);
    const engine::Vec3 target = centre(*header);
    const engine::Vec3 start = centre(*reward);
    for (size_t i = 0; i < flights.size(); ++i) {
        const Flight& flight = flights[i];
        // Ten icons share 7, so the whole-number share is 0 and the last icon brings all 7.
        EXPECT_FLOAT_EQ(flight.value, i + 1 == flights.size() ? 7.0f : 0.0f) << i;
        EXPECT_NEAR(flight.start.x, start.x, 0.01f);
        EXPECT_NEAR(flight.start.y, start.y, 0.01f);
        ASSERT_GE(flight.popped, 0.0) << i;
        ASSERT_GE(flight.arrived, 0.0) << i;
        // Burst 0.3 s, pause 0.25 s, flight 0.5 s.
        EXPECT_NEAR(flight.arrived - flight.popped, 1.05, 0.005) << i;
        EXPECT_NEAR(flight.arrivedAt.x, target.x, 0.01f) << i;
        EXPECT_NEAR(flight.arrivedAt.y, target.y, 0.01f) << i;
        EXPECT_FLOAT_EQ(flight.originScale.x, 0.8f);      // away from the home screen: the canvas' width
        EXPECT_EQ(flight.parent, &manager->transform());  // beside the template
    }
    // Icon i pops after its spawn wait and its own delay of i x 0.01 s, give or take 0.015 s.
    EXPECT_NEAR(flights.back().popped - flights.front().popped, 0.18, 0.035);
    EXPECT_EQ(coinVoices.size(), 20u);  // at each burst and each arrival
    // An icon that failed to return would show up as still spawned and leave the idle count short
    // of the pool size.
    EXPECT_EQ(spawned("CoinMoveFX_Gold"), 0);
    EXPECT_EQ(idle("CoinMoveFX_Gold"), CountFXManager::kPoolSize);
}

// Compares the template's transform with values copied before the burst, once while icons are
// still spawning and again after they are done. A burst that changed the template would hand the
// change on to later icons.
TEST_F(CountFXManagerTest, ABurstNeverChangesItsTemplate) {
    CoinMoveFX* prefab = &gameui::live(manager->m_PrefGold);
    auto* rect = prefab->gameObject().getComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const engine::Vec3 scale = prefab->transform().localScale();
    const engine::Vec2 position = rect->anchoredPosition();
    const engine::Vec2 size = rect->sizeDelta();
    manager->DoCountFX({320.0f, 400.0f}, CountType::Gold, 2000, false);
    // DoCountFX starts without the 0.05 s delay of StartCountFX, so 0.2 s of a 0.3 s burst gives
    // about 20 of the 30 icons. The bounds of 15 and 25 leave room for the random waits.
    track(0.2);
    EXPECT_GE(flights.size(), 15u);  // 30 spawn over 0.3 s
    EXPECT_LT(flights.size(), 25u);
    EXPECT_EQ(prefab->transform().localScale(), scale);
    EXPECT_EQ(rect->anchoredPosition(), position);
    EXPECT_EQ(rect->sizeDelta(), size);
    EXPECT_FALSE(prefab->gameObject().activeSelf());
    track(2.5);
    EXPECT_EQ(flights.size(), 30u);
    // 2000 over 30 icons is 66 each; 29 x 66 = 1914 leaves 86 for the last.
    EXPECT_FLOAT_EQ(flights.back().value, 86.0f);
    EXPECT_EQ(prefab->transform().localScale(), scale);
}

TEST_F(CountFXManagerTest, OnTheHomeScreenIconsScaleAgainstItsMainArea) {
    engine::ui::Canvas* homeCanvas = engine::ui::createCanvas("Home");
    SceneHome* home = SceneHome::getInstance();
    // Setting UIHome is what makes the home screen count as present. At 320 wide, half the
    // manager's width, it doubles the pop scale.
    home->UIHome = element("UIHome", {0.5f, 0.5f}, {}, &homeCanvas->gameObject(), {320.0f, 1280.0f});
    manager->DoCountFX({320.0f, 400.0f}, CountType::Gold, 1, false);
    track(0.05);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_FLOAT_EQ(flights[0].originScale.x, 1.6f);  // 0.8 x the manager's 640 / the main area's 320
    EXPECT_FLOAT_EQ(flights[0].value, 1.0f);
}

TEST_F(CountFXManagerTest, BattleBurstsFlyOnTheEffectsLayerAndAmountsBelowOneShowNothing) {
    engine::ui::Canvas* homeCanvas = engine::ui::createCanvas("Home");
    SceneHome* home = SceneHome::getInstance();
    home->UIHome = element("UIHome", {0.5f, 0.5f}, {}, &homeCanvas->gameObject(), {320.0f, 1280.0f});
    engine::ui::RectTransform* fx =
        element("UIFX", {0.5f, 0.5f}, {}, &homeCanvas->gameObject(), {640.0f, 1280.0f});
    home->UIFX = fx;

    manager->DoCountFX({200.0f, 600.0f}, CountType::Gold, 0.0, true);
    // In battle the fraction is cut off, so 0.99 becomes 0 icons, just like 0.
    manager->DoCountFX({200.0f, 600.0f}, CountType::Gold, 0.99, true);
    track(0.5);
    EXPECT_TRUE(flights.empty());

    manager->DoCountFX({200.0f, 600.0f}, CountType::Gold, 3.0, true);
    // Three icons need their short waits plus 1.05 s of flight, which fits in 1.5 s.
    track(1.5);
    ASSERT_EQ(flights.size(), 3u);
    for (const Flight& flight : flights) {
        // Battle icons hang under UIFX, not under the manager as in other bursts, and the width of
        // that layer enters their scale.
        EXPECT_EQ(flight.parent, &fx->transform());
        EXPECT_FLOAT_EQ(flight.originScale.x, 1.6f);  // 0.8 x the layer's 640 / the main area's 320
        EXPECT_FLOAT_EQ(flight.value, 1.0f);
        EXPECT_GE(flight.arrived, 0.0);
    }
}

TEST_F(CountFXManagerTest, KindsWithoutATargetFlyToTheDefaultOne) {
    engine::ui::RectTransform* sword = element("SwordCounter", {1.0f, 0.0f}, {-100.0f, 100.0f});
    manager->SetTargetTransform(sword, CountType::GraveyardSword);
    manager->DoCountFX({320.0f, 640.0f}, CountType::GraveyardSword, 1, false);
    manager->DoCountFX({320.0f, 640.0f}, CountType::RelicMaterial, 1, false);
    // No frame has run since the first two bursts were asked for. The first still reaches the
    // sword counter, so a burst settles its target when it is requested, and removing the target
    // affects only later requests.
    manager->RemoveTargetTransform(CountType::GraveyardSword);  // the graveyard popup hid
    manager->DoCountFX({320.0f, 640.0f}, CountType::GraveyardSword, 1, false);
    track(1.3);
    ASSERT_EQ(flights.size(), 3u);
    // m_AvaTransform is the default target, used both for a kind that never had one and for a kind
    // whose target was removed.
    const engine::Vec3 ava = centre(*manager->m_AvaTransform);
    EXPECT_NEAR(flights[0].arrivedAt.x, centre(*sword).x, 0.01f);
    EXPECT_NEAR(flights[1].arrivedAt.x, ava.x, 0.01f);
    EXPECT_NEAR(flights[1].arrivedAt.y, ava.y, 0.01f);
    EXPECT_NEAR(flights[2].arrivedAt.x, ava.x, 0.01f);
}

// Three ways to have nothing to show: a kind registered with a null template, None, and a number
// outside the enum. Each request is dropped without an icon.
TEST_F(CountFXManagerTest, KindsWithoutATemplateAndUnknownKindsAreSkipped) {
    manager->RegisterType(CountType::Ruby, nullptr);
    manager->DoCountFX({320.0f, 640.0f}, CountType::Ruby, 50, false);
    manager->DoCountFX({320.0f, 640.0f}, CountType::None, 50, false);
    manager->DoCountFX({320.0f, 640.0f}, static_cast<CountType>(99), 50, false);
    track(0.5);
    EXPECT_TRUE(flights.empty());
}

// HeroMaterial has no scale of its own here and follows the gold template's 0.8, while Ruby keeps
// its template's 1.0. The battle pass token reads _BpOriScale at the time of the call, so a change
// shows at once.
TEST_F(CountFXManagerTest, PopScalesComeFromTheRubyGoldAndBattlePassTemplates) {
    EXPECT_FLOAT_EQ(manager->GetOriginalScale(CountType::Gold).x, 0.8f);
    EXPECT_FLOAT_EQ(manager->GetOriginalScale(CountType::HeroMaterial).x, 0.8f);
    EXPECT_FLOAT_EQ(manager->GetOriginalScale(CountType::Ruby).x, 1.0f);
    manager->_BpOriScale = {0.5f, 0.5f, 1.0f};
    EXPECT_FLOAT_EQ(manager->GetOriginalScale(CountType::BattlePassToken).x, 0.5f);
}

TEST_F(CountFXManagerTest, APausedGameDoesNotSlowTheIcons) {
    engine::Time::setTimeScale(0.0f);
    manager->StartCountFX(reward, CountType::Gold, 1);
    track(1.2);
    // Restored before the first ASSERT, which would leave the test early and carry the frozen time
    // scale into later tests.
    engine::Time::setTimeScale(1.0f);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_NEAR(flights[0].arrived - flights[0].popped, 1.05, 0.005);
}

TEST_F(CountFXManagerTest, ABurstInTheFrameTheManagerIsMadeFindsNoTemplate) {
    engine::destroyImmediate(&manager->gameObject());
    // The frame after the removal lets the engine settle before getInstance() is asked for a new
    // manager.
    engine.step(kFrame);
    CountFXManager* fresh = CountFXManager::getInstance();
    ASSERT_NE(fresh, nullptr);
    fresh->SetTargetTransform(header, CountType::Gold);
    // The new manager has not had its start step, so it has no pools yet. The request is lost, not
    // queued: half a second later there is still no icon, and the same call then works.
    fresh->DoCountFX({320.0f, 640.0f}, CountType::Gold, 1, false);
    track(0.5);
    EXPECT_TRUE(flights.empty());
    fresh->DoCountFX({320.0f, 640.0f}, CountType::Gold, 1, false);
    track(0.1);
    EXPECT_EQ(flights.size(), 1u);
    EXPECT_EQ(CountFXManager::getInstance(), fresh);
}

// No picture called trait_stone exists under the given folder in the test package, so the icon
// takes the last argument as its sprite.
TEST_F(CountFXManagerTest, ANamedImageIconFallsBackToTheGivenPicture) {
    manager->InitPrebImage(CountType::TraitMaterial, "trait_stone", "Images/UI/Trait/",
                           "Images/UI/CountFX/Avatar");
    manager->DoCountFX({320.0f, 640.0f}, CountType::TraitMaterial, 1, false);
    track(0.05);
    ASSERT_EQ(flights.size(), 1u);
    // At 0.05 s the icon is still on its way, so the handle has to resolve.
    CoinMoveFX* icon = flights[0].icon.get();
    ASSERT_NE(icon, nullptr);
    const auto* image = icon->gameObject().getComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite(), "Images/UI/CountFX/Avatar");
    // An icon made this way sits under panelHolder, whereas the gold icons sit under the manager
    // itself.
    EXPECT_EQ(flights[0].parent, &gameui::live(manager->panelHolder).transform());
}

class ShowFXCountRewardsTest : public CountFXManagerTest {
protected:
    // The name code is set only when one is given; for keys it decides which kind flies, or
    // whether one flies at all.
    ItemReward* widget(RewardType type, double count, const char* nameCode = nullptr) {
        ItemReward* made = ItemReward::Create(&canvas->gameObject());
        ItemRewardData record;
        record.type = type;
        record.count = count;
        if (nameCode != nullptr) record.e_name_code = nameCode;
        made->SetData(record);
        return made;
    }
    // Counts icons by the amount they carry. Exact float keys work because the amounts are small
    // whole numbers.
    std::map<float, int> valuesShown() const {
        std::map<float, int> shown;
        for (const Flight& flight : flights)
            ++shown[flight.value];
        return shown;
    }
};

TEST_F(ShowFXCountRewardsTest, KeysFlyButDoNotCountTowardTheAnswer) {
    EXPECT_FALSE(CountFXManager::ShowFXCountRewards(std::vector<ItemReward*>{}));
    const std::vector<ItemReward*> keys = {widget(RewardType::key, 1, "BossRaid"),
                                           widget(RewardType::key, 2, "BossRaid")};
    // The bool reports only rewards that count toward the answer, so it is false although both
    // keys start bursts. A caller that waits on it does not wait for keys.
    EXPECT_FALSE(CountFXManager::ShowFXCountRewards(keys));
    track(1.5);
    EXPECT_EQ(flights.size(), 11u);  // one icon carrying 1, then ten of which the last carries 2
    EXPECT_EQ(valuesShown(), (std::map<float, int>{{0.0f, 9}, {1.0f, 1}, {2.0f, 1}}));
}

TEST_F(ShowFXCountRewardsTest, CurrenciesStartBurstsFromTheirWidgetsAndOtherRewardsShowNothing) {
    ItemReward* gold = widget(RewardType::gold, 7.9);
    // Moved off the centre, so the start position shows that the burst leaves from this widget and
    // not from the middle of the canvas.
    gold->gameObject().getComponent<engine::ui::RectTransform>()->setAnchoredPosition({-150.0f, 0.0f});
    const std::vector<ItemReward*> rewards = {gold, widget(RewardType::key, 1, "GoldRush"),
                                              widget(RewardType::key, 1, "TyrantDragon"),
                                              widget(RewardType::hero_stone, 5), nullptr};
    // Gold alone makes the answer true. The TyrantDragon key and the hero stones start no burst,
    // and the null entry is skipped.
    EXPECT_TRUE(CountFXManager::ShowFXCountRewards(rewards));
    track(1.5);
    ASSERT_EQ(flights.size(), 11u);  // ten gold icons and one gold-rush key
    const engine::Vec3 from = centre(*gold->gameObject().getComponent<engine::ui::RectTransform>());
    EXPECT_NEAR(flights[0].start.x, from.x, 0.01f);
    // 7.9 is cut to 7: nine icons carry 0 and the last carries 7. The single gold-rush key adds
    // the icon with 1.
    EXPECT_EQ(valuesShown(), (std::map<float, int>{{0.0f, 9}, {1.0f, 1}, {7.0f, 1}}));
}

TEST_F(ShowFXCountRewardsTest, UnderAParentOnlyActiveWidgetsCount) {
    engine::GameObject* list = engine::ui::createElement("List", &canvas->gameObject());
    ItemReward* hidden = ItemReward::Create(list);
    ItemRewardData ruby;
    ruby.type = RewardType::ruby;
    ruby.count = 30;
    hidden->SetData(ruby);
    hidden->gameObject().setActive(false);
    // The only widget is inactive, so the call answers false and starts nothing. The ten icons at
    // the end all come from the second call.
    EXPECT_FALSE(CountFXManager::ShowFXCountRewards(list));
    hidden->gameObject().setActive(true);
    EXPECT_TRUE(CountFXManager::ShowFXCountRewards(list));
    // The cast selects the overload that takes a parent object; a null parent is answered with
    // false.
    EXPECT_FALSE(CountFXManager::ShowFXCountRewards(static_cast<engine::GameObject*>(nullptr)));
    track(1.5);
    EXPECT_EQ(flights.size(), 10u);
}

TEST_F(ShowFXCountRewardsTest, TheLiveManagerAnswersAClosingChestReveal) {
    // The returned function is empty when no manager lives, so callers test it before calling, as
    // is done here.
    const auto& flying = CountFXManager::RevealFlyingRewards();
    ASSERT_TRUE(flying);
    EXPECT_TRUE(flying({widget(RewardType::ruby, 30)}));
    EXPECT_FALSE(flying({widget(RewardType::hero_stone, 1)}));
    track(1.5);
    // Ten icons for 30 rubies; the hero stone added none.
    EXPECT_EQ(flights.size(), 10u);
    engine::destroyImmediate(&manager->gameObject());
    // Asked for again after the manager is destroyed, because the answer depends on a live manager
    // at that moment.
    EXPECT_FALSE(CountFXManager::RevealFlyingRewards());  // no manager, no effect to wait for
}

}  // namespace
