// The bare arithmetic of a stream of hit numbers, for a tween bench to be measured against: each number
// rises (a 3-float position over 0.3 s) and then fades two alphas (1 float each over 0.5 s), eased OutQuad
// as tweens are by default, with its times, starts and ends in plain arrays, one array per component. A
// step advances every track in one loop with no handles, no target checks and no callbacks; a number
// that has played out starts over at once, as a pooled number shown again does.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

class PlainTrackFloor {
public:
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kLifeSeconds = kRiseSeconds + kFadeSeconds;
    static constexpr int kTracksPerNumber = 3;  // the rise and the two fades

    // The numbers start spread evenly over one life, as a steady stream leaves them.
    explicit PlainTrackFloor(size_t numbers)
        : time_(numbers),
          startX_(numbers),
          startY_(numbers),
          startZ_(numbers),
          endX_(numbers),
          endY_(numbers),
          endZ_(numbers),
          x_(numbers),
          y_(numbers),
          z_(numbers),
          labelAlpha_(numbers, 1.0f),
          badgeAlpha_(numbers, 1.0f) {
        for (size_t i = 0; i < numbers; ++i) {
            time_[i] =
                kLifeSeconds * static_cast<float>(i) / static_cast<float>(std::max<size_t>(numbers, 1));
            startX_[i] = 0.01f * static_cast<float>(i % 4000);
            startY_[i] = 0.4f * static_cast<float>(i % 5);
            endX_[i] = startX_[i];
            endY_[i] = startY_[i] + 1.0f;
        }
    }

    size_t numbers() const { return time_.size(); }
    size_t tracks() const { return kTracksPerNumber * numbers(); }

    void step(float dt) {
        const size_t count = time_.size();
        float* time = time_.data();
        const float* startX = startX_.data();
        const float* startY = startY_.data();
        const float* startZ = startZ_.data();
        const float* endX = endX_.data();
        const float* endY = endY_.data();
        const float* endZ = endZ_.data();
        float* x = x_.data();
        float* y = y_.data();
        float* z = z_.data();
        float* label = labelAlpha_.data();
        float* badge = badgeAlpha_.data();
        for (size_t i = 0; i < count; ++i) {
            float t = time[i] + dt;
            t = t >= kLifeSeconds ? t - kLifeSeconds : t;
            time[i] = t;
            const float rise = outQuad(std::min(t * (1.0f / kRiseSeconds), 1.0f));
            const float fade = outQuad(std::clamp((t - kRiseSeconds) * (1.0f / kFadeSeconds), 0.0f, 1.0f));
            x[i] = startX[i] + (endX[i] - startX[i]) * rise;
            y[i] = startY[i] + (endY[i] - startY[i]) * rise;
            z[i] = startZ[i] + (endZ[i] - startZ[i]) * rise;
            label[i] = 1.0f - fade;
            badge[i] = 1.0f - fade;
        }
    }

    // Something of every output, so the compiler keeps the loop.
    float checksum() const {
        float sum = 0.0f;
        for (size_t i = 0; i < time_.size(); ++i)
            sum += x_[i] + y_[i] + z_[i] + labelAlpha_[i] + badgeAlpha_[i];
        return sum;
    }

private:
    static float outQuad(float t) { return t * (2.0f - t); }

    std::vector<float> time_, startX_, startY_, startZ_, endX_, endY_, endZ_;
    std::vector<float> x_, y_, z_, labelAlpha_, badgeAlpha_;
};
