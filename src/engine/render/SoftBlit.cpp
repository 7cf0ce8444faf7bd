// Direct unscaled copies for the software backend, checked against SDL_BlitSurface per kind of copy.
#include "engine/render/SoftBlit.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::softblit {
namespace {

// The formulas SDL's blitters use. Generic: the generated blitters (modulate, premultiply, blend, each a
// division by 255). The others are its per-pixel alpha blends without modulation: the MMX one (shifts by
// 8), the 32-bit pair one, and the any-format one (a truncating division by 255 of the difference).
enum Kernel : int { kGeneric = 0, kMmxAlpha, kPairAlpha, kChannelAlpha, kKernelCount, kLeftToSdl = -1 };

struct Channels {
    uint32_t a, r, g, b;
};

template <Format F>
inline Channels decode(uint32_t p) {
    if constexpr (F == Format::Argb8888)
        return {p >> 24, (p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu};
    else
        return {p & 0xffu, p >> 24, (p >> 16) & 0xffu, (p >> 8) & 0xffu};
}

// x / 255 for a product of two bytes (checked for every one), without a division.
inline uint32_t div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

inline uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The source pixel as the generated blitters take it before blending: modulated, then premultiplied when
// blending and not opaque. Its alpha alone decides the blend.
template <Format F, bool Blend>
inline uint32_t prepared(uint32_t p, Modulation m, bool modColor, bool modAlpha) {
    Channels s = decode<F>(p);
    if (modColor) {
        s.r = div255(s.r * m.r);
        s.g = div255(s.g * m.g);
        s.b = div255(s.b * m.b);
    }
    if (modAlpha) s.a = div255(s.a * m.a);
    if (Blend && s.a < 255) {
        s.r = div255(s.r * s.a);
        s.g = div255(s.g * s.a);
        s.b = div255(s.b * s.a);
    }
    return argb(s.a, s.r, s.g, s.b);
}

// Blends a prepared source pixel over `d` (both ARGB).
inline uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    const uint32_t k = 255 - a;
    const uint32_t r = ((s >> 16) & 0xffu) + div255(k * ((d >> 16) & 0xffu));
    const uint32_t g = ((s >> 8) & 0xffu) + div255(k * ((d >> 8) & 0xffu));
    const uint32_t b = (s & 0xffu) + div255(k * (d & 0xffu));
    const uint32_t da = a + div255(k * (d >> 24));
    return argb(da, r, g, b);
}

// over() for every pixel without a branch: at alpha 0 a prepared pixel is 0 and leaves `d` as it is, at
// 255 it replaces it, and no channel carries into the next.
inline uint32_t overEvery(uint32_t s, uint32_t d) {
    const uint32_t k = 255 - (s >> 24);
    const auto scaled = [k](uint32_t c) { return div255(k * c); };
    return s + (scaled(d >> 24) << 24) + (scaled((d >> 16) & 0xffu) << 16) + (scaled((d >> 8) & 0xffu) << 8) +
           scaled(d & 0xffu);
}

#if defined(__SSE2__)
// Four pixels at a time, in 16-bit lanes (two pixels per register, channels b, g, r, a), with the same
// integer steps as the scalar forms above, so every pixel comes out the same.
namespace wide {

// div255 in every lane; exact for products of two bytes (x + 1 + x / 256 stays below 65536).
inline __m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane in all four of its lanes (shifts, not shuffles: those are macros with casts in an
// unoptimised build).
inline __m128i alphas(__m128i v) {
    const __m128i a = _mm_srli_epi64(v, 48);
    const __m128i aa = _mm_or_si128(a, _mm_slli_epi64(a, 16));
    return _mm_or_si128(aa, _mm_slli_epi64(aa, 32));
}

// overEvery of two prepared pixels (16-bit lanes) over two target pixels.
inline __m128i overEvery(__m128i s, __m128i d) {
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), alphas(s));
    return _mm_add_epi16(s, div255(_mm_mullo_epi16(d, k)));
}

// prepared<F, true> of two ARGB pixels (16-bit lanes): modulated by `m` (white and opaque where off: a
// division of c * 255 by 255 gives c back), then premultiplied (by 255 where opaque, again giving c back).
inline __m128i prepared(__m128i p, __m128i m) {
    p = div255(_mm_mullo_epi16(p, m));
    const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i by =
        _mm_or_si128(_mm_andnot_si128(_mm_cmpgt_epi16(keepAlpha, _mm_setzero_si128()), alphas(p)), keepAlpha);
    return div255(_mm_mullo_epi16(p, by));
}

template <Format F>
inline __m128i loadArgb(const uint32_t* in) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    if constexpr (F == Format::Argb8888)
        return v;
    else
        return _mm_or_si128(_mm_srli_epi32(v, 8), _mm_slli_epi32(v, 24));
}

