#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints how many tests CTest runs side by side: BREVIA_TEST_JOBS when set, else
# twice the processors. Most tests spend their time waiting on timers and the
# window system rather than computing, so more tests than processors finish
# sooner (bench/README.md, "Tests side by side", has the measurements).
set -euo pipefail
if [ -n "${BREVIA_TEST_JOBS:-}" ]; then
    echo "$BREVIA_TEST_JOBS"
else
    echo $(( $(nproc) * 2 ))
fi
