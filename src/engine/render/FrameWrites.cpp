#include "engine/render/FrameWrites.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// SDL's blitter: each channel of the source times alpha plus the frame's times 255 - alpha, each
// product shifted down by 8 on its own; the alpha channel takes 255 as its source factor. A clear
// pixel leaves the frame alone and an opaque one replaces it.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    const std::uint32_t na = 255 - a;
    const std::uint32_t b = (((s & 0xFF) * a) >> 8) + (((d & 0xFF) * na) >> 8);
    const std::uint32_t g = ((((s >> 8) & 0xFF) * a) >> 8) + ((((d >> 8) & 0xFF) * na) >> 8);
    const std::uint32_t r = ((((s >> 16) & 0xFF) * a) >> 8) + ((((d >> 16) & 0xFF) * na) >> 8);
    const std::uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * na) >> 8);
    const std::uint32_t blended = (alpha << 24) | (r << 16) | (g << 8) | b;
    return a == 0 ? d : (a == 255 ? s : blended);
}

#if defined(__SSE2__)
// Over() on four pixels at once: two to a register as 16-bit channels, then packed back.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i ff = _mm_set1_epi16(0xFF);
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i fromSrc = _mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, alphaLane)), 8);
        const __m128i fromDst = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_xor_si128(a, ff)), 8);
        return _mm_add_epi16(fromSrc, fromDst);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i blended = _mm_packus_epi16(lo, hi);
    const __m128i alpha = _mm_and_si128(s, alphaMask);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaMask);
    const __m128i kept = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, kept));
}
#endif

std::uint32_t* Row(const PixelRows& s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s.pitchBytes);
}

}  // namespace

void BlendOver(const PixelRows& src, const PixelRows& dst, SDL_Point at, const SDL_Rect& clip) {
    const int x0 = std::max(at.x, clip.x);
    const int y0 = std::max(at.y, clip.y);
    const int x1 = std::min(at.x + src.w, clip.x + clip.w);
    const int y1 = std::min(at.y + src.h, clip.y + clip.h);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* from = Row(src, y - at.y) + (x0 - at.x);
        std::uint32_t* to = Row(dst, y) + x0;
        const int n = x1 - x0;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), Over4(s, d));
        }
#endif
        for (; i < n; ++i) to[i] = Over(from[i], to[i]);
    }
}

void FillAll(const PixelRows& dst, std::uint32_t pixel) {
    for (int y = 0; y < dst.h; ++y) {
        std::uint32_t* row = Row(dst, y);
        std::fill(row, row + dst.w, pixel);
    }
}

}  // namespace engine
