// Runs the tweens of one engine: creation, the per-frame update (the "tweens" slot after late update),
// kill or complete by target, and the tween time scale. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace engine {

using TweenGetter = std::function<TweenValue()>;
using TweenSetter = std::function<void(const TweenValue&)>;

// A value of an engine object read and written through plain functions. The manager finds the object by
// its id and life, which is the tween's target check as well, and leaves it alone once it is gone.
struct TweenAccess {
    ObjectId id;
    uint32_t life = 0;
    TweenValue (*read)(Object* object) = nullptr;  // null: the object is gone
    void (*write)(Object& object, const TweenValue& value) = nullptr;
    // `write` only stores the value in the object (calls no listener, makes and kills no tween): a sequence
    // may then step such children without its full playback between two of its events.
    bool plain = false;
};

class TweenManager {
public:
    TweenManager();
    // Frees every tween without calling setters or callbacks. Handles must not outlive their manager.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager made current by the innermost live Scope, else the process-wide one.
    static TweenManager& current();
    class Scope {
    public:
        explicit Scope(TweenManager& manager);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager* previous_;
    };

    // Tweens the value read by `get` and written by `set` to `end` over `duration` seconds (negative or
    // NaN = 0). T is float or a type with members x, y (z) or r, g, b, a. The start value is read when the
    // tween first plays, after its delay. A tween made during an update first moves at the next one.
    template <typename T, typename Getter, typename Setter>
    TweenHandle to(Getter get, Setter set, const T& end, float duration) {
        using Traits = TweenTraits<T>;
        TweenGetter getter = [get = std::move(get)]() { return Traits::pack(static_cast<T>(get())); };
        TweenSetter setter = [set = std::move(set)](const TweenValue& v) { set(Traits::unpack(v)); };
        return create(Traits::kSize, std::move(getter), std::move(setter), Traits::pack(end), duration);
    }
    // Tweens a value of an engine object through `access`, as to() does, with `target` as its target and
    // the object's life as its target check.
    TweenHandle to(const void* target, const TweenAccess& access, uint8_t size, const TweenValue& end,
                   float duration);
    // An empty sequence to fill with append/join/insert before it first plays.
    TweenHandle sequence();

    // Advances every playing top-level tween by the game or the real delta, times the tween time scale.
    void update(double gameDelta, double realDelta);

    // Top-level tweens and sequences with this target; returns how many. Tweens with this target inside a
    // sequence stop touching it while the sequence goes on.
    int32_t killByTarget(const void* target, bool complete = false);
    int32_t completeByTarget(const void* target);
    int32_t killAll(bool complete = false);
    // Live top-level tweens and sequences, paused and completed-but-kept ones included.
    int32_t activeCount() const { return liveRoots_; }

    float timeScale() const { return timeScale_; }
    // Scales every tween, game and real time alike. Negative or NaN is refused.
    void setTimeScale(float scale);

    // The records behind handles; defined in TweenNode.h for the library's own sources.
    struct Node;
    struct Entry;
    struct TargetIndex;
    struct Batch;
    static constexpr uint32_t kNoParent = UINT32_MAX;
    static constexpr uint32_t kNoBatch = UINT32_MAX;

private:
    friend class TweenHandle;
    struct RootRef {
        uint32_t index;
        uint32_t generation;
        uint64_t order;
        uint32_t batch = kNoBatch;  // its steady step, when it has one
    };
    enum class Pending : uint8_t { None, Complete, Restart };

    enum class Place : uint8_t { Append, Join, At };

    TweenHandle create(uint8_t size, TweenGetter get, TweenSetter set, const TweenValue& end, float duration);
    uint32_t allocate(bool sequence);
    // Nodes live in fixed chunks, so a reference stays valid while callbacks make new tweens.
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    Node& node(uint32_t index);
    const Node& node(uint32_t index) const;
    void addRoot(uint32_t index);
    // A completed kept root that plays again rejoins the update list in its old place.
    void relist(uint32_t index);
    // Targets are indexed when a lookup by target needs them: most tweens end before any.
    void indexTarget(uint32_t index, const void* target);
    void indexPendingTargets();
    void unindexTarget(uint32_t index);
    // The first live node index above `after` (below `limit`) with this target, or kNoParent.
    uint32_t nextWithTarget(const void* target, uint32_t after, uint32_t limit);
    Node* find(uint32_t index, uint32_t generation);
    const Node* find(uint32_t index, uint32_t generation) const;
    bool live(uint32_t index, uint32_t generation) const;
    Node* controllable(uint32_t index, uint32_t generation, const char* what);
    // find() for a change to the node: the steady step of its sequence is dropped.
    Node* changing(uint32_t index, uint32_t generation);

