// The record behind a tween or sequence handle; internal to the tween library's sources.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {

// A sequence's timeline entry: a child node or a callback at a time.
struct TweenManager::Entry {
    double at = 0.0;
    uint32_t child = kNoParent;
    std::shared_ptr<const TweenCallback> callback;
    // The child's local time and its total, kept here so that a step passing a child that does not move
    // leaves its record alone: only the sequence moves a child, and its timing is fixed once it joined.
    double time = -1.0;
    double total = 0.0;
};

// Live node indices by target, ascending. A target has one or two tweens at a time, so its first indices
// sit in its map entry and only more take a list of their own.
struct TweenManager::TargetIndex {
    struct Indices {
        static constexpr size_t kInline = 3;
        uint32_t inlineCount = 0;
        uint32_t first[kInline] = {};
        std::vector<uint32_t> rest;  // used once there are more than kInline, then holds them all

        bool empty() const { return inlineCount == 0 && rest.empty(); }
        const uint32_t* begin() const { return rest.empty() ? first : rest.data(); }
        const uint32_t* end() const { return rest.empty() ? first + inlineCount : rest.data() + rest.size(); }

        void insert(uint32_t index) {
            if (rest.empty() && inlineCount < kInline) {
                uint32_t* at = std::lower_bound(first, first + inlineCount, index);
                std::copy_backward(at, first + inlineCount, first + inlineCount + 1);
                *at = index;
                ++inlineCount;
                return;
            }
            if (rest.empty()) {
                rest.assign(first, first + inlineCount);
                inlineCount = 0;
            }
            rest.insert(std::lower_bound(rest.begin(), rest.end(), index), index);
        }
        bool erase(uint32_t index) {
            if (rest.empty()) {
                uint32_t* stop = first + inlineCount;
                uint32_t* at = std::lower_bound(first, stop, index);
                if (at == stop || *at != index) return false;
                std::copy(at + 1, stop, at);
                --inlineCount;
                return true;
            }
            const auto at = std::lower_bound(rest.begin(), rest.end(), index);
            if (at == rest.end() || *at != index) return false;
            rest.erase(at);
            if (rest.size() <= kInline) {
                inlineCount = static_cast<uint32_t>(rest.size());
                std::copy(rest.begin(), rest.end(), first);
                rest.clear();
            }
            return true;
        }
    };

    std::unordered_map<const void*, Indices> lists;
    size_t emptyTargets = 0;
};

// A sequence's timeline. The few entries of a usual sequence sit in the node itself, so a step reads them
// without another allocation's cache lines; entries are only ever added, before the sequence plays.
class TweenEntries {
public:
    using Entry = TweenManager::Entry;
    static constexpr uint32_t kInline = 3;

    Entry* begin() { return size_ > kInline ? spill_.data() : inline_.data(); }
    Entry* end() { return begin() + size_; }
    const Entry* begin() const { return size_ > kInline ? spill_.data() : inline_.data(); }
    const Entry* end() const { return begin() + size_; }
    size_t size() const { return size_; }
    Entry& operator[](size_t i) { return begin()[i]; }

    void push_back(Entry entry) {
        if (size_ < kInline) {
            inline_[size_++] = std::move(entry);
            return;
        }
        if (size_ == kInline) {
            spill_.reserve(2 * kInline + 2);
            for (Entry& kept : inline_) {
                spill_.push_back(std::move(kept));
                kept = Entry{};
            }
        }
        spill_.push_back(std::move(entry));
        ++size_;
    }

private:
    std::array<Entry, kInline> inline_{};
    std::vector<Entry> spill_;  // all of them, once there are more than kInline
    uint32_t size_ = 0;
};

struct alignas(64) TweenManager::Node {
    // How the target is checked for life before each read and write.
    enum class Check : uint8_t {
        None,
        Call,    // `alive`
        Handle,  // the object `checkId` in life `checkLife`
        Access,  // the object of `access`
    };
    // The callbacks, kept apart: most tweens have none.
    struct Callbacks {
        std::shared_ptr<const TweenCallback> onStart;
        std::shared_ptr<const TweenCallback> onUpdate;
        std::shared_ptr<const TweenCallback> onStepComplete;
        std::shared_ptr<const TweenCallback> onComplete;
        std::shared_ptr<const TweenCallback> onKill;
    };
    using CallbackSlot = std::shared_ptr<const TweenCallback> Callbacks::*;
    // A generic tween's setter and getter, and a target check by call: most tweens drive an engine object
    // through `access` and check their target by handle, so these live apart, made on first use.
    struct Generic {
        TweenSetter set;
        TweenGetter get;
        AliveCheck alive;
    };

    // A step reads the first cache lines of a tween (its state and timing, then how it checks and writes,
    // and its values) and, for a sequence, its entries next to them; what it reads only once follows. Six
    // lines in all.
    uint32_t generation = 1;
    uint32_t parent = kNoParent;
    bool live = false;
    bool sequence = false;
    Check check = Check::None;
    uint8_t size = 0;
    bool playing = true;
    bool completed = false;
    bool started = false;     // start values captured / sequence timeline sorted
    bool startFired = false;  // onStart ran
    bool detached = false;    // never touches its target again (killed by target, or an accessor threw)
    bool busy = false;        // inside its own playback; complete/restart wait for it to return
    bool listed = false;      // top-level and in the update list (roots_ or pending_)
    // Which callbacks are set, one bit per slot: a step asks for several, and most are empty, so it
    // need not read them.
    uint8_t callbackBits = 0;
    Pending pending = Pending::None;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;
    bool startGiven = false;  // from()/setFrom() fixed the start value
    bool endFixed = false;    // from() fixed the end value
    int32_t loops = 1;        // negative: forever
    float overshoot = kDefaultOvershoot;
    // Entries before this one are settled for moves forward (a child at its end, a callback passed): the
    // next forward move starts here. Any move back starts over.
    uint32_t firstMoving = 0;
    double time = -1.0;
    double duration = 0.0;  // a sequence's: the length of its timeline
    double delay = 0.0;
    std::unique_ptr<Generic> generic;

