// Track entry handles: reads and writes through the generation check, neutral values once stale.
#include <cmath>
#include <utility>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationStateCore.h"
#include "engine/animation/AnimationTimeline.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using detail::AnimationStateCore;
using detail::TrackEntryData;

// `hold` shares ownership of the core, so the entry stays usable while `readEntry` runs. The
// result is returned by value, so callers keep nothing that points into the entry. `fallback` also
// fixes T, and with it the type the reader's result converts to.
template <class T, class Read>
T read(const TrackEntry& handle, T fallback, Read&& readEntry) {
    std::shared_ptr<AnimationStateCore> hold;
    const TrackEntryData* entry = AnimationStateCore::resolve(handle, hold);
    return entry ? readEntry(*entry) : fallback;
}

// On a stale handle the callable is not run, so a setter leaves no trace and reports nothing.
template <class Write>
void write(const TrackEntry& handle, Write&& writeEntry) {
    std::shared_ptr<AnimationStateCore> hold;
    if (TrackEntryData* entry = AnimationStateCore::resolve(handle, hold)) writeEntry(*entry);
}

// Times and scales are never negative; infinity is allowed where `allowInfinity` says.
bool acceptable(float value, const char* what, bool allowInfinity = false) {
    // The comparison is written so that NaN fails it, and negative infinity fails it too. Zero
    // passes.
    if (value >= 0.0f && (std::isfinite(value) || (allowInfinity && std::isinf(value)))) return true;
    log::error("Track entry {} {} refused", what, value);
    return false;
}

}  // namespace

bool TrackEntry::valid() const {
    return read(*this, false, [](const TrackEntryData&) { return true; });
}

// -1 marks a stale handle, where 0 could be mistaken for a real track.
int32_t TrackEntry::trackIndex() const {
    return read(*this, int32_t{-1}, [](const TrackEntryData& e) { return e.track; });
}

std::string TrackEntry::animationName() const {
    return read(*this, std::string{}, [](const TrackEntryData& e) { return e.animation->name; });
}

// Compares addresses, not names, so an authored animation that happens to share the empty one's
// name is not taken for it.
bool TrackEntry::isEmptyAnimation() const {
    return read(*this, false,
                [](const TrackEntryData& e) { return e.animation == &AnimationStateCore::emptyAnimation(); });
}

// The authored length from the skeleton data. setAnimationEnd() does not change it; animationEnd()
// gives the adjustable end.
float TrackEntry::animationDuration() const {
    return read(*this, 0.0f,
                [](const TrackEntryData& e) { return static_cast<float>(e.animation->duration); });
}

bool TrackEntry::loop() const {
    return read(*this, false, [](const TrackEntryData& e) { return e.loop; });
}

void TrackEntry::setLoop(bool loop) {
    write(*this, [&](TrackEntryData& e) { e.loop = loop; });
}

float TrackEntry::timeScale() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.timeScale); });
}

// The value is checked before the handle, so a refused scale logs an error even when the handle is
// stale. A refused value leaves the entry's old one in place; the other checked setters work the
// same way.
void TrackEntry::setTimeScale(float scale) {
    if (acceptable(scale, "time scale"))
        write(*this, [&](TrackEntryData& e) { e.timeScale = detail::floatToSeconds(scale); });
}

float TrackEntry::trackTime() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.trackTime); });
}

void TrackEntry::setTrackTime(float seconds) {
    if (!acceptable(seconds, "track time")) return;
    // Time and `walked` change together. Moving to 0.5 marks the entry as walked, while moving to
    // 0 clears the mark.
    write(*this, [&](TrackEntryData& e) {
        e.trackTime = detail::floatToSeconds(seconds);
        e.walked = seconds > 0.0f;  // moved to 0, it plays from its start, events at 0 included
    });
}

// Derived at each call from track time, end and loop flag, so setTrackTime(), setAnimationEnd()
// and setLoop() all show up here at once.
float TrackEntry::animationTime() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) {
        return static_cast<float>(detail::animationTimeAt(e.trackTime, e.animationEnd, e.loop));
    });
}

float TrackEntry::animationEnd() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.animationEnd); });
}

// Both animationTime() and isComplete() measure against this value, so changing it can alter their
// answers without any time passing.
void TrackEntry::setAnimationEnd(float seconds) {
    if (acceptable(seconds, "animation end"))
        write(*this, [&](TrackEntryData& e) { e.animationEnd = detail::floatToSeconds(seconds); });
}

float TrackEntry::delay() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.delay); });
}

void TrackEntry::setDelay(float seconds) {
    if (acceptable(seconds, "delay"))
        write(*this, [&](TrackEntryData& e) { e.delay = detail::floatToSeconds(seconds); });
}