    // Life.
    void destroy(uint32_t index);
    void collect();
    void killSilently(uint32_t index);
    void killNode(uint32_t index, bool complete);
    void completeNode(uint32_t index, bool evenIfBusy);
    void restartNode(uint32_t index);
    void finish(uint32_t index);
    void runPending(uint32_t index);
    bool targetAlive(Node& node);
    // targetAlive before a read or write; also finds the object of a tween with an access (null: gone).
    bool liveTarget(Node& node, Object*& object);
    bool fire(uint32_t index, uint32_t generation, const std::shared_ptr<const TweenCallback>& callback);

    // Building.
    Node* buildable(uint32_t sequence, uint32_t generation, const char* what);
    void insertChild(uint32_t sequence, uint32_t generation, Place place, double at, TweenHandle child,
                     const char* what);
    void insertCall(uint32_t sequence, uint32_t generation, bool append, double at, TweenCallback callback);
    void addInterval(uint32_t sequence, uint32_t generation, bool prepend, double seconds);
    void applyStart(uint32_t index, uint32_t generation, bool fromCurrent, bool relative, uint8_t size,
                    const TweenValue& start);

    // Playback (TweenPlayback.cpp). Times are local to a node: -1 = before it starts, then its delay,
    // then its loops. Those returning bool return false once the node was killed meanwhile.
    void advance(uint32_t index, double dt);
    bool gotoTime(uint32_t index, double time);
    bool gotoTween(uint32_t index, double time);
    bool gotoSequence(uint32_t index, double time);
    bool moveChildren(uint32_t index, double from, double to);
    bool startup(uint32_t index);
    bool applyAt(uint32_t index, int64_t loop, double fraction);
    bool readValue(uint32_t index, TweenValue& out);
    bool writeValue(uint32_t index, const TweenValue& value);

    // Steady steps (TweenBatch.cpp): a root sequence between two events of its timeline (no callback due,
    // no child to start or finish, every moving child a plain write) steps from a compact record copied
    // from its nodes, with the same arithmetic and order of writes as its full playback.
    void makeBatch(uint32_t index, uint32_t generation);
    // False: the step needs the full playback (nothing was changed; the record is dropped).
    bool stepBatch(Batch& batch, double dt);
    bool decideBatch(Batch& batch, double target);
    // Any change to a sequence or a tween inside it drops the record of the sequence it belongs to.
    void dropBatch(uint32_t index);

    std::vector<std::unique_ptr<Node[]>> chunks_;
    uint32_t nodeCount_ = 0;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> graveyard_;  // killed nodes, freed once no callback or update is running
    // The roots to update, in the order they became roots; completed kept ones leave at the end of an
    // update and come back when restarted.
    std::vector<RootRef> roots_;
    std::vector<RootRef> pending_;  // made during an update; join roots_ after it
    uint64_t nextOrder_ = 0;
    size_t cursor_ = 0;       // the root being updated
    size_t updateCount_ = 0;  // the roots this update visits
    // Live node indices by target, ascending.
    std::unique_ptr<TargetIndex> byTarget_;
    // Nodes given a target and not yet in byTarget_ (stale ones are skipped when indexed).
    struct NodeRef {
        uint32_t index;
        uint32_t generation;
    };
    std::vector<NodeRef> unindexed_;
    std::vector<Batch> batches_;
    std::vector<uint32_t> freeBatches_;
    int32_t liveRoots_ = 0;
    int32_t depth_ = 0;  // updates and playbacks running; freeing waits until it is 0
    bool updating_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace engine
