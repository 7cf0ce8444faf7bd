// The whack-a-mole play field: configuration, the game loop, scoring and the end of a game.
#include "game/screens/modes/whackamole/MoleHolePlayField.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EconomyRandom.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/core/SimpleLog.h"
#include "game/core/StringUtils.h"
#include "game/core/ValueRound.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperEconomyTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/whackamole/MoleHole.h"
#include "game/screens/modes/whackamole/WhackAMoleRewardShower.h"
#include "game/screens/modes/whackamole/WhackAMoleSmashReward.h"
#include "game/services/TkGameLog.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr const char* kGameLengthKey = "whack_a_mole_game_length";
constexpr const char* kSpawnSpeedKey = "whackamole_spawn_speed";
constexpr const char* kMatchesPerSpecialKey = "matches_per_special_mole";
constexpr const char* kEventName = "mini_event_whackamole";
constexpr const char* kCountdownSoundsName = "whack_a_mole_countdown";

std::string miniEventText(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::MiniEvent);
}

// The position of a piece is later used as the game level, so empty pieces are kept: "10||20"
// gives "10", "" and "20". An empty text gives one empty piece, so the result always has at least
// one entry.
std::vector<std::string> splitBars(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        // With no further bar the rest of the text is taken; otherwise just the part between start
        // and the bar.
        pieces.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return pieces;
}

// Works on its own copy and trims spaces and tabs at both ends, so " 2.5 " is parsed as "2.5". A
// piece of blanks only becomes empty in the first erase, and the second then has nothing to
// remove.
std::optional<double> readNumber(std::string piece) {
    piece.erase(0, piece.find_first_not_of(" \t"));
    piece.erase(piece.find_last_not_of(" \t") + 1);
    return engine::parseDouble(piece);
}

// Null while the game data or its whack-a-mole part is not there. The pointer is borrowed from the
// game data; callers read from it and do not store it.
const WhackAMoleData* whackData() {
    const auto gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? gameData->data->mini_event_whackamole_data.get() : nullptr;
}

// A missing link at any step on the way to the event's state counts as 0 tokens.
int32_t whackTokens() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data || !gameData->data->mini_event_data) return 0;
    const auto state = gameData->data->mini_event_data->get(kEventName);
    return state && *state ? (*state)->mini_event_token : 0;
}

// Takes the cue as a member function pointer, so the test for a missing SoundConfig is made here
// once for the cues of the play field.
void sound(void (SoundConfig::*cue)()) {
    if (SoundConfig* sounds = SoundConfig::getInstance()) (sounds->*cue)();
}

}  // namespace

void MoleHolePlayField::awake() {
    if (engine::ui::RectTransform* h = hammer.get()) h->gameObject().setActive(false);
    if (engine::GameObject* cover = coolDownHolder.get()) cover->setActive(false);
    // Without a configured value a game lasts 30 seconds.
    gameLength = DBHelper::GetConfigFloat(kGameLengthKey, 30.0f);
}

void MoleHolePlayField::onDestroy() {
    // Stops both tweens with the component, since they act on objects of this field.
    flyTween_.kill();
    pulseTween_.kill();
}

