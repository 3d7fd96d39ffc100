#!/usr/bin/env python3
"""The balance simulator on four seeds of a stand-in game: its report counts what the summaries
say, and lists a crashed and a hung run as such, never as defeats."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "balance"
FAKE = Path(__file__).resolve().parent / "fake_game.py"


class BalanceSimulator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory(prefix="vg_balance_")
        cls.out = Path(cls.dir.name)
        cls.result = subprocess.run(
            [str(TOOL), "--runs", "4", "--jobs", "4", "--timeout", "3", "--difficulty", "all",
             "--game", str(FAKE), "--out", str(cls.out)],
            capture_output=True, text=True, timeout=120)
        cls.outcomes = json.loads((cls.out / "outcomes.json").read_text())
        cls.report = (cls.out / "report.md").read_text()

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_every_run_is_what_its_process_did(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        kinds = {}
        for o in self.outcomes:
            kinds.setdefault(o["seed"], set()).add(o["kind"])
        self.assertEqual(kinds, {1: {"defeat"}, 2: {"victory"}, 3: {"crashed"}, 4: {"hung"}})
        difficulties = sorted({o["difficulty"] for o in self.outcomes})
        self.assertGreaterEqual(len(difficulties), 2, "every enabled difficulty is played")
        self.assertEqual(len(self.outcomes), 4 * len(difficulties))

    def test_the_report_counts_what_the_summaries_say(self):
        for difficulty in {o["difficulty"] for o in self.outcomes}:
            # One victory and one defeat played; the crash and the hang are not defeats.
            self.assertIn(f"| {difficulty} | 4 | 1 | 1 | 1 | 1 | 0 | 50.0 % |", self.report)
        self.assertIn("stage 1 (S_1), 10 damage taken, EN_Test (Base)", self.report)
        self.assertIn("- crashed: ", self.report)
        self.assertIn("- hung: ", self.report)
        self.assertIn("NOT MET: easiest", self.report)
        for plot in ("win_rate.png", "stage_reached.png", "stage_time.png", "stage_damage.png"):
            self.assertTrue((self.out / plot).stat().st_size > 1000, plot)

    def test_a_listed_run_replays_alone_as_a_batch_task(self):
        listed = subprocess.run([str(TOOL), "--runs", "4", "--difficulty", "all", "--list",
                                 "--game", str(FAKE), "--out", str(self.out)],
                                capture_output=True, text=True, check=True).stdout.splitlines()
        self.assertEqual(len(listed), len(self.outcomes))
        task = subprocess.run([str(TOOL), "--runs", "4", "--difficulty", "all", "--task", "1",
                               "--game", str(FAKE), "--out", str(self.out)],
                              capture_output=True, text=True, check=True)
        self.assertEqual(json.loads(task.stdout)["kind"], "victory")
        gathered = subprocess.run([str(TOOL), "--runs", "4", "--difficulty", "all",
                                   "--report-only", "--out", str(self.out)],
                                  capture_output=True, text=True, check=True)
        self.assertIn("report:", gathered.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
