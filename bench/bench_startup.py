#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Brevia developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up and animation figures of the application against two floors: a
Qt Quick Controls (Material) window with one label ("floor") and a plain Qt
Quick window with a bar and two texts, no Controls style ("bare").

Each run starts the program afresh with bench_frame_probe preloaded, which notes
every frame's time and the process's CPU time from inside without changing the
program (see frame_probe/frame_probe.cpp). Runs alternate between the programs,
so that both see the same load on a shared machine. Every run has its own empty
home, data and runtime folders (no stored theme, no running instance).

  startup:   time from launch to the window mapped (first exposed) and to its
             first frame shown, the process's CPU time until then, and VmRSS
             and Pss 2 s and 5 s after launch; the load average before each
             round
  animation: CPU time per frame while the splash runs (first frame to hand-over)
             and while the grid enters (hand-over to hand-over + 800 ms), with
             the dearest single frame of each and the hand-over's own frame;
             meant for QT_QUICK_BACKEND=software

  xvfb-run -a -s "-screen 0 1280x800x24" python3 bench/bench_startup.py <build> startup [runs] [name=program ...]
  QT_QUICK_BACKEND=software xvfb-run -a -s "-screen 0 1280x800x24" \\
      python3 bench/bench_startup.py <build> animation [runs] [name=program ...]

With SETS_FROM=<folder> every run starts with that folder's imported question
sets (written by `bench_set_store write <folder> <sets>`); SETS_IN=name,...
gives them to those programs only, so that one build can take turns with and
without them (sets=<build>/src/brevia SETS_IN=sets).

Further programs given as name=path (for example an earlier build of the
application) take their turn in every round with the others.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(name, program, probe, quit_ms, cache_dir):
    with tempfile.TemporaryDirectory(prefix="brevia-bench-") as home:
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        out = os.path.join(home, "probe.txt")
        takers = os.environ.get("SETS_IN")
        if os.environ.get("SETS_FROM") and (not takers or name in takers.split(",")):
            shutil.copytree(os.environ["SETS_FROM"],
                            os.path.join(home, "data", "Brevia", "Brevia", "question-sets"))
        env = dict(os.environ)
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CACHE_HOME": cache_dir,
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "LD_PRELOAD": probe,
            "BREVIA_PROBE_OUT": out,
            "BREVIA_PROBE_MEMORY_MS": "2000,5000",
            "BREVIA_PROBE_QUIT_MS": str(quit_ms),
        })
        env["BREVIA_PROBE_LAUNCH"] = str(time.monotonic_ns())
        proc = subprocess.run([program], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=60)
        if proc.returncode != 0:
            raise RuntimeError(f"{program} exited with {proc.returncode}")
        run = Run()
        with open(out) as text:
            for line in text:
                fields = line.split()
                if fields[0] == "memory":
                    run.memory_kb[int(fields[1])] = (int(fields[2]), int(fields[3]))
                elif fields[0] == "mapped_ns":
                    run.mapped_ns = int(fields[1])
                elif fields[0] == "handover_ns":
                    run.handover_ns = int(fields[1])
                elif fields[0] == "frame":
                    run.frames.append((int(fields[1]), int(fields[2])))
        return run


class Run:
    """What the probe saw in one run: memory by moment (ms -> (VmRSS, Pss) kB),
    the times of mapping and hand-over, and (time, CPU time) per frame."""

    def __init__(self):
        self.memory_kb = {}
        self.mapped_ns = -1
        self.handover_ns = -1
        self.frames = []


def per_frame(frames, start_ns, end_ns):
    """CPU ms per frame and frame count for the frames in [start, end), counting
    the CPU time spent since the last frame before start."""
    before = [f for f in frames if f[0] < start_ns]
    inside = [f for f in frames if start_ns <= f[0] < end_ns]
    if not before or not inside:
        return float("nan"), 0
    cpu_ns = inside[-1][1] - before[-1][1]
    return cpu_ns / len(inside) / 1e6, len(inside)


