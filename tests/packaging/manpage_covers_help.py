#!/usr/bin/env python3
"""Checks that the manual page carries the program's help as it prints it.

  manpage_covers_help.py HELP.txt MANPAGE.txt

HELP.txt is what `orvik -h` printed, MANPAGE.txt the page as `man -l`
renders it. Every line of the help must be found in the page, compared with
runs of white space made one blank (the page fills and indents its text):

  "Orvik vX - text"   the page's name line "orvik - text" and its footer "Orvik X"
  "Heading:"          (not indented) the page's section of that name: the
                      help's Hungarian headings stand under the section names
                      every manual page uses (SECTIONS below)
  "Használat: text"   the text (the page's synopsis)
  any other line      the line itself

Every line not found is printed; the exit status is 1 if there was any.
"""

import re
import sys


# The help's headings and the sections of the page that carry them.
SECTIONS = {"LEÍRÁS": "DESCRIPTION", "OPCIÓK": "OPTIONS", "PÉLDÁK": "EXAMPLES"}


def squeeze(text):
    return re.sub(r"\s+", " ", text).strip()


def missing_lines(help_text, page_text):
    page = " " + squeeze(page_text) + " "
    headings = {squeeze(line).upper() for line in page_text.splitlines() if line.strip()}
    missing = []
    for index, line in enumerate(help_text.splitlines()):
        text = squeeze(line)
        if not text:
            continue
        if index == 0:
            banner = re.fullmatch(r"Orvik v(\S+) - (.+)", text)
            if not banner:
                missing.append(line + "   (not the banner line \"Orvik vX - ...\")")
                continue
            wanted = ["orvik - " + banner.group(2), "Orvik " + banner.group(1)]
            missing += [line + "   (as \"" + w + "\")" for w in wanted if " " + w + " " not in page]
        elif line == text and re.fullmatch(r"[^ :]+( [^ :]+)*:", text):
            heading = text[:-1].upper()
            if SECTIONS.get(heading, heading) not in headings:
                missing.append(line + "   (as a heading)")
        elif text.startswith("Használat: "):
            if " " + text[len("Használat: "):] + " " not in page:
                missing.append(line + "   (as the synopsis)")
        elif " " + text + " " not in page:
            missing.append(line)
    return missing


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        help_text = f.read()
    with open(sys.argv[2], encoding="utf-8") as f:
        page_text = f.read()
    if not help_text.strip():
        print("the help is empty")
        return 1
    missing = missing_lines(help_text, page_text)
    for line in missing:
        print("not in the manual page: " + line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
