#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets of the stored formats and the question-file readers
# with clang (libFuzzer, ASan and UBSan) in ./build-fuzz and runs each for the
# given seconds (default 60),
# starting from its seed corpus and the inputs that once found faults.
# New corpus entries stay in build-fuzz/corpus; a finding stops the script
# with the reproducing input in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz

# Berlin has a gap and a repeated hour each year.
export TZ="${TZ:-Europe/Berlin}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p build-fuzz/findings

# fuzz TARGET: runs one target for the given seconds; its summary, or its log's
# end when it found a fault, goes to build-fuzz/<target>.summary.
fuzz() {
  local target=$1
  local corpus="build-fuzz/corpus/$target"
  local log="build-fuzz/$target.log"
  mkdir -p "$corpus"
  # A target without past findings has no regressions folder, which libFuzzer
  # would refuse.
  local seeds=("$corpus" "tests/fuzz/corpus/$target")
  [ -d "tests/fuzz/regressions/$target" ] && seeds+=("tests/fuzz/regressions/$target")
  if ! build-fuzz/fuzz_$target -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" "${seeds[@]}" >"$log" 2>&1; then
    { tail -n 60 "$log"; echo "fuzz_$target found a fault; the input is in build-fuzz/findings"; } \
      >"build-fuzz/$target.summary"
    return 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log" >"build-fuzz/$target.summary"
}

# Every tests/fuzz/fuzz_<name>.cpp is a target (tests/fuzz/CMakeLists.txt). As
# many run at once as there are processors, each on one of them for its seconds.
targets=()
for source in tests/fuzz/fuzz_*.cpp; do
  target="$(basename "$source" .cpp)"
  targets+=("${target#fuzz_}")
done
running=0
status=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  echo "Fuzzing $target for ${seconds}s (log: build-fuzz/$target.log)"
  fuzz "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for target in "${targets[@]}"; do
  echo "== $target"
  cat "build-fuzz/$target.summary"
done
exit $status
