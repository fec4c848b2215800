#include "radar_fixture.h"

#include <cmath>
#include <limits>

using namespace cvn;
using namespace cvn::testing;

class GeoLines : public RadarTest {
protected:
    std::vector<Item> dots() const {
        std::vector<Item> result;
        for (const Item& item : items()) {
            if (item.type == QStringLiteral("S")) result.push_back(item);
        }
        return result;
    }
    std::vector<Item> labels() const {
        std::vector<Item> result;
        for (const Item& item : items()) {
            if (item.type == QStringLiteral("D")) result.push_back(item);
        }
        return result;
    }
};

TEST_F(GeoLines, ParallelDotsEveryThirdOfADegree) {
    // 6 to 10 E: tried at 6, 6 1/3, ... 9 2/3 (the twelfth step sums to just
    // above 10); the dot at 6 lies on the west edge and is hidden.
    setBounds(10, -10, 10, 6);
    app.drawGeoDots(QStringLiteral("E"));
    const std::vector<Item> d = dots();
    ASSERT_EQ(d.size(), 11u);
    for (std::size_t k = 0; k < d.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d[k].text, QStringLiteral("."));
        EXPECT_EQ(d[k].colour, app.coldarkgrey);
        EXPECT_EQ(d[k].y, 250);
    }
    EXPECT_EQ(d.front().x, 41);   // 6 1/3 E
    EXPECT_EQ(d.back().x, 458);   // 9 2/3 E
    EXPECT_EQ(labels(), (std::vector<Item>{{"D", 6, 266, "Equator", app.coldarkgrey}}));
    // The label comes last.
    EXPECT_EQ(app.ztype[app.ztype.ubound()], QStringLiteral("D"));
}

TEST_F(GeoLines, RunStartsAtTheWestEdgeToATenth) {
    // 6.04 rounds to 6.0, which lies outside the box: that dot is dropped.
    setBounds(10, -10, 10, 6.04);
    app.drawGeoDots(QStringLiteral("E"));
    const std::vector<Item> d = dots();
    ASSERT_EQ(d.size(), 11u);
    EXPECT_EQ(d.front().x, 37);  // 6 1/3 E in a box 3.96 degrees wide
}

TEST_F(GeoLines, MeridianDotsAndLabel) {
    setBounds(48, 46, 1, -9);
    app.drawGeoDots(QStringLiteral("G"));
    const std::vector<Item> d = dots();
    // 46, 46 1/3, ... 47 2/3; the dot at 48 (if the sum reaches it) lies on
    // the north edge and is hidden.
    ASSERT_EQ(d.size(), 6u);
    for (const Item& dot : d) EXPECT_EQ(dot.x, 450);
    EXPECT_EQ(d.front().y, 500);
    // The label starts at 460, beyond 450: 7 pixels left per character.
    EXPECT_EQ(labels(), (std::vector<Item>{{"D", 383, 494, QStringLiteral("0\u00b0 Meridian"), app.coldarkgrey}}));
}

TEST_F(GeoLines, LabelsNearTheRightEdgeMoveLeft) {
    const struct {
        double east, west;
        qint64 x;
    } cases[] = {
        {1, -9, 383},   // meridian at 450: label at 460 > 450 moves 77 left
        {3, -22, 450},  // meridian at 440: label at 450 stays
        {2, -8, 410},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.east);
        clearList();
        setBounds(48, 46, c.east, c.west);
        app.drawGeoDots(QStringLiteral("G"));
        ASSERT_EQ(labels().size(), 1u);
        EXPECT_EQ(labels()[0].x, c.x);
    }
}