void MoleHolePlayField::LoadConfig() {
    // This runs on each SetupMoleField() call. Without clearing, the rates would be appended to
    // the lists of the previous load and each kind would be drawn from twice.
    dbMoleHoles.clear();
    levelSpawnRates.clear();
    for (const auto& row : DBHelper::GetListMoleHoles()) {
        if (!row) continue;
        const std::optional<MoleHoleType> kind = EnumFromName<MoleHoleType>(row->mode_type.value_or(""));
        if (!kind) {
            SimpleLog::LogError("Whack-a-mole: row", row->id,
                                "names no mole kind:", row->mode_type.value_or(""));
            // The whole row is left out, including its spawn rates, so a row with an unknown kind
            // never enters the draw.
            continue;
        }
        if (dbMoleHoles.count(*kind) != 0)
            SimpleLog::LogWarning("Whack-a-mole: a second row of", EnumToString(*kind), "replaces the first");
        dbMoleHoles[*kind] = row;
        if (!row->spawn_rate) continue;
        const std::vector<std::string> pieces = splitBars(*row->spawn_rate);
        // A row lists one kind's rates by level; this turns them into one list of kinds per level.
        // A Hat row with "0.5|0.3" adds (Hat, 0.5) to level 0 and (Hat, 0.3) to level 1.
        for (size_t i = 0; i < pieces.size(); ++i) {
            const std::optional<double> rate = readNumber(pieces[i]);
            if (!rate) SimpleLog::LogError("Whack-a-mole: row", row->id, "has an unreadable spawn rate");
            // An unreadable rate is logged and stored as 0, which gives the kind no share of the
            // draw at that level while its later levels keep their places.
            levelSpawnRates[static_cast<int32_t>(i)].emplace_back(
                *kind, DoubleValueRound::roundValue(rate.value_or(0.0), 3));
        }
    }
    _spawnSpeeds.clear();
    const std::string speeds = DBHelper::GetConfigString(kSpawnSpeedKey, SPAWN_TIME).value_or(SPAWN_TIME);
    const std::vector<std::string> pieces = splitBars(speeds);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<double> speed = readNumber(pieces[i]);
        if (!speed) {
            // A level without an interval spawns nothing; the levels before it keep theirs.
            SimpleLog::LogError("Whack-a-mole: unreadable spawn speed", speeds);
            break;
        }
        _spawnSpeeds[static_cast<int32_t>(i)] = *speed;
    }
    _listReward = DBHelper::GetListWhackAMoleSmashRewards();
    matchesPerSpecialMole = DBHelper::GetConfigInt(kMatchesPerSpecialKey, 20);
}

void MoleHolePlayField::SetupMoleField() {
    LoadConfig();
    // The configuration is read again on every call, but the pool and the listeners below are made
    // once. Adding the listeners a second time would count each strike and each reward twice.
    if (setUp_) {
        UpdateUI();
        return;
    }
    setUp_ = true;
    const engine::Handle<MoleHolePlayField> self(this);
    // The strike is timed by the hammer's animation: its event reaches OnHammerSmashDown(), which
    // passes the hammer's box on to the holes through _onHammerSmashDown.
    if (engine::SkeletonGraphic* anim = animHammer.get())
        anim->state().onEvent([self](engine::TrackEntry, const engine::AnimationEvent& event) {
            if (MoleHolePlayField* live = self.get()) live->OnHammerSmashDown(event.name);
        });
    if (engine::ObjectPools* pools = engine::ObjectPools::current()) {
        engine::PoolOptions options;
        options.prewarm = kFlyTextsAhead;
        pools->createPool(txtPointFlyEffectObj, options);
    }
    for (const engine::Handle<MoleHole>& handle : moleHoles) {
        MoleHole* hole = handle.get();
        if (hole == nullptr) continue;
        // The button is optional: a hole without one cannot be tapped, but it is still wired below
        // for strikes, deaths and rewards.
        if (auto* button = hole->gameObject().getComponent<engine::ui::Button>()) {
            const engine::Handle<MoleHole> holeHandle(hole);
            button->onClick().addListener([self, holeHandle] {
                MoleHolePlayField* live = self.get();
                MoleHole* tapped = holeHandle.get();
                // Taps are dropped outside a game. isPlaying is already true during the countdown,
                // so this test alone does not hold them back until the loop starts.
                if (live == nullptr || tapped == nullptr || !live->isPlaying) return;
                engine::ui::RectTransform* h = live->hammer.get();
                tapped->OnClickHole(h != nullptr ? &h->gameObject() : nullptr, live->animHammer.get(),
                                    live->animSmashNamecode);
            });
        }
        hole->onDie.addListener([self](engine::Vec3 position) {
            if (MoleHolePlayField* live = self.get()) live->OnMoleDie(position);
        });
        hole->onGetMoleReward.addListener([self](MoleHoleType kind) {
            if (MoleHolePlayField* live = self.get()) live->OnGetMoleReward(kind);
        });
        const engine::Handle<MoleHole> holeHandle(hole);
        // Each strike goes to every hole, and each hole compares the hammer's box with its own to
        // see whether it was hit.
        _onHammerSmashDown.addListener([holeHandle](const engine::ui::RectTransform* hitbox) {
            if (MoleHole* live = holeHandle.get()) live->OnHammerSmashDown(hitbox);
        });
    }
    UpdateUI();
}

std::string MoleHolePlayField::ScoreText(int32_t score) const {
    return miniEventText("score", "Score") + ": " + std::to_string(score);
}

