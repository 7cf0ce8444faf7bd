// The whack-a-mole hole.
#include "game/screens/modes/whackamole/MoleHole.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/render/Color.h"
#include "game/core/EnumNames.h"
#include "game/core/SimpleLog.h"
#include "game/sound/SoundConfig.h"

namespace {

// The result can be null, so the callers test it before playing a cue.
SoundConfig* moleSounds() {
    return SoundConfig::getInstance();
}

}  // namespace

void MoleHole::SetLevel(int32_t value) {
    level = std::clamp(value, 1, 3);
}

// The level is a zero-based index: with {1.5, 1.2}, level 0 gives 1.5 and level 1 gives 1.2. Level
// 3 is past the end and gives the last value, 1.2, as does a negative level.
std::optional<float> MoleHole::ShowTimeAt(const std::vector<float>& times, int32_t level) {
    if (times.empty()) return std::nullopt;
    if (level >= 0 && static_cast<size_t>(level) < times.size()) return times[static_cast<size_t>(level)];
    return times.back();
}

// The boxes must overlap on both axes. On x, a box from 0 to 2 and one from 2 to 3 pass 0 < 3 but
// fail 2 < 2, so they count as apart.
bool MoleHole::BoxesOverlap(engine::Vec2 aMin, engine::Vec2 aSize, engine::Vec2 bMin, engine::Vec2 bSize) {
    return aMin.x < bMin.x + bSize.x && bMin.x < aMin.x + aSize.x && aMin.y < bMin.y + bSize.y &&
           bMin.y < aMin.y + aSize.y;
}

const char* MoleHole::SkinOf(MoleHoleType type) {
    switch (type) {
        case MoleHoleType::Hat:
            return MOLE_HAT_SKIN;
        case MoleHoleType::Boom:
            return MOLE_BOOM_SKIN;
        case MoleHoleType::Gold:
            return MOLE_GOLD_SKIN;
        case MoleHoleType::Special:
            return MOLE_SPECIAL_SKIN;
        default:
            return MOLE_NORMAL_SKIN;
    }
}

// Compares the health left with the row's starting health. A hatted mole with 2 health still has
// its hat at 2 and has lost it at 1. Without a row, before the first successful Show(), the answer
// is false.
bool MoleHole::LostHat() const {
    return IsHatted(holeType) && dbWhackAMoleHole && health < dbWhackAMoleHole->health;
}

void MoleHole::Show(std::shared_ptr<const DBMiniEventWhackAMoleHole> row) {
    // Both refusals, here and for a missing show time, come before any field is written, so a
    // refused call leaves the hole's state as it was.
    if (isShowing || !row) return;
    const std::vector<float> times = row->GetShowTimes();
    const std::optional<float> time = ShowTimeAt(times, level);
    if (!time) {
        SimpleLog::LogError("MoleHole: row", row->id, "has no show time; the mole stays down");
        return;
    }
    // The row pointer is given away here, so everything below reads dbWhackAMoleHole instead of
    // row.
    dbWhackAMoleHole = std::move(row);
    // A missing or unknown kind name is shown as a Normal mole.
    holeType =
        EnumFromName<MoleHoleType>(dbWhackAMoleHole->mode_type.value_or("")).value_or(MoleHoleType::Normal);
    health = dbWhackAMoleHole->health;
    showTimes = times;
    showTimer = *time;

    if (engine::SkeletonGraphic* figure = animHole.get()) {
        // Resetting the slots after the skin change takes the attachments from the new skin and
        // brings back a hat that TakeHit() removed from the previous mole. The zero-length advance
        // applies this without moving the animation on.
        figure->skeleton().setSkin(SkinOf(holeType));
        figure->skeleton().setSlotsToSetupPose();
        figure->advance(0.0);
    }
    SetFigureShown(true);
    if (SoundConfig* sounds = moleSounds()) {
        if (holeType == MoleHoleType::Boom)
            sounds->PlaySoundMouseAppear3();
        else if (holeType == MoleHoleType::Gold || holeType == MoleHoleType::Special)
            sounds->PlaySoundMouseAppear2();
        else
            sounds->PlaySoundMouseAppear1();
    }
    if (engine::SkeletonGraphic* figure = animHole.get()) {
        // The looping idle is queued on the same track, so it begins once the rise has played
        // through.
        figure->state().setAnimation(0, ANIM_MOLE_APPEAR_NAMECODE, false);
        figure->state().addAnimation(0, ANIM_MOLE_IDLE_NAMECODE, true, 0.0f);
    }
    timerRunning_ = true;
    // Must be set before the two calls below: TickShowTimer() stops the timer and
    // UpdateHealthText() hides the number when no mole is showing.
    isShowing = true;
    // Forgets the last counted frame, so the tick below counts even if an earlier mole already
    // ticked in this frame. An update() later in the same frame is then skipped.
    lastTickFrame_ = -1;
    TickShowTimer();
    UpdateHealthText();
}

