// A timed speed modifier: a flat and a ratio change of speed for a number of seconds.
#pragma once

#include <string>
#include <utility>

struct SpeedEffectModel {
    std::string m_SpeedEffectID;
    float m_FlatSpeed = 0;
    float m_RatioSpeed = 0;
    float m_Duration = 0;
    float m_CurrentTime = 0;  // seconds left

    SpeedEffectModel() = default;
    SpeedEffectModel(std::string id, float flatSpeed, float ratioSpeed, float duration)
        : m_SpeedEffectID(std::move(id)),
          m_FlatSpeed(flatSpeed),
          m_RatioSpeed(ratioSpeed),
          m_Duration(duration),
          m_CurrentTime(duration) {}

    void UpdateCurrentTime(float passtime) { m_CurrentTime -= passtime; }
    void Copy(const SpeedEffectModel& origin) { *this = origin; }
};