// out[i] = overEvery(in[i], out[i]) for the first count - count % 4 pixels; returns how many it did.
inline int blendPreparedRow(const uint32_t* in, uint32_t* out, int count) {
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = overEvery(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = overEvery(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// fillPixel of four pixels at a time for the first count - count % 4; returns how many it did.
inline int fillRow(uint32_t* out, int count, uint32_t premultiplied, uint32_t inverse) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i add = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(premultiplied)), zero);
    const __m128i k = _mm_set1_epi16(static_cast<short>(inverse));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k)), add);
        const __m128i hi = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// overEvery(prepared<F, true>(in[i], m), out[i]) for the first count - count % 4 pixels.
template <Format F>
inline int blendModulatedRow(const uint32_t* in, uint32_t* out, int count, Modulation m) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i p = loadArgb<F>(in + i);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = overEvery(prepared(_mm_unpacklo_epi8(p, zero), mod), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = overEvery(prepared(_mm_unpackhi_epi8(p, zero), mod), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// mmxAlpha for four pixels at a time, an opaque pixel copied and a transparent one left alone, as row()
// does; for the first count - count % 4 pixels.
template <Format F>
inline int mmxAlphaRow(const uint32_t* in, uint32_t* out, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i full = _mm_set1_epi16(255);
    const auto blend = [&](__m128i s, __m128i d) {
        const __m128i a = alphas(s);
        const __m128i by = _mm_or_si128(_mm_and_si128(a, colourLanes), keepAlpha);
        const __m128i own = _mm_srli_epi16(_mm_mullo_epi16(s, by), 8);
        const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8);
        return _mm_add_epi16(own, under);  // at most 508; the pack below caps it at 255 as min() does
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = loadArgb<F>(in + i);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i mixed = _mm_packus_epi16(blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                               blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
        const __m128i clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
        const __m128i blended = _mm_andnot_si128(_mm_or_si128(opaque, clear), mixed);
        const __m128i result =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(opaque, s), _mm_and_si128(clear, d)), blended);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
    }
    return i;
}

}  // namespace wide
#endif

template <Format F>
inline uint32_t mmxAlpha(uint32_t p, uint32_t d) {
    const Channels s = decode<F>(p);
    const uint32_t k = 255 - s.a;
    const uint32_t a = ((s.a * 255) >> 8) + (((d >> 24) * k) >> 8);
    const uint32_t r = ((s.r * s.a) >> 8) + ((((d >> 16) & 0xffu) * k) >> 8);
    const uint32_t g = ((s.g * s.a) >> 8) + ((((d >> 8) & 0xffu) * k) >> 8);
    const uint32_t b = ((s.b * s.a) >> 8) + (((d & 0xffu) * k) >> 8);
    return argb(std::min(a, 255u), std::min(r, 255u), std::min(g, 255u), std::min(b, 255u));
}

