#!/usr/bin/env python3
"""Tells whether a test run failed only by Wine's own process-creation fault.

Reads the JUnit report CTest wrote (--output-junit) and looks at every test
that failed. Wine now and then cannot create a process: CreateProcess answers
ERROR_INTERNAL_ERROR, whose system text "Internal error" reaches the test's
output. Exits with 0, naming each failed test, when there is at least one and
each one's output shows that text; exits with 1, naming the tests that failed
otherwise, in every other case (a failure of another kind, no failed test in
the report, a report that cannot be read).

Usage: wine_faults_only.py REPORT.xml
"""
import sys
import xml.etree.ElementTree as ElementTree

SIGNATURE = "Internal error"


def failed_tests(report_path):
    """(name, output) of each failed test in the report."""
    failed = []
    for case in ElementTree.parse(report_path).getroot().iter("testcase"):
        if case.get("status") == "fail" or case.find("failure") is not None:
            output = case.findtext("system-out") or ""
            failed.append((case.get("name", "?"), output))
    return failed


def main(argv):
    if len(argv) != 2:
        print("usage: wine_faults_only.py REPORT.xml", file=sys.stderr)
        return 2
    try:
        failed = failed_tests(argv[1])
    except (OSError, ElementTree.ParseError) as error:
        print(f"{argv[1]}: {error}")
        return 1
    if not failed:
        print("the run failed, but no test in its report failed")
        return 1
    other = [name for name, output in failed if SIGNATURE not in output]
    if other:
        print("failed not by Wine's process creation: " + " ".join(other))
        return 1
    print(f'failed by Wine\'s process creation ("{SIGNATURE}"): ' + " ".join(name for name, _ in failed))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
