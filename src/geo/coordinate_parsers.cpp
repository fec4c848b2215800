/*
 * Turns latitude and longitude texts in several notations into signed decimal degrees, south and
 * west negative. Each parser reduces the text to digits, marks and a point, keeps the hemisphere
 * aside, and refuses foreign characters and repeated marks. Unmarked texts are split by the place
 * of the point or the number of digits; the others get a missing mark at the end, have the order
 * of their marks checked and are cut at them. Both ways end in one shared range check, and the
 * convert methods turn a refusal into a message or a code.
 */
#include "core/corvane.h"
#include "core/texts.h"
#include "core/numbers.h"
#include "geo/text_reading.h"

namespace cvn {

using namespace textreading;

namespace {

const QChar kDegreeMark(0x00B0);
const QChar kMinuteMark(u'\'');
const QChar kSecondMark(u'"');

// Degrees, minutes and seconds as read from a text. A compact text
// ("4614.0N") has tenths of a minute in place of seconds.
struct Parts {
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
    // One digit, 0 to 9, each unit worth a 600th of a degree.
    double tenths = 0;
    bool compact = false;
};

// Positions (from 1, 0 when absent) of the marks and the dot.
struct Marks {
    qsizetype degree = 0;
    qsizetype minute = 0;
    qsizetype second = 0;
    qsizetype point = 0;

    // Only one place is noted for each mark, so the parsers refuse repeated marks before they
    // build this.
    explicit Marks(const QString& text)
        : degree(position(text, kDegreeMark)),
          minute(position(text, kMinuteMark)),
          second(position(text, kSecondMark)),
          point(position(text, u'.')) {}