template <Format F>
inline uint32_t pairAlpha(uint32_t p, uint32_t d) {
    const Channels c = decode<F>(p);
    uint32_t s = argb(c.a, c.r, c.g, c.b);
    const uint32_t alpha = c.a;
    uint32_t dalpha = d >> 24;
    const uint32_t s1 = s & 0xff00ffu;
    uint32_t d1 = d & 0xff00ffu;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ffu;
    s &= 0xff00u;
    d &= 0xff00u;
    d = (d + ((s - d) * alpha >> 8)) & 0xff00u;
    dalpha = alpha + (dalpha * (alpha ^ 0xffu) >> 8);
    return d1 | d | (dalpha << 24);
}

// Truncating division, as C's on the signed difference.
inline uint32_t blendChannel(uint32_t s, uint32_t d, uint32_t a) {
    const int moved = (static_cast<int>(s) - static_cast<int>(d)) * static_cast<int>(a) / 255;
    return static_cast<uint32_t>(moved + static_cast<int>(d)) & 0xffu;
}

template <Format F>
inline uint32_t channelAlpha(uint32_t p, uint32_t d) {
    const Channels s = decode<F>(p);
    const uint32_t da = d >> 24;
    return argb((s.a + da - div255(s.a * da)) & 0xffu, blendChannel(s.r, (d >> 16) & 0xffu, s.a),
                blendChannel(s.g, (d >> 8) & 0xffu, s.a), blendChannel(s.b, d & 0xffu, s.a));
}

// One row: `count` source pixels onto `out`, for one kind of copy fixed at compile time.
using RowFunction = void (*)(const uint32_t* in, uint32_t* out, int count, Modulation m);

template <Format F, int K, bool Blend, bool ModColor, bool ModAlpha>
void row(const uint32_t* in, uint32_t* out, int count, Modulation m) {
    if constexpr (!Blend) {
        if constexpr (F == Format::Argb8888 && !ModColor && !ModAlpha) {
            std::memcpy(out, in, static_cast<size_t>(count) * sizeof(uint32_t));
        } else if constexpr (!ModColor && !ModAlpha) {
            for (int i = 0; i < count; ++i)
                out[i] = (in[i] >> 8) | (in[i] << 24);
        } else {
            for (int i = 0; i < count; ++i)
                out[i] = prepared<F, false>(in[i], m, ModColor, ModAlpha);
        }
    } else if constexpr (K == kGeneric) {
        int i = 0;
#if defined(__SSE2__)
        // A prepared pixel of alpha 0 is 0, which overEvery leaves the target unchanged for, as the
        // skipped blend below does.
        i = wide::blendModulatedRow<F>(in, out, count,
                                       {ModColor ? m.r : uint8_t{255}, ModColor ? m.g : uint8_t{255},
                                        ModColor ? m.b : uint8_t{255}, ModAlpha ? m.a : uint8_t{255}});
#endif
        for (; i < count; ++i) {
            const uint32_t s = prepared<F, true>(in[i], m, ModColor, ModAlpha);
            if ((s >> 24) != 0) out[i] = over(s, out[i]);
        }
    } else {
        // The plain alpha blends copy an opaque pixel as it is and leave a transparent one alone.
        int i = 0;
#if defined(__SSE2__)
        if constexpr (K == kMmxAlpha) i = wide::mmxAlphaRow<F>(in, out, count);
#endif
        for (; i < count; ++i) {
            const uint32_t a = decode<F>(in[i]).a;
            if (a == 255) {
                out[i] = prepared<F, false>(in[i], m, false, false);
            } else if (a != 0) {
                if constexpr (K == kMmxAlpha) out[i] = mmxAlpha<F>(in[i], out[i]);
                if constexpr (K == kPairAlpha) out[i] = pairAlpha<F>(in[i], out[i]);
                if constexpr (K == kChannelAlpha) out[i] = channelAlpha<F>(in[i], out[i]);
            }
        }
    }
}

