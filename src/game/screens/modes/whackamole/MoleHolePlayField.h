// One whack-a-mole game on nine holes: a countdown, a timed game in three levels with moles coming up at a
// rate set per level, the hammer swung by a tap on a hole, the score each finished mole changes with its
// flying text, and at the end the smash-point tier of the score granted and shown.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/database/RecordList.h"
#include "game/database/models/MiniEventKinds.h"
#include "game/database/records/MiniEventTables.h"
#include "game/screens/modes/whackamole/MoleHole.h"
#include "game/screens/modes/whackamole/WhackAMoleRewardShower.h"

class MoleHolePlayField : public engine::Component {
public:
    static constexpr int32_t MOLE_HOLE_AMOUNT = 9;
    static constexpr const char* SPAWN_TIME = "0.75|0.3|0.3";
    static constexpr int32_t kFlyTextsAhead = 15;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kScorePulseSeconds = 0.3f;
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/MiniEvent/WhackAMole/MoleHolePlayField";
    static constexpr const char* kFlyTextTemplatePath = "Prefabs/UI/Popup/MiniEvent/WhackAMole/TxtPointFly";
    static constexpr const char* kHammerSkeleton = "WhackAMoleHammer";
    static constexpr const char* kCountDownSkeleton = "WhackAMoleCountDown";
    static constexpr const char* kAnimCountDown = "countdown";
    static constexpr const char* kAnimTimeUp = "time_up";

    // The field with its holes, hammer, countdown, texts, cover and reward display, laid out from
    // "templates/ui/PopupWhackAMole.json".
    static engine::GameObject* BuildTemplate();
    static engine::GameObject* BuildFlyText();

    float gameLength = 30.0f;
    std::string animSmashNamecode = "smash_down";
    std::string animOnHitEventNamecode = "atk";
    engine::Handle<engine::ui::RectTransform> hammer;
    engine::Handle<engine::SkeletonGraphic> animHammer;
    engine::Handle<engine::SkeletonGraphic> animCountDown;
    engine::Handle<engine::ui::Text> txtTimeRemain;
    engine::Handle<engine::ui::Text> txtScore;
    std::array<engine::Handle<MoleHole>, MOLE_HOLE_AMOUNT> moleHoles;
    engine::Template txtPointFlyEffectObj{kFlyTextTemplatePath, &MoleHolePlayField::BuildFlyText};
    engine::Handle<engine::GameObject> txtSpecialMoleAppear;
    engine::Handle<engine::GameObject> coolDownHolder;
    engine::Handle<WhackAMoleRewardShower> whackAMoleRewardShower;
    int32_t _currentScore = 0;
    int32_t _animScore = 0;
    int32_t _currentMoleKill = 0;
    int32_t _smashDownCount = 0;
    bool isPlaying = false;
    // From the time-up until its reward step ran: the game's result is not granted yet.
    bool isEnding = false;
    int32_t matchesPerSpecialMole = 20;
    std::map<MoleHoleType, std::shared_ptr<const DBMiniEventWhackAMoleHole>> dbMoleHoles;
    std::map<int32_t, std::vector<std::pair<MoleHoleType, double>>> levelSpawnRates;
    RecordList<DBMiniEventReward> _listReward;
    std::map<int32_t, double> _spawnSpeeds;
    std::map<MoleHoleType, int32_t> _moleKillRecord;
    std::deque<std::string> _pointFlyQueue;
    std::deque<int32_t> _pointUIShow;
    engine::ui::UiEvent<const engine::ui::RectTransform*> _onHammerSmashDown;
    double _whackAMoleGameTimer = 0.0;
    double _spawnTimer = 0.0;
    engine::ui::UiEvent<> ONGameOver;

    // The level of the running game (0 to 2) as the loop last set it.
    int32_t gameLevel = 0;
    // The special mole may come in this game, and whether it came.
    bool specialAllowed = false;
    bool specialSpawned = false;

    // Reads the configuration and wires the holes, the hammer and the fly texts; once per field.
    void SetupMoleField();
    void LoadConfig();
    // Starts a game after the play was paid; ignored while one runs.
    void OnClickStartGame();
    // Back to no game: score, timers and texts reset.
    void ClearUnFinishGameIfExits();
    void UpdateUI();

    // A drawn kind's row for a game level; the Normal row without a draw at the last listed level or past
    // it, and when the draw falls outside the weights. Null without a Normal row in those cases.
    std::shared_ptr<const DBMiniEventWhackAMoleHole> GetRandomMoleByLevel(int32_t level);
    // t >= 2 and t - 1 a multiple of matchesPerSpecialMole, t the plays started so far.
    bool IsSpecialPlay() const;
    // A hole finished a mole of this kind (before its death position arrives).
    void OnGetMoleReward(MoleHoleType kind);
    // A hole's mole died at this world position.
    void OnMoleDie(engine::Vec3 position);
    // The hammer animation's event; "atk" strikes.
    void OnHammerSmashDown(const std::string& eventName);

    // "time: <color=...>r</color>" for a remaining time, red from 5 s down, r at most 2 decimals.
    static std::string TimeLeftText(const std::string& timeLabel, double remaining);
    // A fly text's colour: red below 1, green otherwise for a number; yellow for anything else.
    static engine::Color FlyTextColor(const std::string& text);
    // The weight of a rate: rate x 100 truncated toward zero.
    static int32_t WeightOf(double rate);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void StartGameLoop();
    void GameLoopFrame();
    void UpdateTime();
    void SpawnAt(MoleHole& hole, std::shared_ptr<const DBMiniEventWhackAMoleHole> row);
    void WhackAMoleGameOver();
    void OnGameOver();
    void LogTimeUp() const;
    engine::Task<void> ShowSmashPointReward(int32_t score);
    void ResetGame();
    void FlyNext();
    void LandFlyText();
    void EndFlyTexts();
    void PulseScore();
    std::string ScoreText(int32_t score) const;

    bool setUp_ = false;
    bool loopRunning_ = false;
    int64_t loopFrame_ = -1;
    struct FlyingText {
        engine::Handle<engine::GameObject> text;
    };
    std::deque<FlyingText> flyWaiting_;
    std::optional<FlyingText> flyNow_;
    engine::TweenHandle flyTween_;
    engine::TweenHandle pulseTween_;
};
