#include "core/texts.h"

namespace cvn {

bool textEq(const QString& a, const QString& b) {
    // Qt folds the case of each UTF-16 unit on its own, so texts of
    // different lengths never compare equal; the phase and status tests of
    // every cycle mostly end here.
    if (a.size() != b.size()) return false;
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qint64 textPos(const QString& text, const QString& needle, qint64 start) {
    if (start < 1) start = 1;
    const qsizetype found = text.indexOf(needle, static_cast<qsizetype>(start - 1), Qt::CaseInsensitive);
    return found < 0 ? 0 : static_cast<qint64>(found) + 1;
}

qint64 textCount(const QString& text, const QString& needle) {
    const qsizetype n = text.size();
    const qsizetype m = needle.size();
    qint64 total = 0;
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (QStringView(text).mid(i, m).compare(needle, Qt::CaseInsensitive) == 0) ++total;
    }
    return total;
}

QString textReplaceAll(const QString& text, const QString& needle, const QString& replacement) {
    QString result = text;
    result.replace(needle, replacement, Qt::CaseInsensitive);
    return result;
}

QString padLeftZeros(const QString& digits, qint64 width) {
    const QString filled = QString(18, u'0') + digits;
    return filled.right(static_cast<qsizetype>(width));
}

}  // namespace cvn
