// Animation state: track changes, the per-track time walk with queued take-overs and mixes, and the
// delivery of callbacks after each change.
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/animation/AnimationStateCore.h"
#include "engine/animation/AnimationTimeline.h"
#include "engine/log/Log.h"

namespace engine {
namespace detail {
namespace {

AnimationEvent toEvent(const AnimationEventData& data) {
    return AnimationEvent{data.name, static_cast<float>(data.time), data.intValue, data.floatValue,
                          data.stringValue};
}

// Track time of `last` at which an entry queued after it with no delay takes over.
double completionTime(const TrackEntryData& last) {
    // A looping last entry completes at its next loop end: with duration 2 and track time 3 the
    // result is 2 * (1 + 1) = 4. Without looping it is 2, or the track time once that has passed
    // 2. Zero duration returns early, which also avoids dividing by it.
    const double duration = last.animationEnd;
    if (duration <= 0.0) return last.trackTime;
    if (last.loop) return duration * (1.0 + std::floor((last.trackTime + kAnimationTimeSlack) / duration));
    return std::max(duration, last.trackTime);
}

// No exception may leave a listener call: it would skip the end of drain(), leave the draining
// flag set and so block later deliveries. Swallowing it also lets the remaining listeners run.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error("Animation listener failed: {}", e.what());
    } catch (...) {
        log::error("Animation listener failed with an unknown exception");
    }
}

// Released entries kept for reuse: enough for the few a track change makes at once.
constexpr size_t kSpareEntries = 8;

}  // namespace

// One shared object, because create() recognises the empty animation by its address and not by its
// name.
const AnimationData& AnimationStateCore::emptyAnimation() {
    static const AnimationData empty{"<empty>", 0.0, {}};
    return empty;
}

// The caller's hold keeps the core, and with it the returned pointer's storage, alive while the
// pointer is used. The generation check turns a handle to a released entry into null even when its
// slot holds a new entry.
TrackEntryData* AnimationStateCore::resolve(const TrackEntry& handle,
                                            std::shared_ptr<AnimationStateCore>& hold) {
    hold = handle.core_.lock();
    if (!hold || hold->closed || handle.slot_ >= hold->slots.size()) return nullptr;
    const Slot& slot = hold->slots[handle.slot_];
    return slot.generation == handle.generation_ ? slot.entry.get() : nullptr;
}

TrackEntryData* AnimationStateCore::entry(uint32_t slot) const {
    return slot < slots.size() ? slots[slot].entry.get() : nullptr;
}

TrackEntry AnimationStateCore::handle(uint32_t slot) {
    if (entry(slot) == nullptr) return {};
    return TrackEntry(weak_from_this(), slot, slots[slot].generation);
}

// Entries live on the heap, so a reference to one stays valid when the slot table grows. The owner
// pointer keeps the skeleton data, and so the animation inside it, alive after setData() switches
// to other data; the empty animation is static and needs no owner.
uint32_t AnimationStateCore::create(int32_t track, const AnimationData& animation, bool loop) {
    std::unique_ptr<TrackEntryData> made;
    if (spareEntries.empty()) {
        made = std::make_unique<TrackEntryData>();
    } else {
        made = std::move(spareEntries.back());
        spareEntries.pop_back();
        *made = TrackEntryData{};
    }
    made->owner = &animation == &emptyAnimation() ? nullptr : data;
    made->animation = &animation;
    made->track = track;
    made->loop = loop;
    made->animationEnd = animation.duration;
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].entry = std::move(made);
    return slot;
}

// Ends the life of an entry once its last callback is delivered. Raising the generation is what
// invalidates old handles: one made at generation 4 no longer resolves when the slot reaches 5.
void AnimationStateCore::release(uint32_t slot) {
    if (entry(slot) == nullptr) return;
    std::unique_ptr<TrackEntryData> released = std::move(slots[slot].entry);
    // What the entry holds goes now; its storage waits for the next entry.
    released->owner.reset();
    released->listeners.clear();
    if (spareEntries.size() < kSpareEntries) spareEntries.push_back(std::move(released));
    released.reset();
    ++slots[slot].generation;
    freeSlots.push_back(slot);
}

