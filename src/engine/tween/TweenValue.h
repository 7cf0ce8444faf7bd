// The values a tween animates (a float, a 2D or 3D vector, an RGBA colour), packed as up to four floats.
// Any type with public members x, y (and z) or r, g, b, a converts, so scene and UI types need no glue.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

struct TweenValue {
    std::array<float, 4> c{};
    friend bool operator==(const TweenValue&, const TweenValue&) = default;
};

template <typename T>
concept TweenColour = requires(T v) {
    v.r;
    v.g;
    v.b;
    v.a;
};
template <typename T>
concept TweenVector3 = !TweenColour<T> && requires(T v) {
    v.x;
    v.y;
    v.z;
};
template <typename T>
concept TweenVector2 = !TweenColour<T> && !TweenVector3<T> && requires(T v) {
    v.x;
    v.y;
};

namespace detail {

// Integral components (8-bit colours) round to nearest and stay in range, so an overshooting ease
// cannot wrap them around.
template <typename M>
M toComponent(float v) {
    if constexpr (std::is_integral_v<M>) {
        const float lo = static_cast<float>(std::numeric_limits<M>::min());
        const float hi = static_cast<float>(std::numeric_limits<M>::max());
        if (!(v > lo)) return std::numeric_limits<M>::min();
        if (v >= hi) return std::numeric_limits<M>::max();
        return static_cast<M>(std::lround(v));
    } else {
        return static_cast<M>(v);
    }
}

}  // namespace detail

// pack/unpack between a value type and TweenValue; kSize components are used.
template <typename T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static constexpr uint8_t kSize = 1;
    static TweenValue pack(float v) { return {{v, 0.0f, 0.0f, 0.0f}}; }
    static float unpack(const TweenValue& v) { return v.c[0]; }
};

template <TweenVector2 T>
struct TweenTraits<T> {
    static constexpr uint8_t kSize = 2;
    static TweenValue pack(const T& v) {
        return {{static_cast<float>(v.x), static_cast<float>(v.y), 0.0f, 0.0f}};
    }
    static T unpack(const TweenValue& v) {
        T out{};
        out.x = detail::toComponent<decltype(out.x)>(v.c[0]);
        out.y = detail::toComponent<decltype(out.y)>(v.c[1]);
        return out;
    }
};

template <TweenVector3 T>
struct TweenTraits<T> {
    static constexpr uint8_t kSize = 3;
    static TweenValue pack(const T& v) {
        return {{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z), 0.0f}};
    }
    static T unpack(const TweenValue& v) {
        T out{};
        out.x = detail::toComponent<decltype(out.x)>(v.c[0]);
        out.y = detail::toComponent<decltype(out.y)>(v.c[1]);
        out.z = detail::toComponent<decltype(out.z)>(v.c[2]);
        return out;
    }
};

template <TweenColour T>
struct TweenTraits<T> {
    static constexpr uint8_t kSize = 4;
    static TweenValue pack(const T& v) {
        return {{static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b),
                 static_cast<float>(v.a)}};
    }
    static T unpack(const TweenValue& v) {
        T out{};
        out.r = detail::toComponent<decltype(out.r)>(v.c[0]);
        out.g = detail::toComponent<decltype(out.g)>(v.c[1]);
        out.b = detail::toComponent<decltype(out.b)>(v.c[2]);
        out.a = detail::toComponent<decltype(out.a)>(v.c[3]);
        return out;
    }
};

}  // namespace engine
