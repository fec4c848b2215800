/*
 * Builds the program's own exceptions and tracks which methods are running. Scopes push a method
 * name on a per-thread stack and pop it when they end; constructing an error copies that stack,
 * and its kinds choose the word that opens the what() text.
 */
#include "core/errors.h"

#include <array>
#include <vector>

namespace cvn {

namespace {

// Indexed by ErrorKind, so both lists must change together and keep the same order; a word too few
// would leave a null pointer at the end.
const std::array<const char*, static_cast<std::size_t>(ErrorKind::Count)> kKindWords = {
    "Crypto",
    "Database",
    "End",
    "Function not found",
    "HTML viewer",
    "Illegal cast",
    "Illegal locking",
    "Invalid parent",
    "I/O",
    "JSON",
    "Key chain",
    "Key not found",
    "Menu has parent",
    "Nil object",
    "Obj C",
    "OLE",
    "Out of bounds",
    "Out of memory",
    "Platform not supported",
    "Reg Ex",
    "Registry access error",
    "Shell not running",
    "Spotlight",
    "Stack overflow",
    "Thread already running",
    "Thread accessed user interface",
    "Thread end",
    "Type mismatch",
    "Unsupported format",
    "Unsupported operation",
    "XML DOM",
    "XML",
    "XML reader",
    "Script already running",
};

// Holds bare pointers, so each name must outlive its scope, as a string literal does.
thread_local std::vector<const char*> tMethodStack;

}  // namespace

ErrorKinds kindsOf(ErrorKind kind) {
    ErrorKinds kinds;
    kinds.set(static_cast<std::size_t>(kind));
    return kinds;
}

QString errorKindWord(const ErrorKinds& kinds) {
    QString word = QStringLiteral("Unhandled");
    for (std::size_t i = 0; i < kKindWords.size(); ++i) {
        // The loop runs on after a match: with KeyNotFound (11) and OutOfBounds (16) both set,
        // "Out of bounds" replaces "Key not found".
        if (kinds.test(i)) word = QString::fromLatin1(kKindWords[i]);
    }
    return word;
}

// The stack is copied during construction, before unwinding destroys the scopes and pops their
// names.
CorvaneError::CorvaneError(ErrorKinds kinds, qint64 number, QString message)
    : kinds_(kinds), number_(number), message_(std::move(message)), stack_(MethodScope::current()) {
    what_ = (errorKindWord(kinds_) + QStringLiteral(": ") + message_).toStdString();
}

CorvaneError::CorvaneError(ErrorKind kind, qint64 number, QString message)
    : CorvaneError(kindsOf(kind), number, std::move(message)) {}

void raiseOutOfBounds(qint64 index, qint64 upperBound) {
    throw CorvaneError(ErrorKind::OutOfBounds, 0,
                       QStringLiteral("index %1 outside 0..%2").arg(index).arg(upperBound));
}

void raiseNilObject(const char* what) {
    throw CorvaneError(ErrorKind::NilObject, 0, QString::fromLatin1(what));
}

MethodScope::MethodScope(const char* qualifiedName) noexcept {
    tMethodStack.push_back(qualifiedName);
}

// Removes whichever name is last, so scopes must end in reverse order on the thread that opened
// them.
MethodScope::~MethodScope() { tMethodStack.pop_back(); }

QStringList MethodScope::current() {
    QStringList names;
    names.reserve(static_cast<qsizetype>(tMethodStack.size()));
    for (auto it = tMethodStack.rbegin(); it != tMethodStack.rend(); ++it) {
        names.append(QString::fromLatin1(*it));
    }
    return names;
}

std::size_t MethodScope::depth() { return tMethodStack.size(); }

}  // namespace cvn
