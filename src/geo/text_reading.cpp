/*
 * Small helpers that read characters and digits out of a text by positions counted from 1,
 * answering empty or 0 outside it.
 */
#include "geo/text_reading.h"

#include <charconv>
#include <string>

namespace cvn::textreading {

namespace {

// ASCII digits only, since digitAfter subtracts '0' from the code.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool isNumeric(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
    }
    return true;
}

QStringView chars(const QString& text, qsizetype first, qsizetype last) {
    if (first < 1) first = 1;
    if (last > text.size()) last = text.size();
    if (last < first) return {};
    // The view points into text, which has to outlive it.
    return QStringView(text).mid(first - 1, last - first + 1);
}

qsizetype position(const QString& text, QChar c) { return text.indexOf(c) + 1; }

bool endsWithDigit(const QString& text) { return !text.isEmpty() && isDigit(text.back()); }

double digitAfter(const QString& text, qsizetype p) {
    // Position p counted from 1 is index p of the following character: in "12.5" the point is at 3
    // and text[3] is '5'.
    if (p < 1 || p >= text.size()) return 0;
    const QChar c = text[p];
    return isDigit(c) ? c.unicode() - u'0' : 0;
}

}  // namespace cvn::textreading