template <Format F>
RowFunction rowFor(int kernel, bool blend, bool modColor, bool modAlpha) {
    if (!blend) {
        if (modColor)
            return modAlpha ? row<F, kGeneric, false, true, true> : row<F, kGeneric, false, true, false>;
        return modAlpha ? row<F, kGeneric, false, false, true> : row<F, kGeneric, false, false, false>;
    }
    if (kernel == kGeneric) {
        if (modColor)
            return modAlpha ? row<F, kGeneric, true, true, true> : row<F, kGeneric, true, true, false>;
        return modAlpha ? row<F, kGeneric, true, false, true> : row<F, kGeneric, true, false, false>;
    }
    if (modColor || modAlpha) return nullptr;  // the plain alpha blends take no modulation
    if (kernel == kMmxAlpha) return row<F, kMmxAlpha, true, false, false>;
    if (kernel == kPairAlpha) return row<F, kPairAlpha, true, false, false>;
    if (kernel == kChannelAlpha) return row<F, kChannelAlpha, true, false, false>;
    return nullptr;
}

RowFunction rowFor(int kernel, Format format, Modulation m, bool blend) {
    const bool modColor = m.r != 255 || m.g != 255 || m.b != 255;
    const bool modAlpha = m.a != 255;
    return format == Format::Argb8888 ? rowFor<Format::Argb8888>(kernel, blend, modColor, modAlpha)
                                      : rowFor<Format::Rgba8888>(kernel, blend, modColor, modAlpha);
}

void rows(int kernel, Format format, const uint32_t* in, int inPitch, uint32_t* out, int outPitch, int w,
          int h, Modulation m, bool blend) {
    const RowFunction each = rowFor(kernel, format, m, blend);
    if (each == nullptr) return;
    for (int y = 0; y < h; ++y)
        each(in + static_cast<ptrdiff_t>(y) * inPitch, out + static_cast<ptrdiff_t>(y) * outPitch, w, m);
}

uint32_t sdlFormat(Format format) {
    return format == Format::Argb8888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA8888;
}

// A kind of copy: the source format, blending, and which modulations are on.
int kindIndex(Format format, bool blend, bool modColor, bool modAlpha) {
    return (format == Format::Rgba8888 ? 8 : 0) | (blend ? 4 : 0) | (modColor ? 2 : 0) | (modAlpha ? 1 : 0);
}

// Whether `kernel` gives SDL_BlitSurface's pixels for this kind, over patterns covering every source alpha
// with varied colours, destination alphas and modulations.
bool matchesSdl(int kernel, Format format, bool blend, bool modColor, bool modAlpha) {
    constexpr int kW = 256;
    constexpr int kH = 40;
    std::vector<uint32_t> source(static_cast<size_t>(kW) * kH);
    std::vector<uint32_t> under(source.size());
    uint32_t seed = 0x9e3779b9u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t c = next();
            const uint32_t a = static_cast<uint32_t>(x);
            source[static_cast<size_t>(y) * kW + static_cast<size_t>(x)] =
                format == Format::Argb8888 ? (a << 24) | (c & 0xffffffu) : (c & 0xffffff00u) | a;
            under[static_cast<size_t>(y) * kW + static_cast<size_t>(x)] = next();
        }
    // Each keeps the kind: a colour that is not white, an alpha that is not opaque.
    const std::array<Modulation, 4> trials{Modulation{0, 0, 0, 77}, Modulation{255, 204, 0, 128},
                                           Modulation{77, 204, 255, 1}, Modulation{254, 1, 128, 254}};
    for (const Modulation& trial : trials) {
        const Modulation m{modColor ? trial.r : uint8_t{255}, modColor ? trial.g : uint8_t{255},
                           modColor ? trial.b : uint8_t{255}, modAlpha ? trial.a : uint8_t{255}};
        std::vector<uint32_t> bySdl = under;
        std::vector<uint32_t> ours = under;
        const Target sdlTarget{bySdl.data(), kW, kW, kH};
        if (!sdlCopy(format, source.data(), kW, kH, {0, 0, kW, kH}, sdlTarget, 0, 0, {0, 0, kW, kH}, m,
                     blend))
            return false;
        rows(kernel, format, source.data(), kW, ours.data(), kW, kW, kH, m, blend);
        const bool same = bySdl == ours;
        if (!same) return false;
    }
    return true;
}

