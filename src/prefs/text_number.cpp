#include "prefs/text_number.h"

#include "core/numbers.h"

#include <charconv>
#include <limits>
#include <string>

namespace cvn {

namespace {

// The parts of the number at the start of a text.
struct LeadingNumber {
    bool found = false;
    bool negative = false;
    std::string whole;     // digits before the point
    std::string fraction;  // digits after the point
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

LeadingNumber leadingNumber(const QString& text) {
    LeadingNumber n;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text[i] == u' ') ++i;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        n.negative = text[i] == u'-';
        ++i;
    }
    for (; i < size && isDigit(text[i]); ++i) n.whole += static_cast<char>(text[i].unicode());
    if (i < size && text[i] == u'.') {
        for (++i; i < size && isDigit(text[i]); ++i) n.fraction += static_cast<char>(text[i].unicode());
    }
    n.found = !n.whole.empty() || !n.fraction.empty();
    return n;
}

}  // namespace

double numberOfText(const QString& text) {
    const LeadingNumber n = leadingNumber(text);
    if (!n.found) return 0;
    const std::string plain = (n.whole.empty() ? std::string("0") : n.whole) + "." + n.fraction + "0";
    double value = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large: digits before the point that are not all zeros. Too small
        // cannot happen without a leading non-zero digit, so it reads as 0.
        const bool large = n.whole.find_first_not_of('0') != std::string::npos;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return n.negative ? -value : value;
}

qint64 integerOfText(const QString& text) {
    const LeadingNumber n = leadingNumber(text);
    if (n.whole.empty()) return 0;
    qint64 value = 0;
    parseSaturatedInt(QString::fromLatin1(((n.negative ? "-" : "") + n.whole).c_str()), value);
    return value;
}

}  // namespace cvn