TEST_F(GeoLines, BoxAcrossTheDateLine) {
    // The box runs from 170 E across 180 to 170 W. The equator is drawn from
    // the box's west side eastwards, the date line through its middle.
    setBounds(10, -10, 170, -170);
    app.drawGeoDots(QStringLiteral("E"));
    std::vector<Item> d = dots();
    ASSERT_GE(d.size(), 59u);
    ASSERT_LE(d.size(), 60u);
    for (std::size_t k = 0; k < d.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d[k].y, 250);
        EXPECT_GT(d[k].x, 0);
        EXPECT_LE(d[k].x, 500);
        if (k > 0) {
            EXPECT_GT(d[k].x, d[k - 1].x);
        }
    }
    EXPECT_EQ(d.front().x, 8);  // 170 1/3 E
    EXPECT_EQ(labels(), (std::vector<Item>{{"D", 6, 266, "Equator", app.coldarkgrey}}));

    clearList();
    app.drawGeoDots(QStringLiteral("Z"));
    d = dots();
    ASSERT_EQ(d.size(), 60u);  // -10, -9 2/3, ... 9 2/3
    for (const Item& dot : d) EXPECT_EQ(dot.x, 250);
    EXPECT_EQ(labels(), (std::vector<Item>{{"D", 260, 494, "Date line", app.coldarkgrey}}));
    EXPECT_TRUE(t.platform.boxes.empty());
}

TEST_F(GeoLines, StaticLayerDrawsTheLinesThatCrossTheAirspace) {
    const struct {
        double north, south, east, west;
        std::vector<QString> lines;
    } cases[] = {
        {50, 40, 10, 6, {}},
        {30, -10, 10, 6, {"Tropic of Cancer", "Equator"}},
        {70, -70, 10, 6, {"Arctic circle", "Tropic of Cancer", "Equator", "Tropic of Capricorn", "Antarctic circle"}},
        {48, 46, 5, -5, {QStringLiteral("0\u00b0 Meridian")}},
        {48, 46, 0, -5, {}},  // the meridian on the east edge is not drawn
        {48, 46, 170, -170, {"Date line"}},
        {5, -5, 175, -175, {"Equator", "Date line"}},
        {66.5, 23.5, 10, 6, {}},  // lines on an edge are not drawn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.north << " " << c.south << " " << c.east << " " << c.west);
        setBounds(c.north, c.south, c.east, c.west);
        app.resetAirspace();
        std::vector<QString> texts;
        for (const Item& label : labels()) texts.push_back(label.text);
        EXPECT_EQ(texts, c.lines);
    }
}

TEST_F(GeoLines, TheMapNeverEndsTheProgram) {
    // Boxes that reach beyond a pole or beyond the earth's longitudes, and
    // bounds that are no numbers: what lies on the earth is drawn, the rest
    // is left out, and nothing is reported.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double north, south, east, west;
    } cases[] = {
        {95, 60, 10, -10}, {-60, -95, 10, -10}, {91, -91, 10, -10},
        {10, -10, 200, 160}, {10, -10, -160, -200}, {10, -10, 190, -190},
        {nan, -10, 10, -10}, {10, -10, nan, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.north << " " << c.south << " " << c.east << " " << c.west);
        setBounds(c.north, c.south, c.east, c.west);
        for (const char* kind : {"N", "K", "E", "C", "S", "G", "Z"}) {
            SCOPED_TRACE(kind);
            clearList();
            EXPECT_EQ(exitCodeOf([&] { app.drawGeoDots(QString::fromLatin1(kind)); }), std::nullopt);
            EXPECT_EQ(exitCodeOf([&] { app.resetAirspace(); }), std::nullopt);
        }
    }
    EXPECT_TRUE(t.platform.boxes.empty());

    // Up to the pole, the meridian's dots stop at 90 N.
    setBounds(95, 80, 10, -10);
    clearList();
    app.drawGeoDots(QStringLiteral("G"));
    EXPECT_EQ(dots().size(), 31u);  // 80, 80 1/3, ... 90 - the dot at 80 is on the south edge
}

TEST_F(GeoLines, UnknownKindDrawsNothing) {
    setBounds(10, -10, 10, -10);
    for (const char* kind : {"X", "", "EE", "e "}) {
        app.drawGeoDots(QString::fromLatin1(kind));
        EXPECT_TRUE(items().empty()) << kind;
    }
}