    TweenAccess access;  // read and write set: the manager drives the object's value itself
    ObjectId checkId;    // a check by handle: the object `checkId` in life `checkLife`
    uint32_t checkLife = 0;
    TweenValue start;
    TweenValue end;
    TweenEntries entries;  // a sequence's timeline

    std::unique_ptr<Callbacks> callbacks;
    TweenValue given;  // the end value as passed
    double lastInsert = 0.0;
    const void* target = nullptr;                // indexed in byTarget_ while live
    TargetIndex::Indices* targetList = nullptr;  // its list there (a list is dropped only when empty)
    uint64_t order = 0;                          // place in the update order, given when it became a root
    uint32_t batchSlot = kNoBatch;               // a root sequence's steady-step record in batches_

    // Zero-length tweens cannot loop forever: they play their loops once, at once.
    int32_t effectiveLoops() const {
        if (loops < 0 && duration <= 0.0) return 1;
        return loops;
    }
    bool infinite() const { return effectiveLoops() < 0; }
    double total() const {
        return infinite() ? std::numeric_limits<double>::infinity() : delay + duration * effectiveLoops();
    }

    static uint8_t callbackBit(CallbackSlot slot) {
        if (slot == &Callbacks::onStart) return 1u << 0;
        if (slot == &Callbacks::onUpdate) return 1u << 1;
        if (slot == &Callbacks::onStepComplete) return 1u << 2;
        if (slot == &Callbacks::onComplete) return 1u << 3;
        return 1u << 4;
    }
    const std::shared_ptr<const TweenCallback>& callback(CallbackSlot slot) const {
        static const std::shared_ptr<const TweenCallback> none;
        return (callbackBits & callbackBit(slot)) != 0 ? (*callbacks).*slot : none;
    }
    void setCallback(CallbackSlot slot, std::shared_ptr<const TweenCallback> callback) {
        if (!callbacks) {
            if (!callback) return;
            callbacks = std::make_unique<Callbacks>();
        }
        if (callback)
            callbackBits |= callbackBit(slot);
        else
            callbackBits &= static_cast<uint8_t>(~callbackBit(slot));
        (*callbacks).*slot = std::move(callback);
    }
    Generic& makeGeneric() {
        if (!generic) generic = std::make_unique<Generic>();
        return *generic;
    }
    const TweenSetter* setter() const { return generic && generic->set ? &generic->set : nullptr; }
    const TweenGetter* getter() const { return generic && generic->get ? &generic->get : nullptr; }
};

// A root sequence's steady step: its timeline from the first entry still moving, as its full playback
// would walk it, with the values of the children that move copied from their nodes. The playback's
// times are stored back into the nodes on every step, so whatever reads them finds them as it would.
struct TweenManager::Batch {
    enum class Kind : uint8_t {
        Callback,  // fires when the playhead passes `at`: not a steady step
        Still,     // a child waiting for `at` or at its end: its local time must not change
        Moving,    // a child written at its local time
    };
    struct Track {
        Kind kind = Kind::Still;
        uint8_t size = 0;
        Ease ease = kDefaultEase;
        float overshoot = kDefaultOvershoot;
        double at = 0.0;     // the entry's place on the timeline
        double total = 0.0;  // the entry's child's total
        double time = -1.0;  // the entry's (and its child's) local time
        double delay = 0.0;  // the child's
        double duration = 0.0;
        TweenValue start;
        TweenValue end;
        ObjectId id;
        uint32_t life = 0;
        void (*write)(Object& object, const TweenValue& value) = nullptr;
        Entry* entry = nullptr;
        Node* child = nullptr;
    };
    static constexpr size_t kTracks = 3;

    uint32_t root = kNoParent;
    uint32_t generation = 0;
    bool valid = false;
    bool real = false;  // on real time
    Node::Check check = Node::Check::None;
    uint8_t count = 0;
    ObjectId checkId;
    uint32_t checkLife = 0;
    double time = 0.0;
    double delay = 0.0;
    double duration = 0.0;
    double total = 0.0;
    Node* node = nullptr;
    std::array<Track, kTracks> tracks{};
};

inline TweenManager::Node& TweenManager::node(uint32_t index) {
    return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
}

inline const TweenManager::Node& TweenManager::node(uint32_t index) const {
    return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
}

// Inline: playback checks liveness after every callback and write.
inline TweenManager::Node* TweenManager::find(uint32_t index, uint32_t generation) {
    if (index >= nodeCount_) return nullptr;
    Node* node = &this->node(index);
    return node->live && node->generation == generation ? node : nullptr;
}

inline const TweenManager::Node* TweenManager::find(uint32_t index, uint32_t generation) const {
    if (index >= nodeCount_) return nullptr;
    const Node* node = &this->node(index);
    return node->live && node->generation == generation ? node : nullptr;
}

inline bool TweenManager::live(uint32_t index, uint32_t generation) const {
    return find(index, generation) != nullptr;
}

// Runs a callback, logging what it throws.
void runTweenCallback(const std::shared_ptr<const TweenCallback>& callback);

// Inline: playback fires several mostly empty callbacks per tween and step.
inline bool TweenManager::fire(uint32_t index, uint32_t generation,
                               const std::shared_ptr<const TweenCallback>& callback) {
    if (callback && *callback) runTweenCallback(callback);
    return live(index, generation);
}

}  // namespace engine
