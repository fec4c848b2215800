/*
 * Converts between clock texts and seconds. Reading goes through one parser that returns either
 * the seconds or a reason for refusal, and the reporting variant builds on it. Writing comes in
 * two forms: a strict one for a time within one day, and a display one that also takes negative
 * and longer spans.
 */
#include "core/corvane.h"
#include "core/numbers.h"
#include "core/text_writing.h"
#include "core/texts.h"
#include "geo/text_reading.h"

namespace cvn {

using namespace textreading;

namespace {

Corvane::TimeResult refusedTime(const char* reason) {
    Corvane::TimeResult result;
    result.reason = QString::fromLatin1(reason);
    return result;
}

// The number a field begins with, its fraction cut off. A field holds at
// most two characters, so the value is always small.
qint64 fieldValue(QStringView field) { return truncToInt(leadingNumber(field)); }

QString twoDigits(qint64 n) { return padLeftZeros(QString::number(n), 2); }

}  // namespace

// Reads fixed positions, so hours and minutes need two characters each: "01:02:03" gives 3723. The
// seconds may be absent, and "12:30" gives 45000.
Corvane::TimeResult Corvane::parseTime(const QString& text) {
    CVN_METHOD("Corvane.parseTime");
    const qint64 hours = fieldValue(chars(text, 1, 2));
    const QStringView firstDelimiter = chars(text, 3, 3);
    const qint64 minutes = fieldValue(chars(text, 4, 5));
    const QStringView secondDelimiter = chars(text, 6, 6);
    // Seconds come from the last two characters of the text, which are positions 7 and 8 only when
    // it is eight long.
    const qint64 seconds = secondDelimiter.isEmpty() ? 0 : fieldValue(chars(text, text.size() - 1, text.size()));

    // Ranges are tested before the delimiters, so a text wrong in both is refused for its range.
    if (hours < 0 || hours > 23) return refusedTime("Time hour is wrong");
    if (minutes < 0 || minutes > 59) return refusedTime("Time minutes is wrong");
    if (seconds < 0 || seconds > 59) return refusedTime("Time seconds is wrong");
    const QStringView colon(u":");
    if (firstDelimiter != colon) return refusedTime("Time first delimeter is not ':'");
    if (!secondDelimiter.isEmpty() && secondDelimiter != colon) return refusedTime("Time second delimeter is not ':'");

    TimeResult result;
    result.ok = true;
    result.seconds = hours * 3600 + minutes * 60 + seconds;
    return result;
}

qint64 Corvane::convertTimeNum(const QString& text) {
    CVN_METHOD("Corvane.convertTimeNum");
    const TimeResult result = parseTime(text);
    if (!result.ok) errorMsg(result.reason + QStringLiteral("!"));
    return result.seconds;
}

QString Corvane::convertNumTime(qint64 seconds) {
    CVN_METHOD("Corvane.convertNumTime");
    // 86399 is 23:59:59, the last second of a day.
    if (seconds < 0 || seconds > 86399) {
        errorMsg(QStringLiteral("Numeric Time is wrong: ") + numberText(seconds) + QStringLiteral("!"));
    }
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds - 3600 * h) / 60;
    const qint64 s = seconds - 3600 * h - 60 * m;
    return twoDigits(h) + QStringLiteral(":") + twoDigits(m) + QStringLiteral(":") + twoDigits(s);
}

QString Corvane::convertNumTimeDisplay(qint64 seconds) {
    QString text;
    appendNumTimeDisplay(text, seconds);
    return text;
}

// Has no upper limit of a day: -3723 gives "-01:02:03" and 360000 gives "100:00:00". Hours are
// padded to two digits but may grow beyond them.
void Corvane::appendNumTimeDisplay(QString& out, qint64 seconds) {
    const bool negative = seconds < 0;
    // The magnitude as unsigned, so that even the lowest value has one.
    const quint64 n = negative ? 0 - static_cast<quint64>(seconds) : static_cast<quint64>(seconds);
    const quint64 h = n / 3600;
    const quint64 m = (n - 3600 * h) / 60;
    const quint64 s = n - 3600 * h - 60 * m;
    if (negative) out.append(QLatin1Char('-'));
    if (h < 10) out.append(QLatin1Char('0'));
    appendDecimal(out, h);
    out.append(QLatin1Char(':'));
    appendZeroFilled(out, static_cast<qint64>(m), 2);
    out.append(QLatin1Char(':'));
    appendZeroFilled(out, static_cast<qint64>(s), 2);
}

}  // namespace cvn
