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

    def assert_judged(self, cases):
        for case, ratio, missed in cases:
            with self.subTest(case=case):
                row = self.row(case)
                self.assertAlmostEqual(row.ratio, ratio, places=6)
                self.assertEqual(row.missed, missed)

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
        self.assert_judged(cases)

    def test_peer_is_shown_beside_the_figure(self):
        # (case, goal, peer, ratio of figure to peer): a multiple of the peer shows as such.
        cases = [
            ("Ours", "<= 1x peer", "100.0 us", "(1.20x)"),
            ("ReadVsRing/within", "<= 1.2x (67 x peer)", "67 x 0.03 ms", "(1.14x)"),
        ]
        for case, goal, peer, ratio in cases:
            with self.subTest(case=case):
                row = self.row(case)
                self.assertEqual(row.goal, goal)
                self.assertEqual(row.peer, peer)
                self.assertIn(ratio, row.figure)

    def test_a_figure_is_judged_against_the_floor_its_peer_sets(self):
        # (case, ratio to goal, missed): the goal is at most a ratio to the peer, or to a multiple
        # of it; a counter named ..._us is converted to the goal's unit like a time.
        cases = [
            ("RoundTripVsRing/within", 32 / 30 / 1.1, False),
            ("RoundTripVsRing/beyond", 34.5 / 30 / 1.1, True),
            ("ReadVsRing/within", 2.3 / (67 * 0.030) / 1.2, False),
            ("ReadVsRing/beyond", 2.5 / (67 * 0.030) / 1.2, True),
        ]
        self.assert_judged(cases)

    def test_a_missing_peer_is_reported_not_passed(self):
        for case in ("RoundTripVsRing/no_ring", "ReadVsRing/no_ring"):
            with self.subTest(case=case):
                row = self.row(case)
                self.assertIsNone(row.ratio)
                self.assertFalse(row.missed)
                self.assertEqual(row.note, "no peer figure")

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
        self.assertEqual(len(missed), 4, text)
        self.assertIn("Repaint/K1/150", missed[0])
        self.assertIn("5 of 9 figures meet their goal; 4 missed; 4 not measured", text)


class Command(unittest.TestCase):
    def test_table_prints_from_earlier_results(self):
        finished = subprocess.run([sys.executable, str(SCRIPT), "--table", str(HERE / "results"),
                                   "--goals", str(HERE / "goals.tsv")], capture_output=True, text=True, timeout=60)
        self.assertEqual(finished.returncode, 0, finished.stderr)
        self.assertIn("MISSED", finished.stdout)
        self.assertIn("not in these results", finished.stdout)

    def test_a_malformed_goals_line_is_refused(self):
        lines = [
            "bench_fast\tRoundTrip\treal_time\n",
            "bench_fast\tRead\treal_time\t1.2\tms\tmax\t67x*ring_us\tRead vs the rings\n",
        ]
        for line in lines:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as folder:
                bad = Path(folder) / "goals.tsv"
                bad.write_text(line)
                with self.assertRaises(ValueError):
                    bench.read_goals(bad)


if __name__ == "__main__":
    unittest.main()
