/*
 * Checks that bool elements of Column and Grid can be written in place and raise CorvaneError past
 * their inclusive upper bounds.
 */
#include "core/columns.h"

#include <gtest/gtest.h>

namespace cvn {
namespace {

TEST(BoolColumn, ElementsAreWritableInPlaceAndKeepTheirPlaces) {
    Column<bool> flags;
    flags.append(false);
    flags.append(true);
    flags.append(false);
    flags[2] = true;
    bool& first = flags[0];
    first = true;
    flags.removeAt(1);
    ASSERT_EQ(flags.ubound(), 1);
    EXPECT_TRUE(flags[0]);
    EXPECT_TRUE(flags[1]);
    // The argument is the new last index: two elements become four, and the added ones read false.
    flags.resize(3);
    EXPECT_FALSE(flags[3]);
    const Column<bool>& view = flags;
    EXPECT_TRUE(view[1]);
    EXPECT_THROW(flags[4], CorvaneError);
}

TEST(BoolGrid, ElementsAreWritableInPlace) {
    Grid<bool> grid(1, 2);
    grid(1, 2) = true;
    EXPECT_TRUE(grid(1, 2));
    EXPECT_FALSE(grid(0, 2));
    EXPECT_THROW(grid(2, 0), CorvaneError);
}

}  // namespace
}  // namespace cvn
