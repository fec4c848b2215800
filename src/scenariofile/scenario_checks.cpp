#include "core/corvane.h"
#include "prefs/cell_rules.h"
#include "prefs/settings_table.h"
#include "scenariofile/scenario_text.h"

#include <functional>

namespace cvn::scenariofile {

namespace {

using Rule = std::function<QString(qint64 row, qint64 column, QString& text)>;

// One staged list with the rules of its columns.
struct ListCheck {
    Corvane::TextList& list;
    const std::vector<qint64>& lines;
    qint64 lastColumn;  // the columns 1..lastColumn hold values
    const char* nameKind;
    Rule rule;
};

// A file always writes both coordinates; a missing one is not read as 0
// degrees, as an empty cell of the preferences window would be.
QString missingCoordinate(qint64 column, const QString& text) {
    if (!text.isEmpty() && text != QStringLiteral("?")) return QString();
    return column == 2 ? QStringLiteral("Latitude missing") : QStringLiteral("Longitude missing");
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A departure time in a file is always written as hh:mm:ss, and read by the
// time parser that also takes the built-in scenarios' times.
QString departureTimeProblem(const QString& text) {
    const bool written = text.size() == 8 && isDigit(text[0]) && isDigit(text[1]) && text[2] == u':' &&
                         isDigit(text[3]) && isDigit(text[4]) && text[5] == u':' && isDigit(text[6]) &&
                         isDigit(text[7]);
    if (!written) {
        return prefs::problemText("Departure time", text, QStringLiteral("is not written as hh:mm:ss"));
    }
    const Corvane::TimeResult time = Corvane::parseTime(text);
    if (!time.ok) return prefs::problemText("Departure time", text, QStringLiteral("is refused: ") + time.reason);
    return QString();
}

// A number field is read as the number that its text begins with; in a
// file, whatever follows that number would be lost, so it must be all of it.
QString wholeNumberProblem(const char* what, const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    if (i < text.size() && text[i] == u'-') ++i;
    const qsizetype digits = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == text.size() && (i > digits || text.trimmed().isEmpty())) return QString();
    return prefs::problemText(what, text, QStringLiteral("is not a whole number"));
}

bool checkList(const ListCheck& check, ReadProblem& problem) {
    for (qint64 row = 0; row < check.list.rowCount(); ++row) {
        const qint64 line = check.lines[static_cast<std::size_t>(row)];
        for (qint64 column = 1; column <= check.lastColumn; ++column) {
            QString text = check.list.cell(row, column).toUpper();
            const QString reason = check.rule(row, column, text);
            check.list.setCell(row, column, text);
            if (!reason.isEmpty()) {
                problem = {line, reason};
                return false;
            }
        }
        if (prefs::nameHeldElsewhere(check.list, row)) {
            problem = {line, prefs::problemText(check.nameKind, check.list.cell(row, 1),
                                                QStringLiteral("is listed twice"))};
            return false;
        }
    }
    return true;
}

const prefs::NumberSetting& speedSetting() {
    for (const prefs::NumberSetting& setting : prefs::kNumberSettings) {
        if (setting.member == &Corvane::pSpeed) return setting;
    }
    return prefs::kNumberSettings.front();
}

}  // namespace

bool checkStagedScenario(Corvane& app, StagedScenario& staged, ReadProblem& problem) {
    // The running speed takes the range of the speed setting.
    if (staged.speedLine > 0) {
        const prefs::NumberSetting& speed = speedSetting();
        QString reason = wholeNumberProblem("Simulation speed", staged.speedText);
        if (reason.isEmpty()) {
            reason = prefs::rangeProblem("Simulation speed", staged.speedText, speed.lowest, speed.highest);
        }
        if (!reason.isEmpty()) {
            problem = {staged.speedLine, reason};
            return false;
        }
    }

    Corvane::PrefsWindowData& lists = staged.lists;
    // The aircraft and aerodromes come first: the flights are held against them.
    const ListCheck checks[] = {
        {lists.ListboxAircraft, staged.aircraftLines, 8, "Aircraft type",
         [](qint64, qint64 column, QString& text) {
             const QString form = column >= 2 ? wholeNumberProblem("Value", text) : QString();
             return form.isEmpty() ? prefs::aircraftCellProblem(column, text) : form;
         }},
        {lists.ListboxAD, staged.aerodromeLines, 4, "Aerodrome",
         [&](qint64, qint64 column, QString& text) {
             QString problem = column == 2 || column == 3 ? missingCoordinate(column, text) : QString();
             if (column == 4) problem = wholeNumberProblem("Altitude", text);
             return problem.isEmpty() ? prefs::aerodromeCellProblem(app, column, text) : problem;
         }},
        {lists.ListboxNavaids, staged.navaidLines, 3, "Navaid",
         [&](qint64, qint64 column, QString& text) {
             const QString missing = column == 2 || column == 3 ? missingCoordinate(column, text) : QString();
             return missing.isEmpty() ? prefs::navaidCellProblem(app, column, text) : missing;
         }},
        {lists.ListboxFlights, staged.flightLines, 6, "Flight",
         [&](qint64 row, qint64 column, QString& text) {
             QString written = column == 5 ? departureTimeProblem(text) : QString();
             if (column == 6) written = wholeNumberProblem("Cruise altitude", text);
             return written.isEmpty() ? prefs::flightCellProblem(app, lists, row, column, text) : written;
         }},
    };
    for (const ListCheck& check : checks) {
        if (!checkList(check, problem)) return false;
    }
    return true;
}

}  // namespace cvn::scenariofile
