// Build flags and version numbers of this build; the tester panel changes some flags at run time.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// A build switch that any thread may read (the log gate is read from workers). A switch made with
// `forcedOff` reads false and ignores changes in release builds, so no release can turn it on.
class BuildFlag {
public:
    constexpr BuildFlag(bool value, bool forcedOff) : value_(value && !forcedOff), forcedOff_(forcedOff) {}
    constexpr explicit BuildFlag(bool value) : BuildFlag(value, false) {}
    BuildFlag(const BuildFlag&) = delete;

    operator bool() const { return value_.load(std::memory_order_relaxed); }
    BuildFlag& operator=(bool value) {
        value_.store(value && !forcedOff_, std::memory_order_relaxed);
        return *this;
    }

private:
    std::atomic<bool> value_;
    bool forcedOff_;
};

class Constants {
public:
#ifdef NDEBUG
    static constexpr bool IS_RELEASE_BUILD = true;
#else
    static constexpr bool IS_RELEASE_BUILD = false;
#endif

    static inline BuildFlag TEST_MODE{false, IS_RELEASE_BUILD};
    static inline BuildFlag TEST_ASSETBUNDLE_LOCAL{false};
    static inline BuildFlag TEST_LOCAL_DATA{false};
    static inline BuildFlag SHOW_LOG{false};
    static inline BuildFlag SHOW_FPS{false};
    static inline BuildFlag ENABLE_ALL_FEATURES{false};
    static inline BuildFlag HIDE_BATTLE_UI{false};
    static inline BuildFlag TEST_ENEMY_AMOUNT{false};
    static inline int32_t EDIT_ENEMY_AMOUNT = 1;
    static inline BuildFlag USE_ASSET_BUNDLE{false};
    static inline int32_t CONFIG_VERSION = 10;
    static inline BuildFlag ENABLE_INTRO_STORY{true};
    static inline BuildFlag ENABLE_ADJUST{true};
    static inline BuildFlag CHEAT_MODE{false, IS_RELEASE_BUILD};
    static constexpr int32_t MAX_WORLD = 25;

    // The ad network's Android app key from the build settings; empty when the settings are missing.
    static std::string IRONSRC_KEY();
};
