#include "core/process_signals.h"

#include <csignal>

namespace cvn {

void keepFileSizeLimitFromEndingTheProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace cvn