uint32_t AnimationStateCore::current(int32_t track) const {
    const auto index = static_cast<size_t>(track);
    return index < tracks.size() ? tracks[index] : kNoEntry;
}

// The ids come from one counter whichever list is passed, so no two lists of this core share an
// id.
AnimationListenerId AnimationStateCore::addListener(AnimationListeners& list, TrackEventType type,
                                                    TrackEntryListener plain, TrackEventListener withEvent) {
    const AnimationListenerId id = nextListenerId++;
    list.push_back(AnimationListener{id, type, std::move(plain), std::move(withEvent)});
    return id;
}

// The queue of the old entry is dropped before the takeover, so its Dispose callbacks come ahead
// of Interrupt and Start. Those entries keep their slots until delivery, so create() cannot reuse
// one of them here.
uint32_t AnimationStateCore::set(int32_t track, const AnimationData& animation, bool loop) {
    if (TrackEntryData* playing = entry(current(track))) disposeQueued(*playing);
    const uint32_t slot = create(track, animation, loop);
    setCurrent(track, slot);
    return slot;
}

// On an empty track the entry becomes current at once and the delay holds back its start.
// Otherwise it joins the end of the chain, and the delay is a point on the previous entry's track
// time.
uint32_t AnimationStateCore::add(int32_t track, const AnimationData& animation, bool loop, double delay) {
    uint32_t last = current(track);
    const uint32_t slot = create(track, animation, loop);
    if (last == kNoEntry) {
        setCurrent(track, slot);
        at(slot).delay = std::max(delay, 0.0);
        return slot;
    }
    while (at(last).next != kNoEntry)
        last = at(last).next;
    TrackEntryData& previous = at(last);
    previous.next = slot;
    // Zero or less counts from the previous entry's completion: if that is at 2, a delay of -0.5
    // gives 1.5. The result is held at 0 or above.
    if (delay <= 0.0) delay = std::max(delay + completionTime(previous), 0.0);
    at(slot).delay = delay;
    return slot;
}

// Makes the slot current and decides what becomes of the entry it replaces: one that has been
// walked fades out, one that has not ends at once. Interrupt is queued ahead of Start, and an
// empty track gets Start alone.
void AnimationStateCore::setCurrent(int32_t track, uint32_t slot) {
    if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1, kNoEntry);
    const uint32_t fromSlot = tracks[static_cast<size_t>(track)];
    tracks[static_cast<size_t>(track)] = slot;
    TrackEntryData& incoming = at(slot);
    incoming.phase = EntryPhase::Current;
    if (TrackEntryData* from = entry(fromSlot)) {
        push(TrackEventType::Interrupt, fromSlot);
        if (!from->walked) {
            // Never shown, so nothing to fade out of; what it was fading out of carries on under the new one.
            incoming.mixingFrom = from->mixingFrom;
            from->mixingFrom = kNoEntry;
            end(fromSlot);
        } else {
            // One level of fading is kept: an older entry still fading out ends now.
            if (from->mixingFrom != kNoEntry) end(std::exchange(from->mixingFrom, kNoEntry));
            from->phase = EntryPhase::MixingOut;
            incoming.mixingFrom = fromSlot;
        }
        // The fade is timed from the takeover, also when the outgoing entry was inherited partway
        // through an earlier fade.
        incoming.mixTime = 0.0;
    }
    push(TrackEventType::Start, slot);
}

// Takes everything off the track, queueing End for the current entry, Dispose for the waiting ones
// and End for the one fading out. Nothing is released until the caller drains, so the entry
// pointer stays usable throughout.
void AnimationStateCore::clear(int32_t track) {
    const uint32_t slot = current(track);
    TrackEntryData* playing = entry(slot);
    if (playing == nullptr) return;
    tracks[static_cast<size_t>(track)] = kNoEntry;
    const uint32_t fading = std::exchange(playing->mixingFrom, kNoEntry);
    end(slot);
    disposeQueued(*playing);
    if (fading != kNoEntry) end(fading);
}

