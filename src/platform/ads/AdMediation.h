// The ad mediation service as its SDK offers it: initialisation with its notice, per-format listeners for
// the ad events, loading an ad for a unit id, asking whether one is ready and showing it under a placement.
// Events may arrive on any thread. The desktop build has no vendor: its stand-in is scripted (by tests, and
// unscripted it never fills an ad), keeps the loads and shows made and sends events as a real SDK would; the
// test-ad mode (SandboxAdMediation.h) may be installed in its place.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

enum class AdFormat { Interstitial, Rewarded };

// What the SDK tells about the ad an event concerns.
struct AdInfo {
    std::string placement;
    double revenue = 0.0;
    std::string revenuePrecision;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string creativeIdentifier;
    std::string adFormat;
};

// The events of one ad format; an empty handler ignores its event. The reward is sent by rewarded ads only.
struct AdListener {
    std::function<void(const std::string& adUnitId, const AdInfo& info)> loaded;
    std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> displayed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> clicked;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> hidden;
    std::function<void(const std::string& adUnitId, const std::string& error, const AdInfo& info)>
        displayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> revenuePaid;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> rewardReceived;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;
    // Starts the SDK; the handler set before runs once it is up.
    virtual void initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void setInitializedHandler(std::function<void()> handler) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual std::string userId() const = 0;
    // Replaces the listener of a format.
    virtual void setListener(AdFormat format, AdListener listener) = 0;
    virtual void load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool isReady(AdFormat format, const std::string& adUnitId) const = 0;
    // Shows the ready ad; what happens next arrives as events.
    virtual void show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
    // Opens the SDK's own screen of networks and test ads.
    virtual void showMediationDebugger() = 0;
};

// How a shown ad ends.
enum class AdShowOutcome {
    Watched,        // displayed, the reward (rewarded ads), revenue, hidden
    ClosedEarly,    // displayed, revenue, hidden without the reward
    DisplayFailed,  // the display-failed event only
    NeverCloses,    // displayed and revenue; the rest waits for releaseShown()
};

// The scripted stand-in. A format is not ready until a test says otherwise: ready at every load, or ready
// from the n-th load on. A show consumes the loaded ad and plays the next queued outcome (Watched when none
// is queued). Events run on the calling thread, or on a worker thread of the stand-in's own that
// joinEventThreads() (and clear()) joins. Thread-safe.
class ScriptedAdMediation final : public AdMediation {
public:
    struct Show {
        AdFormat format;
        std::string adUnitId;
        std::string placement;
        bool operator==(const Show&) const = default;
    };
    enum class EventThread { Caller, Worker };

    ScriptedAdMediation() = default;
    ~ScriptedAdMediation() override;
    ScriptedAdMediation(const ScriptedAdMediation&) = delete;
    ScriptedAdMediation& operator=(const ScriptedAdMediation&) = delete;

    void initialize() override;
    bool initialized() const override;
    void setInitializedHandler(std::function<void()> handler) override;
    void setUserId(const std::string& userId) override;
    std::string userId() const override;
    void setListener(AdFormat format, AdListener listener) override;
    void load(AdFormat format, const std::string& adUnitId) override;
    bool isReady(AdFormat format, const std::string& adUnitId) const override;
    void show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    // Counts the openings; the stand-in has no screen of its own.
    void showMediationDebugger() override;

    // ---- the script ----
    // Every load fills at once, and an ad is ready now.
    void setReady(AdFormat format);
    // No load fills; a loaded ad is dropped.
    void setNotReady(AdFormat format);
    // Not ready now; the n-th load from now (1 = the next) fills, and so does every load after it.
    void setReadyAfterLoads(AdFormat format, int32_t loads);
    // The next show of the format ends so; `revenue` (none: no revenue event) is paid when it displays.
    void queueShow(AdFormat format, AdShowOutcome outcome, std::optional<double> revenue = std::nullopt);
    void setEventThread(EventThread thread);
    // Ends the ad of the format left on screen by NeverCloses: the reward when `rewarded`, then hidden.
    // False when none is held.
    bool releaseShown(AdFormat format, bool rewarded);
    // Waits for the events sent on worker threads.
    void joinEventThreads();

    // ---- the record ----
    int32_t loads(AdFormat format) const;
    std::vector<Show> shows() const;
    bool holdsShown(AdFormat format) const;
    int32_t mediationDebuggerShows() const;

    // Back to the unscripted state; listeners and handlers are dropped too.
    void clear();

private:
    struct Scripted {
        AdShowOutcome outcome;
        std::optional<double> revenue;
    };
    struct FormatState {
        bool fills = false;
        int32_t loadsUntilFill = 0;  // above 0: fills at that load
        bool loaded = false;
        int32_t loads = 0;
        std::deque<Scripted> outcomes;
        AdListener listener;
        std::optional<AdInfo> held;
    };

    FormatState& state(AdFormat format) { return formats_[format == AdFormat::Rewarded ? 1 : 0]; }
    const FormatState& state(AdFormat format) const { return formats_[format == AdFormat::Rewarded ? 1 : 0]; }
    // Runs the events on the caller's thread or a worker.
    void send(std::function<void()> events);

    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::string userId_;
    std::function<void()> initializedHandler_;
    FormatState formats_[2];
    EventThread eventThread_ = EventThread::Caller;
    std::vector<std::thread> workers_;
    std::vector<Show> shows_;
    int32_t debuggerShows_ = 0;
};

// The service the game asks: the stand-in unless installAdMediation replaced it (nullptr goes back).
AdMediation& adMediation();
ScriptedAdMediation& adMediationStandIn();
void installAdMediation(std::shared_ptr<AdMediation> service);

}  // namespace platform
