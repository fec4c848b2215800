#include "core/corvane.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "geo/unit_clamping.h"

#include <cmath>

namespace cvn {

namespace {

const QString kPatternAbG = QStringLiteral("abG>cAB");
const QString kPatternBcA = QStringLiteral("bcA>aBG");

// One bit per register that came out as not a number, in the order a, b, c,
// alpha, beta, gamma.
using NanMask = unsigned;

// Solves the triangle of the work set in place. Returns the registers that
// are not a number; when there are any, nothing has been written back, so
// that the caller can report them first. No allocation, no text.
NanMask solveTriangle(TriangleWorkSet& t, Corvane::TrianglePattern pattern, double rad) {
    using Pattern = Corvane::TrianglePattern;
    if (pattern == Pattern::abG_cAB) {
        // Both points on the equator: the arc is the longitude difference.
        if (std::fabs(t.sidea) == 90 && std::fabs(t.sideb) == 90) {
            t.sidec = t.gamma;
            t.alpha = 90;
            t.beta = 90;
            if (t.gamma < 0) t.alpha = 270;
            if (t.gamma > 0) t.beta = 270;
            return 0;
        }
        // Both points on one meridian: the arc is the colatitude difference.
        if (std::fabs(t.gamma) < 0.0001) {
            t.sidec = t.sidea - t.sideb;
            t.alpha = 0;
            t.beta = 0;
            if (t.sidea > t.sideb) t.alpha = 180;
            if (t.sidea < t.sideb) t.beta = 180;
            return 0;
        }
    }

    double a = t.sidea / rad;
    double b = t.sideb / rad;
    double c = t.sidec / rad;
    double alpha = t.alpha / rad;
    double beta = t.beta / rad;
    double gamma = t.gamma / rad;

    if (pattern == Pattern::abG_cAB) {
        c = std::acos(std::sin(a) * std::sin(b) * std::cos(gamma) + std::cos(a) * std::cos(b));
        alpha = std::asin(clampIntoUnit(std::sin(a) * std::sin(gamma) / std::sin(c)));
        beta = std::asin(clampIntoUnit(std::sin(b) * std::sin(gamma) / std::sin(c)));
    } else {
        a = std::acos(std::sin(b) * std::sin(c) * std::cos(alpha) + std::cos(b) * std::cos(c));
        beta = std::asin(clampIntoUnit(std::sin(b) * std::sin(alpha) / std::sin(a)));
        gamma = std::asin(clampIntoUnit(std::sin(c) * std::sin(alpha) / std::sin(a)));
    }

    const double values[] = {a, b, c, alpha, beta, gamma};
    NanMask bad = 0;
    for (unsigned i = 0; i < 6; ++i) {
        if (std::isnan(values[i])) bad |= 1u << i;
    }
    if (bad != 0) return bad;

    t.sidea = a * rad;
    t.sideb = b * rad;
    t.sidec = c * rad;
    t.alpha = alpha * rad;
    t.beta = beta * rad;
    t.gamma = gamma * rad;
    return 0;
}

QString nanReport(const QString& pattern, NanMask bad, const QString& lineEnd) {
    static const char* const kWords[] = {" a,", " b,", " c,", " alpha,", " beta,", " gamma,"};
    QString words;
    for (unsigned i = 0; i < 6; ++i) {
        if (bad & (1u << i)) words += QString::fromLatin1(kWords[i]);
    }
    words.chop(1);  // the last comma
    return QStringLiteral("Spheric triangle calculation '") + pattern + QStringLiteral("':") + lineEnd +
           QStringLiteral("Error (NAN) in:") + words + QStringLiteral("!");
}

}  // namespace

void Corvane::calcSphericTriangle(TrianglePattern pattern) { calcSphericTriangle(workSet(), pattern); }

void Corvane::calcSphericTriangle(TriangleWorkSet& work, TrianglePattern pattern) const {
    const NanMask bad = solveTriangle(work, pattern, rad);
    if (bad != 0) errorMsg(nanReport(pattern == TrianglePattern::abG_cAB ? kPatternAbG : kPatternBcA, bad, lf));
}

bool Corvane::trySphericTriangle(TriangleWorkSet& work, TrianglePattern pattern) const {
    return solveTriangle(work, pattern, rad) == 0;
}

void Corvane::calcSphericTriangle(const QString& formula) {
    CVN_METHOD("Corvane.calcSphericTriangle");
    TrianglePattern pattern;
    if (textEq(formula, kPatternAbG)) {
        pattern = TrianglePattern::abG_cAB;
    } else if (textEq(formula, kPatternBcA)) {
        pattern = TrianglePattern::bcA_aBG;
    } else {
        errorMsg(QStringLiteral("Wrong trigo formula: ") + formula);
        return;
    }
    const NanMask bad = solveTriangle(workSet(), pattern, rad);
    if (bad != 0) errorMsg(nanReport(formula, bad, lf));
}

double Corvane::truncSin(double x) const { return clampIntoUnit(x); }

void Corvane::testtrigo(const QString& title) {
    CVN_METHOD("Corvane.testtrigo");
    errorMsg(title + lf + QStringLiteral("                  G ") + numberText(gamma) + lf +
             QStringLiteral("        b ") + numberText(sideb) + QStringLiteral("         a ") + numberText(sidea) +
             lf + QStringLiteral("A ") + numberText(alpha) + QStringLiteral("  c ") + numberText(sidec) +
             QStringLiteral("  B ") + numberText(beta));
}

}  // namespace cvn
