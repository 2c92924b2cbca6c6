#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the tests of the release build several times in a row beside
# `stress-ng --cpu 2`, which keeps two processors busy, as a loaded machine or CI
# would. Stops at the first run that fails. Any further arguments go to ctest
# (for example -L quick, or -R QuizScreen).
# Usage: test_under_load.sh [RUNS] [CTEST ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
shift || true
bash scripts/setup.sh stress-ng
bash scripts/build.sh
stress-ng --cpu 2 --quiet &
stress=$!
trap 'kill $stress 2>/dev/null || true; wait $stress 2>/dev/null || true' EXIT
for run in $(seq "$runs"); do
    echo "== run $run of $runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
    ctest --test-dir build --output-on-failure -j "$(bash scripts/test_jobs.sh)" "$@"
done