// Waiting entries have not started, so they get Dispose without End. Each link is cut while the
// chain is walked.
void AnimationStateCore::disposeQueued(TrackEntryData& playing) {
    uint32_t slot = std::exchange(playing.next, kNoEntry);
    while (TrackEntryData* queued = entry(slot)) {
        queued->phase = EntryPhase::Ending;
        push(TrackEventType::Dispose, slot);
        slot = std::exchange(queued->next, kNoEntry);
    }
}

// Marks the entry and queues its End; it stays in its slot so that listeners can still use its
// handle. The caller has to unlink it from the track or the fade, or the next update would reach a
// released slot.
void AnimationStateCore::end(uint32_t slot) {
    at(slot).phase = EntryPhase::Ending;
    push(TrackEventType::End, slot);
}

// Moves the tracks and queues callbacks without running a listener, so the track table cannot
// change under the loop; drain() has to follow.
void AnimationStateCore::update(double delta) {
    delta *= timeScale;
    for (size_t track = 0; track < tracks.size(); ++track)
        updateTrack(static_cast<int32_t>(track), delta);
}

void AnimationStateCore::updateTrack(int32_t track, double delta) {
    uint32_t slot = current(track);
    TrackEntryData* playing = entry(slot);
    if (playing == nullptr) return;
    // The mix advances before the delay is looked at, so an outgoing entry goes on fading while
    // the new one waits to start.
    advanceMix(*playing, delta);
    double rest = delta;
    if (playing->delay > 0.0) {
        const double step = rest * playing->timeScale;
        // The delay counts in the entry's own scaled time. With delay 0.5, time scale 2 and steps
        // of 0.2, the first step leaves 0.1; the second covers 0.4 and so leaves (0.4 - 0.1) / 2 =
        // 0.15 seconds for playing.
        if (step + kAnimationTimeSlack < playing->delay) {
            playing->delay -= step;
            return;
        }
        rest = playing->timeScale > 0.0 ? std::max(0.0, step - playing->delay) / playing->timeScale : 0.0;
        playing->delay = 0.0;
    }
    // Each round plays to the end of the step or hands over to one queued entry, so a long step
    // can pass through several. At track time 0.9 with 0.3 left and a takeover at 1.0, the current
    // entry walks to 1.0 and the next one gets 0.2.
    for (;;) {
        const double target = playing->trackTime + rest * playing->timeScale;
        TrackEntryData* next = entry(playing->next);
        if (next == nullptr || target + kAnimationTimeSlack < next->delay) {
            walk(slot, target, true);
            break;
        }
        // The queued entry takes over at its delay and gets the time left of this step.
        const double reach = std::max(next->delay, playing->trackTime);
        walk(slot, reach, true);
        // At time scale 0 there is nothing to convert back, so the next entry gets the full
        // remaining time.
        if (playing->timeScale > 0.0) rest = std::max(0.0, target - reach) / playing->timeScale;
        const uint32_t nextSlot = std::exchange(playing->next, kNoEntry);
        // The delay has been used up on the previous entry's time; left in place, the next update
        // would take it for a start delay and wait again.
        next->delay = 0.0;
        setCurrent(track, nextSlot);
        // The mix call at the top covered the entry that was current then, so this fade needs its
        // own share of the step.
        advanceMix(*next, rest);
        slot = nextSlot;
        playing = next;
    }
    // A finished entry stays while something is queued behind it or still fading out under it,
    // since ending it would orphan both.
    if (playing->next == kNoEntry && playing->mixingFrom == kNoEntry &&
        playing->trackTime + kAnimationTimeSlack >= playing->trackEnd) {
        tracks[static_cast<size_t>(track)] = kNoEntry;
        end(slot);
    }
}

// The fade runs on the state's time, not on the incoming entry's time scale. A mix duration of 0
// ends the outgoing entry on the first call; one of 0.2 ends it after two steps of 0.1.
void AnimationStateCore::advanceMix(TrackEntryData& incoming, double delta) {
    incoming.mixTime += delta;
    const uint32_t fromSlot = incoming.mixingFrom;
    TrackEntryData* from = entry(fromSlot);
    if (from == nullptr) return;
    // An entry fading out still completes its loops but raises no events.
    walk(fromSlot, from->trackTime + delta * from->timeScale, false);
    if (incoming.mixTime + kAnimationTimeSlack >= incoming.mixDuration) {
        incoming.mixingFrom = kNoEntry;
        end(fromSlot);
    }
}

