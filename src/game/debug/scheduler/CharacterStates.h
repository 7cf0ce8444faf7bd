// The numbering of a character's states and their upper-case names.
#pragma once

#include <cstdint>
#include <string_view>

namespace ActionSystem {

struct CharacterStates {
    static constexpr int32_t Idle = 0;
    static constexpr int32_t Walk = 1;
    static constexpr int32_t Jump = 2;
    static constexpr int32_t Count = 3;  // how many states there are, not a state

    // "UNKNOWN" for any value that is no state, negative ones included.
    static constexpr std::string_view ToString(int32_t state) {
        switch (state) {
            case Idle:
                return "IDLE";
            case Walk:
                return "WALK";
            case Jump:
                return "JUMP";
            default:
                return "UNKNOWN";
        }
    }
};

}  // namespace ActionSystem