void MoleHole::update() {
    if (timerRunning_) TickShowTimer();
}

void MoleHole::TickShowTimer() {
    // One step per frame, the first in the frame of the show.
    const int64_t frame = engine::Time::frameCount();
    if (frame == lastTickFrame_) return;
    lastTickFrame_ = frame;
    if (!isShowing) {
        timerRunning_ = false;
        return;
    }
    // Tested before the time is taken off, so the hole closes one tick after the time runs out.
    // With 0.5 seconds and ticks of 0.2 the timer goes 0.3, 0.1, -0.1, and the fourth tick hides
    // the mole.
    if (!(showTimer > 0.0)) {
        Hide();
        return;
    }
    // Unscaled time, so slowing or pausing the game's time scale does not keep a mole up longer.
    showTimer -= engine::Time::unscaledDeltaTime();
}

void MoleHole::UpdateHealthText() {
    engine::ui::Text* text = txtHealth.get();
    if (text == nullptr) return;
    text->gameObject().setActive(isShowing);
    if (isShowing) text->setText(std::to_string(health));
}

// Changes only the alpha and keeps the rest of the colour; the object stays active.
void MoleHole::SetFigureShown(bool shown) {
    engine::SkeletonGraphic* figure = animHole.get();
    if (figure == nullptr) return;
    engine::Color color = figure->color();
    color.a = shown ? 1.0f : 0.0f;
    figure->setColor(color);
}

void MoleHole::OnClickHole(engine::GameObject* hammer, engine::SkeletonGraphic* animHammer,
                           const std::string& animSmashNamecode) {
    // Without a hammer object nothing happens, not even the swing. Otherwise the swing's own
    // animation event, which the play field listens to, triggers the strike later.
    if (hammer == nullptr) return;
    if (!hammer->activeSelf()) hammer->setActive(true);
    if (animHammer != nullptr) animHammer->state().setAnimation(0, animSmashNamecode, false);
    // HitTest() uses the hammer's screen box at the moment of the strike, so this move decides
    // which hole is under it.
    hammer->transform().setPosition(transform().position());
}

void MoleHole::OnHammerSmashDown(const engine::ui::RectTransform* hammerHitbox) {
    if (SoundConfig* sounds = moleSounds()) sounds->PlaySoundHammerHit();
    if (HitTest(hammerHitbox)) TakeHit();
}

bool MoleHole::HitTest(const engine::ui::RectTransform* hammerHitbox) const {
    const engine::ui::RectTransform* own = hitbox.get();
    if (!isShowing || own == nullptr || hammerHitbox == nullptr) return false;
    // Both boxes on the screen: the hammer and the hole need not share a parent or a scale.
    const engine::ui::Rect a = own->screenRect();
    const engine::ui::Rect b = hammerHitbox->screenRect();
    return BoxesOverlap({a.x, a.y}, {a.width, a.height}, {b.x, b.y}, {b.width, b.height});
}