int kernelFor(Format format, Modulation m, bool blend) {
    static std::array<int, 16> chosen = [] {
        std::array<int, 16> none{};
        none.fill(kKernelCount);  // not checked yet
        return none;
    }();
    const bool modColor = m.r != 255 || m.g != 255 || m.b != 255;
    const bool modAlpha = m.a != 255;
    int& kernel = chosen[static_cast<size_t>(kindIndex(format, blend, modColor, modAlpha))];
    if (kernel != kKernelCount) return kernel;
    kernel = kLeftToSdl;
    const bool plainAlpha = blend && !modColor && !modAlpha;
    for (int candidate = plainAlpha ? kMmxAlpha : kGeneric; candidate < kKernelCount; ++candidate)
        if (matchesSdl(candidate, format, blend, modColor, modAlpha)) {
            kernel = candidate;
            break;
        }
    if (kernel == kLeftToSdl && plainAlpha && matchesSdl(kGeneric, format, blend, false, false))
        kernel = kGeneric;
    return kernel;
}

// SDL's blended fill of an ARGB8888 surface: the colour premultiplied by its alpha, each channel of the
// pixel kept at (255 - alpha) / 255, both divisions truncating; `premultiplied` is the colour so prepared.
inline uint32_t fillPixel(uint32_t d, uint32_t premultiplied, uint32_t inverse) {
    const auto keep = [inverse](uint32_t c) { return div255(inverse * c); };
    return premultiplied + (keep(d >> 24) << 24) + (keep((d >> 16) & 0xffu) << 16) +
           (keep((d >> 8) & 0xffu) << 8) + keep(d & 0xffu);
}

void fillRows(uint32_t* pixels, int pitchPixels, Rect area, Modulation c) {
    const uint32_t a = c.a;
    if (a == 255) {
        // Opaque: the colour replaces the pixels, as SDL fills in SDL_BLENDMODE_NONE.
        const uint32_t pixel = argb(255, c.r, c.g, c.b);
        for (int y = area.y; y < area.y + area.h; ++y)
            std::fill_n(pixels + static_cast<ptrdiff_t>(y) * pitchPixels + area.x, area.w, pixel);
        return;
    }
    const uint32_t premultiplied = argb(a, div255(c.r * a), div255(c.g * a), div255(c.b * a));
    const uint32_t inverse = 255 - a;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* out = pixels + static_cast<ptrdiff_t>(y) * pitchPixels + area.x;
        int i = 0;
#if defined(__SSE2__)
        i = wide::fillRow(out, area.w, premultiplied, inverse);
#endif
        for (; i < area.w; ++i)
            out[i] = fillPixel(out[i], premultiplied, inverse);
    }
}

// Whether fillRows gives the pixels of SDL's software renderer filling a rectangle, over random pixels and
// colours of several alphas: blended below 255, replacing (SDL_BLENDMODE_NONE) at 255.
bool fillsLikeSdl() {
    constexpr int kW = 67;
    constexpr int kH = 9;
    uint32_t seed = 0x2545f491u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    std::vector<uint32_t> bySdl(static_cast<size_t>(kW) * kH);
    for (uint32_t& p : bySdl)
        p = next();
    std::vector<uint32_t> ours = bySdl;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bySdl.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool same = renderer != nullptr && SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND) == 0;
    for (int row = 0; same && row <= kH; ++row) {
        const uint32_t c = next();
        // The last row is opaque and lands on the first.
        const bool opaque = row == kH;
        const Modulation colour{static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                                static_cast<uint8_t>(c >> 16),
                                static_cast<uint8_t>(opaque ? 255 : 1 + row * 253 / (kH - 1))};
        const SDL_Rect line{opaque ? 5 : row % 3, opaque ? 0 : row, kW - (opaque ? 9 : row % 3), 1};
        same = SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND) == 0 &&
               SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a) == 0 &&
               SDL_RenderFillRect(renderer, &line) == 0;
        if (same) fillRows(ours.data(), kW, {line.x, line.y, line.w, line.h}, colour);
    }
    if (same) SDL_RenderFlush(renderer);
    same = same && bySdl == ours;
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
    return same;
}

}  // namespace

