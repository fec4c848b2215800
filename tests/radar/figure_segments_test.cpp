#include "core/vector_figure.h"

#include <gtest/gtest.h>

using namespace cvn;

// Segments are held inside the figure: a figure with more than there is
// room for is refused, never written past its end.
TEST(FigureSegments, HoldsUpToItsRoomAndRefusesMore) {
    FigureSegments segments{{0, 0, -3, -5}, {-3, -5, 3, -5}, {3, -5, 0, 0}};
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments.at(1), (FigureSegment{-3, -5, 3, -5}));
    EXPECT_NE(segments, (FigureSegments{{0, 0, -3, -5}, {-3, -5, 3, -5}}));
    segments.push_back({1, 1, 2, 2});
    EXPECT_EQ(segments.size(), FigureSegments::kRoom);
    try {
        segments.push_back({2, 2, 3, 3});
        FAIL() << "a segment beyond the room was taken";
    } catch (const CorvaneError& error) {
        EXPECT_TRUE(error.kinds().test(static_cast<std::size_t>(ErrorKind::OutOfBounds)));
    }
    EXPECT_EQ(segments.size(), FigureSegments::kRoom);
    EXPECT_THROW(FigureSegments().front(), CorvaneError);
}
