#pragma once

namespace cvn {

// Makes a write beyond the file-size limit (ulimit -f) fail with "File too
// large" instead of ending the process by signal, so that it is reported
// like any other failed write. Once, at start-up.
void keepFileSizeLimitFromEndingTheProcess();

}  // namespace cvn