float TrackEntry::mixDuration() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.mixDuration); });
}

void TrackEntry::setMixDuration(float seconds) {
    if (acceptable(seconds, "mix duration"))
        write(*this, [&](TrackEntryData& e) { e.mixDuration = detail::floatToSeconds(seconds); });
}

float TrackEntry::mixTime() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.mixTime); });
}

float TrackEntry::trackEnd() const {
    return read(*this, 0.0f, [](const TrackEntryData& e) { return static_cast<float>(e.trackEnd); });
}

// The one setter that accepts infinity, which lets a track have no finite end.
void TrackEntry::setTrackEnd(float seconds) {
    if (acceptable(seconds, "track end", true))
        write(*this, [&](TrackEntryData& e) { e.trackEnd = detail::floatToSeconds(seconds); });
}

// Compares the track time itself, not the position animationTime() derives from it, so looping
// does not enter into the answer. The slack lets a time that rounding left just short of the end
// count as complete.
bool TrackEntry::isComplete() const {
    return read(*this, false, [](const TrackEntryData& e) {
        return e.trackTime + detail::kAnimationTimeSlack >= e.animationEnd;
    });
}

// Resolves by hand instead of through read() because building the neighbour's handle needs the
// core in `hold` as well as the entry. A stale handle gives a default TrackEntry, so calls can be
// chained without checking each step.
TrackEntry TrackEntry::next() const {
    std::shared_ptr<AnimationStateCore> hold;
    const TrackEntryData* entry = AnimationStateCore::resolve(*this, hold);
    return entry ? hold->handle(entry->next) : TrackEntry{};
}

// Same pattern as next(), following the link to the entry this one is mixing from.
TrackEntry TrackEntry::mixingFrom() const {
    std::shared_ptr<AnimationStateCore> hold;
    const TrackEntryData* entry = AnimationStateCore::resolve(*this, hold);
    return entry ? hold->handle(entry->mixingFrom) : TrackEntry{};
}

namespace {

// Callers fill exactly one of the two callables: `withEvent` for TrackEventType::Event, `plain`
// for the other types. The id comes from the core and is what removeListener() takes; 0 means the
// handle was stale and nothing was registered.
AnimationListenerId listen(const TrackEntry& handle, TrackEventType type, TrackEntryListener plain,
                           TrackEventListener withEvent) {
    std::shared_ptr<AnimationStateCore> hold;
    TrackEntryData* entry = AnimationStateCore::resolve(handle, hold);
    if (entry == nullptr) return 0;
    return hold->addListener(entry->listeners, type, std::move(plain), std::move(withEvent));
}

}  // namespace

// The listener is moved along, so on a stale handle it is simply destroyed with the call.
AnimationListenerId TrackEntry::onStart(TrackEntryListener listener) {
    return listen(*this, TrackEventType::Start, std::move(listener), {});
}
AnimationListenerId TrackEntry::onInterrupt(TrackEntryListener listener) {
    return listen(*this, TrackEventType::Interrupt, std::move(listener), {});
}
AnimationListenerId TrackEntry::onEnd(TrackEntryListener listener) {
    return listen(*this, TrackEventType::End, std::move(listener), {});
}
AnimationListenerId TrackEntry::onDispose(TrackEntryListener listener) {
    return listen(*this, TrackEventType::Dispose, std::move(listener), {});
}
AnimationListenerId TrackEntry::onComplete(TrackEntryListener listener) {
    return listen(*this, TrackEventType::Complete, std::move(listener), {});
}
// Fills the second callable and leaves the plain one empty, since this kind of listener also
// receives the event.
AnimationListenerId TrackEntry::onEvent(TrackEventListener listener) {
    return listen(*this, TrackEventType::Event, {}, std::move(listener));
}

// An id that is not in this entry's list removes nothing, so removing twice does no harm. Only
// this entry's own listeners are searched.
void TrackEntry::removeListener(AnimationListenerId id) {
    write(*this, [&](TrackEntryData& e) {
        std::erase_if(e.listeners, [id](const detail::AnimationListener& l) { return l.id == id; });
    });
}

// Removes listeners of one type and keeps the others in their order. The overload without an
// argument drops every type.
void TrackEntry::clearListeners(TrackEventType type) {
    write(*this, [&](TrackEntryData& e) {
        std::erase_if(e.listeners, [type](const detail::AnimationListener& l) { return l.type == type; });
    });
}

void TrackEntry::clearListeners() {
    write(*this, [](TrackEntryData& e) { e.listeners.clear(); });
}

}  // namespace engine