bool fill(Target target, Rect rect, Rect clip, Modulation colour) {
    if (colour.a == 0 || target.pixels == nullptr) return false;
    static const bool likeSdl = fillsLikeSdl();
    if (!likeSdl) return false;
    const int x0 = std::max({rect.x, clip.x, 0});
    const int y0 = std::max({rect.y, clip.y, 0});
    const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, target.width});
    const int y1 = std::min({rect.y + rect.h, clip.y + clip.h, target.height});
    if (x1 > x0 && y1 > y0) fillRows(target.pixels, target.pitchPixels, {x0, y0, x1 - x0, y1 - y0}, colour);
    return true;
}

Picture::Picture(Format format, int width, int height, const uint32_t* pixels, int pitchPixels)
    : format_(format) {
    if (width <= 0 || height <= 0 || width > UINT16_MAX || pixels == nullptr || pitchPixels < width) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    rows_.resize(static_cast<size_t>(height));
    const uint32_t alphaMask = format == Format::Argb8888 ? 0xff000000u : 0xffu;
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = pixels + static_cast<ptrdiff_t>(y) * pitchPixels;
        uint32_t* to = &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width)];
        std::memcpy(to, from, static_cast<size_t>(width) * sizeof(uint32_t));
        int first = 0;
        while (first < width && (to[first] & alphaMask) == 0)
            ++first;
        int end = width;
        while (end > first && (to[end - 1] & alphaMask) == 0)
            --end;
        rows_[static_cast<size_t>(y)] = {static_cast<uint16_t>(first), static_cast<uint16_t>(end)};
    }
}

size_t Picture::bytes() const {
    return (pixels_.capacity() + ready_.capacity()) * sizeof(uint32_t) + rows_.capacity() * sizeof(Span);
}

bool handles(Format format, Modulation modulation, bool blend) {
    return kernelFor(format, modulation, blend) != kLeftToSdl;
}

bool sdlCopy(Format format, const uint32_t* pixels, int width, int height, Rect source, Target target, int x,
             int y, Rect clip, Modulation m, bool blend) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                           width * 4, sdlFormat(format));
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(target.pixels, target.width, target.height, 32,
                                                           target.pitchPixels * 4, SDL_PIXELFORMAT_ARGB8888);
    bool done = from != nullptr && into != nullptr;
    if (done) {
        SDL_SetSurfaceBlendMode(from, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(from, m.r, m.g, m.b);
        SDL_SetSurfaceAlphaMod(from, m.a);
        const SDL_Rect within{clip.x, clip.y, clip.w, clip.h};
        SDL_SetClipRect(into, &within);
        SDL_Rect part{source.x, source.y, source.w, source.h};
        SDL_Rect to{x, y, 0, 0};
        done = SDL_BlitSurface(from, &part, into, &to) == 0;
    }
    if (into != nullptr) SDL_FreeSurface(into);
    if (from != nullptr) SDL_FreeSurface(from);
    return done;
}

