#!/usr/bin/python3
"""The functions asyncify instruments in a program for the browser: those that may be on the stack
while a window's loop waits, which must be able to unwind and be rebuilt.

    asyncify-list.py OUT LIST... -- OBJECT_OR_ARCHIVE...

With -sASYNCIFY_IGNORE_INDIRECT asyncify follows direct calls only: a function that calls the
browser's wait directly, or through direct calls, is instrumented anyway. A virtual call, a
signal, a function pointer is where it loses the way, and every function from there down to the
program's entry must be named, since a name in the list is not followed to its callers. OUT gets
the list Emscripten reads (-sASYNCIFY_ADD=@OUT): the lines of each LIST (Qt's and the runtime's
paths from an event or a timer to a window's loop, packaging/web/asyncify-qt.txt, without the
comments), then every function the program's own code defines, read from its objects (emnm,
Emscripten's llvm-nm), as a pattern for each class or free function, so that all of the
program's own code may wait, whatever it grows to. Those patterns also go to OUT.ours: the
optimiser inlines some of those functions before asyncify runs, and link.py leaves out the
note that such a pattern matched nothing.
"""
import re
import subprocess
import sys

ANONYMOUS = "(anonymous namespace)::"
# Not functions, or not named by a class or a function: thunks, guards, operators.
SKIPPED = ("non-virtual thunk", "virtual thunk", "guard variable", "vtable", "typeinfo")
UNNAMED = re.compile(r"^(operator|decltype|auto$|__|_GLOBAL)")
# Qt's and the C++ library's inline code, which the program's objects carry a copy of.
LIBRARY = re.compile(
    r"^(Q[A-Z]\w*|Qt(Private|SharedPointer|Meta\w*|Global\w*)?|q\w*|std|emscripten)$")
# Of that code, what calls the program's own callables (a lambda through std::function), named
# by its return type first.
INVOKE = ("*std::__2::__invoke*",)
# The return type a function template's name starts with ("void ConnectClick<...>(...)").
RETURN_TYPE = re.compile(r"^(?:[\w:]+(?:<[^()]*?>)?[ *&]+)+")


def pattern(name):
    """The class or free function a defined function belongs to: its name, and a wildcard
    pattern of every function of it."""
    if name.startswith(SKIPPED):
        return None
    head = ANONYMOUS if name.startswith(ANONYMOUS) else ""
    rest = name[len(head):]
    returned = RETURN_TYPE.match(rest)
    if returned:
        head, rest = head + returned.group(0), rest[returned.end():]
        if rest.startswith(ANONYMOUS):
            head, rest = head + ANONYMOUS, rest[len(ANONYMOUS):]
    word = re.match(r"[\w$]+", rest)
    if not word or UNNAMED.match(word.group(0)) or "operator" in head:
        return None
    return word.group(0), head + word.group(0) + "*"


def main():
    split = sys.argv.index("--")
    out, lists, inputs = sys.argv[1], sys.argv[2:split], sys.argv[split + 1:]
    lines = []
    for name in lists:
        with open(name, encoding="utf-8") as file:
            for line in file:
                line = line.split("#", 1)[0].strip()
                if line:
                    lines.append(line)
    symbols = subprocess.run(["emnm", "--demangle", "--defined-only", *inputs], check=True,
                             capture_output=True, text=True).stdout
    # The program's own functions: those of its classes and free functions, not the code of
    # Qt's and the C++ library's templates made for its types.
    ours = set(INVOKE)
    for line in symbols.splitlines():
        parts = line.split(" ", 2)
        found = pattern(parts[2]) if len(parts) == 3 and parts[1] in ("T", "t", "W") else None
        if found and not LIBRARY.match(found[0]):
            ours.add(found[1])
    ours -= set(lines)
    with open(out, "w", encoding="utf-8") as file:
        file.write("\n".join(lines + sorted(ours)) + "\n")
    with open(out + ".ours", "w", encoding="utf-8") as file:
        file.write("".join(line + "\n" for line in sorted(ours)))


main()
