// The special-event hub's cards, one per mini-event: the tokens held over the cap, the refill countdown
// ticking each second of real time while the card is shown, and the play button with its notice mark,
// which opens the event's game once the server clock is known.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/database/records/MiniEventTables.h"

// What the three cards share; each names its event and opens its own game.
class MiniEventButton : public engine::Component {
public:
    MiniEventType type = MiniEventType::Monopoly;
    std::string eventName;
    engine::Handle<engine::ui::Text> txtTimeLeft;
    engine::Handle<engine::ui::Text> txtToken;
    engine::Handle<engine::GameObject> playButton;
    // Run after the game was opened (the ball game runs none); the hub adds its own hide.
    std::function<void()> ONClickPlay;

    // The token text "{held}/{cap}" and the notice; without game data or the event's state the text stays
    // and the notice is off.
    void UpdateUI();
    // The countdown text: the depleted text, the event's play text, or the time to the next token.
    void UpdateTime();
    void OnRefillMiniEventToken(const IngameNotificationCenter::Values* data);

    // A server-time request of this card's play is on its way: a further tap is ignored.
    bool IsWaitingServerTime() const { return waitingServerTime_; }
    int32_t MaxRefillToken() const { return _maxRefillToken; }

protected:
    explicit MiniEventButton(MiniEventType eventType);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Opens the game once the server clock is synchronised: at once, or after a server-time request behind
    // the loading popup; offline or on a failed request, the no-internet message and nothing opens.
    void PlayWhenServerTimeKnown();
    virtual void OpenGame() = 0;

private:
    int32_t _maxRefillToken = 2;
    bool waitingServerTime_ = false;
    bool observing_ = false;
    IngameNotificationCenter::Observer refillObserver_;
};

class MiniEventMonopoly : public MiniEventButton {
public:
    MiniEventMonopoly() : MiniEventButton(MiniEventType::Monopoly) {}
    void OnClickPlayMonopoly() { PlayWhenServerTimeKnown(); }
    // Logs the open, shows the dice board, then runs ONClickPlay.
    void OpenMonopoly();

protected:
    void OpenGame() override { OpenMonopoly(); }
};

class MiniEventWhackAMole : public MiniEventButton {
public:
    MiniEventWhackAMole() : MiniEventButton(MiniEventType::WhackAMole) {}
    void OnClickPlayWhackAMole() { PlayWhenServerTimeKnown(); }
    // Logs the open, shows the whack-a-mole popup, then runs ONClickPlay.
    void OpenWhackAMole();

protected:
    void OpenGame() override { OpenWhackAMole(); }
};

class MiniEventPunBall : public MiniEventButton {
public:
    MiniEventPunBall() : MiniEventButton(MiniEventType::PunBall) {}
    void OnClickPlayPunBall() { PlayWhenServerTimeKnown(); }
    // Logs the open, hides the currency header and loads the ball game's scene; the hub stays open.
    void OpenPunBall();

protected:
    void OpenGame() override { OpenPunBall(); }
};
