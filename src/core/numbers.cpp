/*
 * Converts between doubles, 64-bit integers and plain decimal text. The three rounding functions
 * share checkedToInt, which throws a CorvaneError worded with numberText when the result does not
 * fit. Reading is lenient in leadingNumber, which uses whatever leadingDigits finds at the start
 * of a text, and strict in parseSaturatedInt, which accepts only an optional sign and digits
 * between outer blanks.
 */
#include "core/numbers.h"

#include "core/errors.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace cvn {

namespace {

// 2^63 as a double: the first value that no longer fits a signed 64-bit integer.
constexpr double kTwoPow63 = 9223372036854775808.0;

[[noreturn]] void raiseBadConversion(double value) {
    throw CorvaneError(ErrorKind::TypeMismatch, 1,
                       QStringLiteral("number %1 cannot become an integer").arg(numberText(value)));
}

// Casting a double outside the qint64 range is undefined, so the range is tested first: -2^63
// itself fits, 2^63 does not. The error names the value before rounding.
qint64 checkedToInt(double whole, double original) {
    if (!std::isfinite(whole) || whole >= kTwoPow63 || whole < -kTwoPow63) raiseBadConversion(original);
    return static_cast<qint64>(whole);
}

}  // namespace

// Takes the shortest scientific form and moves the point. 1234.5 comes as 1.2345e+03: digits
// 12345, point after the fourth. 1500 comes as 1.5e+03 and gets two zeros appended; 0.05 comes as
// 5e-02 and gets one zero between the point and the 5. Negative zero keeps its sign and gives
// "-0".
QString numberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string sci(buffer, result.ptr);

    // "-d.ddde+XX": split into sign, digits and exponent.
    bool negative = false;
    std::size_t pos = 0;
    if (sci[pos] == '-') {
        negative = true;
        ++pos;
    }
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = pos; i < ePos; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));

    // The value is 0.digits x 10^(exponent + 1).
    const int pointAt = exponent + 1;
    std::string plain;
    if (pointAt <= 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        plain = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        plain = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
                digits.substr(static_cast<std::size_t>(pointAt));
    }
    if (negative) plain.insert(plain.begin(), '-');
    return QString::fromLatin1(plain.c_str());
}

qint64 roundHalfAway(double value) { return checkedToInt(std::round(value), value); }

qint64 floorToInt(double value) { return checkedToInt(std::floor(value), value); }

qint64 truncToInt(double value) { return checkedToInt(std::trunc(value), value); }

LeadingDigits leadingDigits(QStringView text) {
    LeadingDigits n;
    qsizetype i = 0;
    const qsizetype size = text.size();
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        n.negative = text[i] == u'-';
        ++i;
    }
    for (; i < size && isDigit(text[i]); ++i) n.whole += text[i];
    if (i < size && text[i] == u'.') {
        for (++i; i < size && isDigit(text[i]); ++i) n.fraction += text[i];
    }
    // A lone sign or point yields no digits, so found stays false.
    n.found = !n.whole.isEmpty() || !n.fraction.isEmpty();
    return n;
}

double leadingNumber(QStringView text) {
    const LeadingDigits n = leadingDigits(text);
    if (!n.found) return 0;
    // Zeros fill in on either side of the point, so ".5" becomes "0.50" and "12." becomes "12.0".
    // The sign is applied at the end, as from_chars accepts no plus.
    const std::string plain =
        (n.whole.isEmpty() ? std::string("0") : n.whole.toStdString()) + "." + n.fraction.toStdString() + "0";
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large: whole digits that are not all zeros. Too small cannot
        // happen without a leading non-zero digit, so it reads as 0.
        const bool large = n.whole.contains(QRegularExpression(QStringLiteral("[1-9]")));
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return n.negative ? -value : value;
}

bool parseSaturatedInt(const QString& text, qint64& result) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    bool negative = false;
    if (t[0] == u'-' || t[0] == u'+') {
        negative = t[0] == u'-';
        ++i;
    }
    if (i >= t.size()) return false;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 magnitude = 0;
    bool saturated = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // Still checked after saturation, so a stray character behind too many digits makes the
        // whole text no number.
        if (c < u'0' || c > u'9') return false;
        const int digit = c.unicode() - u'0';
        if (!saturated) {
            // Tests for overflow before multiplying: with 922337203685477580 read so far, a 7 just
            // fits and an 8 saturates. With a minus sign that 8 still comes out exact, since the
            // saturated value is then the minimum itself.
            if (magnitude > (kMax - digit) / 10) {
                saturated = true;
            } else {
                magnitude = magnitude * 10 + digit;
            }
        }
    }
    if (saturated) {
        result = negative ? std::numeric_limits<qint64>::min() : kMax;
    } else {
        result = negative ? -magnitude : magnitude;
    }
    return true;
}

}  // namespace cvn
