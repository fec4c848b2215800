#include "core/corvane.h"
#include "core/numbers.h"
#include "prefs/text_number.h"

namespace cvn {

namespace {

// One rule of a settings field: broken when the test holds for the field's
// text and value.
struct FieldRule {
    bool broken;
    qint64 code;
    const char16_t* message;
};

// Tests a field's rules in order. At the first broken one: beep, tell the
// user, show the stored setting in the field again and return the rule's
// code. 0 when every rule holds; the field then keeps its text as typed.
qint64 checkField(Corvane& app, QString& field, qint64 stored, std::initializer_list<FieldRule> rules) {
    for (const FieldRule& rule : rules) {
        if (!rule.broken) continue;
        app.platform().beep();
        app.noticeMsg(QString::fromUtf16(rule.message));
        field = numberText(stored);
        return rule.code;
    }
    return 0;
}

}  // namespace

qint64 Corvane::plausiPrefTurn() {
    CVN_METHOD("Corvane.plausiPrefTurn");
    const double v = numberOfText(prefsWin.FieldTurn);
    return checkField(*this, prefsWin.FieldTurn, pTurn,
                      {{v < 5, -10, u"Sorry - turn-off less then 5\u00b0! "},
                       {v > 60, -11, u"Sorry - turn-off more than 60\u00b0! "}});
}

qint64 Corvane::plausiPrefLvlch() {
    CVN_METHOD("Corvane.plausiPrefLvlch");
    // The step must be whole hundreds as typed: the text, not the value, ends in "00".
    const bool hundreds = prefsWin.FieldLvlch.right(2) == QStringLiteral("00");
    const double v = numberOfText(prefsWin.FieldLvlch);
    return checkField(*this, prefsWin.FieldLvlch, pLvlch,
                      {{!hundreds, -12, u"Sorry - level change not whole hundreds! "},
                       {v < 500, -13, u"Sorry - level change step minimum is 500ft! "},
                       {v > 1000, -14, u"Sorry - level change step maximum is 1'000ft! "}});
}

// The look-ahead must cover at least two cycles at the running speed.
qint64 Corvane::plausiPrefAhead() { return plausiPrefAhead(simspeed); }

qint64 Corvane::plausiPrefAhead(qint64 speed) {
    CVN_METHOD("Corvane.plausiPrefAhead");
    const double v = numberOfText(prefsWin.FieldAhead);
    return checkField(*this, prefsWin.FieldAhead, pAhead,
                      {{v < 1, -15, u"Sorry - hotzone ahead less than 1 min! "},
                       {v > 10, -16, u"Sorry - hotzone ahead more than 10 min! "},
                       {static_cast<double>(2 * speed) > 60 * v, -17,
                        u"Sorry - hotzone ahead is less than double the simulation speed! "}});
}

qint64 Corvane::plausiPrefAside() {
    CVN_METHOD("Corvane.plausiPrefAside");
    const double v = numberOfText(prefsWin.FieldAside);
    return checkField(*this, prefsWin.FieldAside, pAside,
                      {{v < 1, -18, u"Sorry - hotzone side less than 1NM! "},
                       {v > 10, -19, u"Sorry - hotzone side more than 10NM! "}});
}

// One cycle may fly at most half of the stored look-ahead. An accepted speed
// is explained in the label beside the field.
qint64 Corvane::plausiPrefSpeed() { return plausiPrefSpeed(pAhead); }

qint64 Corvane::plausiPrefSpeed(qint64 aheadMinutes) {
    CVN_METHOD("Corvane.plausiPrefSpeed");
    const double v = numberOfText(prefsWin.FieldSpeed);
    const qint64 code =
        checkField(*this, prefsWin.FieldSpeed, pSpeed,
                   {{v < 1, -20, u"Sorry - speed is less than 1! "},
                    {v > 999, -21, u"Sorry - speed is more than 999! "},
                    {2 * v > static_cast<double>(60 * aheadMinutes), -22,
                     u"Sorry - interval distance with this speed is more than half of hotzone ahead distance! "}});
    if (code != 0) return code;
    const qint64 n = integerOfText(prefsWin.FieldSpeed);
    prefsWin.LabelSimSpeed =
        QStringLiteral("times") + lf + QStringLiteral("(1 simulated second =") + lf + flightTimeText(n);
    return 0;
}

QString Corvane::flightTimeText(qint64 n) const {
    const qint64 m = n / 60;  // n is at least 0, so this rounds down
    const qint64 r = n - 60 * m;
    const QString minutes = numberText(m) + QStringLiteral(" flight minute") + (m > 1 ? QStringLiteral("s") : QString());
    if (m > 0 && r > 0) {
        return minutes + QStringLiteral(" and ") + numberText(r) + QStringLiteral(" second") +
               (r > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(")");
    }
    if (m > 0) return minutes + QStringLiteral(")");
    return numberText(r) + QStringLiteral(" flight second") + (r > 1 ? QStringLiteral("s") : QString()) +
           QStringLiteral(")");
}

}  // namespace cvn