void MoleHolePlayField::UpdateUI() {
    // Shows _animScore, not _currentScore: the visible score follows only when a flying text
    // lands.
    if (engine::ui::Text* text = txtScore.get()) text->setText(ScoreText(_animScore));
    // During a game the clock belongs to the game loop, so it is left alone here.
    if (!isPlaying)
        if (engine::ui::Text* text = txtTimeRemain.get())
            text->setText(miniEventText("time", "Time") + ": 0.00");
}

// With 20 matches per special mole, a play count of 21 gives (21 - 1) % 20 == 0 and is special,
// and so is 41. A count of 1 would also give 0, which is why t must be at least 2. A setting of 0
// or less turns special plays off and keeps the remainder from dividing by zero.
bool MoleHolePlayField::IsSpecialPlay() const {
    const WhackAMoleData* data = whackData();
    const int32_t t = data != nullptr ? data->total_play_time : 0;
    return matchesPerSpecialMole > 0 && t >= 2 && (t - 1) % matchesPerSpecialMole == 0;
}

void MoleHolePlayField::ResetGame() {
    _whackAMoleGameTimer = 0.0;
    _spawnTimer = 0.0;
    _currentScore = 0;
    _animScore = 0;
    _currentMoleKill = 0;
    _smashDownCount = 0;
    gameLevel = 0;
    _moleKillRecord.clear();
    // Comes after _currentScore is zeroed, because EndFlyTexts() copies that value into
    // _animScore.
    EndFlyTexts();
    if (engine::ui::Text* text = txtScore.get()) text->setText(ScoreText(0));
    if (engine::ui::Text* text = txtTimeRemain.get()) text->setText(miniEventText("time", "Time") + ": 0.00");
}

void MoleHolePlayField::OnClickStartGame() {
    // isEnding covers the time between the end of the clock and OnGameOver(), when isPlaying is
    // already false but the result is still needed.
    if (isPlaying || isEnding) return;
    if (engine::GameObject* cover = coolDownHolder.get()) cover->setActive(true);
    if (engine::GameObject* notice = txtSpecialMoleAppear.get()) notice->setActive(IsSpecialPlay());
    ResetGame();
    UpdateUI();
    if (SoundManager* manager = SoundManager::getInstance()) manager->MuteLoopSound();
    sound(&SoundConfig::PlaySoundCountdownSeconds);
    // With the cue played just above, this makes ticks at 0, 1 and 2 seconds, and the start sound
    // follows at 3. All the delayed cues share one name so that ClearUnFinishGameIfExits() can
    // cancel them together.
    for (const double at : {1.0, 2.0})
        callDelayed(
            at, engine::TimeKind::Real, [] { sound(&SoundConfig::PlaySoundCountdownSeconds); },
            kCountdownSoundsName);
    callDelayed(
        3.0, engine::TimeKind::Real, [] { sound(&SoundConfig::PlaySoundCountdownStart); },
        kCountdownSoundsName);
    // Set before the countdown plays, so a second click is refused meanwhile. The countdown's end
    // checks it again and starts no loop if the game was cleared in between.
    isPlaying = true;
    const engine::Handle<MoleHolePlayField> self(this);
    engine::SkeletonGraphic* countdown = animCountDown.get();
    if (countdown == nullptr) {
        StartGameLoop();
        return;
    }
    countdown->state().setAnimation(0, kAnimCountDown, false).onComplete([self](engine::TrackEntry) {
        MoleHolePlayField* live = self.get();
        if (live == nullptr || !live->isPlaying) return;
        if (engine::GameObject* cover = live->coolDownHolder.get()) cover->setActive(false);
        live->StartGameLoop();
    });
}

void MoleHolePlayField::ClearUnFinishGameIfExits() {
    // A game whose time is up keeps its result until its reward step has run.
    if (isEnding) return;
    // Stops the loop first, so that no later update() goes on with the game being thrown away.
    loopRunning_ = false;
    cancelDelayed(kCountdownSoundsName);
    ResetGame();
    // Cleared before UpdateUI(), which resets the clock only when no game is playing. It also
    // makes a countdown that is still running end without starting the loop.
    isPlaying = false;
    UpdateUI();
}