void MoleHole::TakeHit() {
    // A killed mole keeps isShowing until its shock animation ends. The health test stops further
    // strikes in that time from paying the reward again.
    if (!isShowing || health <= 0) return;
    if (SoundConfig* sounds = moleSounds()) sounds->PlaySoundMouseHit();
    health -= 1;
    if (health < 1) {
        Die();
        return;
    }
    // Reached only by a hatted mole that survived the hit; a killing hit has gone to Die() above.
    // The empty attachment name clears the hat slot, and the slot is looked up first because a
    // skeleton may not have it.
    if (IsHatted(holeType)) {
        if (engine::SkeletonGraphic* figure = animHole.get()) {
            figure->state().setAnimation(0, ANIM_MOLE_IDLE_NOHAT_NAMECODE, true);
            if (figure->skeletonData().findSlotIndex(kHatSlot) >= 0)
                figure->skeleton().setAttachment(kHatSlot, "");
        }
    }
    UpdateHealthText();
}

void MoleHole::Die() {
    // The kind must be reported before the position: the play field queues the score text on this
    // event and takes it from the queue on onDie, to fly it from the hole.
    onGetMoleReward.invoke(holeType);
    const engine::Handle<MoleHole> self(this);
    if (engine::SkeletonGraphic* figure = animHole.get()) {
        engine::TrackEntry shocked = figure->state().setAnimation(0, ANIM_MOLE_SHOCK_NAMECODE, false);
        figure->state().addAnimation(
            0, LostHat() ? ANIM_MOLE_DISAPEAR_NOHAT_NAMECODE : ANIM_MOLE_DISAPPEAR_NAMECODE, false, 0.0f);
        if (holeType == MoleHoleType::Boom) {
            if (SoundConfig* sounds = moleSounds()) sounds->PlaySoundMouseExplode();
            // The explosion runs on track 1, on top of the shock on track 0. The track is cleared
            // at its end so that the explosion's last pose does not stay on the figure.
            engine::TrackEntry explode = figure->state().setAnimation(1, ANIM_MOLE_EXPLODE_NAMECODE, false);
            const engine::Handle<engine::SkeletonGraphic> anim(figure);
            explode.onComplete([anim](engine::TrackEntry) {
                if (engine::SkeletonGraphic* live = anim.get()) live->state().clearTrack(1);
            });
        }
        // The hole closes when the shock ends. If the show timer closed it earlier, this Hide()
        // finds isShowing false and returns.
        shocked.onComplete([self](engine::TrackEntry) {
            if (MoleHole* live = self.get()) live->Hide();
        });
    } else {
        // With no figure there is no animation end to wait for, so the hole closes right away;
        // onDie is still sent below.
        Hide();
    }
    onDie.invoke(transform().position());
}

void MoleHole::Hide() {
    if (!isShowing) return;
    // Cleared before the closing animation starts, so strikes no longer count and the hole can
    // already take a new mole while the pit is still closing.
    isShowing = false;
    timerRunning_ = false;
    engine::SkeletonGraphic* figure = animHole.get();
    if (figure == nullptr) {
        SetFigureShown(false);
        UpdateHealthText();
        return;
    }
    // The health and the row are kept after the mole is gone, so LostHat() can still pick the
    // matching closing animation.
    engine::TrackEntry pit = figure->state().setAnimation(
        0, LostHat() ? ANIM_MOLE_PIT_NOTHAT_NAMECODE : ANIM_MOLE_PIT_NAMECODE, false);
    const engine::Handle<MoleHole> self(this);
    pit.onComplete([self](engine::TrackEntry) {
        MoleHole* live = self.get();
        // A new mole may have come up before this animation finished; hiding the figure now would
        // make that mole invisible.
        if (live == nullptr || live->isShowing) return;
        live->SetFigureShown(false);
        live->UpdateHealthText();
    });
}