bool copy(const Picture& from, Rect source, Target target, int x, int y, Rect clip, Modulation m,
          bool blend) {
    if (from.empty() || target.pixels == nullptr) return false;
    const int kernel = kernelFor(from.format_, m, blend);
    if (kernel == kLeftToSdl) return false;
    // Clipped as SDL_UpperBlit clips: the source to the picture, then the destination to the clip.
    int sx = source.x;
    int sy = source.y;
    int w = source.w;
    int h = source.h;
    if (sx < 0) {
        w += sx;
        x -= sx;
        sx = 0;
    }
    w = std::min(w, from.width_ - sx);
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    h = std::min(h, from.height_ - sy);
    Rect area{std::max(clip.x, 0), std::max(clip.y, 0), 0, 0};
    area.w = std::min(clip.x + clip.w, target.width) - area.x;
    area.h = std::min(clip.y + clip.h, target.height) - area.y;
    if (area.w <= 0 || area.h <= 0) return true;
    if (const int dx = area.x - x; dx > 0) {
        w -= dx;
        x += dx;
        sx += dx;
    }
    if (const int dx = x + w - area.x - area.w; dx > 0) w -= dx;
    if (const int dy = area.y - y; dy > 0) {
        h -= dy;
        y += dy;
        sy += dy;
    }
    if (const int dy = y + h - area.y - area.h; dy > 0) h -= dy;
    if (w <= 0 || h <= 0) return true;

    const bool modColor = m.r != 255 || m.g != 255 || m.b != 255;
    const bool modAlpha = m.a != 255;
    bool useReady = false;
    if (kernel == kGeneric && (blend || modColor || modAlpha)) {
        useReady = !from.ready_.empty() && from.readyFor_ == m && from.readyBlend_ == blend;
        if (!useReady && from.lastSet_ && from.last_ == m && from.lastBlend_ == blend) {
            from.ready_.resize(from.pixels_.size());
            for (size_t i = 0; i < from.pixels_.size(); ++i) {
                const uint32_t p = from.pixels_[i];
                if (from.format_ == Format::Argb8888)
                    from.ready_[i] = blend ? prepared<Format::Argb8888, true>(p, m, modColor, modAlpha)
                                           : prepared<Format::Argb8888, false>(p, m, modColor, modAlpha);
                else
                    from.ready_[i] = blend ? prepared<Format::Rgba8888, true>(p, m, modColor, modAlpha)
                                           : prepared<Format::Rgba8888, false>(p, m, modColor, modAlpha);
            }
            from.readyFor_ = m;
            from.readyBlend_ = blend;
            useReady = true;
        }
        from.last_ = m;
        from.lastBlend_ = blend;
        from.lastSet_ = true;
    }
    const RowFunction each = rowFor(kernel, from.format_, m, blend);
    if (each == nullptr) return false;
    uint32_t* base = target.pixels;
    for (int line = 0; line < h; ++line) {
        const size_t sourceRow = static_cast<size_t>(sy + line);
        uint32_t* out = base + static_cast<ptrdiff_t>(y + line) * target.pitchPixels + x;
        int first = 0;
        int end = w;
        if (blend) {
            // Transparent pixels leave the target as it is: only the row's drawn stretch is visited.
            const Picture::Span span = from.rows_[sourceRow];
            first = std::max(0, static_cast<int>(span.first) - sx);
            end = std::min(w, static_cast<int>(span.end) - sx);
            if (end <= first) continue;
        }
        const size_t at = sourceRow * static_cast<size_t>(from.width_) + static_cast<size_t>(sx + first);
        if (useReady && !blend) {
            std::memcpy(out + first, &from.ready_[at], static_cast<size_t>(end - first) * sizeof(uint32_t));
            continue;
        }
        if (useReady) {
            const uint32_t* in = &from.ready_[at];
            uint32_t* to = out + first;
            int i = 0;
#if defined(__SSE2__)
            i = wide::blendPreparedRow(in, to, end - first);
#endif
            for (; i < end - first; ++i)
                to[i] = overEvery(in[i], to[i]);
            continue;
        }
        each(&from.pixels_[at], out + first, end - first, m);
    }
    return true;
}

}  // namespace engine::softblit
