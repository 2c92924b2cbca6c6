#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Brevia and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# (Debug, in ./build-asan) and runs them all. Fails when a test fails or when any
# process a test started, children included, wrote a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVIA_SANITIZE=ON >/dev/null
cmake --build build-asan

# Reports go to files, shown at the end, so that one written by a child process
# (the application under the acceptance test, a writer that a test kills) cannot
# pass unseen.
reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
supp=$PWD/scripts/sanitizer
# The tests that draw the window with images add fast_unwind_on_malloc=0, which
# the leak suppressions need there (tests/CMakeLists.txt says why); the others
# keep the fast unwinder.
export ASAN_OPTIONS="log_path=$reports/asan:log_exe_name=1:detect_leaks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="log_path=$reports/ubsan:log_exe_name=1:print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"

# Every program here draws with Qt's software renderer: Mesa's GL driver, which
# a real window under Xvfb would load, is unloaded at exit, and what it leaves
# allocated is then reported as leaks that no suppression can name (no module,
# no symbol). The headless tests draw in software anyway.
export QT_QUICK_BACKEND=software
status=0
ctest --test-dir build-asan --output-on-failure -j "$(bash scripts/test_jobs.sh)" || status=$?

shopt -s nullglob
found=("$reports"/*)
if [ ${#found[@]} -gt 0 ]; then
    echo "Sanitizer reports:"
    for report in "${found[@]}"; do
        echo "== $report"
        cat "$report"
    done
    status=1
fi
exit $status
