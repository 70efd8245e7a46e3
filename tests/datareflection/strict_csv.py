#!/usr/bin/env python3
"""Reads a CSV data reflection report as a spreadsheet would, with Python's csv module in strict
mode, and checks it against the report's layout: CR LF after every line, and each record with
the fields its kind has (level markers, then title, label, value and comment; a section
heading alone after its markers; the summary's four columns). Prints every record, its fields
joined by the unit separator (0x1F) with carriage returns and line feeds inside fields written
as \\r and \\n, and exits with status 1 naming the record of the first fault.

usage: strict_csv.py REPORT.csv
"""
import csv
import io
import sys

TITLE_TAIL = ["Parameter Value", "Comments / Warnings"]
SUMMARY_TITLE = ["Object Summary", "Total Number in Project", "Total Related Area [m2]", "Comments / Warnings"]
NOTE = "Please remember that for Jersey extension"


def fault(number, record, why):
    print(f"record {number}: {why}: {record!r}", file=sys.stderr)
    sys.exit(1)


def main(path):
    data = open(path, "rb").read()
    for at, byte in enumerate(data):
        if byte == 0x0A and (at == 0 or data[at - 1] != 0x0D):
            fault(0, data[max(0, at - 40):at + 1], f"a line feed without a carriage return at byte {at}")
        if byte == 0x0D and (at + 1 == len(data) or data[at + 1] != 0x0A):
            fault(0, data[max(0, at - 40):at + 2], f"a carriage return without a line feed at byte {at}")
    text = data.decode("latin-1")
    records = list(csv.reader(io.StringIO(text, newline=""), strict=True, doublequote=True))
    in_summary = False
    for number, record in enumerate(records, 1):
        if not record:
            in_summary = False
            continue
        markers = 0
        while markers < len(record) and record[markers] in (">", "."):
            markers += 1
        rest = record[markers:]
        if markers > 0:
            kinds = set(record[:markers])
            if len(kinds) != 1:
                fault(number, record, "mixed level markers")
            if kinds == {">"}:
                if len(rest) != 3 or rest[1:] != TITLE_TAIL:
                    fault(number, record, "a title row needs its title and the two headings")
            elif len(rest) not in (1, 3):
                fault(number, record, "a row needs label, value and comment, a section heading its text alone")
            continue
        if number == 1 and len(record) == 2 and record[0] == "" and record[1].startswith(NOTE):
            continue
        if record == SUMMARY_TITLE:
            in_summary = True
            continue
        if in_summary:
            if len(record) != 4 or not record[1].lstrip("-").isdigit():
                fault(number, record, "a summary row needs label, count, area and comment")
            continue
        if record == [" "]:
            continue
        if len(record) != 3:
            fault(number, record, "a row of the general tables needs label, value and comment")
    out = sys.stdout.buffer
    for record in records:
        fields = [f.replace("\r", "\\r").replace("\n", "\\n") for f in record]
        out.write("\x1f".join(fields).encode("latin-1") + b"\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