void MoleHolePlayField::StartGameLoop() {
    // Decided once for the whole game; the loop reads this flag rather than the play count.
    specialAllowed = IsSpecialPlay();
    specialSpawned = false;
    if (engine::ui::Text* text = txtTimeRemain.get())
        text->setText(miniEventText("time", "Time") + ": " + engine::formatGeneral(gameLength));
    loopRunning_ = true;
    // Lets the call below run its first step in this frame; an update() later in the same frame is
    // then skipped, so its time is not counted twice.
    loopFrame_ = -1;
    GameLoopFrame();
}

void MoleHolePlayField::update() {
    if (loopRunning_) GameLoopFrame();
}

void MoleHolePlayField::GameLoopFrame() {
    const int64_t frame = engine::Time::frameCount();
    if (frame == loopFrame_) return;
    loopFrame_ = frame;
    bool timeAdded = false;
    // A spawn sets _spawnTimer to 0 and leads to another pass, which normally returns because the
    // interval has not passed yet. With an interval of 0 or less, the passes go on until a drawn
    // hole is taken or missing, or no row is found.
    while (loopRunning_) {
        // Tested before this frame's time is added, so the game ends one frame after the length is
        // passed. With 30 seconds, a step from 29.99 to 30.01 still gets its spawn check, and the
        // next frame ends the game.
        if (_whackAMoleGameTimer > gameLength) {
            if (engine::ui::Text* text = txtTimeRemain.get())
                text->setText(miniEventText("time", "Time") + ": <color=red>0.00</color>");
            // Switched off before the game over step, so the loop cannot run again and end the
            // game twice.
            loopRunning_ = false;
            WhackAMoleGameOver();
            return;
        }
        // A pass repeated after a spawn in the same frame adds no time again.
        if (!timeAdded) {
            const double dt = engine::Time::unscaledDeltaTime();
            _whackAMoleGameTimer += dt;
            _spawnTimer += dt;
            timeAdded = true;
        }
        UpdateTime();
        // The level follows the thirds of the game. With 30 seconds it is 0 below 10, 1 from 10 to
        // below 20 and 2 from 20 on.
        gameLevel = _whackAMoleGameTimer >= gameLength / 3.0 * 2.0 ? 2
                    : _whackAMoleGameTimer >= gameLength / 3.0     ? 1
                                                                   : 0;
        const auto speed = _spawnSpeeds.find(gameLevel);
        // LoadConfig() fills the intervals from level 0 without gaps, so their count shows which
        // levels have one. With two intervals, level 2 gives 2 < 3 and nothing spawns.
        if (static_cast<int32_t>(_spawnSpeeds.size()) < gameLevel + 1 || speed == _spawnSpeeds.end() ||
            _spawnTimer < speed->second)
            return;
        const int index = EconomyRandom::Stream().Range(0, MOLE_HOLE_AMOUNT);
        MoleHole* hole = moleHoles[static_cast<size_t>(index)].get();
        // The spawn timer is not reset here, so a draw that hits an occupied hole is repeated in
        // the next frame instead of after a whole interval.
        if (hole == nullptr || hole->isShowing) return;
        std::shared_ptr<const DBMiniEventWhackAMoleHole> row;
        // The special mole comes at the last level that has an interval: level 2 when there are
        // three. This is asked only once a free hole is found, so an occupied hole does not use up
        // the chance.
        if (specialAllowed && !specialSpawned && gameLevel + 1 == static_cast<int32_t>(_spawnSpeeds.size())) {
            const auto special = dbMoleHoles.find(MoleHoleType::Special);
            if (special != dbMoleHoles.end()) {
                row = special->second;
            } else {
                SimpleLog::LogWarning("Whack-a-mole: no Special row; the special play spawns drawn moles");
            }
            // Set even when there is no Special row, so the warning appears once per game and the
            // later spawns are drawn as usual.
            specialSpawned = true;
        }
        if (!row) row = GetRandomMoleByLevel(gameLevel);
        if (!row) {
            // Nothing to spawn at this level: wait for the next interval.
            _spawnTimer = 0.0;
            return;
        }
        SpawnAt(*hole, std::move(row));
    }
}

void MoleHolePlayField::SpawnAt(MoleHole& hole, std::shared_ptr<const DBMiniEventWhackAMoleHole> row) {
    // The level must be set before Show(), which uses it to choose how long the mole stays up.
    hole.SetLevel(gameLevel);
    hole.Show(std::move(row));
    // The interval starts again even if the hole refused the row, so a row without show times is
    // not tried again at once.
    _spawnTimer = 0.0;
}

