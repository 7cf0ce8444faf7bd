// The enhance and fuse result reveals that the loadout screens ask for after an enhance-all: the result
// popups install the answers at start-up. While a slot is empty the reveal is not shown; a fuse reveal's
// follow-up (normally run by its OK button) then runs at once, so an enhance reveal after it is still asked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/UpCall.h"
#include "game/server/GearResponses.h"

namespace ResultRevealCalls {

// The kinds of item a reveal shows rows of: equipment 0, skill 1, pet 2.
enum class RevealKind : int32_t { equipment = 0, skill = 1, pet = 2 };

// The enhance reveal of `title` with one row per name code: (level before, level after).
inline constinit UpCall<void(const std::string& title, RevealKind kind,
                             const DataServices::API::Response::EnhanceList& list_enhance)>
    ShowEnhanceReveal;
// The fuse reveal of `title`: the fused name codes and the shards each receiving name code got; its OK runs
// `onConfirm`.
inline constinit UpCall<void(const std::string& title, RevealKind kind, const std::vector<std::string>& fused,
                             const OrderedMap<std::string, int32_t>& reward, std::function<void()> onConfirm)>
    ShowFuseReveal;

// The calls of the screens: each shows its reveal when one is installed (a fuse reveal otherwise runs its
// follow-up at once).
inline void ShowEnhance(const std::string& title, RevealKind kind,
                        const DataServices::API::Response::EnhanceList& list_enhance) {
    ShowEnhanceReveal.callIfAny(title, kind, list_enhance);
}
inline void ShowFuse(const std::string& title, RevealKind kind, const std::vector<std::string>& fused,
                     const OrderedMap<std::string, int32_t>& reward, std::function<void()> onConfirm) {
    if (ShowFuseReveal) {
        ShowFuseReveal.callIfAny(title, kind, fused, reward, std::move(onConfirm));
        return;
    }
    if (onConfirm) onConfirm();
}

}  // namespace ResultRevealCalls
