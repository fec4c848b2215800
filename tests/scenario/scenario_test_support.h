#pragma once

#include "test_platform.h"

#include <gtest/gtest.h>

namespace cvn::testing {

// Every column of each scenario table has the same number of rows.
inline void expectTablesConsistent(Corvane& app) {
    auto sameCount = [](qint64 expected) {
        return [expected](const auto& column) { EXPECT_EQ(column.count(), expected); };
    };
    app.forEachAdColumn(sameCount(app.adname.count()));
    app.forEachAcColumn(sameCount(app.actype.count()));
    app.forEachNavColumn(sameCount(app.navid.count()));
    app.forEachFlightScenarioColumn(sameCount(app.flightname.count()));
    app.forEachFlightTypeColumn(sameCount(app.flightname.count()));
}

// Every aerodrome and the first flights of the second application equal
// those of the first, field by field.
inline void expectSameRows(const Corvane& a, const Corvane& b, qint64 flights) {
    ASSERT_EQ(a.adname.count(), b.adname.count());
    for (qint64 k = 0; k <= a.adname.ubound(); ++k) {
        EXPECT_EQ(a.adname[k], b.adname[k]);
        EXPECT_EQ(a.adlat[k], b.adlat[k]);
        EXPECT_EQ(a.adlong[k], b.adlong[k]);
        EXPECT_EQ(a.adalt[k], b.adalt[k]);
    }
    ASSERT_GE(a.flightname.count(), flights);
    ASSERT_GE(b.flightname.count(), flights);
    for (qint64 f = 0; f < flights; ++f) {
        EXPECT_EQ(a.flightname[f], b.flightname[f]);
        EXPECT_EQ(a.flightorig[f], b.flightorig[f]);
        EXPECT_EQ(a.flightdest[f], b.flightdest[f]);
        EXPECT_EQ(a.flightstd[f], b.flightstd[f]);
        EXPECT_EQ(a.flightcrzalt[f], b.flightcrzalt[f]);
        EXPECT_EQ(a.flightactype[f], b.flightactype[f]);
    }
}

// The first fatal or plain message text shown, without the fatal tail.
inline QString firstLineOfLastBox(const TestPlatform& platform) {
    if (platform.boxes.empty()) return QString();
    return platform.boxes.back().text.section(QStringLiteral("\r\n"), 0, 0);
}

}  // namespace cvn::testing
