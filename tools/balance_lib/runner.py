"""Runs one seed in one process, and many of them a few at a time.

A run is a command line and a folder: the same lines can be spread over many machines as a batch
array job, each machine running one line, and the report gathers the folders afterwards."""

import json
import os
import shlex
import shutil
import signal
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from pathlib import Path

# What a finished run is, from its exit code and summary. Only a run that ended as the game ends
# one counts as a victory or a defeat; anything else is listed for what it is.
VICTORY, DEFEAT, CRASHED, HUNG, ODD = "victory", "defeat", "crashed", "hung", "odd"


@dataclass
class Run:
    difficulty: str
    character: str
    seed: int
    folder: Path

    @property
    def summary_file(self):
        return self.folder / "summary.json"

    @property
    def outcome_file(self):
        return self.folder / "outcome.json"

    def command(self, game):
        return [str(game), "--headless", "--new-run", "--autoplay", "--seed", str(self.seed),
                "--difficulty", self.difficulty, "--character", self.character,
                "--summary", str(self.summary_file), "--data-dir", str(self.folder / "data")]


def plan(out, difficulties, characters, runs, first_seed):
    """Seeds first_seed.. per difficulty, the characters in turn."""
    planned = []
    for difficulty in difficulties:
        for i in range(runs):
            seed = first_seed + i
            character = characters[i % len(characters)]
            planned.append(Run(difficulty, character, seed,
                               Path(out) / "runs" / difficulty / f"seed{seed}"))
    return planned


def classify(code, timed_out, summary):
    if timed_out:
        return HUNG
    if code is None or code < 0 or code >= 128 or code == 5:
        return CRASHED  # a signal, or a run stopped by an error
    if summary is None:
        return ODD
    if code == 0 and summary.get("result") == VICTORY:
        return VICTORY
    if code == 1 and summary.get("result") == DEFEAT:
        return DEFEAT
    return ODD


def execute(run, game, profile, timeout):
    """Plays one run in a fresh data folder; writes and returns its outcome."""
    data = run.folder / "data"
    shutil.rmtree(run.folder, ignore_errors=True)
    data.mkdir(parents=True)
    (data / "Player.save").write_text(json.dumps(profile), encoding="utf-8")
    env = dict(os.environ)
    # Nothing leaves the machine: the built-in player's runs are offline, and the HTTP client
    # may reach only this machine besides.
    env["VG_HTTP_HOSTS"] = "loopback"
    env.setdefault("ALSOFT_DRIVERS", "null")
    command = run.command(game)
    started = time.monotonic()
    timed_out = False
    with open(run.folder / "output.log", "wb") as log:
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=env,
                                   start_new_session=True)
        try:
            code = process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            timed_out = True
            os.killpg(process.pid, signal.SIGKILL)
            code = process.wait()
    seconds = time.monotonic() - started
    summary = None
    try:
        summary = json.loads(run.summary_file.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        pass
    outcome = {"difficulty": run.difficulty, "character": run.character, "seed": run.seed,
               "kind": classify(code, timed_out, summary), "exit_code": code,
               "wall_seconds": round(seconds, 3), "command": shlex.join(command),
               "log": str(run.folder / "output.log"), "summary": summary}
    run.outcome_file.write_text(json.dumps(outcome, indent=2), encoding="utf-8")
    return outcome


def execute_all(planned, game, profile, timeout, jobs):
    outcomes = []
    bar = Progress(len(planned))
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(execute, run, game, profile, timeout) for run in planned]
        for future in as_completed(futures):
            outcome = future.result()
            outcomes.append(outcome)
            bar.advance(outcome["kind"])
    bar.finish()
    return outcomes


def gather(out):
    """The outcomes already written under out, as a batch job's machines left them."""
    outcomes = []
    for file in sorted((Path(out) / "runs").rglob("outcome.json")):
        try:
            outcomes.append(json.loads(file.read_text(encoding="utf-8")))
        except (OSError, ValueError) as error:
            print(f"balance: {file} is skipped: {error}", file=sys.stderr)
    return outcomes


class Progress:
    def __init__(self, total):
        self.total, self.done, self.kinds, self.started = total, 0, {}, time.monotonic()
        self.live = sys.stderr.isatty()

    def advance(self, kind):
        self.done += 1
        self.kinds[kind] = self.kinds.get(kind, 0) + 1
        if self.live or self.done == self.total or self.done % 50 == 0:
            self.draw()

    def draw(self):
        width = 30
        filled = width * self.done // max(self.total, 1)
        counts = ", ".join(f"{k} {v}" for k, v in sorted(self.kinds.items()))
        elapsed = time.monotonic() - self.started
        line = f"[{'#' * filled}{'.' * (width - filled)}] {self.done}/{self.total} {elapsed:.0f} s ({counts})"
        print(("\r" if self.live else "") + line, end="" if self.live else "\n", file=sys.stderr,
              flush=True)

    def finish(self):
        if self.live:
            print(file=sys.stderr)
