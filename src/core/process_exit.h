#pragma once

namespace cvn {

// Ends the process at once with the exit code, writing nothing and running
// no destructors (-1 shows as 255).
[[noreturn]] void exitProcessNow(int code);

}  // namespace cvn
