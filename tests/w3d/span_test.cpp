// The wide span loops against the one-pixel loop: every loop the build has
// and the processor runs must write the very words the portable loop writes,
// for every mode, length and alignment, and not one word outside the span.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/w3d/w3d_internal.h"

namespace {

using w3d::SpanLoop;
using w3d::SpanShade;

struct LoopCase {
    const char* name;
    SpanLoop loop;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

// The WebAssembly loop runs only in the browser, where the browser test
// compares every settled frame with the native reader's.
const LoopCase kWideLoops[] = {{"sse2", SpanLoop::sse2}, {"avx2", SpanLoop::avx2}};

std::uint32_t next_random(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed ^ (seed >> 15);
}

// Texels as converted rows hold them, alpha 0 or 255, about a third holes,
// plus some with stray alpha values the loops must treat alike.
std::vector<std::uint32_t> texels(int n, std::uint32_t seed) {
    std::vector<std::uint32_t> out(n);
    for (std::uint32_t& t : out) {
        const std::uint32_t r = next_random(seed);
        const std::uint32_t kind = r % 7;
        t = (next_random(seed) & 0x00FFFFFF) | (kind < 2 ? 0 : kind < 6 ? 0xFF000000u : (r << 24));
    }
    return out;
}

struct ShadeCase {
    std::uint16_t q_r, q_g, q_b, alpha;
};

// The reader's fade at 0.99, the extremes of each multiplier, and odd ones.
const ShadeCase kShades[] = {
    {253, 253, 253, 252}, {256, 256, 256, 255}, {0, 0, 0, 1}, {128, 64, 255, 128},
    {1, 256, 17, 254},    {256, 0, 99, 3},      {200, 201, 202, 0},
};

class SpanLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SpanLoopTest, WritesWhatThePortableLoopWritesAndNothingBeside) {
    const LoopCase& c = GetParam();
    if (!w3d::span_loop_available(c.loop)) GTEST_SKIP() << c.name << " not available here";
    constexpr int kGuard = 9;
    std::uint32_t seed = 4242;
    for (const ShadeCase& s : kShades) {
        for (int mode = 0; mode < 4; ++mode) {
            const SpanShade shade{s.q_r, s.q_g, s.q_b, s.alpha, (mode & 1) != 0, (mode & 2) != 0};
            for (int n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 23, 31, 32, 33, 63, 257}) {
                for (int offset = 0; offset < 4; ++offset) {
                    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(mode) + " n " +
                                 std::to_string(n) + " offset " + std::to_string(offset) + " q " +
                                 std::to_string(s.q_r) + " alpha " + std::to_string(s.alpha));
                    const std::vector<std::uint32_t> src = texels(n + offset, seed++);
                    std::vector<std::uint32_t> expected(n + offset + 2 * kGuard);
                    for (std::uint32_t& word : expected) word = next_random(seed);
                    std::vector<std::uint32_t> got = expected;
                    w3d::shade_span_by(SpanLoop::portable, expected.data() + kGuard + offset, src.data() + offset,
                                       n, shade);
                    w3d::shade_span_by(c.loop, got.data() + kGuard + offset, src.data() + offset, n, shade);
                    ASSERT_EQ(got, expected);
                }
            }
        }
    }
}

// Every texel channel against every target channel, at every alpha: the
// wide loops' rounding of the blend must agree with the portable one's
// everywhere, not only on the values a random test happens to meet.
TEST_P(SpanLoopTest, BlendsEveryChannelPairAtEveryAlphaAlike) {
    const LoopCase& c = GetParam();
    if (!w3d::span_loop_available(c.loop)) GTEST_SKIP() << c.name << " not available here";
    constexpr int kPairs = 256 * 256;
    std::vector<std::uint32_t> src(kPairs);
    std::vector<std::uint32_t> dst(kPairs);
    for (int i = 0; i < kPairs; ++i) {
        const std::uint32_t lo = i & 255;
        const std::uint32_t hi = static_cast<std::uint32_t>(i) >> 8;
        src[i] = 0xFF000000u | (lo << 16) | (hi << 8) | ((lo * 7 + hi) & 255);
        dst[i] = (hi << 16) | (lo << 8) | ((hi * 13 + lo) & 255);
    }
    std::vector<std::uint32_t> expected(kPairs);
    std::vector<std::uint32_t> got(kPairs);
    for (std::uint16_t q : {256, 253, 129, 1}) {
        for (int alpha = 0; alpha <= 255; ++alpha) {
            const SpanShade shade{q, q, q, static_cast<std::uint16_t>(alpha), true, false};
            expected = dst;
            got = dst;
            w3d::shade_span_by(SpanLoop::portable, expected.data(), src.data(), kPairs, shade);
            w3d::shade_span_by(c.loop, got.data(), src.data(), kPairs, shade);
            ASSERT_EQ(got, expected) << c.name << " q " << q << " alpha " << alpha;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, SpanLoopTest, ::testing::ValuesIn(kWideLoops),
                         [](const ::testing::TestParamInfo<LoopCase>& loop) { return loop.param.name; });

// The loop shade_span() picks is the widest available one, so that the
// comparisons above cover what the reader draws with.
TEST(SpanLoopChoice, DrawsWithTheWidestAvailableLoop) {
    const SpanLoop widest = w3d::span_loop_available(SpanLoop::avx2)   ? SpanLoop::avx2
                            : w3d::span_loop_available(SpanLoop::wasm) ? SpanLoop::wasm
                            : w3d::span_loop_available(SpanLoop::sse2) ? SpanLoop::sse2
                                                                       : SpanLoop::portable;
    EXPECT_EQ(w3d::chosen_span_loop(), widest);
}

}  // namespace
