/*
 * Routes messages to one of three places: the thread's deferred list when one is active, the error
 * output when fUnattended is set, otherwise a message box. errorMsg picks between noticeMsg and
 * fatalMsg by the text's last character, and Event_UnhandledException words an uncaught error and
 * ends in fatalMsg. The deferred list is tested first, so under a deferral fatalMsg throws instead
 * of ending the process.
 */
#include "core/corvane.h"
#include "core/notice_deferral.h"

#include <cstdlib>

namespace cvn {

namespace {

// Message texts always use CR LF, whether or not the definitions have run.
const QString kLineEnd = QStringLiteral("\r\n");

bool isOwnMethodEntry(const QString& entry) {
    return entry.startsWith(QStringLiteral("Corvane")) || entry.startsWith(QStringLiteral("App.")) ||
           entry.startsWith(QStringLiteral("Window"));
}

}  // namespace

void Corvane::errorMsg(const QString& text) const {
    // fatalMsg leaves by throwing or by ending the process, so noticeMsg gets only texts without a
    // closing exclamation mark from here.
    if (text.endsWith(u'!')) fatalMsg(text);
    noticeMsg(text);
}

void Corvane::noticeMsg(const QString& text) const {
    if (QStringList* kept = NoticeDeferral::active()) {
        kept->append(text);
        return;
    }
    if (fUnattended) {
        platform_.writeErrorOutput(text);
        return;
    }
    platform_.messageBox({.text = convertEncodeUTF8(text), .buttons = MsgButtons::Ok, .icon = MsgIcon::Note});
}

void Corvane::fatalMsg(const QString& text) const {
    if (QStringList* kept = NoticeDeferral::active()) {
        kept->append(text);
        throw DeferredFatal{};
    }
    const QString full = text + kLineEnd + kLineEnd + QStringLiteral("Please report this unexpected error, thanks.") +
                         kLineEnd + QStringLiteral("The program must unfortunately quit...");
    if (fUnattended) {
        platform_.writeErrorOutput(full);
    } else {
        // Set before the modal box opens, since that call returns only once the box is answered.
        fFatalShown = true;
        platform_.messageBox({.text = convertEncodeUTF8(full), .buttons = MsgButtons::Ok, .icon = MsgIcon::Stop});
    }
    platform_.exitProcess(-1);
    std::abort();  // not reached: the platform has ended the process
}

bool Corvane::Event_UnhandledException(const CorvaneError& error) {
    QString dump = QStringLiteral("Corvane methods stack:") + kLineEnd + kLineEnd;
    QString name;
    for (const QString& entry : error.stack()) {
        // The first entry with one of the program's own prefixes names the subroutine, cut at its
        // percent sign: "App.x%1" gives "App.x".
        if (name.isEmpty() && isOwnMethodEntry(entry)) {
            const qsizetype percent = entry.indexOf(u'%');
            name = percent < 0 ? entry : entry.left(percent);
        }
        dump += entry + kLineEnd;
    }
    // Must come before fatalMsg, which does not return.
    if (fAdmin) platform_.setClipboardText(dump);

    const QString wording = error.number() != 0
                                ? QString::number(error.number()) + QStringLiteral(" / '") + error.message() +
                                      QStringLiteral("'")
                                : errorKindWord(error.kinds()) + QStringLiteral(" exception");
    fatalMsg(QStringLiteral("Corvane bug in the subroutine '") + name + QStringLiteral("':") + QString(QChar(13)) +
             wording + QStringLiteral("!"));
    return false;
}

}  // namespace cvn
