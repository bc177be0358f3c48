#!/usr/bin/env python3
"""Start-up, memory and idle CPU of the game beside a bare SDL2 program, measured as whole processes.

The two programs are started in turn, run after run. Each time, the time until it prints "first-frame" (its first frame is on screen) is
taken, then after a settling second its CPU time is sampled over an idle stretch while the screen stands
still; the peak resident memory comes from the operating system when the process ends.

    python3 tools/bench/bench.py [--build build/release] [--runs 5] [--idle 5] [--software] [--stages]

With --stages it also runs both programs with QB_TRACE_STARTUP=1 and prints the median time of each
start-up stage they report (milliseconds since the program was loaded), for the breakdown in
docs/performance.md. The machine's load average is printed before and after.

Needs a display: with no DISPLAY it starts Xvfb on :97 when Xvfb is installed.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def measure(cmd, idle, settle):
    start = time.monotonic()
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    first = time.monotonic() - start
    if line.strip() != "first-frame":
        proc.kill()
        raise RuntimeError(f"{cmd[0]} printed {line!r} instead of first-frame")
    time.sleep(settle)
    before = cpu_seconds(proc.pid)
    t0 = time.monotonic()
    time.sleep(idle)
    used = cpu_seconds(proc.pid) - before
    span = time.monotonic() - t0
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        raise RuntimeError(f"{cmd[0]} ended with status {status}")
    return {"first": first, "peak_mb": usage.ru_maxrss / 1024.0, "idle_cpu": 100.0 * used / span}


def stages(cmd, runs):
    """Median milliseconds of each [Startup] stage over the runs, in the order first seen."""
    seen = {}
    for _ in range(runs):
        env = dict(os.environ, QB_TRACE_STARTUP="1")
        proc = subprocess.run(cmd, capture_output=True, text=True, env=env)
        for line in proc.stderr.splitlines():
            if not line.startswith("[Startup] "):
                continue
            body = line[len("[Startup] "):]
            name, rest = body[:28].strip(), body[28:].split()
            seen.setdefault(name, []).append(float(rest[0]))
    return [(name, statistics.median(values)) for name, values in seen.items()]


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def summarize(name, runs):
    return {
        "name": name,
        "first": statistics.median(r["first"] for r in runs),
        "peak_mb": statistics.median(r["peak_mb"] for r in runs),
        "idle_cpu": max(r["idle_cpu"] for r in runs),
    }


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--idle", type=float, default=5.0, help="seconds of idle CPU sampling")
    ap.add_argument("--software", action="store_true", help="both programs on the software renderer")
    ap.add_argument("--stages", action="store_true", help="also the median of each start-up stage")
    args = ap.parse_args()

    xvfb = None
    if not os.environ.get("DISPLAY") and shutil.which("Xvfb"):
        xvfb = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x1024x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DISPLAY"] = ":97"
        time.sleep(1.0)
    settle = 1.0
    lifetime = str(args.idle + settle + 1.0)
    extra = ["--software"] if args.software else []
    programs = [
        ("bare SDL2 program", [os.path.join(args.build, "bench_bare_sdl"), "--idle", lifetime] + extra),
        ("quendrabask", [os.path.join(args.build, "quendrabask"), "--bench-idle", lifetime] + extra),
    ]
    print(f"load average before: {load()}")
    staged = []
    try:
        for _, cmd in programs:
            measure(cmd, 0.2, 0.1)  # warm the file cache
        # Turn about, so that both programs meet the same load of the machine.
        runs = {name: [] for name, _ in programs}
        for _ in range(args.runs):
            for name, cmd in programs:
                runs[name].append(measure(cmd, args.idle, settle))
        results = [summarize(name, runs[name]) for name, _ in programs]
        if args.stages:
            short = [programs[0][1][:1] + ["--idle", "0.3"] + extra, programs[1][1][:1] + ["--bench-idle", "0.3"] + extra]
            staged = [stages(cmd, args.runs) for cmd in short]
    finally:
        if xvfb:
            xvfb.terminate()
    bare, game = results
    renderer = "software" if args.software else "default (accelerated where available)"
    print(f"renderer: {renderer}; {args.runs} runs each; first frame and peak memory are medians, idle CPU the worst run")
    print("| program | first frame (ms) | peak memory (MB) | idle CPU (% of a core) |")
    print("|---|---|---|---|")
    for r in results:
        print(f"| {r['name']} | {r['first'] * 1000:.0f} | {r['peak_mb']:.1f} | {r['idle_cpu']:.2f} |")
    checks = [
        ("first frame <= 1.5 x bare", game["first"] <= 1.5 * bare["first"], f"{game['first'] / bare['first']:.2f} x"),
        ("peak memory <= bare + 25 MB", game["peak_mb"] <= bare["peak_mb"] + 25, f"+{game['peak_mb'] - bare['peak_mb']:.1f} MB"),
        ("idle CPU <= 1 %", game["idle_cpu"] <= 1.0, f"{game['idle_cpu']:.2f} %"),
    ]
    for what, ok, value in checks:
        print(f"{'met   ' if ok else 'MISSED'} {what}: {value}")
    for (name, _), table in zip(programs, staged):
        print(f"stages of the {name} (median ms since the program was loaded):")
        for stage, ms in table:
            print(f"  {stage:<28} {ms:8.1f}")
    print(f"load average after: {load()}")
    return 0 if all(ok for _, ok, _ in checks) else 1


if __name__ == "__main__":
    sys.exit(main())
