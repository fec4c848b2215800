#pragma once

#include <QStringList>

namespace cvn {

// While one of these is alive on a thread, the messages that noticeMsg and
// fatalMsg raise on that thread are kept in a list instead of being shown: work spread over
// several threads keeps them, and the calling thread shows them afterwards
// in the order the work would have raised them on its own. A kept notice
// that ends the program stops the work in hand with DeferredFatal, as
// showing it would have.
class NoticeDeferral {
public:
    explicit NoticeDeferral(QStringList& into);
    ~NoticeDeferral();
    NoticeDeferral(const NoticeDeferral&) = delete;
    NoticeDeferral& operator=(const NoticeDeferral&) = delete;

    // The list of this thread's deferral, nullptr when there is none.
    static QStringList* active();

private:
    QStringList* previous_;
};

struct DeferredFatal {};

}  // namespace cvn
