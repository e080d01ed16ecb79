#!/usr/bin/python3
"""The benchmark table (scripts/bench) read from fixed results: which figure is chosen, how it is
converted and compared with its peer, and that a missed goal and a missing program show."""

import importlib.machinery
import importlib.util
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "scripts" / "bench"


def load_script():
    loader = importlib.machinery.SourceFileLoader("bench_script", str(SCRIPT))
    spec = importlib.util.spec_from_loader("bench_script", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


bench = load_script()


class TableFromFixture(unittest.TestCase):
    def setUp(self):
        self.goals = bench.read_goals(HERE / "goals.tsv")
        self.results = bench.results_from_folder(HERE / "results", self.goals)
        self.rows = bench.build_rows(self.goals, self.results)

    def row(self, case):
        matches = [r for r in self.rows if r.case == case]
        self.assertEqual(len(matches), 1, f"one row for {case}: {[r.case for r in self.rows]}")
        return matches[0]

    def test_each_case_is_judged_against_its_goal(self):
        # (case, ratio to goal, missed): times converted to the goal's unit, min goals inverted,
        # the median aggregate standing for repetitions.
        cases = [
            ("Repaint/K1/100", 3.5 / 4, False),
            ("Repaint/K1/150", 6.3 / 4, True),
            ("RoundTrip", 15 / 20, False),
            ("Ours", 1.2, True),
            ("Throughput", 1000 / 2000, False),
        ]
        for case, ratio, missed in cases:
            with self.subTest(case=case):
                row = self.row(case)
                self.assertAlmostEqual(row.ratio, ratio, places=6)
                self.assertEqual(row.missed, missed)

    def test_peer_is_shown_beside_the_figure(self):
        row = self.row("Ours")
        self.assertEqual(row.peer, "100.0 us")
        self.assertIn("(1.20x)", row.figure)

    def test_cases_without_the_panel_are_left_out_and_other_skips_say_why(self):
        self.assertFalse([r for r in self.rows if r.case == "Panel/R9/speaker"])
        self.assertEqual(self.row("Panel/R9/tuner").note, "skipped: needs DISPLAY")
        self.assertIsNone(self.row("Panel/R9/tuner").ratio)

    def test_a_missing_program_is_a_row(self):
        self.assertEqual(self.row("bench_missing").note, "not in these results")
        with tempfile.TemporaryDirectory() as folder:
            result = bench.run_program(Path(folder) / "bench_missing", Path(folder), [])
        self.assertEqual(result.failure, "not built")

    def test_a_failing_program_is_a_row(self):
        with tempfile.TemporaryDirectory() as folder:
            failing = Path(folder) / "bench_failing"
            failing.write_text("#!/bin/sh\necho broken >&2\nexit 3\n")
            failing.chmod(0o755)
            results = {"bench_missing": bench.run_program(failing, Path(folder), [])}
        row = bench.build_rows([g for g in self.goals if g.program == "bench_missing"], results)[0]
        self.assertTrue(row.note.startswith("failed (exit 3)"), row.note)

    def test_rendered_table_flags_the_misses(self):
        text = bench.render(self.rows)
        missed = [line for line in text.splitlines() if line.endswith("MISSED")]
        self.assertEqual(len(missed), 2, text)
        self.assertIn("Repaint/K1/150", missed[0])
        self.assertIn("3 of 5 figures meet their goal; 2 missed", text)


class Command(unittest.TestCase):
    def test_table_prints_from_earlier_results(self):
        finished = subprocess.run([sys.executable, str(SCRIPT), "--table", str(HERE / "results"),
                                   "--goals", str(HERE / "goals.tsv")], capture_output=True, text=True, timeout=60)
        self.assertEqual(finished.returncode, 0, finished.stderr)
        self.assertIn("MISSED", finished.stdout)
        self.assertIn("not in these results", finished.stdout)

    def test_a_malformed_goals_line_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            bad = Path(folder) / "goals.tsv"
            bad.write_text("bench_fast\tRoundTrip\treal_time\n")
            with self.assertRaises(ValueError):
                bench.read_goals(bad)


if __name__ == "__main__":
    unittest.main()
