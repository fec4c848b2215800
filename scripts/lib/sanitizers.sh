#!/usr/bin/env bash
# The test suite under sanitizers, each set in a build folder of its own,
# built with clang at -O1 without the benchmarks:
# - build-asan: every test under the address and undefined-behaviour
#   sanitizers; the fuzz targets are built here too (scripts/lib/fuzz.sh);
# - build-tsan: the tests with threads of their own (the usage log, the hot
#   zones built on several threads at once) and the window tests under the
#   thread sanitizer. Qt is not instrumented: what it does inside its own
#   libraries is suppressed (tests/tsan_qt.supp).
# A sanitizer report fails its test.

_cvn_sanitized_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DCORVANE_BUILD_BENCHMARKS=OFF "$@"
  cmake --build "$dir"
}

run_address_sanitized_tests() {
  _cvn_sanitized_build build-asan -DCORVANE_SANITIZE=address,undefined -DCORVANE_FUZZ=ON
  # The runtime's __tls_get_addr interceptor (clang up to 16) takes a
  # dynamic TLS block whose address ends in 16 within its page for one with
  # a header of glibc 2.19 and reads a bogus range before it: the leak
  # check at exit then dies in its tracer ("Tracer caught signal 11") with
  # no leak to report, in whichever test the heap happens to put such a
  # block (of a library loaded at run time, as an image plugin). Without
  # the interceptor the leak check runs; those blocks are not scanned.
  (cd build-asan && ASAN_OPTIONS=intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
}

run_thread_sanitized_tests() {
  # Set for the build too: the build draws the program's pictures with a
  # thread-sanitized generator, and Qt paints them with threads of its own.
  local -x TSAN_OPTIONS="suppressions=$PWD/tests/tsan_qt.supp halt_on_error=1 second_deadlock_stack=1"
  _cvn_sanitized_build build-tsan -DCORVANE_SANITIZE=thread -DCORVANE_TEST_DIRS="usagelog;ui;threads"
  # Without glib's event loop: glib's own allocator, not instrumented either,
  # hands memory from one of Qt's threads to the next unseen by the sanitizer.
  #
  # The hot zones built on several threads: the tests of tests/threads build
  # disjoint sets of flights at once on plain threads, whose start and join
  # the sanitizer sees, so anything two flights' predictions share (scratch,
  # the solver's work set, tables sized while they run, caches, notices and
  # errors) is reported, and the tables must come out as on one thread.
  # Not checked here: Qt Concurrent's engine, which spreads the same
  # predictions over the cycle's pool. It hands its own state over under Qt's
  # uninstrumented locks and counters, which the sanitizer reports (the
  # engine made on the calling thread and read on a pool thread; deleted by
  # the last pool thread after another read it). No suppression can name
  # only Qt there: the engine's frames lie under every job's own code too,
  # and would hide a real race in it. So the cycle's hot zones stay on the
  # simulating thread in this run; that the pool gives the same runs as one
  # thread is checked by the regular build's whole-run tests.
  (cd build-tsan && CORVANE_THREADS=1 QT_NO_GLIB=1 QT_QPA_PLATFORM=offscreen \
    ctest --output-on-failure -j"$(nproc)")
}
