#!/usr/bin/python3
"""Links a program for the browser (the launcher of its link, tritonia_asyncify in CMakeLists.txt).

    link.py OURS LINK_COMMAND...

Runs the link as it is, and passes on everything it prints but one kind of note: that a pattern
of the program's own functions (OURS, written by asyncify-list.py) matched no function. The list
names every class and free function of the program's objects, and the optimiser inlines some of
them before asyncify runs, so that such a pattern matches nothing, or only functions an earlier
pattern matched. A note for any other line of the list (Qt's paths) is still printed.
"""
import subprocess
import sys

NOTES = ("warning: Asyncify addlist contained a non-matching pattern: ",
         "warning: Asyncify addlist contained a non-existing function name: ")


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        ours = set(file.read().splitlines())
    link = subprocess.run(sys.argv[2:], stderr=subprocess.PIPE, text=True)
    for line in link.stderr.splitlines(keepends=True):
        note = next((note for note in NOTES if line.startswith(note)), None)
        # The note ends in the name as binaryen escapes it, in brackets.
        if note and line[len(note):].rstrip("\n").rsplit(" (", 1)[0] in ours:
            continue
        sys.stderr.write(line)
    sys.exit(link.returncode)


main()