// The colour goes by the exact time and the number by the rounded one: 4.567 is shown as 4.57 in
// red, while 5.004 rounds to 5 and stays white.
std::string MoleHolePlayField::TimeLeftText(const std::string& timeLabel, double remaining) {
    const double shown = DoubleValueRound::roundValue(remaining, 2);
    return timeLabel + ": <color=" + (remaining <= 5.0 ? "red>" : "white>") + engine::formatGeneral(shown) +
           "</color>";
}

void MoleHolePlayField::UpdateTime() {
    if (engine::ui::Text* text = txtTimeRemain.get())
        text->setText(TimeLeftText(miniEventText("time", "Time"), gameLength - _whackAMoleGameTimer));
}

// Turns a rate into whole points out of 100 and cuts off the rest: 0.25 gives 25, and 0.125 gives
// 12.
int32_t MoleHolePlayField::WeightOf(double rate) {
    return static_cast<int32_t>(std::trunc(rate * 100.0));
}

std::shared_ptr<const DBMiniEventWhackAMoleHole> MoleHolePlayField::GetRandomMoleByLevel(int32_t level) {
    // Stays null when there is no Normal row, so the caller has to expect an empty result.
    std::shared_ptr<const DBMiniEventWhackAMoleHole> fallback;
    if (const auto normal = dbMoleHoles.find(MoleHoleType::Normal); normal != dbMoleHoles.end()) {
        fallback = normal->second;
        if (level + 1 >= static_cast<int32_t>(levelSpawnRates.size())) return fallback;
    }
    const int32_t r = EconomyRandom::Stream().Range(1, 101);
    const auto list = levelSpawnRates.find(level);
    if (list == levelSpawnRates.end()) return fallback;
    int32_t s = 0;
    // Each kind takes a stretch as wide as its weight, in list order. With weights 50 and 30 and r
    // = 60, the first covers 1 to 50 and fails, and the second covers 51 to 80 and is chosen. A
    // draw of 90 lies past both and gets the fallback. A weight of 0 covers nothing.
    for (const auto& [kind, rate] : list->second) {
        const int32_t w = WeightOf(rate);
        if (s < r && r <= s + w) {
            const auto row = dbMoleHoles.find(kind);
            return row != dbMoleHoles.end() ? row->second : fallback;
        }
        s += w;
    }
    return fallback;
}

void MoleHolePlayField::OnHammerSmashDown(const std::string& eventName) {
    // The hammer's animation may send other events; only the configured one counts as a strike.
    if (eventName != animOnHitEventNamecode) return;
    // Strikes are counted only during a game, as they are the divisor of the hit rate in
    // LogTimeUp(). The holes are told of the strike in any case.
    if (isPlaying) _smashDownCount += 1;
    _onHammerSmashDown.invoke(hammer.get());
}

void MoleHolePlayField::OnGetMoleReward(MoleHoleType kind) {
    const auto row = dbMoleHoles.find(kind);
    // A kind without a row is worth 0 points, but its kill is still recorded below.
    const int32_t p = row != dbMoleHoles.end() && row->second ? row->second->point : 0;
    if (p != 0) {
        // The score never drops below 0: a score of 3 and a value of -5 give 0, while the flying
        // text still says -5. The new score waits in _pointUIShow until a text lands.
        _currentScore = std::max(0, _currentScore + p);
        _pointUIShow.push_back(_currentScore);
        _pointFlyQueue.push_back(p > 0 ? fmt::format("+{}", p) : std::to_string(p));
    }
    _moleKillRecord[kind] += 1;
    // The doubling comes after the mole's own points: a score of 10 and a value of 5 give 15, then
    // 30.
    if (kind == MoleHoleType::Gold) {
        constexpr int32_t multiplier = 2;
        _currentScore *= multiplier;
        _pointUIShow.push_back(_currentScore);
        _pointFlyQueue.push_back(fmt::format("x{}", multiplier));
    }
}

// The plus sign is removed before parsing, so "+5" reads as 5 and is green, while "-3" is below 1
// and is red. A multiplier such as "x2" is no number and gets the yellow at the end.
engine::Color MoleHolePlayField::FlyTextColor(const std::string& text) {
    std::string digits = text;
    if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
    if (const std::optional<int32_t> number = engine::parseInt32(digits))
        return *number < 1 ? engine::Color::red() : engine::Color::green();
    return engine::Color::fromRgba8(255, 214, 0);
}

