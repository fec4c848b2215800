#include "core/text_files.h"
#include "core/texts.h"
#include "prefs/text_number.h"
#include "scenariofile/scenario_text.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <span>

namespace cvn::scenariofile {

namespace {

enum class Section { None, Aircraft, Aerodromes, Navaids, Flights };

struct SectionInfo {
    const char* key;       // the first seven characters of its heading
    const char* mismatch;  // what is said when it ends before its count
};

SectionInfo infoOf(Section section) {
    switch (section) {
    case Section::Aircraft: return {"Aircraf", "Importing aircraft records mismatch"};
    case Section::Aerodromes: return {"Aerodro", "Importing aerodrome records mismatch"};
    case Section::Navaids: return {"Navaids", "Importing navaids records mismatch"};
    case Section::Flights: return {"Flights", "Importing flight records mismatch"};
    case Section::None: break;
    }
    return {"", ""};
}

constexpr Section kSections[] = {Section::Aircraft, Section::Aerodromes, Section::Navaids, Section::Flights};

Corvane::TextList& listOf(StagedScenario& staged, Section section) {
    switch (section) {
    case Section::Aircraft: return staged.lists.ListboxAircraft;
    case Section::Aerodromes: return staged.lists.ListboxAD;
    case Section::Navaids: return staged.lists.ListboxNavaids;
    case Section::Flights: break;
    case Section::None: break;
    }
    return staged.lists.ListboxFlights;
}

std::vector<qint64>& linesOf(StagedScenario& staged, Section section) {
    switch (section) {
    case Section::Aircraft: return staged.aircraftLines;
    case Section::Aerodromes: return staged.aerodromeLines;
    case Section::Navaids: return staged.navaidLines;
    case Section::Flights: break;
    case Section::None: break;
    }
    return staged.flightLines;
}

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.left(end);
}

// Characters first..last of a line, counted from 1, of those it has, without
// trailing blanks.
QString field(const QString& line, qsizetype first, qsizetype last) {
    return withoutTrailingBlanks(line.mid(first - 1, last - first + 1));
}

// Characters from first to the end of the line.
QString restFrom(const QString& line, qsizetype first) { return withoutTrailingBlanks(line.mid(first - 1)); }

// Appends a row to a staged list: the row number, then the values.
void stageRow(StagedScenario& staged, Section section, qint64 lineNumber, const QStringList& values) {
    Corvane::TextList& list = listOf(staged, section);
    list.addRow(QString::number(list.rowCount() + 1));
    qint64 column = 1;
    for (const QString& value : values) list.setCell(list.rowCount() - 1, column++, value);
    linesOf(staged, section).push_back(lineNumber);
}

// The characters of a field, counted from 1; a last of 0 reaches to the end
// of the line.
struct Span {
    qsizetype first;
    qsizetype last;
};

constexpr Span kAircraftFields[] = {{2, 5}, {7, 9}, {11, 13}, {15, 17}, {19, 23}, {25, 28}, {30, 33}, {35, 40}};
constexpr Span kAerodromeFields[] = {{2, 5}, {7, 18}, {20, 32}, {34, 0}};
constexpr Span kNavaidFields[] = {{2, 6}, {8, 19}, {21, 33}};
constexpr Span kFlightFields[] = {{2, 7}, {9, 12}, {14, 17}, {19, 22}, {24, 31}, {33, 37}};
// A row in the compact form: the name, then values separated by blanks.
constexpr Span kCompactAerodrome[] = {{2, 5}, {7, 0}};
constexpr Span kCompactNavaid[] = {{2, 6}, {8, 0}};

bool inSpan(qsizetype position, const Span& span) {
    return position >= span.first && (span.last == 0 || position <= span.last);
}

// Position, from 1, of the first character that no field takes and that is
// no blank, so that reading the row would lose it; 0 when there is none.
// Character 1 is the blank that begins every row.
qsizetype lostCharacter(const QString& line, std::span<const Span> fields) {
    for (qsizetype position = 2; position <= line.size(); ++position) {
        if (line[position - 1] == u' ') continue;
        if (std::none_of(fields.begin(), fields.end(), [&](const Span& f) { return inSpan(position, f); })) {
            return position;
        }
    }
    return 0;
}

QStringList fieldsOf(const QString& line, std::span<const Span> fields) {
    QStringList values;
    for (const Span& f : fields) values.append(f.last == 0 ? restFrom(line, f.first) : field(line, f.first, f.last));
    return values;
}

// The coordinates (and an aerodrome's altitude) of a row written in the
// compact form of the built-in scenarios, "4614.0N 00607.0E 1234", from the
// character given on: the values are separated by blanks. A value beyond
// the count would be lost: its position is given back in lost.
QStringList compactValues(const QString& line, qsizetype first, qsizetype count, qsizetype& lost) {
    QStringList values;
    for (qsizetype i = first - 1; i < line.size();) {
        if (line[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && line[end] != u' ') ++end;
        if (values.size() == count) {
            lost = i + 1;
            break;
        }
        values.append(line.mid(i, end - i));
        i = end;
    }
    while (values.size() < count) values.append(QString());
    return values;
}

QString lostCharacterReason(const QString& line, qsizetype position) {
    return QStringLiteral("Character '") + line[position - 1] + QStringLiteral("' at position ") +
           QString::number(position) + QStringLiteral(" lies outside the fields of the row");
}

// Stages one row of a section. A character that the row's fields would not
// take is refused rather than dropped: the reason, or the empty text.
QString stageLine(StagedScenario& staged, Section section, qint64 n, const QString& v) {
    std::span<const Span> fields;
    QStringList values;
    qsizetype lost = 0;
    switch (section) {
    case Section::Aircraft: fields = kAircraftFields; break;
    case Section::Aerodromes:
        // The display form has a digit of the seconds in character 14.
        if (v.size() >= 14 && v[13] == u' ') {
            fields = kCompactAerodrome;
            values = QStringList{field(v, 2, 5)} + compactValues(v, 7, 3, lost);
        } else {
            fields = kAerodromeFields;
        }
        break;
    case Section::Navaids:
        if (v.size() >= 15 && v[14] == u' ') {
            fields = kCompactNavaid;
            values = QStringList{field(v, 2, 6)} + compactValues(v, 8, 2, lost);
        } else {
            fields = kNavaidFields;
        }
        break;
    // A name with a blank inside is staged whole, and refused by its check.
    case Section::Flights: fields = kFlightFields; break;
    case Section::None: return QString();
    }
    const qsizetype outside = lostCharacter(v, fields);
    if (outside > 0) lost = lost > 0 ? std::min(lost, outside) : outside;
    if (lost > 0) return lostCharacterReason(v, lost);
    stageRow(staged, section, n, values.isEmpty() ? fieldsOf(v, fields) : values);
    return QString();
}

// The built-in aircraft types, for a file whose flights come before any
// aircraft type of its own.
void stageBuiltInTypes(Corvane& app, StagedScenario& staged, qint64 n) {
    Corvane builtIn(app.platform());
    builtIn.fillAircraft();
    for (qint64 a = 0; a <= builtIn.actype.ubound(); ++a) {
        stageRow(staged, Section::Aircraft, n,
                 {builtIn.actype[a], QString::number(builtIn.acclbspd[a]), QString::number(builtIn.accrzspd[a]),
                  QString::number(builtIn.acdesspd[a]), QString::number(builtIn.acmaxalt[a]),
                  QString::number(builtIn.acroc[a]), QString::number(builtIn.acrod[a]),
                  QString::number(builtIn.acmtow[a])});
    }
}

bool holdsControlCharacter(const QString& line) {
    for (const QChar c : line) {
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

// The columns of a row are counted in characters of one text unit each; a
// character beyond them (an emoji, say) would shift every column after it.
bool holdsWideCharacter(const QString& line) {
    for (const QChar c : line) {
        if (c.isSurrogate()) return true;
    }
    return false;
}

// A random scenario's name carries its centre beside its first "*": the
// latitude in the two characters before the hemisphere letter ahead of it,
// the longitude in the three characters after it, then the hemisphere
// letter ("Random 46N*007E"). A centre that no place has is not taken.
void readCentre(StagedScenario& staged, const QString& v) {
    const qsizetype p = v.indexOf(u'*') + 1;  // from 1
    if (p == 0) return;
    const auto at = [&](qsizetype position) {
        return position >= 1 && position <= v.size() ? v[position - 1] : QChar();
    };
    const auto chars = [&](qsizetype first, qsizetype count) {
        return first >= 1 ? v.mid(first - 1, count) : QString();
    };
    qint64 latitude = integerOfText(chars(p - 3, 2));
    qint64 longitude = integerOfText(chars(p + 1, 3));
    if (textEq(at(p - 1), QStringLiteral("S"))) latitude = -latitude;
    if (textEq(at(p + 4), QStringLiteral("W"))) longitude = -longitude;
    if (latitude < -90 || latitude > 90 || longitude < -180 || longitude > 180) return;
    staged.hasCentre = true;
    staged.rndlat = latitude;
    staged.rndlong = longitude;
}

// The line of the first byte that is not part of UTF-8 text, lines counted
// as the reader counts them. A decoder fed one byte at a time fails on it,
// or at the latest on the line end that follows a character cut short; one
// that never fails met a character cut off by the end of the bytes.
qint64 lineOfFirstNonUtf8Byte(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QVarLengthArray<QChar, 8> decoded(decoder.requiredSpace(1));
    qsizetype bad = 0;
    while (bad < bytes.size()) {
        decoder.appendToBuffer(decoded.data(), bytes.sliced(bad, 1));
        if (decoder.hasError()) break;
        ++bad;
    }
    qint64 line = 1;
    for (qsizetype i = 0; i < bad; ++i) {
        const bool crLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if ((bytes[i] == '\r' && !crLf) || bytes[i] == '\n') ++line;
    }
    return line;
}

bool refuse(ReadProblem& problem, qint64 line, const QString& reason) {
    problem.line = line;
    problem.reason = reason;
    return false;
}

}  // namespace

bool readScenarioText(Corvane& app, const QString& text, StagedScenario& staged, ReadProblem& problem) {
    staged = StagedScenario();
    QStringList lines = splitLines(text);
    if (!lines.isEmpty() && lines[0].startsWith(QChar(0xFEFF))) lines[0].remove(0, 1);
    if (lines.isEmpty() || !lines[0].startsWith(kProductName, Qt::CaseInsensitive)) {
        return refuse(problem, 1, QStringLiteral("Unknown scenario file format"));
    }

    Section section = Section::None;
    qint64 remaining = 0;  // rows of the section still to come
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qint64 n = i + 1;
        const QString v = withoutTrailingBlanks(lines[i]);
        if (holdsControlCharacter(v)) return refuse(problem, n, QStringLiteral("Control character in the line"));
        if (holdsWideCharacter(v)) return refuse(problem, n, QStringLiteral("Character outside the file form in the line"));

        if (remaining > 0) {
            if (!v.startsWith(u' ')) return refuse(problem, n, QString::fromLatin1(infoOf(section).mismatch));
            const QString lost = stageLine(staged, section, n, v);
            if (!lost.isEmpty()) return refuse(problem, n, lost);
            --remaining;
            continue;
        }
        if (v == QStringLiteral("/*")) return checkStagedScenario(app, staged, problem);
        if (v.startsWith(u' ')) {
            staged.strays.emplace_back(n, v.left(10));
            continue;
        }

        const QString key = v.left(7);
        if (textEq(key, QStringLiteral("Exporte"))) {
            staged.nameLine = n;
            staged.nameLineText = v;
            staged.name = v.mid(19);
            readCentre(staged, v);
            continue;
        }
        if (textEq(key, QStringLiteral("Simulat"))) {
            staged.speedLine = n;
            staged.speedText = v.mid(17).trimmed();
            continue;
        }
        for (const Section candidate : kSections) {
            if (!textEq(key, QString::fromLatin1(infoOf(candidate).key))) continue;
            const qsizetype open = v.indexOf(u'(');
            const qint64 count = open < 0 ? -1 : integerOfText(v.mid(open + 1));
            if (count < 0) return refuse(problem, n, QStringLiteral("Section heading without its row count"));
            if (candidate == Section::Flights && staged.lists.ListboxAircraft.rowCount() == 0) {
                stageBuiltInTypes(app, staged, n);
            }
            if (count > kMostRows - listOf(staged, candidate).rowCount()) {
                return refuse(problem, n,
                              QStringLiteral("More than ") + QString::number(kMostRows) +
                                  QStringLiteral(" rows in one table"));
            }
            section = candidate;
            remaining = count;
        }
        // Any other line (the product name, the rights notice, the version,
        // empty lines) is not read.
    }
    return refuse(problem, lines.size(), QStringLiteral("Importing incomplete scenario"));
}

bool readScenarioFile(Corvane& app, const QString& path, StagedScenario& staged, ReadProblem& problem) {
    QByteArray bytes;
    QString reason;
    switch (readRegularFile(path, kMostFileBytes, bytes, reason)) {
    case FileRead::Unreadable: return refuse(problem, 0, QStringLiteral("The file cannot be read (") + reason + u')');
    case FileRead::TooLarge:
        return refuse(problem, 0, QStringLiteral("The file is larger than 1 MiB, too large for a scenario"));
    case FileRead::Read: break;
    }
    return readScenarioBytes(app, bytes, staged, problem);
}

bool readScenarioBytes(Corvane& app, QByteArrayView bytes, StagedScenario& staged, ReadProblem& problem) {
    // Without state kept from one call to the next, a character that the
    // end of the file cuts off is an error, not dropped.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        return refuse(problem, lineOfFirstNonUtf8Byte(bytes), QStringLiteral("The file is not UTF-8 text"));
    }
    return readScenarioText(app, text, staged, problem);
}

QString shownFileName(const QString& path) {
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control) c = u'?';
    }
    return name;
}

QString refusalNotice(Corvane& app, const QString& path, const ReadProblem& problem) {
    return problem.reason + QStringLiteral(" - import aborted.") + app.lf + QStringLiteral("File: ") +
           shownFileName(path) + (problem.line > 0 ? QStringLiteral(", line ") + QString::number(problem.line)
                                                   : QString());
}

}  // namespace cvn::scenariofile
