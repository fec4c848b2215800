#include "core/text_writing.h"

#include <algorithm>
#include <charconv>

namespace cvn {

namespace {

// Room enough for every text of the lists' cells: a string that must grow
// grows to at least this, so that a text one character longer than before
// (an altitude passing 10000 ft) does not allocate again.
constexpr qsizetype kMinimumRoom = 24;

template <typename Integer>
void appendInteger(QString& out, Integer value) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(QLatin1String(digits, static_cast<qsizetype>(written.ptr - digits)));
}

}  // namespace

void appendDecimal(QString& out, qint64 value) { appendInteger(out, value); }

void appendDecimal(QString& out, quint64 value) { appendInteger(out, value); }

void appendZeroFilled(QString& out, qint64 value, qint64 width) {
    constexpr qsizetype kZeros = 18;
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const qsizetype length = static_cast<qsizetype>(written.ptr - digits);
    // Of the zeros and digits, the last `width` characters (all of them when
    // there are fewer).
    const qsizetype take = width < 0 ? kZeros + length : std::min<qsizetype>(width, kZeros + length);
    const qsizetype fromDigits = std::min(take, length);
    for (qsizetype k = 0; k < take - fromDigits; ++k) out.append(QLatin1Char('0'));
    out.append(QLatin1String(written.ptr - fromDigits, fromDigits));
}

void copyTextInto(QString& target, QStringView text) {
    if (text.isEmpty()) {
        target.clear();
        return;
    }
    if (target.isDetached() && target.capacity() >= text.size()) {
        target.resize(text.size());
    } else {
        QString room;
        room.reserve(std::max(text.size(), kMinimumRoom));
        room.resize(text.size());
        target = std::move(room);
    }
    std::copy(text.begin(), text.end(), target.data());
}

}  // namespace cvn