void MoleHolePlayField::OnMoleDie(engine::Vec3 position) {
    // Counted before the queue is looked at, so moles worth nothing also raise the hit rate.
    _currentMoleKill += 1;
    if (_pointFlyQueue.empty()) return;  // a mole worth nothing shows no text
    std::string shown = std::move(_pointFlyQueue.front());
    _pointFlyQueue.pop_front();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    engine::GameObject* fly = pools != nullptr ? pools->spawn(txtPointFlyEffectObj, position) : nullptr;
    if (fly == nullptr) return;
    fly->setActive(true);
    fly->transform().setParent(&transform(), true);
    if (auto* text = fly->getComponent<engine::ui::Text>()) {
        text->setText(shown);
        text->setColor(FlyTextColor(shown));
    }
    // Only one text flies at a time. While flyNow_ is set, the new one just waits in line, and
    // LandFlyText() sends it off in its turn.
    flyWaiting_.push_back({engine::Handle<engine::GameObject>(fly)});
    if (!flyNow_) FlyNext();
}

void MoleHolePlayField::FlyNext() {
    while (!flyWaiting_.empty()) {
        FlyingText next = flyWaiting_.front();
        flyWaiting_.pop_front();
        engine::GameObject* fly = next.text.get();
        engine::ui::Text* score = txtScore.get();
        if (fly == nullptr || score == nullptr) {
            // A text that cannot fly will never land, so its score is dropped with it; otherwise
            // the next landing would show this older score.
            if (!_pointUIShow.empty()) _pointUIShow.pop_front();
            continue;
        }
        // Remembers the text in flight, so that LandFlyText() or EndFlyTexts() can give it back to
        // the pool.
        flyNow_ = next;
        const engine::Handle<MoleHolePlayField> self(this);
        flyTween_ = engine::DOMove(*fly, score->transform().position(), kFlySeconds)
                        .setEase(engine::Ease::InOutSine)
                        .setIgnoreTimeScale(true)
                        .onComplete([self] {
                            if (MoleHolePlayField* live = self.get()) live->LandFlyText();
                        });
        return;
    }
    // Left empty when nothing waits, which tells the next OnMoleDie() to start a flight itself.
    flyNow_.reset();
}

void MoleHolePlayField::LandFlyText() {
    if (!_pointUIShow.empty()) {
        // The landing makes the score visible: the oldest waiting value becomes the shown one, and
        // UpdateUI() below writes it.
        _animScore = _pointUIShow.front();
        _pointUIShow.pop_front();
    }
    if (flyNow_) {
        if (engine::GameObject* fly = flyNow_->text.get()) {
            fly->setActive(false);
            if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(fly);
        }
    }
    flyNow_.reset();
    UpdateUI();
    PulseScore();
    FlyNext();
}

void MoleHolePlayField::PulseScore() {
    engine::ui::Text* score = txtScore.get();
    if (score == nullptr) return;
    // Texts can land faster than a pulse ends. The running pulse is stopped first, so that two of
    // them do not work on the same scale and colour.
    pulseTween_.kill();
    score->setColor(engine::Color::green());
    const engine::Handle<engine::ui::Text> text(score);
    // The label is green while it grows to 1.2, turns white at the peak and shrinks back to 1.0,
    // in real time whatever the time scale.
    pulseTween_ = engine::TweenManager::current()
                      .sequence()
                      .append(engine::DOScale(score->gameObject(), 1.2f, kScorePulseSeconds)
                                  .setEase(engine::Ease::InOutSine))
                      .appendCallback([text] {
                          if (engine::ui::Text* live = text.get()) live->setColor(engine::Color::white());
                      })
                      .append(engine::DOScale(score->gameObject(), 1.0f, kScorePulseSeconds)
                                  .setEase(engine::Ease::InOutSine))
                      .setIgnoreTimeScale(true);
}

void MoleHolePlayField::EndFlyTexts() {
    // The flight is stopped first, because the object it moves is handed back to the pool below.
    flyTween_.kill();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    const auto giveBack = [pools](const FlyingText& flying) {
        if (engine::GameObject* fly = flying.text.get()) {
            fly->setActive(false);
            if (pools != nullptr) pools->despawn(fly);
        }
    };
    if (flyNow_) giveBack(*flyNow_);
    for (const FlyingText& flying : flyWaiting_)
        giveBack(flying);
    flyNow_.reset();
    flyWaiting_.clear();
    _pointFlyQueue.clear();
    _pointUIShow.clear();
    // The landings still due are skipped, so the shown score jumps to the real one. The label
    // itself is not written here; the callers do that.
    _animScore = _currentScore;
}

