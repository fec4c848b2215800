#include "core/text_writing.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace cvn;

// The writers must write exactly what the text-making functions they stand
// in for make, the extremes included.
TEST(TextWriting, IntegersAsQtWritesThem) {
    const qint64 values[] = {0, 7, -7, 10, 99, -100, 123456789, std::numeric_limits<qint64>::max(),
                             std::numeric_limits<qint64>::min()};
    for (const qint64 value : values) {
        SCOPED_TRACE(value);
        QString out = QStringLiteral("x");
        appendDecimal(out, value);
        EXPECT_EQ(out, QStringLiteral("x") + QString::number(value));
    }
    QString out;
    appendDecimal(out, std::numeric_limits<quint64>::max());
    EXPECT_EQ(out, QString::number(std::numeric_limits<quint64>::max()));
}

TEST(TextWriting, ZeroFilledAsPadLeftZeros) {
    const struct {
        qint64 value;
        qint64 width;
    } cases[] = {{0, 2}, {5, 2}, {59, 2}, {360, 3}, {7, 3}, {1234, 3}, {42, 0}, {42, 25}, {42, -1}, {-5, 3}, {-350, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.width);
        QString out;
        appendZeroFilled(out, c.value, c.width);
        EXPECT_EQ(out, padLeftZeros(QString::number(c.value), c.width));
    }
}

TEST(TextWriting, CopyIntoKeepsItsOwnStorage) {
    QString source = QStringLiteral("12.5NM");
    QString target;
    copyTextInto(target, source);
    EXPECT_EQ(target, source);
    EXPECT_NE(target.constData(), source.constData()) << "the copy shares the source's storage";

    // A shorter text is written where the longer one stood.
    const QChar* storage = target.constData();
    copyTextInto(target, QStringLiteral("9.0NM"));
    EXPECT_EQ(target, QStringLiteral("9.0NM"));
    EXPECT_EQ(target.constData(), storage);

    // A target shared with another string is not written through.
    const QString other = target;
    copyTextInto(target, QStringLiteral("8.1NM"));
    EXPECT_EQ(other, QStringLiteral("9.0NM"));
    EXPECT_EQ(target, QStringLiteral("8.1NM"));

    // The empty text clears, as an assignment of the empty text would.
    copyTextInto(target, QString());
    EXPECT_TRUE(target.isNull());
}
