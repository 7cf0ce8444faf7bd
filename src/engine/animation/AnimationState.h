// Which animations of a skeleton play on which tracks: set, queue (with delay), empty with mix, clear; time
// scales; and the callbacks of each entry (start, interrupt, end, complete, dispose, events at their times).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonData.h"

namespace engine {

namespace detail {
struct AnimationStateCore;
}

class TrackEntry;

// What happened to a track entry. Start: it became current. Interrupt: another entry replaced it. End: it
// will never play again (cleared, or its mix out is over). Dispose: it is gone; its handle reads invalid
// after the dispose callbacks. Complete: it reached the end of its animation (each loop when looping).
// Event: its animation passed a named event.
enum class TrackEventType : uint8_t { Start, Interrupt, End, Dispose, Complete, Event };

// One event raised by an animation.
struct AnimationEvent {
    std::string name;
    float time = 0.0f;  // seconds into the animation
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

using TrackEntryListener = std::function<void(TrackEntry)>;
using TrackEventListener = std::function<void(TrackEntry, const AnimationEvent&)>;
using AnimationListenerId = int32_t;

// Handle to one animation set or queued on a track. It never dangles: once the entry is disposed (or its
// state is gone) it reads invalid, getters give neutral values and setters do nothing.
class TrackEntry {
public:
    TrackEntry() = default;

    bool valid() const;
    explicit operator bool() const { return valid(); }

    int32_t trackIndex() const;         // -1 when invalid
    std::string animationName() const;  // empty when invalid
    bool isEmptyAnimation() const;
    float animationDuration() const;

    bool loop() const;
    void setLoop(bool loop);
    // Multiplies the time this entry gets; 0 holds it. Negative and non-finite values are refused.
    float timeScale() const;
    void setTimeScale(float scale);
    // Seconds this entry has played, loops included. Setting it moves the entry there without raising
    // the events or completions in between.
    float trackTime() const;
    void setTrackTime(float seconds);
    float animationTime() const;  // where in the animation the track time falls
    // Where the animation ends for this entry; its duration unless set.
    float animationEnd() const;
    void setAnimationEnd(float seconds);
    // Queued: track time of the previous entry at which this one takes over. Current: seconds still to
    // wait before its time runs.
    float delay() const;
    void setDelay(float seconds);
    // Seconds over which the entry it replaced fades out; that one ends when the mix is over.
    float mixDuration() const;
    void setMixDuration(float seconds);
    float mixTime() const;
    // Track time at which the track empties itself (the empty animation sets its mix duration here).
    float trackEnd() const;
    void setTrackEnd(float seconds);
    bool isComplete() const;  // track time reached the animation end

    TrackEntry next() const;        // queued after this one
    TrackEntry mixingFrom() const;  // fading out under this one

    AnimationListenerId onStart(TrackEntryListener listener);
    AnimationListenerId onInterrupt(TrackEntryListener listener);
    AnimationListenerId onEnd(TrackEntryListener listener);
    AnimationListenerId onDispose(TrackEntryListener listener);
    AnimationListenerId onComplete(TrackEntryListener listener);
    AnimationListenerId onEvent(TrackEventListener listener);
    void removeListener(AnimationListenerId id);
    void clearListeners(TrackEventType type);
    void clearListeners();

    friend bool operator==(const TrackEntry& a, const TrackEntry& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_ && !a.core_.owner_before(b.core_) &&
               !b.core_.owner_before(a.core_);
    }

private:
    friend struct detail::AnimationStateCore;
    TrackEntry(std::weak_ptr<detail::AnimationStateCore> core, uint32_t slot, uint32_t generation)
        : core_(std::move(core)), slot_(slot), generation_(generation) {}

    std::weak_ptr<detail::AnimationStateCore> core_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Callbacks run after the state has changed: at the end of update and of each call that changes tracks,
// in the order things happened, the entry's own listeners before the state's. A listener may set, queue or
// clear animations; what that causes is delivered in the same pass. A listener that throws is logged.
class AnimationState {
public:
    static constexpr int32_t kMaxTracks = 256;
    static constexpr float kNoTrackEnd = std::numeric_limits<float>::infinity();

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // Drops every entry without callbacks; handles read invalid.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const;
    std::shared_ptr<const SkeletonData> sharedData() const;
    // Clears every track (with end callbacks) and plays from the new data; listeners stay.
    void setData(std::shared_ptr<const SkeletonData> data);

    // Multiplies the time every track gets. Negative and non-finite values are refused.
    float timeScale() const;
    void setTimeScale(float scale);

    // Moves every track on by `deltaSeconds` (x the state's scale x each entry's scale). Events and loop
    // ends fire exactly when the track time reaches them, several in one step in order; queued entries
    // take over at their delay with the time left. Negative or non-finite deltas count as 0.
    void update(double deltaSeconds);

    // Replaces what plays on the track (queued entries are dropped). An unknown name logs an error and
    // gives an invalid entry, leaving the track as it was; so does a track index outside 0..kMaxTracks-1.
    TrackEntry setAnimation(int32_t track, std::string_view animation, bool loop);
    // Queues after the last entry of the track; plays at once on an empty track (after `delay`). A delay
    // of 0 or less counts from when the last entry completes (its next loop end when looping) plus delay.
    TrackEntry addAnimation(int32_t track, std::string_view animation, bool loop, float delay);
    // The empty animation fades the track out over `mixDuration`, after which the track is empty.
    TrackEntry setEmptyAnimation(int32_t track, float mixDuration);
    TrackEntry addEmptyAnimation(int32_t track, float mixDuration, float delay);
    void setEmptyAnimations(float mixDuration);
    // Ends what plays and what is queued on the track (end, then dispose callbacks); no interrupt.
    void clearTrack(int32_t track);
    void clearTracks();

    TrackEntry getCurrent(int32_t track) const;  // invalid when the track is empty
    int32_t trackCount() const;                  // highest track index ever used + 1

    AnimationListenerId onStart(TrackEntryListener listener);
    AnimationListenerId onInterrupt(TrackEntryListener listener);
    AnimationListenerId onEnd(TrackEntryListener listener);
    AnimationListenerId onDispose(TrackEntryListener listener);
    AnimationListenerId onComplete(TrackEntryListener listener);
    AnimationListenerId onEvent(TrackEventListener listener);
    void removeListener(AnimationListenerId id);
    void clearListeners();

private:
    std::shared_ptr<detail::AnimationStateCore> core_;
};

}  // namespace engine
