#!/usr/bin/env python3
"""Runs scripts/wine_faults_only.py on CTest JUnit reports, as a child.

Usage: wine_faults_only_test.py PATH/TO/wine_faults_only.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None


def case(name, status, output, mark=""):
    return (f'\t<testcase name="{name}" classname="{name}" time="0.1" status="{status}">\n'
            f"\t\t{mark}\n\t\t<system-out>{output}</system-out>\n\t</testcase>\n")


def passed(name):
    return case(name, "run", "[  PASSED  ] 3 tests.\n")


def failed(name, output):
    return case(name, "fail", output, '<failure message=""/>')


def skipped(name):
    return case(name, "notrun", "", '<skipped message="SKIP_RETURN_CODE=77"/>')


def report(*cases):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<testsuite name="windows" tests="3" failures="1">\n' +
            "".join(cases) + "</testsuite>\n")


WINE_FAULT = ("cli_fake_magick_test.cpp:120: Failure\nValue of: run.status.ok()\n"
              "fork/exec C:\\orvik\\build\\windows\\orvik.exe: Internal error\n[  FAILED  ] 1 test.\n")
OTHER_FAULT = ("engine_test.cpp:88: Failure\nExpected equality of these values:\n"
               "  runs.size()\n    Which is: 3\n  4\n[  FAILED  ] 1 test.\n")


class WineFaultsOnly(unittest.TestCase):

    def run_on(self, text):
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "report.xml")
            if text is not None:
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
            done = subprocess.run([sys.executable, SCRIPT, path], capture_output=True, text=True, check=False)
            return done.returncode, done.stdout

    def test_rerun_only_when_every_failure_is_wine_s(self):
        cases = [
            ("one Wine fault", report(passed("platform"), failed("cli_e2e", WINE_FAULT)), 0, ["cli_e2e"]),
            ("two Wine faults and a skip",
             report(failed("cli_e2e", WINE_FAULT), skipped("innosetup_installers"), failed("gui_window", WINE_FAULT)),
             0, ["cli_e2e", "gui_window"]),
            ("another fault", report(passed("platform"), failed("pipeline", OTHER_FAULT)), 1, ["pipeline"]),
            ("a Wine fault beside another",
             report(failed("cli_e2e", WINE_FAULT), failed("pipeline", OTHER_FAULT)), 1, ["pipeline"]),
            ("a failure with no output", report(failed("resources", "")), 1, ["resources"]),
            ("no failed test", report(passed("platform"), skipped("innosetup_installers")), 1, []),
            ("a cut report", report(failed("cli_e2e", WINE_FAULT))[:-30], 1, []),
            ("no report", None, 1, []),
        ]
        for name, text, status, named in cases:
            with self.subTest(name):
                code, output = self.run_on(text)
                self.assertEqual(code, status, output)
                for test in named:
                    self.assertIn(test, output)
                if status == 1:
                    self.assertNotIn("failed by Wine", output)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
