#!/usr/bin/env python3
"""The real program in a window, timed from outside. scripts/bench-window runs it under an X server of its own.

start   from starting the process to the log line "Home is open", and the most memory it then had resident
tiles   the 200 lettered tiles of Glue.lua, each moved in every frame: wall time and CPU a frame, on the main thread
        and on all threads together (the software renderer's threads included)
home    CPU while the home screen stays open, in per cent of one core
still   the same for the tiles when they stand still

CPU times come from /proc/PID/task/*/schedstat, which counts nanoseconds on the processor for each thread.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME = ROOT / "build/release/peldram"
GLUE = Path(__file__).resolve().parent / "Glue.lua"
SIZE = "720x1280"


def on_cpu(pid):
    """Nanoseconds on the processor: (main thread, all threads)."""
    def thread(tid):
        with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
            return int(f.read().split()[0])
    return thread(pid), sum(thread(tid) for tid in os.listdir(f"/proc/{pid}/task"))


def resident_peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Game:
    """The program with a data folder of its own; with `tiles`, the benchmark's glue frame replaces the sample's.
    The tiles speak on standard output, the log (with --log) on standard error; only one of them is read."""

    def __init__(self, tiles=False, env=None):
        self.data = tempfile.TemporaryDirectory()
        if tiles:
            glue = Path(self.data.name, "res/lua/src/frames/Glue.bytes")
            glue.parent.mkdir(parents=True)
            glue.write_bytes(GLUE.read_bytes())
        command = [GAME, "--data", self.data.name, "--size", SIZE] + ([] if tiles else ["--log"])
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE if tiles else subprocess.DEVNULL,
            stderr=subprocess.DEVNULL if tiles else subprocess.PIPE, text=True,
            env=dict(os.environ, SDL_AUDIODRIVER="dummy", **(env or {})))
        self.lines = self.process.stdout if tiles else self.process.stderr
        # A game that hangs ends the wait for its next line.
        self.watchdog = threading.Timer(120, self.process.kill)
        self.watchdog.daemon = True
        self.watchdog.start()

    def wait_for(self, text):
        """Seconds from the start to the first line that holds `text`."""
        for line in self.lines:
            if text in line:
                return time.monotonic() - self.started
        raise RuntimeError(f"the game ended without saying {text!r}")

    def drain(self):
        """Reads on in the background, so that the game never waits for a full pipe."""
        threading.Thread(target=lambda: all(self.lines), daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.watchdog.cancel()
        self.process.kill()
        self.process.wait()
        self.data.cleanup()


def measure_start():
    with Game() as game:
        seconds = game.wait_for("Home is open")
        return {"ms": seconds * 1e3, "peak_MiB": resident_peak_mib(game.process.pid)}


def measure_tiles(frames):
    with Game(tiles=True, env={"BENCH_FRAMES": str(frames)}) as game:
        game.wait_for("bench timing")
        wall0, (main0, all0) = time.monotonic(), on_cpu(game.process.pid)
        game.wait_for("bench done")
        wall1, (main1, all1) = time.monotonic(), on_cpu(game.process.pid)
        return {"wall_ms": (wall1 - wall0) * 1e3 / frames, "main_ms": (main1 - main0) / 1e6 / frames,
                "all_ms": (all1 - all0) / 1e6 / frames, "peak_MiB": resident_peak_mib(game.process.pid)}


def measure_rest(seconds, tiles):
    """CPU while nothing is asked of the game, after a second to settle in."""
    env = {"BENCH_STILL": "1"} if tiles else {}
    with Game(tiles=tiles, env=env) as game:
        game.wait_for("bench ready" if tiles else "Home is open")
        game.drain()
        time.sleep(1)
        wall0, (main0, all0) = time.monotonic(), on_cpu(game.process.pid)
        time.sleep(seconds)
        wall1, (main1, all1) = time.monotonic(), on_cpu(game.process.pid)
        per_cent = lambda ns: ns / 1e7 / (wall1 - wall0)
        return {"main_%": per_cent(main1 - main0), "all_%": per_cent(all1 - all0)}


def report(title, runs):
    print(f"{title} ({len(runs)} runs, load {os.getloadavg()[0]:.1f})")
    for key in runs[0]:
        values = [run[key] for run in runs]
        print(f"  {key:10} {statistics.median(values):9.3f}   {min(values):.3f} to {max(values):.3f}")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=5, help="of each measurement; the median is shown")
    parser.add_argument("--quick", action="store_true", help="one short run of each, only to see that all works")
    options = parser.parse_args()
    runs, frames, seconds = (1, 60, 1) if options.quick else (options.runs, 600, 4)

    # The first start fills the file and shader caches, which every later start then finds full.
    measure_start()
    report("start: to \"Home is open\"", [measure_start() for _ in range(runs)])
    report("tiles: 200 moving, a frame", [measure_tiles(frames) for _ in range(runs)])
    report("home: the home screen left open, CPU", [measure_rest(seconds, tiles=False) for _ in range(runs)])
    report("still: 200 tiles standing still, CPU", [measure_rest(seconds, tiles=True) for _ in range(runs)])


if __name__ == "__main__":
    main()
