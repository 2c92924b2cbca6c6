#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Brevia and runs every test.
#   --quick   only the unit and view tests (the label "quick"), a few minutes, for
#             everyday work; the acceptance, packaging and fuzz-replay tests wait
#             for the full run (this script without options, and .ci/run).
# The tests run side by side (scripts/test_jobs.sh says how many).
set -euo pipefail
cd "$(dirname "$0")/.."
selection=()
case "${1:-}" in
    --quick) selection=(-L quick) ;;
    "") ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(bash scripts/test_jobs.sh)" "${selection[@]}"
