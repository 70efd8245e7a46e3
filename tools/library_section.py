"""Plumbing shared by the scripts that generate sections of the library files.

A generator owns one section of a library file and rewrites it where it stands, keeping every
other byte of the file. This module holds what they all do the same way:

  - reading the code lists of the keyword definition file;
  - reading a line's text without its end (CR LF or LF), and counting the numeric records
    before the section, so that the section's records continue the numbering per kind;
  - finding the section, either between an opening and a closing marker line, or from its
    heading line to the next "$ ----" heading;
  - splicing the regenerated lines in, each ending in CR LF like the rest of the file;
  - the command protocol: --check regenerates in memory, compares byte for byte, names the first
    line that differs and exits 1 without touching the file; otherwise the file is replaced
    atomically, and only when its content changed.

A script imports it with its own folder's parent on the path:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    import library_section

Standard library only.
"""

import argparse
import os
import re
import sys
import tempfile

EOL = b"\r\n"
# The repository: this module lives in its tools/ folder.
REPOSITORY = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
END_OF_FILE = b"<end of file>"
SHOWN_CHARACTERS = 120

# A record head as the loader and tools/library_numbers.py read it: two integer fields.
INTEGER = re.compile(rb"[+-]?[0-9]+")


class LibraryError(Exception):
    """The library file cannot take the section (markers broken, a table it needs absent).
    Reported with the library file's path."""


class SourceError(Exception):
    """A source table or the definition file is unfit; the message names the file itself."""


class SectionMissing(LibraryError):
    pass


def definition_codes(path):
    """{(class word, keyword): [code texts in code order]} of every keyword of the definition file
    that has codes. Its records are comma-separated: kind 1 opens a class, kind 2 a keyword of it,
    kind 3 is a code of that keyword (its text the fourth field); "$" opens a comment line."""
    lists, cls, key = {}, None, None
    with open(path, encoding="utf-8", newline="") as f:
        for line in f:
            fields = line.rstrip("\r\n").split(",")
            if len(fields) < 4 or fields[0] == "$":
                continue
            kind = fields[1].strip()
            if kind == "1":
                cls, key = fields[3], None
            elif kind == "2":
                key = (cls, fields[3])
            elif kind == "3" and key is not None:
                lists.setdefault(key, []).append(fields[3])
    return lists


def keyword_codes(path, class_name, keyword):
    """The code texts of one keyword of the definition file; SourceError when it has none."""
    codes = definition_codes(path).get((class_name, keyword))
    if not codes:
        raise SourceError(f"{path}: no codes of {class_name} {keyword}")
    return codes


def line_text(raw):
    """A line without its line end (CR LF or LF)."""
    if raw.endswith(b"\n"):
        raw = raw[:-1]
    if raw.endswith(b"\r"):
        raw = raw[:-1]
    return raw


def record_fields(raw):
    """The fields of a numeric table record (first field 1, second an integer), else None.
    Comment lines open with "$"."""
    text = line_text(raw)
    if text.startswith(b"$"):
        return None
    fields = text.split()
    if len(fields) >= 2 and INTEGER.fullmatch(fields[0]) and INTEGER.fullmatch(fields[1]) and int(fields[0]) == 1:
        return fields
    return None


def is_numeric_record(raw):
    return record_fields(raw) is not None


def numeric_records_before(lines):
    """Numeric records among the lines: the first record number of a section that follows them."""
    return sum(1 for raw in lines if is_numeric_record(raw))


def locate_section(lines, begin, end, what):
    """(first, stop) slice of the lines from the opening marker `begin` to the closing marker
    `end`, both included. Raises SectionMissing when neither marker stands in the file, and
    LibraryError unless there is exactly one of each, in that order."""
    begins = [i for i, raw in enumerate(lines) if line_text(raw) == begin.encode()]
    ends = [i for i, raw in enumerate(lines) if line_text(raw) == end.encode()]
    if not begins and not ends:
        raise SectionMissing(f"the {what} section markers are missing")
    if len(begins) != 1 or len(ends) != 1 or ends[0] < begins[0]:
        raise LibraryError(f"the {what} section markers are not one opening line followed by one closing line")
    return begins[0], ends[0] + 1


def locate_headed_section(lines, heading, what):
    """(first, stop) slice from the heading line to the next "$ ----" line (which stays: it opens
    the following section), stop = len(lines) when none follows; None when the file has no such
    heading. Raises LibraryError when the heading appears more than once."""
    texts = [line_text(raw) for raw in lines]
    marker = heading.encode()
    count = texts.count(marker)
    if count == 0:
        return None
    if count > 1:
        raise LibraryError(f"the {what} section heading appears more than once")
    first = texts.index(marker)
    stop = next((i for i in range(first + 1, len(lines)) if texts[i].startswith(b"$ ----")), len(lines))
    return first, stop


def splice(library_bytes, where, section_lines):
    """The file with the lines of the slice `where` replaced by the section (or the section
    appended when `where` is None). `section_lines(first_number)` gives the section's lines
    without ends, its numeric records numbered from first_number."""
    lines = library_bytes.splitlines(keepends=True)
    if where is None:
        before, after = lines, []
        if before and not before[-1].endswith(b"\n"):
            before = before[:-1] + [before[-1] + EOL]
    else:
        before, after = lines[:where[0]], lines[where[1]:]
    section = section_lines(numeric_records_before(before))
    return b"".join(before) + b"".join(s.encode("ascii") + EOL for s in section) + b"".join(after)


