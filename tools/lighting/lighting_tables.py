#!/usr/bin/env python3
"""Generates the lighting tables of the general table library data/VARNLib/VARNlibraryTab.lib.

Two kinds of output, both from the small source tables of this script:

  - the code-indexed lamp tables in the first section of the file, rewritten where they stand
    (their record numbers and line ends are kept): tLUMINOUS-EFFICACY and
    tLUMINOUS-EFFICACY-MPBD (luminaire efficacy, lm/W, rows "DRIVER2A" + 1, columns the
    "LIGHT-TYPE" codes) and NOT_LIGHT_FACTORS (W/m2 per 100 lux of comparison lighting, rows the
    "LIGHT-TYPE" codes, columns the notional cases 1-20);
  - the lighting section, between "$ ---- lighting ----" and "$ ---- end of lighting ----": the
    power-density curves ACT_PDC_60, ACT_PDC_95 and ACT_PDC_125 of actual buildings, the
    comparison curves NOT_PDC_<k>, the parasitic power of notional lighting controls
    Not_Light_Paras_Power, and the light output ratio of luminaires tLIG_OUT_RATIO.

Every other byte of the file stays as it is. Section records are numbered per kind continuing
from the records of that kind before the section, as `make stamp` numbers them.

    lighting_tables.py            rewrite the tables
    lighting_tables.py --check    regenerate in memory and compare byte for byte; exit 1 on a
                                  difference (the file is not touched)

Model. A power-density curve gives, for a zone of wall-to-floor area ratio R, the installed
power per 100 lux of a luminaire of x luminaire lumens per circuit watt, before the maintenance
factor (the engine divides by dNOT_LIGHT_MAINT_FAC): by the lumen method,
    P(R) = 100 / (x U(K)),  with the room index K = 2 H / (Hm R)
for a room of height H = 3.0 m lit from the ceiling onto a working plane at 0.8 m (Hm = 2.2 m);
U(K) is the utilance (the share of the luminaires' output reaching the working plane) of a
direct-distribution luminaire in a room of reflectances 0.7 ceiling, 0.5 walls, 0.2 floor, read
linearly from the table UTILANCE below (typical values of the published utilisation-factor
tables of the SLL Code for Lighting and CIE 52 for such a luminaire, our reading). The curve
stored is the least-squares quadratic a R^2 + b R + c through P at R = 0.25, 0.5, ..., 4 (the
engine caps R at LIGHT_WALL_FLOOR_AREA_LIMIT, 4).

Standard library only.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import library_section  # noqa: E402
from library_section import LibraryError, SourceError  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_LIBRARY = os.path.join(ROOT, "data", "VARNLib", "VARNlibraryTab.lib")
DEFAULT_DEFINITIONS = os.path.join(ROOT, "data", "csv", "tolv.csv")

SECTION_BEGIN = "$ ---- lighting ----"
SECTION_END = "$ ---- end of lighting ----"

# Utilance of a direct-distribution luminaire by room index K, reflectances 0.7 / 0.5 / 0.2.
UTILANCE = [(0.6, 0.42), (0.8, 0.50), (1.0, 0.56), (1.25, 0.62), (1.5, 0.66), (2.0, 0.72), (2.5, 0.76),
            (3.0, 0.79), (4.0, 0.83), (5.0, 0.86)]
ROOM_HEIGHT = 3.0          # m
MOUNTING_HEIGHT = 2.2      # m above the working plane
RATIO_SAMPLES = [0.25 * i for i in range(1, 17)]
MAINTENANCE_FACTOR = 0.8   # the engine's dNOT_LIGHT_MAINT_FAC
# The room of the comparison factors per lamp type: room index 1.25.
REFERENCE_ROOM_INDEX = 1.25

# Luminaire efficacies (luminaire lumens per circuit watt) of the curves of actual buildings:
# 60 of the older rules (2013 notional building of the NCM and the Jersey 2016 rules), 95 of the
# 2021 English and Welsh notional buildings, 125 of the Scottish current rules (our reading).
CURVE_EFFICACIES = [60, 95, 125]

# Comparison curves: one table NOT_PDC_<k> per "DRIVER2B" value k of the activity database (one
# curve for every activity), columns the zone's notional case 1-20 with the luminaire efficacy of
# its rule set: cases 1-8 older rules and the reference building, 9-11 Jersey, 12-17 England and
# Wales 2021, 18-20 Scotland.
CURVE_SELECTORS = [0]
CASES = 20
CASE_EFFICACY = [60] * 11 + [95] * 6 + [125] * 3

# Parasitic power of the lighting controls of notional zones, W/m2, by notional case: none in the
# older notional buildings, whose lighting has no automatic controls; 0.1 W/m2, the standing power
# of photoelectric control gear (our estimate, as dParasiticPower), in the Jersey and 2021 cases.
NOTIONAL_PARASITIC = [0.0] * 8 + [0.1] * 12

# Light output ratio of the luminaires (luminaire lumens over lamp lumens), by "DRIVER2A" + 1
# (side-lit, unlit, top-lit space): the zone's guide value of lamp efficacy is its luminaire
# efficacy over this ratio. 0.7 in every space, the middle of the 0.6 to 0.8 that the SLL Code
# for Lighting (2012, Part 2, luminaire photometry) gives for enclosed ceiling luminaires of
# office, industrial and storage lighting (our estimate: no published figure ties the ratio to the
# daylight class of the space).
LIGHT_OUTPUT_RATIO = [0.7, 0.7, 0.7]

# Lamp types of the "LIGHT-TYPE" code list: lamp-circuit efficacy (lamp lumens per watt of lamp
# and control gear: typical values of the SLL Lighting Handbook lamp tables and of the minimum
# lamp efficacies of the UK non-domestic building services compliance guide) and the light output
# ratio of a typical luminaire for the lamp (our estimate). The luminaire efficacy is their
# product. The comparison lamps have the power densities of the older notional building, 3.75 and
# 5.2 W/m2 per 100 lux (NCM modelling guide 2008-2010), and 5.0 of the reference building (our
# estimate); their luminaire efficacy is the one that gives that density in the reference room.
LAMPS = [
    ("Low pressure sodium", 120, 0.75),
    ("Induction lamp", 65, 0.70),
    ("Metal halide", 75, 0.75),
    ("Ceramic metal halide", 85, 0.75),
    ("Compact fluorescent - high frequency ballast", 60, 0.65),
    ("Fluorescent - unspecified", 60, 0.70),
    ("Tungsten halogen", 16, 0.80),
    ("Tungsten GLS", 12, 0.80),
    ("Compact fluorescent", 50, 0.65),
    ("T12 halophosphate - low frequency ballast", 55, 0.70),
    ("T8 halophosphate - low frequency ballast", 62, 0.70),
    ("T8 triphosphor - low frequency ballast", 75, 0.70),
    ("T8 triphosphor - high frequency ballast", 90, 0.70),
    ("T5 triphosphor - high frequency ballast", 95, 0.75),
    ("High pressure mercury", 45, 0.75),
    ("High pressure sodium", 100, 0.75),
    ("LED", 100, 0.90),
]
COMPARISON_LAMPS = {"NOT1": 3.75, "NOT2": 5.2, "REF1": 5.0, "REF2": 5.0}
# Rows of the efficacy tables: "DRIVER2A" 0 side-lit, 1 unlit, 2 top-lit spaces take the same
# lamps; modular and portable buildings bought in distress too.
EFFICACY_ROWS = 3


def fmt(x, digits=6):
    text = "%.*g" % (digits, x)
    return "0" if text == "-0" else text


def utilance(k):
    if k <= UTILANCE[0][0]:
        return UTILANCE[0][1]
    for (k0, u0), (k1, u1) in zip(UTILANCE, UTILANCE[1:]):
        if k <= k1:
            return u0 + (u1 - u0) * (k - k0) / (k1 - k0)
    return UTILANCE[-1][1]


def room_index(ratio):
    return 2 * ROOM_HEIGHT / (MOUNTING_HEIGHT * ratio)


def density(efficacy, ratio):
    """W/m2 per 100 lux before the maintenance factor."""
    return 100.0 / (efficacy * utilance(room_index(ratio)))


def quadratic_fit(xs, ys):
    """Least-squares a, b, c of a x^2 + b x + c."""
    s = [sum(x ** p for x in xs) for p in range(5)]
    t = [sum(y * x ** p for x, y in zip(xs, ys)) for p in range(3)]
    # Normal equations for (c, b, a), solved by Gaussian elimination.
    m = [[s[0], s[1], s[2], t[0]], [s[1], s[2], s[3], t[1]], [s[2], s[3], s[4], t[2]]]
    for i in range(3):
        pivot = max(range(i, 3), key=lambda r: abs(m[r][i]))
        m[i], m[pivot] = m[pivot], m[i]
        for r in range(3):
            if r != i:
                f = m[r][i] / m[i][i]
                m[r] = [a - f * b for a, b in zip(m[r], m[i])]
    c, b, a = (m[i][3] / m[i][i] for i in range(3))
    return a, b, c


def curve(efficacy):
    a, b, c = quadratic_fit(RATIO_SAMPLES, [density(efficacy, r) for r in RATIO_SAMPLES])
    return [float(fmt(a)), float(fmt(b)), float(fmt(c))]


def light_type_codes(definitions):
    return library_section.keyword_codes(definitions, "ZONE", "LIGHT-TYPE")


def lamp_tables(codes):
    """Luminaire efficacy of each code and the comparison power factor of each code."""
    reference = utilance(REFERENCE_ROOM_INDEX) * MAINTENANCE_FACTOR
    lamps = {name: circuit * ratio for name, circuit, ratio in LAMPS}
    efficacy, factor = [], []
    for code in codes:
        if code in lamps:
            efficacy.append(float(fmt(lamps[code], 4)))
            factor.append(float(fmt(100.0 / (lamps[code] * reference), 4)))
        elif code in COMPARISON_LAMPS:
            factor.append(COMPARISON_LAMPS[code])
            efficacy.append(float(fmt(100.0 / (COMPARISON_LAMPS[code] * reference), 4)))
        else:
            raise SourceError(f"LIGHT-TYPE code \"{code}\" has no lamp in this script")
    return efficacy, factor


def record(number, name, rows, columns, cells):
    assert len(cells) == rows * columns, name
    return f"1 {number} {name} {rows} {columns} " + " ".join(fmt(c) for c in cells)


def section_lines(first_number):
    lines = [
        SECTION_BEGIN,
        "$ Generated by tools/lighting/lighting_tables.py (do not edit by hand); see the script for the model.",
        "$ Power-density curves: rows a, b, c of a R^2 + b R + c, W/m2 per 100 lux before the maintenance factor,",
        "$ R = wall-to-floor area ratio. Lumen method P = 100 / (x U), x the luminaire efficacy in the table's name",
        "$ (lm/W), U the utilance of a direct luminaire at room index 2 H / (Hm R) (H 3.0 m, Hm 2.2 m, reflectances",
        "$ 0.7 / 0.5 / 0.2, after the SLL Code for Lighting and CIE 52 utilisation tables; our reading), fitted for",
        "$ R from 0.25 to 4. ACT_PDC_<x>: column DRIVER2B + 1. NOT_PDC_<DRIVER2B>: column the zone's notional case,",
        "$ 60 lm/W in cases 1-11 (older rules, reference, Jersey), 95 in 12-17 (England, Wales 2021), 125 in 18-20.",
        "$ Not_Light_Paras_Power: W/m2 of notional lighting controls by notional case: 0 in the older cases, whose",
        "$ lighting has no automatic control; 0.1, the standing power of photoelectric control gear, from case 9",
        "$ (our estimate).",
        "$ tLIG_OUT_RATIO: light output ratio of luminaires, column DRIVER2A + 1 (side-lit, unlit, top-lit): 0.7,",
        "$ the middle of the 0.6 to 0.8 of enclosed ceiling luminaires in the SLL Code for Lighting (2012, Part 2);",
        "$ our estimate. The lamp efficacy of the zone's guide value is the luminaire efficacy over it.",
    ]
    number = first_number
    for x in CURVE_EFFICACIES:
        a, b, c = curve(x)
        columns = max(CURVE_SELECTORS) + 1
        lines.append(record(number, f"ACT_PDC_{x}", 3, columns, [a] * columns + [b] * columns + [c] * columns))
        number += 1
    for k in CURVE_SELECTORS:
        curves = [curve(x) for x in CASE_EFFICACY]
        lines.append(record(number, f"NOT_PDC_{k}", 3, CASES, [cv[row] for row in range(3) for cv in curves]))
        number += 1
    lines.append(record(number, "Not_Light_Paras_Power", 1, CASES, NOTIONAL_PARASITIC))
    number += 1
    lines.append(record(number, "tLIG_OUT_RATIO", 1, len(LIGHT_OUTPUT_RATIO), LIGHT_OUTPUT_RATIO))
    lines.append(SECTION_END)
    return lines


def regenerate(data, codes):
    lines = data.splitlines(keepends=True)
    efficacy, factor = lamp_tables(codes)
    n = len(codes)
    in_place = {
        "tLUMINOUS-EFFICACY": (EFFICACY_ROWS, n, efficacy * EFFICACY_ROWS),
        "tLUMINOUS-EFFICACY-MPBD": (EFFICACY_ROWS, n, efficacy * EFFICACY_ROWS),
        "NOT_LIGHT_FACTORS": (n, CASES, [f for f in factor for _ in range(CASES)]),
    }
    found = set()
    for i, raw in enumerate(lines):
        fields = library_section.record_fields(raw)
        if fields is None or len(fields) < 3:
            continue
        name = fields[2].decode("ascii", "replace")
        if name in in_place:
            if name in found:
                raise LibraryError(f"table {name} appears twice")
            found.add(name)
            rows, columns, cells = in_place[name]
            end = raw[len(library_section.line_text(raw)):]
            lines[i] = record(int(fields[1]), name, rows, columns, cells).encode("ascii") + end
    missing = sorted(set(in_place) - found)
    if missing:
        raise LibraryError("tables not found in the file: " + ", ".join(missing))
    return library_section.replace_marked_section(b"".join(lines), SECTION_BEGIN, SECTION_END, "lighting", section_lines)


def main(argv):
    parser = library_section.argument_parser("Generate the lighting tables of the general table library.",
                                             DEFAULT_LIBRARY)
    parser.add_argument("--definitions", default=DEFAULT_DEFINITIONS, help="keyword definition file")
    args = parser.parse_args(argv)
    return library_section.run("lighting_tables", args.library,
                               lambda current: regenerate(current, light_type_codes(args.definitions)),
                               args.check, "lighting tables", written=None if args.check else "written")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