// A first walk starts from kNotWalked, which lets walkTimeline tell it from a step that begins at
// time 0.
void AnimationStateCore::walk(uint32_t slot, double toTrackTime, bool raiseEvents) {
    TrackEntryData& walked = at(slot);
    const double from = walked.walked ? walked.trackTime : kNotWalked;
    walkTimeline(
        walked.animationEnd, walked.loop, walked.animation->events, from, toTrackTime,
        [&](const AnimationEventData& event) {
            if (raiseEvents) push(TrackEventType::Event, slot, &event);
        },
        [&](int64_t) { push(TrackEventType::Complete, slot); });
    // Track time does not run backwards, even if the target lies before it.
    walked.trackTime = std::max(toTrackTime, walked.trackTime);
    walked.walked = true;
}

// The generation is noted so that deliver() can spot a slot that has been reused. The event
// pointer refers to the animation's own data, which the entry's owner keeps alive.
void AnimationStateCore::push(TrackEventType type, uint32_t slot, const AnimationEventData* event) {
    queue.push_back(Callback{type, slot, slots[slot].generation, event});
}

// Delivers in queue order, including what listeners add meanwhile: their nested calls return at
// the flag, and the loop reads the queue's size afresh each round. The keep pointer holds the core
// if a listener destroys the AnimationState, since the lines after the loop still use it.
void AnimationStateCore::drain() {
    if (draining || queue.empty()) return;  // the outer pass delivers what listeners cause
    draining = true;
    std::shared_ptr<AnimationStateCore> keep;
    for (size_t i = 0; i < queue.size() && !closed; ++i) {
        // A copy, because a listener can grow the queue and move its storage during delivery.
        const Callback callback = queue[i];
        deliver(callback, keep);
    }
    queue.clear();
    draining = false;
}

// One End callback produces End, then Dispose, then the release, so an entry's handle still
// resolves in both calls unless the state was closed meanwhile.
void AnimationStateCore::deliver(const Callback& callback, std::shared_ptr<AnimationStateCore>& keep) {
    switch (callback.type) {
        case TrackEventType::End:
            notify(callback.slot, TrackEventType::End, nullptr, keep);
            notify(callback.slot, TrackEventType::Dispose, nullptr, keep);
            releaseDelivered(callback.slot, keep);
            break;
        case TrackEventType::Dispose:
            notify(callback.slot, TrackEventType::Dispose, nullptr, keep);
            releaseDelivered(callback.slot, keep);
            break;
        default:
            // An event names data of its own entry: never read it for a later entry in the same slot.
            if (callback.type == TrackEventType::Event &&
                slots[callback.slot].generation != callback.generation)
                break;
            notify(callback.slot, callback.type, callback.event, keep);
            break;
    }
}

// Releasing destroys the entry's listeners, and what they captured may own the AnimationState. The
// core is therefore held first.
void AnimationStateCore::releaseDelivered(uint32_t slot, std::shared_ptr<AnimationStateCore>& keep) {
    const TrackEntryData* released = entry(slot);
    if (released != nullptr && !released->listeners.empty() && !keep) keep = shared_from_this();
    release(slot);
}

// The entry's own listeners run before the state's. A listener removed by an earlier one still
// gets this callback, because the list was copied beforehand.
void AnimationStateCore::notify(uint32_t slot, TrackEventType type, const AnimationEventData* event,
                                std::shared_ptr<AnimationStateCore>& keep) {
    const TrackEntryData* target = entry(slot);
    if (target == nullptr || closed) return;
    // Copies: a listener may add or remove listeners, or change the tracks.
    AnimationListeners due;
    for (const AnimationListener& listener : target->listeners)
        if (listener.type == type) due.push_back(listener);
    for (const AnimationListener& listener : listeners)
        if (listener.type == type) due.push_back(listener);
    if (due.empty()) return;
    if (!keep) keep = shared_from_this();
    const TrackEntry entryHandle = handle(slot);
    const AnimationEvent raised =
        type == TrackEventType::Event && event != nullptr ? toEvent(*event) : AnimationEvent{};
    for (const AnimationListener& listener : due) {
        // An earlier listener may have destroyed the state, in which case the rest are skipped.
        if (closed) return;
        guarded([&] {
            if (type == TrackEventType::Event)
                listener.withEvent(entryHandle, raised);
            else
                listener.plain(entryHandle);
        });
    }
}

}  // namespace detail

