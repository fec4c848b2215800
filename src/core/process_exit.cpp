/*
 * Flushes the C output streams first, because _Exit skips that.
 */
#include "core/process_exit.h"

#include <cstdio>
#include <cstdlib>

namespace cvn {

void exitProcessNow(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace cvn
