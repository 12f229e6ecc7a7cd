#!/usr/bin/env python3
"""The start-up against a bare window, in whole processes.

Runs startup_bench (the cold start to the end of the first activation) and
bare_window_bench (the yardstick) alternately, `runs` times each, and takes
the CPU time (user + sys) that the kernel counted for each whole process,
start to exit. CPU time rather than wall time: on a shared machine the wall
clock says more about the neighbours than about the program. Prints both
medians and their ratio.

    bench/startup_ratio.py [build/bin] [runs]
"""
import os
import statistics
import subprocess
import sys


def cpu_ms(argv):
    with subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as proc:
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        sys.exit(f"{argv[0]} failed with {proc.returncode}")
    return (usage.ru_utime + usage.ru_stime) * 1000.0


def main():
    bin_dir = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    start_argv = [os.path.join(bin_dir, "startup_bench"), "--benchmark_filter=ColdStartToFirstActivation"]
    bare_argv = [os.path.join(bin_dir, "bare_window_bench"), "--benchmark_filter=ColdBareWindow"]
    start, bare = [], []
    for _ in range(runs):
        # Alternately, so that a busy moment of the machine falls on both alike.
        start.append(cpu_ms(start_argv))
        bare.append(cpu_ms(bare_argv))
    s, b = statistics.median(start), statistics.median(bare)
    print("start-up (ms):    " + " ".join(f"{v:.0f}" for v in start))
    print("bare window (ms): " + " ".join(f"{v:.0f}" for v in bare))
    print(f"median start-up {s:.1f} ms, median bare window {b:.1f} ms, ratio {s / b:.2f}")


if __name__ == "__main__":
    main()