namespace {

using detail::AnimationStateCore;

// The upper bound also limits how far setCurrent() can grow the track table.
bool validTrack(int32_t track) {
    if (track >= 0 && track < AnimationState::kMaxTracks) return true;
    log::error("Animation track {} refused (0 to {})", track, AnimationState::kMaxTracks - 1);
    return false;
}

bool validSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return true;
    log::error("Animation {} {} refused", what, seconds);
    return false;
}

}  // namespace

// A null argument is replaced by default data, so data() can dereference the pointer without a
// check.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : core_(std::make_shared<AnimationStateCore>()) {
    core_->data =
        data ? std::move(data) : std::make_shared<const SkeletonData>(SkeletonData::makeDefault({}));
}

// The core can outlive this object during a drain or while a handle is being resolved. The closed
// flag stops further delivery and makes handles resolve to nothing.
AnimationState::~AnimationState() {
    core_->closed = true;
    core_->queue.clear();
}

const SkeletonData& AnimationState::data() const {
    return *core_->data;
}

std::shared_ptr<const SkeletonData> AnimationState::sharedData() const {
    return core_->data;
}

// The new data is in place before the drain, so a listener that sets an animation looks it up
// there. The cleared entries hold the old data themselves until they are released.
void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    if (!data) return;
    for (size_t track = 0; track < core_->tracks.size(); ++track)
        core_->clear(static_cast<int32_t>(track));
    core_->data = std::move(data);
    core_->drain();
}

float AnimationState::timeScale() const {
    return static_cast<float>(core_->timeScale);
}

void AnimationState::setTimeScale(float scale) {
    // A refused value leaves the old scale in force; 0 is accepted and pauses the state.
    if (validSeconds(scale, "state time scale")) core_->timeScale = detail::floatToSeconds(scale);
}

void AnimationState::update(double deltaSeconds) {
    // A negative or non-finite step becomes 0 but is still processed, so a new entry gets its
    // first walk and waiting callbacks go out.
    core_->update(std::isfinite(deltaSeconds) && deltaSeconds > 0.0 ? deltaSeconds : 0.0);
    core_->drain();
}

TrackEntry AnimationState::setAnimation(int32_t track, std::string_view animation, bool loop) {
    const AnimationData* found = core_->data->findAnimation(animation);
    if (found == nullptr) {
        log::error("Animation not found: {} (skeleton {})", animation, core_->data->name);
        return {};
    }
    if (!validTrack(track)) return {};
    // The handle is taken before the drain. A Start listener may replace the entry, and then the
    // returned handle may already be stale.
    TrackEntry entry = core_->handle(core_->set(track, *found, loop));
    core_->drain();
    return entry;
}

TrackEntry AnimationState::addAnimation(int32_t track, std::string_view animation, bool loop, float delay) {
    const AnimationData* found = core_->data->findAnimation(animation);
    if (found == nullptr) {
        log::error("Animation not found: {} (skeleton {})", animation, core_->data->name);
        return {};
    }
    if (!validTrack(track)) return {};
    // A non-finite delay counts as 0, which means right after the last entry completes.
    TrackEntry entry = core_->handle(
        core_->add(track, *found, loop, std::isfinite(delay) ? detail::floatToSeconds(delay) : 0.0));
    core_->drain();
    return entry;
}

