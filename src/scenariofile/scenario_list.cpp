#include "core/corvane.h"
#include "core/text_files.h"
#include "core/texts.h"
#include "scenariofile/scenario_text.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace cvn {

namespace {

// Only the start of a file is read to tell a scenario file: its first line.
constexpr qint64 kBytesLooked = 256;

bool holdsControlCharacter(const QString& name) {
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

bool beginsAsScenario(const QString& path) {
    QByteArray start;
    if (!readRegularFileStart(path, kBytesLooked, start)) return false;
    QString first = splitLines(QString::fromUtf8(start)).value(0);
    if (first.startsWith(QChar(0xFEFF))) first.remove(0, 1);
    return first.startsWith(scenariofile::kProductName, Qt::CaseInsensitive);
}

}  // namespace

QString Corvane::scenarioFolder() const { return platform_.appDataFolder() + QStringLiteral("/Corvane"); }

void Corvane::listScenarioFiles() {
    CVN_METHOD("Corvane.listScenarioFiles");
    forEachScenarioFileColumn([](auto& column) { column.clear(); });
    QString imported;
    if (fImp) {
        appendScenarioFile(impname, imppath);
        imported = QFileInfo(imppath).canonicalFilePath();
    }
    const QFileInfoList entries = QDir(scenarioFolder()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (holdsControlCharacter(entry.fileName())) continue;
        // The registered import is listed once, first.
        if (!imported.isEmpty() && entry.canonicalFilePath() == imported) continue;
        if (!beginsAsScenario(entry.absoluteFilePath())) continue;
        appendScenarioFile(entry.fileName(), QDir::toNativeSeparators(entry.absoluteFilePath()));
    }
    sortScenarios();
}

// An exchange sort in ascending order of the whole entry, letter case
// ignored. A registered import stays first.
void Corvane::sortScenarios() {
    CVN_METHOD("Corvane.sortScenarios");
    // The entry is the name, the character 255 and the path: that separator
    // orders above every character of a plain name, so "Fan 2" comes before
    // "Fan" (a name-only comparison would put the shorter one first).
    const auto entry = [&](qint64 k) { return stabname[k] + QChar(0xFF) + stabpath[k]; };
    const auto after = [&](qint64 i, qint64 j) { return entry(i).compare(entry(j), Qt::CaseInsensitive) > 0; };
    const qint64 first = fImp ? 1 : 0;
    for (qint64 i = first; i < stabname.ubound(); ++i) {
        for (qint64 j = i + 1; j <= stabname.ubound(); ++j) {
            if (!after(i, j)) continue;
            std::swap(stabname[i], stabname[j]);
            std::swap(stabpath[i], stabpath[j]);
        }
    }
}

}  // namespace cvn
