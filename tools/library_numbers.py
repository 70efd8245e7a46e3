#!/usr/bin/env python3
"""Renumbers the records of TOLV library files.

Each record of a library file carries, as its second field, its position in the list of its
kind (defaults file: per type; table files: per kind), counted from 0 in file order. Records
are added by several people at once, so numbers go wrong in merges; this tool rewrites the
number field of every record so that it runs 0, 1, 2, ... per kind in file order. Every other
byte of each line, and each line's end (CR LF or LF), stays as it is.

A record is a line that does not begin with "$" and whose first two fields (separated by
blanks or tabs) are integers, the first being 1 or 2, as the engine's loader reads them.
The integrity trailer goes stale when a number changes: stamp the files afterwards
(`make stamp` does both).

usage: library_numbers.py FILE...
"""
import re
import sys

HEAD = re.compile(rb"^([ \t]*)([+-]?[0-9]+)([ \t]+)([+-]?[0-9]+)")


def renumber(data: bytes) -> bytes:
    next_number = {}
    out = []
    for line in data.splitlines(keepends=True):
        if not line.startswith(b"$"):
            m = HEAD.match(line)
            if m and int(m.group(2)) in (1, 2):
                kind = int(m.group(2))
                number = next_number.get(kind, 0)
                next_number[kind] = number + 1
                line = line[: m.start(4)] + str(number).encode() + line[m.end(4):]
        out.append(line)
    return b"".join(out)


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    for path in argv[1:]:
        with open(path, "rb") as f:
            data = f.read()
        renumbered = renumber(data)
        if renumbered != data:
            with open(path, "wb") as f:
                f.write(renumbered)
            print(f"renumbered {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
