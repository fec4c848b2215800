/*
 * Turns numbers into the rounded texts and stepped coordinates that are shown, and adjusts a few
 * plain texts. Decimal texts come from one shared routine that adds half a unit and then cuts the
 * digits, while tracks and distances are first rounded to whole tenths and split by integer
 * division. Nothing here keeps state between calls.
 */
#include "core/corvane.h"
#include "core/numbers.h"
#include "core/text_writing.h"
#include "core/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace cvn {

namespace {

// Bounds the clamped place count, and with it the zeros that filling can need.
constexpr qint64 kMaxPlaces = 18;
// The double nearest to one sixth of a degree: one 10-minute step.
constexpr double kTenMinutes = 0.16666666666666666;

double readNumber(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Half of one unit in the n-th place, built from its text so that it is the
// double nearest to that decimal.
double halfStep(qint64 n) {
    // Two places left of the point (-2) give "50"; two places right of it (2) give "0.005".
    if (n < 0) return readNumber("5" + std::string(static_cast<std::size_t>(-n - 1), '0'));
    if (n == 0) return 0.5;
    return readNumber("0." + std::string(static_cast<std::size_t>(n), '0') + "5");
}

// Shared body of trunc and rounding: round the value, then cut its text.
QString roundedText(double x, qint64 n, bool fillDecimals) {
    n = std::clamp(n, -kMaxPlaces, kMaxPlaces);
    const double half = halfStep(n);
    // The half moves away from zero on both sides, so 1.25 and -1.25 to one place become 1.3 and
    // -1.3.
    const double value = x >= 0 ? x + half : x - half;
    const QString s = numberText(value);
    const qint64 p = s.indexOf(u'.') + 1;  // 0 when there is no point

    if (n < 0) {
        const qint64 places = -n;
        // Counts the characters left of the point that survive. 1234 at -2 becomes 1284, keeps
        // "12" and gets "00"; 30 becomes 80, keeps nothing and gives "00".
        const qint64 keep = p > 0 ? p - 1 - places : s.size() - places;
        return (keep > 0 ? s.left(keep) : QString()) + QString(places, u'0');
    }
    if (n == 0) return p > 0 ? s.left(p - 1) : s;
    // Adding the half can make the value whole: 1.95 to one place becomes 2, written "2.0" with or
    // without filling.
    if (p == 0) return s + QStringLiteral(".") + QString(n, u'0');
    // Matters when the sum has fewer decimals than asked for: 1.495 to two places becomes 1.5,
    // filled to "1.50" here but left "1.5" below.
    if (fillDecimals) return (s + QString(kMaxPlaces, u'0')).left(p + n);
    return s.left(p + n);
}

// Characters of the Windows ANSI code page that lie outside Latin-1.
bool inAnsiExtras(char16_t c) {
    static const char16_t kExtras[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                       0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(kExtras), std::end(kExtras), c) != std::end(kExtras);
}

}  // namespace

// Rounds before it cuts, despite its name: 2.97 to one place gives "3.0".
QString Corvane::trunc(double x, qint64 n) const { return roundedText(x, n, false); }

QString Corvane::rounding(double x, qint64 n) const { return roundedText(x, n, true); }

// Counts whole 10-minute steps above the floor degree. 5.25 lies 1.5 steps up, so k is 1: "up"
// gives 5.3333, "down" gives 5 and other directions give 5.1667. k may leave 0..5, which carries
// into the neighbouring degree: 5.05 "down" gives 4.8333.
double Corvane::roundingMin(double x, const QString& direction) const {
    CVN_METHOD("Corvane.roundingMin");
    const double d = std::floor(x);
    qint64 k = truncToInt((x - d) / kTenMinutes);
    if (textEq(direction, QStringLiteral("up"))) k = k + 1;
    if (textEq(direction, QStringLiteral("down"))) k = k - 1;
    return d + static_cast<double>(k) * kTenMinutes;
}

double Corvane::convertNumRoundCoord(double x) const {
    const double i = std::trunc(x);
    const double f = std::fabs(x - i);
    double c;
    // The limits lie halfway between 10-minute steps and belong to the lower step, so exactly 0.25
    // gives 0.1666. The last branch carries into the next degree: 12.95 gives 13.
    if (f <= 0.0833) {
        c = 0;
    } else if (f <= 0.25) {
        c = 0.1666;
    } else if (f <= 0.4166) {
        c = 0.3333;
    } else if (f <= 0.5833) {
        c = 0.5;
    } else if (f <= 0.75) {
        c = 0.6666;
    } else if (f <= 0.9166) {
        c = 0.8333;
    } else {
        c = 1;
    }
    const double magnitude = std::fabs(i) + c;
    // The sign is taken from x because the whole part of -0.5 is zero and could not supply it.
    return x < 0 ? -magnitude : magnitude;
}

QString Corvane::convertTrackNumStr(double x) const {
    QString text;
    appendTrackNumStr(text, x);
    return text;
}

void Corvane::appendTrackNumStr(QString& out, double x) const {
    CVN_METHOD("Corvane.convertTrackNumStr");
    const qint64 t = roundHalfAway(10 * x);
    // The magnitude as unsigned, so that even the lowest value has one.
    const quint64 magnitude = t < 0 ? 0 - static_cast<quint64>(t) : static_cast<quint64>(t);
    // Splitting whole tenths lets a carry reach the degrees: 9.96 gives 100 tenths and "010.0".
    // 359.96 gives "360.0", not "000.0". The sign is dropped.
    appendZeroFilled(out, static_cast<qint64>(magnitude / 10), 3);
    out.append(QLatin1Char('.'));
    appendDecimal(out, magnitude % 10);
}

QString Corvane::convertDistNumStr(double x) const {
    QString text;
    appendDistNumStr(text, x);
    return text;
}

void Corvane::appendDistNumStr(QString& out, double x) const {
    CVN_METHOD("Corvane.convertDistNumStr");
    // Taking the magnitude first keeps both parts of the split non-negative: -12.34 gives 123
    // tenths and "12.3".
    const qint64 t = roundHalfAway(10 * std::fabs(x));
    appendDecimal(out, t / 10);
    out.append(QLatin1Char('.'));
    appendDecimal(out, t % 10);
}

QString Corvane::getRankNumText(qint64 n) const {
    const QString digits = QString::number(n);
    const QString last = digits.right(1);
    const QString lastTwo = digits.right(2);
    QString suffix = QStringLiteral("th");
    // The last two digits decide the exception: 21 gives "21st", but 11 and 111 keep "th".
    if (last == u'1' && lastTwo != QStringLiteral("11")) suffix = QStringLiteral("st");
    else if (last == u'2' && lastTwo != QStringLiteral("12")) suffix = QStringLiteral("nd");
    else if (last == u'3' && lastTwo != QStringLiteral("13")) suffix = QStringLiteral("rd");
    return digits + suffix;
}

// Can leave nothing: "007" gives "7", "000" the empty text.
QString Corvane::cutZeros(const QString& text) const {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'0') ++i;
    return text.mid(i);
}

qint64 Corvane::count(const QString& text, const QString& part) const { return textCount(text, part); }

QString Corvane::convertEncode(const QString& text) const {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // 0x80..0x9F are control codes in Unicode and are replaced. The test runs per UTF-16 unit,
        // so a character stored as a surrogate pair becomes two question marks.
        const bool representable = u < 0x80 || (u >= 0xA0 && u <= 0xFF) || inAnsiExtras(u);
        result.append(representable ? c : QChar(u'?'));
    }
    return result;
}

QString Corvane::convertEncodeUTF8(const QString& text) const { return text; }

}  // namespace cvn