def replace_marked_section(library_bytes, begin, end, what, section_lines, append_when_missing=False):
    """Regenerates the section between its marker lines; see locate_section and splice."""
    try:
        where = locate_section(library_bytes.splitlines(keepends=True), begin, end, what)
    except SectionMissing:
        if not append_when_missing:
            raise
        where = None
    return splice(library_bytes, where, section_lines)


KIND_RECORD = re.compile(rb"^([12])\s+[+-]?[0-9]+\s")


def replace_marked_section_by_kind(library_bytes, begin, end, what, lines):
    """The file with the section between its marker lines replaced by `lines` (appended when the
    markers are missing). A line that opens "1 {n} " or "2 {n} " is a record whose number is still
    to be given: each kind (1 numeric, 2 text) is numbered on from the records of that kind before
    the section."""
    all_lines = library_bytes.splitlines(keepends=True)
    try:
        where = locate_section(all_lines, begin, end, what)
    except SectionMissing:
        where = None
    before = all_lines if where is None else all_lines[:where[0]]
    after = [] if where is None else all_lines[where[1]:]
    if before and not before[-1].endswith(b"\n"):
        before = before[:-1] + [before[-1] + EOL]
    counts = {"1": 0, "2": 0}
    for raw in before:
        m = KIND_RECORD.match(raw)
        if m:
            counts[m.group(1).decode()] += 1
    section = []
    for text in lines:
        kind = text[:1]
        if text.startswith(("1 {n} ", "2 {n} ")):
            text = text.replace("{n}", str(counts[kind]), 1)
            counts[kind] += 1
        section.append(text.encode("ascii") + EOL)
    return b"".join(before) + b"".join(section) + b"".join(after)


def first_difference(a, b):
    """(line number, text in a, text in b) of the first line whose text differs, or None when the
    two differ only in their line ends."""
    la, lb = a.splitlines(), b.splitlines()
    for i in range(max(len(la), len(lb))):
        x = la[i] if i < len(la) else END_OF_FILE
        y = lb[i] if i < len(lb) else END_OF_FILE
        if x != y:
            return (i + 1, x.decode("ascii", "replace")[:SHOWN_CHARACTERS],
                    y.decode("ascii", "replace")[:SHOWN_CHARACTERS])
    return None


def write_atomically(path, data):
    """Replaces the file in one step (a temporary file beside it, renamed over it), keeping its
    permissions, so that an interrupted run never leaves a half-written library."""
    folder = os.path.dirname(os.path.abspath(path))
    fd, temp = tempfile.mkstemp(prefix="." + os.path.basename(path) + "-", dir=folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        if os.path.exists(path):
            os.chmod(temp, os.stat(path).st_mode & 0o7777)
        os.replace(temp, path)
    except BaseException:
        if os.path.exists(temp):
            os.unlink(temp)
        raise


def argument_parser(description, library=None, root=False):
    """A parser with --check and, when a default is given, --library; with `root`, an optional
    positional ROOT, the repository whose data/ the script reads and writes."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true", help="compare the file with a fresh generation; change nothing")
    if library is not None:
        parser.add_argument("--library", default=library, help="library file")
    if root:
        parser.add_argument("root", nargs="?", default=REPOSITORY, help="repository (default: this one)")
    return parser


def fixed_text(x, decimals):
    """A cell with at most `decimals` decimals and no trailing zeros ("0" for minus zero)."""
    text = f"{x:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def run(prog, path, regenerate, check, what, written=None):
    """The command protocol of a generator, returning the exit status.

    regenerate(current bytes) gives the wanted bytes of the file at `path`, raising LibraryError
    or SourceError when it cannot. With `check` the file is compared and never touched; otherwise
    it is rewritten when its content changed. `what` names the tables in the up-to-date message;
    `written`, when given, is printed after a successful run that writes."""
    try:
        with open(path, "rb") as f:
            current = f.read()
        wanted = regenerate(current)
    except LibraryError as e:
        print(f"{prog}: {path}: {e}", file=sys.stderr)
        return 1
    except (SourceError, OSError) as e:
        print(f"{prog}: {e}", file=sys.stderr)
        return 1
    if check:
        if current == wanted:
            print(f"{prog}: {path}: {what} are up to date")
            return 0
        diff = first_difference(current, wanted)
        if diff is None:
            print(f"{prog}: {path}: line ends differ from a fresh generation", file=sys.stderr)
        else:
            print(f"{prog}: {path}: line {diff[0]} differs from a fresh generation\n"
                  f"  file:      {diff[1]}\n  generated: {diff[2]}", file=sys.stderr)
        return 1
    if current != wanted:
        try:
            write_atomically(path, wanted)
        except OSError as e:
            print(f"{prog}: could not write {path}: {e}", file=sys.stderr)
            return 1
    if written is not None:
        print(f"{prog}: {path}: {written}")
    return 0
