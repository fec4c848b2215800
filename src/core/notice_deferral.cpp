/*
 * Holds the current list in a thread-local pointer; nested deferrals save and restore it, so they
 * must end in reverse order.
 */
#include "core/notice_deferral.h"

namespace cvn {

namespace {
thread_local QStringList* tDeferred = nullptr;
}  // namespace

NoticeDeferral::NoticeDeferral(QStringList& into) : previous_(tDeferred) { tDeferred = &into; }

NoticeDeferral::~NoticeDeferral() { tDeferred = previous_; }

QStringList* NoticeDeferral::active() { return tDeferred; }

}  // namespace cvn
