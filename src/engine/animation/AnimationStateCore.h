// Inside of an animation state: the entries in generation-checked slots, the tracks, the listeners and the
// queue of callbacks waiting to be delivered. Internal to the animation folder.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/AnimationState.h"

namespace engine::detail {

inline constexpr uint32_t kNoEntry = std::numeric_limits<uint32_t>::max();

struct AnimationListener {
    AnimationListenerId id = 0;
    TrackEventType type = TrackEventType::Start;
    TrackEntryListener plain;
    TrackEventListener withEvent;
};
using AnimationListeners = std::vector<AnimationListener>;

enum class EntryPhase : uint8_t { Queued, Current, MixingOut, Ending };

struct TrackEntryData {
    std::shared_ptr<const SkeletonData> owner;  // keeps `animation` alive; null for the empty animation
    const AnimationData* animation = nullptr;
    int32_t track = 0;
    bool loop = false;
    bool walked = false;  // its time has been walked at least once (events at 0 are behind it)
    EntryPhase phase = EntryPhase::Queued;
    double timeScale = 1.0;
    double trackTime = 0.0;
    double animationEnd = 0.0;
    double delay = 0.0;
    double mixDuration = 0.0;
    double mixTime = 0.0;
    double trackEnd = std::numeric_limits<double>::infinity();
    uint32_t next = kNoEntry;
    uint32_t mixingFrom = kNoEntry;
    AnimationListeners listeners;
};

struct AnimationStateCore : std::enable_shared_from_this<AnimationStateCore> {
    struct Slot {
        uint32_t generation = 1;
        std::unique_ptr<TrackEntryData> entry;
    };
    struct Callback {
        TrackEventType type;
        uint32_t slot;
        uint32_t generation;
        const AnimationEventData* event;  // Event: in the entry's animation, which the entry keeps alive
    };

    std::shared_ptr<const SkeletonData> data;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<std::unique_ptr<TrackEntryData>> spareEntries;  // released entries, reused by create
    std::vector<uint32_t> tracks;  // the current entry's slot per track, or kNoEntry
    double timeScale = 1.0;
    AnimationListeners listeners;
    AnimationListenerId nextListenerId = 1;
    std::vector<Callback> queue;
    bool draining = false;
    bool closed = false;  // the owning state is gone; nothing more is delivered

    static const AnimationData& emptyAnimation();
    // The entry a handle names, with the core held alive in `hold`; null when the handle is stale.
    static TrackEntryData* resolve(const TrackEntry& handle, std::shared_ptr<AnimationStateCore>& hold);

    TrackEntryData* entry(uint32_t slot) const;  // null for kNoEntry or a released slot
    TrackEntryData& at(uint32_t slot) const { return *slots[slot].entry; }  // a slot known to be live
    TrackEntry handle(uint32_t slot);
    uint32_t create(int32_t track, const AnimationData& animation, bool loop);
    void release(uint32_t slot);
    uint32_t current(int32_t track) const;
    AnimationListenerId addListener(AnimationListeners& list, TrackEventType type, TrackEntryListener plain,
                                    TrackEventListener withEvent);

    // Track changes, giving the new entry's slot; callbacks are queued, not delivered.
    uint32_t set(int32_t track, const AnimationData& animation, bool loop);
    uint32_t add(int32_t track, const AnimationData& animation, bool loop, double delay);
    void setCurrent(int32_t track, uint32_t slot);
    void clear(int32_t track);
    void disposeQueued(TrackEntryData& entry);
    void end(uint32_t slot);  // queues end then dispose

    void update(double delta);
    void updateTrack(int32_t track, double delta);
    void advanceMix(TrackEntryData& entry, double delta);
    void walk(uint32_t slot, double toTrackTime, bool raiseEvents);

    void push(TrackEventType type, uint32_t slot, const AnimationEventData* event = nullptr);
    // Delivery runs outside code (listeners, and their destruction at release), which may destroy the
    // owning state: `keep` holds the core from the first such call to the end of the pass.
    void drain();
    void deliver(const Callback& callback, std::shared_ptr<AnimationStateCore>& keep);
    void notify(uint32_t slot, TrackEventType type, const AnimationEventData* event,
                std::shared_ptr<AnimationStateCore>& keep);
    void releaseDelivered(uint32_t slot, std::shared_ptr<AnimationStateCore>& keep);
};

}  // namespace engine::detail