    bool none() const { return degree == 0 && minute == 0 && second == 0; }
};

QString withoutMarksAndDots(QString text) {
    text.remove(kDegreeMark);
    text.remove(kMinuteMark);
    text.remove(kSecondMark);
    text.remove(u'.');
    return text;
}

// When the text ends in a digit, the number at its end gets the first mark
// that is missing ("46°30" reads as 46°30'), and its position is noted.
void completeMarks(QString& text, Marks& marks) {
    if (!endsWithDigit(text)) return;
    // The first missing mark is chosen in the order degree, minute, second, whatever the text
    // already holds: "30'15" gets a degree mark at its end and then fails the order check.
    if (marks.degree == 0) {
        text += kDegreeMark;
        // Positions count from 1, so the new length is the position of the mark just added, and
        // the positions noted earlier stay valid.
        marks.degree = text.size();
    } else if (marks.minute == 0) {
        text += kMinuteMark;
        marks.minute = text.size();
    } else if (marks.second == 0) {
        text += kSecondMark;
        marks.second = text.size();
    }
}

// Each number ends at its mark and begins after the mark before it.
Parts partsFromMarks(const QString& text, const Marks& m) {
    Parts parts;
    if (m.degree > 0) parts.degrees = leadingNumber(chars(text, 1, m.degree - 1));
    if (m.minute > 0) {
        // In "46°30.5'" the marks stand at 3 and 8, so characters 4 to 7 give 30.5 minutes.
        parts.minutes = leadingNumber(m.degree > 0 ? chars(text, m.degree + 1, m.minute - 1)
                                                  : chars(text, 1, m.minute - 1));
    }
    if (m.second > 0) {
        if (m.minute > 0) {
            parts.seconds = leadingNumber(chars(text, m.minute + 1, m.second - 1));
        } else if (m.degree > 0) {
            // Without a minute mark the seconds follow the degrees directly: 46°15" is 46 degrees,
            // 0 minutes, 15 seconds.
            parts.seconds = leadingNumber(chars(text, m.degree + 1, m.second - 1));
        } else {
            parts.seconds = leadingNumber(chars(text, 1, m.second - 1));
        }
    }
    return parts;
}

// Degrees, minutes, then tenths of a minute from the digit after the point
// (further decimals are ignored).
Parts compactParts(const QString& text, qsizetype degreesEnd, qsizetype minutesEnd, qsizetype point) {
    Parts parts;
    parts.compact = true;
    parts.degrees = leadingNumber(chars(text, 1, degreesEnd));
    parts.minutes = leadingNumber(chars(text, degreesEnd + 1, minutesEnd));
    if (point > 0) parts.tenths = digitAfter(text, point);
    return parts;
}

// The highest degree and the refusal texts of one axis, so that the same range check serves
// latitude and longitude.
struct RangeTexts {
    double maxDegrees;
    const char* degrees;
    const char* minutes;
    const char* seconds;
    const char* limit;
};

const RangeTexts kLatitudeRange = {90, "Latitude degree value is out of range", "Latitude minute value is out of range",
                                   "Latitude second value is out of range", "Latitude value is out of range"};
const RangeTexts kLongitudeRange = {180, "Longitude degree is wrong", "Longitude minutes is wrong",
                                    "Longitude seconds is wrong", "Longitude rounding is wrong"};

// Range refusals keep code 0 on both axes; the longitude parser passes a negative code for its own
// refusals, which convertLongTextNum hands on as a number.
Corvane::CoordResult refused(const char* reason, qint64 code = 0) {
    Corvane::CoordResult result;
    result.code = code;
    // Some reasons contain a degree sign, so the bytes have to be decoded as UTF-8.
    result.reason = QString::fromUtf8(reason);
    return result;
}

Corvane::CoordResult accepted(double value) {
    Corvane::CoordResult result;
    result.ok = true;
    result.value = value;
    return result;
}

// Range checks, then the value; a compact text's tenths never fail the
// seconds check, but do count as a rest beyond the highest degree.
Corvane::CoordResult checkedValue(const Parts& p, const RangeTexts& texts, bool negative) {
    if (p.degrees < 0 || p.degrees > texts.maxDegrees) return refused(texts.degrees);
    if (p.minutes < 0 || p.minutes >= 60) return refused(texts.minutes);
    if (!p.compact && (p.seconds < 0 || p.seconds >= 60)) return refused(texts.seconds);
    // The highest degree is allowed only on its own: "9000.0" passes as a latitude, "9000.1" does
    // not.
    if (p.degrees == texts.maxDegrees && (p.minutes != 0 || p.seconds != 0 || p.tenths != 0)) {
        return refused(texts.limit);
    }
    // "4614.5" is 46 + 14/60 + 5/600, the same as 46 degrees and 14.5 minutes.
    const double value = p.compact ? p.degrees + p.minutes / 60 + p.tenths / 600
                                   : p.degrees + p.minutes / 60 + p.seconds / 3600;
    return accepted(negative ? -value : value);
}

// Both parsers accept these as 0 with ok set, so a caller cannot tell a blank field from a typed
// zero.
bool isEmptyCoordinate(const QString& text) { return text.isEmpty() || text == QStringLiteral("?"); }

// The text in small letters, with a decimal comma as a point and the
// letters that stand for marks replaced: d or g for degrees, m for minutes.
QString withLetterMarks(const QString& input) {
    // Lowering comes first because the replacements here, and the hemisphere handling in the
    // parsers, look for small letters only.
    QString t = input.toLower();
    t.replace(u',', u'.');
    t.replace(u'd', kDegreeMark);
    t.replace(u'g', kDegreeMark);
    t.replace(u'm', kMinuteMark);
    return t;
}

// Which of degree mark, minutes mark, seconds mark and point (0 to 3) is
// the first that the text holds more than once; -1 when none is.
int firstRepeatedMark(const QString& t) {
    // The index returned picks the message in both parsers and the code in the longitude parser,
    // so those tables must keep this order.
    const QChar marks[] = {kDegreeMark, kMinuteMark, kSecondMark, u'.'};
    for (int i = 0; i < 4; ++i) {
        if (t.count(marks[i]) > 1) return i;
    }
    return -1;
}

}  // namespace

Corvane::CoordResult Corvane::parseLatitude(const QString& input) {
    if (isEmptyCoordinate(input)) return accepted(0);

    QString t = withLetterMarks(input);

    bool south = false;
    // The sign is taken off before the letters are looked at, so that an s right behind it still
    // counts as the first character.
    if (t.startsWith(u'-')) {
        south = true;
        t.remove(0, 1);
    }

    // "s" is both the south letter and the seconds mark.
    const qsizetype sCount = t.count(u's');
    if (sCount == 1) {
        if (t.startsWith(u's')) {
            south = true;
            t.remove(0, 1);
        } else if (t.contains(kSecondMark) || !t.contains(kDegreeMark)) {
            south = true;
            t.remove(t.indexOf(u's'), 1);
        } else {
            t.replace(u's', kSecondMark);
        }
    } else if (sCount == 2) {
        // Of two, one is the hemisphere and one the seconds mark. A leading s is the hemisphere,
        // which leaves one to become the mark; otherwise the first is the mark and the second is
        // dropped, as in "46°30'15sS".
        if (t.startsWith(u's')) t.remove(0, 1);
        const qsizetype first = t.indexOf(u's');
        t[first] = kSecondMark;
        const qsizetype second = t.indexOf(u's', first + 1);
        if (second >= 0) t.remove(second, 1);
        south = true;
    }

    t.remove(u' ');
    t.remove(u'+');
    // North is the default, so its letter can go without being noted.
    t.remove(u'n');

    const QString digits = withoutMarksAndDots(t);
    if (!isNumeric(digits)) return refused("Latitude has wrong characters in it");
    static const char* const kRepeated[] = {"Latitude has more then one \u00b0 in it", "Latitude has more then one ' in it",
                                            "Latitude has more then one \" in it", "Latitude has more then one . in it"};
    if (const int repeated = firstRepeatedMark(t); repeated >= 0) return refused(kRepeated[repeated]);
    // Counted in the input, since the working text has lost these letters by now. Two are allowed
    // because one s may mean seconds.
    if (textCount(input, QStringLiteral("s")) + textCount(input, QStringLiteral("n")) > 2) {
        return refused("Latitude has more then two 's' or 'n'  in it");
    }

    Marks m(t);
    // A point in fifth place follows two digits of degrees and two of minutes. "46.5" has its
    // point in third place, so it goes on, gets a degree mark and is read as decimal degrees.
    if (m.none() && (m.point == 0 || m.point == 5)) return checkedValue(compactParts(t, 2, 4, m.point), kLatitudeRange, south);

    completeMarks(t, m);
    // Still no mark means that the text does not end in a digit, as in "46.": it is taken as
    // degrees.
    if (m.none()) {
        t += kDegreeMark;
        m.degree = t.size();
    }

    // An absent mark has position 0, so comparing with it never causes a refusal here; only marks
    // that are present can be out of order.
    if (m.minute > 0) {
        if (m.minute < m.degree) return refused("Latitude has minutes before degrees in it");
        if (m.second > 0 && m.second < m.minute) return refused("Latitude has seconds before minutes in it");
    }
    if (m.second > 0) {
        if (m.second < m.degree) return refused("Latitude has seconds before degrees in it");
        if (m.point > 0 && m.second < m.point) return refused("Latitude has decimals after the seconds unit");
    }
    if (m.point > 0) {
        // Where there is a minute mark, a point in a number before the last is refused: "46.5°30'"
        // fails, "46°30.5'" passes. This case is tested ahead of the next one, which would also
        // catch it, so that the message names the degrees.
        if (m.second > 0 && m.minute > 0 && m.degree > 0 && m.point < m.degree) {
            return refused("Latitude has decimals before degrees unit");
        }
        if (m.second > 0 && m.minute > 0 && m.point < m.minute) return refused("Latitude has decimals before minutes unit");
        if (m.minute > 0 && m.degree > 0 && m.point < m.degree) return refused("Latitude has decimals before seconds unit");
    }

    return checkedValue(partsFromMarks(t, m), kLatitudeRange, south);
}

Corvane::CoordResult Corvane::parseLongitude(const QString& input) {
    if (isEmptyCoordinate(input)) return accepted(0);

    // Here s is always the seconds mark; "-" means west, e and o (ost) east.
    QString t = withLetterMarks(input);
    t.replace(u's', kSecondMark);
    // The minus becomes the west letter, so "-7" and "7W" take the same path; the letter must be
    // read before it is removed.
    t.replace(u'-', u'w');
    t.remove(u'e');
    t.remove(u'o');
    t.remove(u' ');

    const bool west = t.contains(u'w');
    t.remove(u'w');

    const QString digits = withoutMarksAndDots(t);
    if (!isNumeric(digits)) return refused("Longitude has wrong characters in it", -1000);
    static const char* const kRepeated[] = {"Longitude has more than one \u00b0 in it", "Longitude has more than one ' in it",
                                            "Longitude has more than one \" in it", "Longitude has more than one . in it"};
    static const qint64 kRepeatedCodes[] = {-1010, -1011, -1012, -1013};
    if (const int repeated = firstRepeatedMark(t); repeated >= 0) {
        return refused(kRepeated[repeated], kRepeatedCodes[repeated]);
    }
    // One letter at most, unlike in a latitude, because s never names a hemisphere here.
    if (textCount(input, QStringLiteral("e")) + textCount(input, QStringLiteral("o")) +
            textCount(input, QStringLiteral("w")) >
        1) {
        return refused("Longitude has more than one hemisphere letter in it", -1014);
    }

    Marks m(t);
    // Places in the text as typed, from 1 and 0 when absent, for the later check that the letter
    // stands first or last.
    qsizetype east = textPos(input, QStringLiteral("e"));
    if (east == 0) east = textPos(input, QStringLiteral("o"));
    const qsizetype westAt = textPos(input, QStringLiteral("w"));

    if (m.none() && (m.point == 5 || m.point == 6)) {
        // The two digits before the point are minutes and those ahead of them degrees: "0607.5"
        // and "00607.5" both give 6 + 7/60 + 5/600 = 6.125.
        return checkedValue(compactParts(t, m.point - 3, m.point - 1, m.point), kLongitudeRange, west);
    }
    if (m.none() && m.point == 0) {
        // Whole degrees ("006"), degrees and minutes ("0607") or, as in the
        // compact text with a dot, three digits of degrees and two of
        // minutes ("00607").
        switch (digits.size()) {
            case 1:
            case 2:
            case 3:
                // Both ends at 3 leave no characters for the minutes.
                return checkedValue(compactParts(digits, 3, 3, 0), kLongitudeRange, west);
            case 4:
                return checkedValue(compactParts(digits, 2, 4, 0), kLongitudeRange, west);
            case 5:
                return checkedValue(compactParts(digits, 3, 5, 0), kLongitudeRange, west);
            default:
                return refused("Longitude has too many digits without marks", -1000);
        }
    }

    completeMarks(t, m);

    if (m.minute > 0) {
        if (m.minute < m.degree) return refused("Longitude has minutes before degrees in it", -1020);
        if (m.second > 0 && m.second < m.minute) return refused("Longitude has seconds before minutes in it", -1021);
    }
    if (m.second > 0) {
        if (m.second < m.degree) return refused("Longitude has seconds before degrees in it", -1022);
        if (m.point > 0 && m.second < m.point) return refused("Longitude has decimals after the seconds unit", -1023);
    }
    if (east > 1 && east < input.size()) return refused("Longitude has the east letter inside the text", -1024);
    if (westAt > 1 && westAt < input.size()) return refused("Longitude has the west letter inside the text", -1025);

    // Reached by a text such as "7.", which ends in no digit and so got no mark.
    if (m.none()) {
        Parts whole;
        whole.degrees = leadingNumber(t);
        return checkedValue(whole, kLongitudeRange, west);
    }
    return checkedValue(partsFromMarks(t, m), kLongitudeRange, west);
}

double Corvane::convertLatTextNum(const QString& text) {
    CVN_METHOD("Corvane.convertLatTextNum");
    const CoordResult result = parseLatitude(text);
    if (!result.ok) errorMsg(result.reason + QStringLiteral("!"));
    return result.value;
}

double Corvane::convertLongTextNum(const QString& text) {
    CVN_METHOD("Corvane.convertLongTextNum");
    const CoordResult result = parseLongitude(text);
    // The codes run from -1000 down, well outside -180 to 180, so a caller can tell them from a
    // longitude. No message is shown for them; range refusals, with code 0, go on to errorMsg.
    if (result.code != 0) return static_cast<double>(result.code);
    if (!result.ok) errorMsg(result.reason + QStringLiteral("!"));
    return result.value;
}

}  // namespace cvn
