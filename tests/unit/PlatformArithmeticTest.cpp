#include "platform/Int16.h"
#include "platform/Units.h"

#include <gtest/gtest.h>

using namespace qelmora::platform;

TEST(CheckedAdd, ReportsOverflowInsteadOfWrapping)
{
    EXPECT_EQ(checkedAdd(32766, 1), Int16{32767});
    EXPECT_EQ(checkedAdd(-32767, -1), Int16{-32768});
    EXPECT_EQ(checkedAdd(500, -7), Int16{493});
    EXPECT_FALSE(checkedAdd(32767, 1).has_value());
    EXPECT_FALSE(checkedAdd(-32768, -1).has_value());
    EXPECT_FALSE(checkedAdd(20000, 20000).has_value());
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case { double value; int expected; };
    const Case cases[] = {
        {4.5, 4}, {5.5, 6}, {3.5, 4}, {6.5, 6}, {2.5, 2}, {7.5, 8},
        {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {0.0, 0}, {5.0, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEvenToInt16(c.value), Int16(c.expected)) << c.value;
    EXPECT_FALSE(roundHalfEvenToInt16(32767.5).has_value());
    EXPECT_FALSE(roundHalfEvenToInt16(-40000.0).has_value());
}

TEST(Units, TwipsAndPointsAtTheDesignResolution)
{
    EXPECT_EQ(twipsToPixels(9885), 659);
    EXPECT_EQ(pixelsToTwips(506), 7590);
    EXPECT_EQ(pointsToPixels(24.0), 32);
    EXPECT_EQ(pointsToPixels(26.25), 35);
    EXPECT_EQ(pointsToPixels(14.25), 19);
    EXPECT_EQ(pointsToPixels(18.0), 24);
}

// Every place in twips, of a control or of a page, comes to whole pixels by
// one rule: to the nearest pixel, and a page's half pixel up on either side
// of the desktop's origin.
TEST(Units, TwipsToTheNearestPixelHalvesUp)
{
    struct Case { double twips; int pixels; };
    const Case cases[] = {
        {7, 0}, {8, 1}, {1335, 89}, {-7, 0}, {-8, -1},
        {2722.5, 182}, {-12637.5, -842}, {22.5, 2}, {-22.5, -1}, {-15, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
}
