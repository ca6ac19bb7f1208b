/*
 * Pins down the edge rules of rectangles: a point on a minimum edge is inside, one on a maximum
 * edge is not, and rectangles that merely touch do not overlap.
 */
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectMath, ContainsIncludesMinEdgesOnly) {
    const Rect r(0, 0, 10, 5);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},  {{9.99f, 4.99f}, true}, {{5, 2.5f}, true},    {{10, 0}, false},
        {{0, 5}, false}, {{10, 5}, false},       {{-0.01f, 1}, false}, {{3, -0.01f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;

    // Two rectangles side by side never both claim the shared edge.
    const Rect left(0, 0, 5, 5);
    const Rect right(5, 0, 5, 5);
    // Stops short of y = 5, where both rectangles exclude the point and the answers would be
    // equal.
    for (float y = 0.0f; y < 5.0f; y += 0.5f)
        EXPECT_NE(left.Contains({5, y}), right.Contains({5, y})) << y;

    // A negative width is not turned round: x = -5 lies between the edges 0 and -10, yet counts as
    // outside.
    EXPECT_FALSE(Rect(0, 0, -10, 5).Contains({-5, 2}));
    EXPECT_FALSE(Rect(0, 0, 0, 0).Contains({0, 0}));
}

TEST(RectMath, OverlapsNeedsSharedInterior) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true}, {{2, 2, 1, 1}, true},    {{-5, -5, 30, 30}, true}, {{10, 0, 5, 5}, false},
        {{0, 10, 5, 5}, false}, {{-5, 0, 5, 10}, false}, {{20, 20, 1, 1}, false},  {{9.9f, 9.9f, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << ", " << c.other.y;
        // Asked both ways, since overlap must not depend on the order.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << ", " << c.other.y;
    }
}

TEST(RectMath, MinMaxRectAndDerivedPoints) {
    constexpr Rect r = Rect::MinMaxRect(-2, 1, 6, 4);
    // Width is 6 - (-2) = 8 and height 4 - 1 = 3, which puts the centre at (-2 + 4, 1 + 1.5).
    static_assert(r.width == 8 && r.height == 3);
    EXPECT_EQ(r.position(), Vector2(-2, 1));
    EXPECT_EQ(r.size(), Vector2(8, 3));
    EXPECT_EQ(r.center(), Vector2(2, 2.5f));
    EXPECT_EQ(r.xMax(), 6.0f);
    EXPECT_EQ(r.yMax(), 4.0f);
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), Rect(1, 2, 3, 4));
}

} // namespace
} // namespace engine