void MoleHolePlayField::WhackAMoleGameOver() {
    for (const engine::Handle<MoleHole>& hole : moleHoles)
        if (MoleHole* live = hole.get()) live->Hide();
    if (engine::GameObject* cover = coolDownHolder.get()) cover->setActive(true);
    sound(&SoundConfig::PlaySoundTimeup);
    SoundManager::UpdateSoundMusicSetup();
    isPlaying = false;
    // Until OnGameOver() clears this, no new game can start and ClearUnFinishGameIfExits() leaves
    // the score alone.
    isEnding = true;
    const engine::Handle<MoleHolePlayField> self(this);
    engine::SkeletonGraphic* countdown = animCountDown.get();
    // Without the countdown figure there is no animation end to wait for, so the game is finished
    // right here.
    if (countdown == nullptr) {
        OnGameOver();
        return;
    }
    countdown->state().setAnimation(0, kAnimTimeUp, false).onComplete([self](engine::TrackEntry) {
        if (MoleHolePlayField* live = self.get()) live->OnGameOver();
    });
}

void MoleHolePlayField::LogTimeUp() const {
    const WhackAMoleData* data = whackData();
    // No strikes: a rate of 0, not a division by zero.
    const float hitRate = _smashDownCount > 0
                              ? static_cast<float>(_currentMoleKill) / static_cast<float>(_smashDownCount)
                              : 0.0f;
    AnalyticsValues values;
    values.set("hit_rate", hitRate);
    // Adds this game's score to the stored total, which counts as 0 when there is no event data.
    values.set("progress_point", _currentScore + (data != nullptr ? data->total_point : 0));
    TkGameLog::LogEvent("mini_event_whack_a_mole_timesup", values);
}

void MoleHolePlayField::OnGameOver() {
    // Lets the end of a game be handled once; a further call finds the flag cleared and returns.
    if (!isEnding) return;
    isEnding = false;
    // Texts still in the air are ended here, which sets the shown score to the final one before
    // UpdateUI() writes it below.
    EndFlyTexts();
    if (engine::GameObject* cover = coolDownHolder.get()) cover->setActive(false);
    if (engine::ui::RectTransform* h = hammer.get()) h->gameObject().setActive(false);
    // Logged before the reward step starts, so total_point is read before that step works out its
    // grant.
    LogTimeUp();
    // The score is passed by value, so a ResetGame() while the reward is being shown cannot change
    // it. The alive check ties the task to this component.
    engine::spawn(ShowSmashPointReward(_currentScore), aliveCheck());
    UpdateUI();
    ONGameOver.invoke();
}

engine::Task<void> MoleHolePlayField::ShowSmashPointReward(int32_t score) {
    // The grant is worked out first, because the log below reports its total and the reveal needs
    // its offer.
    const WhackAMoleSmashReward::Grant grant = WhackAMoleSmashReward::GetSmashPointReward(_listReward, score);
    std::string kills;
    // The kinds are written in this fixed order, with 0 for a kind that was never killed. Three
    // Normal kills and one Hat kill give "3_0_0_1_0".
    for (const MoleHoleType kind : {MoleHoleType::Normal, MoleHoleType::Boom, MoleHoleType::Gold,
                                    MoleHoleType::Hat, MoleHoleType::Special}) {
        const auto found = _moleKillRecord.find(kind);
        if (!kills.empty()) kills += "_";
        kills += std::to_string(found != _moleKillRecord.end() ? found->second : 0);
    }
    AnalyticsValues values;
    values.set("action", "end");
    values.set("score", score);
    values.set("reward", "none");
    values.set("cumulative_score", grant.totalPoint);
    values.set("nor_boom_gold_hat_rats", kills);
    values.set("roll_left", whackTokens());
    TkGameLog::LogEvent("whack_event", values);
    WhackAMoleRewardShower* shower = whackAMoleRewardShower.get();
    // Without a shower only the reveal is left out; the grant and the log entry are already done.
    if (shower == nullptr) co_return;
    engine::Task<void> shown = shower->ShowShowAnimRevealAsync(score, grant.offer);
    co_await std::move(shown);
}