// Setting the track end to the mix duration makes the empty entry leave the track by itself when
// the fade is over. Both values are set before the drain, so Start listeners see them.
TrackEntry AnimationState::setEmptyAnimation(int32_t track, float mixDuration) {
    if (!validTrack(track)) return {};
    if (!validSeconds(mixDuration, "mix duration")) mixDuration = 0.0f;
    const uint32_t slot = core_->set(track, AnimationStateCore::emptyAnimation(), false);
    detail::TrackEntryData& made = core_->at(slot);
    made.mixDuration = detail::floatToSeconds(mixDuration);
    made.trackEnd = made.mixDuration;
    TrackEntry entry = core_->handle(slot);
    core_->drain();
    return entry;
}

TrackEntry AnimationState::addEmptyAnimation(int32_t track, float mixDuration, float delay) {
    if (!validTrack(track)) return {};
    if (!validSeconds(mixDuration, "mix duration")) mixDuration = 0.0f;
    // With a last entry completing at 2, a mix of 0.5 and no delay, the wait becomes -0.5 and
    // add() turns it into 1.5, so the fade runs from 1.5 to 2.
    double wait = std::isfinite(delay) ? detail::floatToSeconds(delay) : 0.0;
    if (wait <= 0.0)
        wait -= detail::floatToSeconds(mixDuration);  // the fade ends when the last entry completes
    const uint32_t slot = core_->add(track, AnimationStateCore::emptyAnimation(), false, wait);
    detail::TrackEntryData& made = core_->at(slot);
    made.mixDuration = detail::floatToSeconds(mixDuration);
    made.trackEnd = made.mixDuration;
    TrackEntry entry = core_->handle(slot);
    core_->drain();
    return entry;
}

// Each call drains, so listeners can change tracks between rounds; the size and the slot are
// therefore read again each time.
void AnimationState::setEmptyAnimations(float mixDuration) {
    for (size_t track = 0; track < core_->tracks.size(); ++track)
        if (core_->tracks[track] != detail::kNoEntry)
            setEmptyAnimation(static_cast<int32_t>(track), mixDuration);
}

void AnimationState::clearTrack(int32_t track) {
    if (track < 0 || track >= kMaxTracks) return;
    core_->clear(track);
    core_->drain();
}

void AnimationState::clearTracks() {
    // Draining once after the loop means that listeners find all the old tracks already empty.
    for (size_t track = 0; track < core_->tracks.size(); ++track)
        core_->clear(static_cast<int32_t>(track));
    core_->drain();
}

TrackEntry AnimationState::getCurrent(int32_t track) const {
    if (track < 0) return {};
    return core_->handle(core_->current(track));
}

// Counts the table's length, which cleared tracks do not shorten: using track 3 alone gives 4.
int32_t AnimationState::trackCount() const {
    return static_cast<int32_t>(core_->tracks.size());
}

AnimationListenerId AnimationState::onStart(TrackEntryListener listener) {
    return core_->addListener(core_->listeners, TrackEventType::Start, std::move(listener), {});
}
AnimationListenerId AnimationState::onInterrupt(TrackEntryListener listener) {
    return core_->addListener(core_->listeners, TrackEventType::Interrupt, std::move(listener), {});
}
AnimationListenerId AnimationState::onEnd(TrackEntryListener listener) {
    return core_->addListener(core_->listeners, TrackEventType::End, std::move(listener), {});
}
AnimationListenerId AnimationState::onDispose(TrackEntryListener listener) {
    return core_->addListener(core_->listeners, TrackEventType::Dispose, std::move(listener), {});
}
AnimationListenerId AnimationState::onComplete(TrackEntryListener listener) {
    return core_->addListener(core_->listeners, TrackEventType::Complete, std::move(listener), {});
}
AnimationListenerId AnimationState::onEvent(TrackEventListener listener) {
    return core_->addListener(core_->listeners, TrackEventType::Event, {}, std::move(listener));
}

// Searches the state's own list, so an id from an entry's list removes nothing, and neither does
// an unknown one.
void AnimationState::removeListener(AnimationListenerId id) {
    std::erase_if(core_->listeners, [id](const detail::AnimationListener& l) { return l.id == id; });
}

void AnimationState::clearListeners() {
    core_->listeners.clear();
}

}  // namespace engine
