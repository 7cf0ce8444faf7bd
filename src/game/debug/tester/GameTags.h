// Object tag names of the ball game props, each equal to its own name.
#pragma once

namespace GameTags {

inline constexpr const char* Ball = "Ball";
inline constexpr const char* BallInactive = "BallInactive";
inline constexpr const char* ScoreManager = "ScoreManager";
inline constexpr const char* DunkHitListener = "DunkHitListener";
inline constexpr const char* BasketBoard = "BasketBoard";
inline constexpr const char* DrawSegment = "DrawSegment";
inline constexpr const char* DestroyBall = "DestroyBall";

}  // namespace GameTags