def main():
    build, mode = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    probe = os.path.join(build, "bench", "libbench_frame_probe.so")
    programs = {
        "app": os.path.join(build, "src", "brevia"),
        "floor": os.path.join(build, "bench", "startup_floor", "bench_startup_floor"),
        "bare": os.path.join(build, "bench", "startup_floor_bare", "bench_startup_floor_bare"),
    }
    for extra in sys.argv[4:]:
        name, _, program = extra.partition("=")
        programs[name] = program
    if mode == "animation":
        programs.pop("floor")
        programs.pop("bare")
    cache_dir = tempfile.mkdtemp(prefix="brevia-bench-cache-")
    quit_ms = 6000 if mode == "startup" else 5000
    results = {name: [] for name in programs}
    for name, program in programs.items():  # warm the page cache
        run_once(name, program, probe, quit_ms, cache_dir)
    loads = []
    for _ in range(runs):
        loads.append(os.getloadavg()[0])
        for name, program in programs.items():
            results[name].append(run_once(name, program, probe, quit_ms, cache_dir))

    if mode == "startup":
        report_startup(results, runs, loads)
        return

    for name, rows in results.items():
        print(f"== {name}")
        report_animation(rows, runs)


STARTUP_COLUMNS = [
    ("mapped ms", lambda r: r.mapped_ns / 1e6),
    ("1st frame ms", lambda r: r.frames[0][0] / 1e6),
    ("CPU to 1st ms", lambda r: r.frames[0][1] / 1e6),
    ("RSS 2 s MB", lambda r: r.memory_kb[2000][0] / 1024),
    ("PSS 2 s MB", lambda r: r.memory_kb[2000][1] / 1024),
    ("RSS 5 s MB", lambda r: r.memory_kb[5000][0] / 1024),
    ("PSS 5 s MB", lambda r: r.memory_kb[5000][1] / 1024),
]


def report_startup(results, runs, loads):
    print(f"median of {runs} rounds; load average (1 min) before each round: "
          + " ".join(f"{load:.2f}" for load in loads))
    print(f"{'program':12} | " + " | ".join(f"{title:>13}" for title, _ in STARTUP_COLUMNS))
    medians = {}
    for name, rows in results.items():
        medians[name] = [statistics.median(value(r) for r in rows) for _, value in STARTUP_COLUMNS]
        print(f"{name:12} | " + " | ".join(f"{m:13.1f}" for m in medians[name]))
    for name in medians:
        for floor in ("bare", "floor"):
            if name in ("floor", "bare") or floor not in medians:
                continue
            ratios = [a / b for a, b in zip(medians[name], medians[floor])]
            print(f"{name + '/' + floor:12} | " + " | ".join(f"{ratio:13.2f}" for ratio in ratios))
    print("all runs:")
    for name, rows in results.items():
        for title, value in STARTUP_COLUMNS[:3]:
            print(f"  {name} {title}: " + " ".join(f"{value(r):.0f}" for r in rows))


def dearest_frame(frames, start_ns, end_ns):
    """The largest CPU time between two frames, for the frames in [start, end)."""
    worst = 0
    for before, frame in zip(frames, frames[1:]):
        if start_ns <= frame[0] < end_ns:
            worst = max(worst, frame[1] - before[1])
    return worst / 1e6


def report_animation(rows, runs):
    print(f"{'window':34} | {'CPU ms/frame':>12} | {'frames':>6} | {'fps':>5} | {'dearest ms':>10}"
          f"  (median of {runs}; per-frame medians; dearest frames)")
    windows = [
        ("splash: 1st frame to hand-over", lambda r: (r.frames[0][0] + 1, r.handover_ns)),
        ("grid: hand-over + 800 ms", lambda r: (r.handover_ns, r.handover_ns + 800_000_000)),
        ("grid, from the 2nd frame after", lambda r: (next(f[0] for f in r.frames if f[0] >= r.handover_ns) + 1,
                                                      r.handover_ns + 800_000_000)),
    ]
    for label, bounds in windows:
        cpu, counts, rates, worst = [], [], [], []
        for r in rows:
            start, end = bounds(r)
            ms, n = per_frame(r.frames, start, end)
            cpu.append(ms)
            counts.append(n)
            rates.append(n / ((end - start) / 1e9))
            worst.append(dearest_frame(r.frames, start, end))
        print(f"{label:34} | {statistics.median(cpu):12.2f} | {statistics.median(counts):6.0f} | "
              f"{statistics.median(rates):5.1f} | {max(worst):10.1f}  ({' '.join(f'{v:.2f}' for v in cpu)};"
              f" {' '.join(f'{v:.1f}' for v in worst)})")
    # The hand-over's frame: the first frame swapped after the stack changed screens.
    handover = []
    for r in rows:
        frames = r.frames
        i = next(i for i, f in enumerate(frames) if f[0] >= r.handover_ns)
        handover.append((frames[i][1] - frames[i - 1][1]) / 1e6)
    print(f"{'hand-over frame, CPU ms':34} | {statistics.median(handover):12.2f} |"
          f"  ({' '.join(f'{v:.1f}' for v in handover)})")


if __name__ == "__main__":
    main()
