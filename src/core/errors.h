#pragma once

#include <QString>
#include <QStringList>

#include <bitset>
#include <cstdint>
#include <exception>
#include <string>

namespace cvn {

// Kinds of uncaught error, in the order in which the report tests them: when
// an error belongs to several kinds, the last one in this order names it.
enum class ErrorKind : int {
    Crypto,
    Database,
    End,
    FunctionNotFound,
    HtmlViewer,
    IllegalCast,
    IllegalLocking,
    InvalidParent,
    IO,
    Json,
    KeyChain,
    KeyNotFound,
    MenuHasParent,
    NilObject,
    ObjC,
    Ole,
    OutOfBounds,
    OutOfMemory,
    PlatformNotSupported,
    RegEx,
    RegistryAccess,
    ShellNotRunning,
    Spotlight,
    StackOverflow,
    ThreadAlreadyRunning,
    ThreadAccessedUserInterface,
    ThreadEnd,
    TypeMismatch,
    UnsupportedFormat,
    UnsupportedOperation,
    XmlDom,
    Xml,
    XmlReader,
    ScriptAlreadyRunning,
    Count
};

using ErrorKinds = std::bitset<static_cast<std::size_t>(ErrorKind::Count)>;

ErrorKinds kindsOf(ErrorKind kind);

// The word that names an error of the given kinds ("Unhandled" for none).
QString errorKindWord(const ErrorKinds& kinds);

// An error raised by the program's own code that nothing is expected to catch
// but the unhandled-error report. It remembers the own methods that were
// active where it was raised, innermost first.
class CorvaneError : public std::exception {
public:
    CorvaneError(ErrorKinds kinds, qint64 number, QString message);
    CorvaneError(ErrorKind kind, qint64 number, QString message);

    const ErrorKinds& kinds() const { return kinds_; }
    qint64 number() const { return number_; }
    const QString& message() const { return message_; }
    const QStringList& stack() const { return stack_; }
    void setStack(QStringList stack) { stack_ = std::move(stack); }

    const char* what() const noexcept override { return what_.c_str(); }

private:
    ErrorKinds kinds_;
    qint64 number_;
    QString message_;
    QStringList stack_;
    std::string what_;
};

[[noreturn]] void raiseOutOfBounds(qint64 index, qint64 upperBound);
[[noreturn]] void raiseNilObject(const char* what);

// Record of the own methods that are running on this thread, so that an
// uncaught error can name the innermost one. Each method that can fail opens
// a MethodScope with its qualified name ("Corvane.App20MainLoop").
class MethodScope {
public:
    explicit MethodScope(const char* qualifiedName) noexcept;
    ~MethodScope();
    MethodScope(const MethodScope&) = delete;
    MethodScope& operator=(const MethodScope&) = delete;

    // The running own methods, innermost first.
    static QStringList current();
    static std::size_t depth();
};

}  // namespace cvn

#define CVN_CONCAT_INNER(a, b) a##b
#define CVN_CONCAT(a, b) CVN_CONCAT_INNER(a, b)
// Marks the enclosing function as an own method for the unhandled-error report.
#define CVN_METHOD(name) ::cvn::MethodScope CVN_CONCAT(cvnMethodScope_, __LINE__)(name)
