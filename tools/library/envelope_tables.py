#!/usr/bin/env python3
"""Generates the envelope tables of the general table library.

Writes the section

    $ ---- envelope: walls, roofs, floors, windows, doors and thermal bridges ----
    ...
    $ ---- end of envelope: walls, roofs, floors, windows, doors and thermal bridges ----

of data/VARNLib/VARNlibraryTab.lib from the small source tables below. The section is
replaced where it stands (it must exist); every other line of the file is kept byte for byte.
Records are numbered per kind continuing from the records of that kind before the section, as
tools/library_numbers.py numbers them, and lines end in CR LF like the rest of the file.

    envelope_tables.py            rewrite the section
    envelope_tables.py --check    regenerate in memory and compare byte for byte; exit 1 on a
                                  difference (the file is not touched)

Tables:

  tG_Value_Adjust_<W> (15 x 9), one for each weather location W of the weather normals: factor
      on the light and total solar transmittance of glazing, by the wall's "ROOF-PITCH" class
      (rows "0", "10", "15", ... "70", "90") and "ORIENTATION" code (columns: South, South-East,
      East, North-East, North, North-West, West, South-West, Horizontal). A window's monthly gain
      is the irradiation of the reference plane of its orientation column (a vertical plane facing
      that way, or the horizontal plane) times its transmittance at normal incidence (the glass's
      value); the factor is the year's solar energy transmitted by the glazing in its own plane
      (tilted to the class pitch, facing that way, with the angular transmittance of the panes)
      over the energy that falls on the reference plane times that normal-incidence
      transmittance. It takes both the slope of the pane and the time average of its angular
      transmittance: on the reference planes it is the time-averaged over the normal-incidence
      transmittance, the ratio F_W that EN ISO 13790:2008 (11.4.2) puts at 0.9 for clear glazing
      as a default, here worked out for each plane and site. In the Horizontal column a tilted
      pane of unknown facing takes the mean over the eight compass points.
      Model (public, first-principles; Duffie & Beckman, "Solar Engineering of Thermal Processes",
      4th ed.): Klein's mean day of each month; declination and extraterrestrial irradiation of
      ch. 1; the monthly diffuse fraction of Erbs, Klein & Duffie (ch. 2.12); the hourly profiles
      of Collares-Pereira & Rabl and Liu & Jordan (ch. 2.13) integrated in steps of 0.5 degree of
      hour angle; the Hay & Davies sky on tilted planes (ch. 2.16) with ground albedo 0.2; the
      angular transmittance of two panes of 4 mm clear float glass from the Fresnel equations with
      refractive index 1.526 and extinction coefficient 16 /m (ch. 5.1-5.3), diffuse sky and
      ground light at the effective incidence angles of Brandemuehl & Beckman (ch. 5.4). Each
      site's latitude and monthly global horizontal irradiation are those of the weather normals
      (tools/weather/climate_normals.csv, read through the weather generator's own reader).

  Not_U_Values_HEAT, Not_U_Values_HEAT_COOL (10 x 20): U-values of the comparison buildings,
      W/m2K; rows 1 pitched roof, 2 flat roof, 3 exposed wall, 4 exposed floor, 5 personnel door,
      6 high-usage entrance door, 7 vehicle access door, 8 (not used), 9 internal wall,
      10 internal floor or ceiling; column = the zone's notional case (1-20). Sources are named
      by rule set in RULE_SETS below; heated-only and heated-and-cooled buildings share the fabric
      in every rule set, so the two tables are equal.

  tU_INF3 (1 x 3), tn50Q4 (1 x 1): the infiltration constants of the EN 15242 / EN 16798-7
      leakage method, see INFILTRATION below.

Standard library only; the output depends only on this script and, for the angle adjustment,
the weather normals.
"""

import math
import os
import sys
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import library_section  # noqa: E402
from library_section import LibraryError  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(HERE), "weather"))
import generate_weather  # noqa: E402

DEFAULT_LIBRARY = os.path.normpath(os.path.join(HERE, "..", "..", "data", "VARNLib", "VARNlibraryTab.lib"))

SECTION_BEGIN = "$ ---- envelope: walls, roofs, floors, windows, doors and thermal bridges ----"
SECTION_END = "$ ---- end of envelope: walls, roofs, floors, windows, doors and thermal bridges ----"


# ---------------------------------------------------------------------------------------------
# Source: solar geometry of tilted glazing

# Every weather location of the normals, in the order of their site rows, read by the weather
# generator's own reader, so that a change of the normals reaches these tables too (and `--check`
# notices a table left behind).
SITES = generate_weather.read_source(generate_weather.DEFAULT_SOURCE)
DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
MEAN_DAY = [17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344]  # Klein's mean days
SOLAR_CONSTANT = 1367.0  # W/m2
GROUND_ALBEDO = 0.2
STEP_DEGREES = 0.5
PANES = 2
REFRACTIVE_INDEX = 1.526
EXTINCTION_THICKNESS = 16.0 * 0.004  # K L of one pane

# "ROOF-PITCH" classes (rows) and the pitch each stands for.
PITCH_CLASSES = [0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 90]
# "ORIENTATION" codes 1-8: surface azimuth in degrees from south, west positive.
AZIMUTHS = [0.0, -45.0, -90.0, -135.0, 180.0, 135.0, 90.0, 45.0]


def pane_transmittance(theta):
    """Solar transmittance of the glazing at incidence angle theta (degrees) over that at normal
    incidence: reflection losses of both polarisations through PANES covers, and absorption along
    the refracted path."""

    def absolute(angle):
        if angle < 1e-6:
            r = ((REFRACTIVE_INDEX - 1.0) / (REFRACTIVE_INDEX + 1.0)) ** 2
            reflection = (1.0 - r) / (1.0 + (2 * PANES - 1) * r)
            return reflection * math.exp(-PANES * EXTINCTION_THICKNESS)
        t1 = math.radians(angle)
        t2 = math.asin(math.sin(t1) / REFRACTIVE_INDEX)
        perpendicular = math.sin(t2 - t1) ** 2 / math.sin(t2 + t1) ** 2
        parallel = math.tan(t2 - t1) ** 2 / math.tan(t2 + t1) ** 2
        reflection = 0.5 * ((1.0 - perpendicular) / (1.0 + (2 * PANES - 1) * perpendicular)
                            + (1.0 - parallel) / (1.0 + (2 * PANES - 1) * parallel))
        return reflection * math.exp(-PANES * EXTINCTION_THICKNESS / math.cos(t2))

    if theta >= 89.999:
        return 0.0
    return absolute(theta) / absolute(0.0)


# The beam transmittance by the cosine of the incidence angle, tabulated once in steps of 1/2000
# and interpolated linearly (the table is exact to about 1e-6).
COSINE_STEPS = 2000
BEAM_TABLE = [pane_transmittance(math.degrees(math.acos(i / COSINE_STEPS))) for i in range(COSINE_STEPS + 1)]


def beam_transmittance(cos_t):
    x = min(1.0, cos_t) * COSINE_STEPS
    i = min(int(x), COSINE_STEPS - 1)
    return BEAM_TABLE[i] + (x - i) * (BEAM_TABLE[i + 1] - BEAM_TABLE[i])


def sky_angle(tilt):
    return 59.7 - 0.1388 * tilt + 0.001497 * tilt * tilt


def ground_angle(tilt):
    return 90.0 - 0.5788 * tilt + 0.002693 * tilt * tilt


class MeanDay:
    """The hourly beam, diffuse and extraterrestrial irradiation of a month's mean day, in steps
    of hour angle."""

    def __init__(self, month, latitude, monthly_ghi_kwh):
        n = MEAN_DAY[month]
        self.days = DAYS_IN_MONTH[month]
        self.latitude = latitude
        phi = math.radians(latitude)
        self.decl = math.radians(23.45 * math.sin(math.radians(360.0 * (284 + n) / 365.0)))
        ws = math.acos(-math.tan(phi) * math.tan(self.decl))
        ws_deg = math.degrees(ws)
        g_on = SOLAR_CONSTANT * (1.0 + 0.033 * math.cos(math.radians(360.0 * n / 365.0)))
        h0 = 24.0 * 3600.0 / math.pi * g_on * (math.cos(phi) * math.cos(self.decl) * math.sin(ws)
                                                + ws * math.sin(phi) * math.sin(self.decl))
        h = monthly_ghi_kwh[month] * 3.6e6 / self.days
        kt = h / h0
        if ws_deg <= 81.4:
            fd = 1.391 - 3.560 * kt + 4.189 * kt ** 2 - 2.137 * kt ** 3
        else:
            fd = 1.311 - 3.022 * kt + 3.427 * kt ** 2 - 1.821 * kt ** 3
        hd = fd * h
        a = 0.409 + 0.5016 * math.sin(ws - math.radians(60.0))
        b = 0.6609 - 0.4767 * math.sin(ws - math.radians(60.0))
        denominator = math.sin(ws) - ws * math.cos(ws)
        # Per step: cos and sin of the hour angle, cos of the zenith angle, beam and diffuse
        # irradiation on the horizontal (J/m2) and the Hay-Davies anisotropy index.
        self.steps = []
        count = int(math.ceil(2.0 * ws_deg / STEP_DEGREES))
        width = 2.0 * ws_deg / count  # degrees of hour angle per step
        hours = width / 15.0
        for i in range(count):
            omega = math.radians(-ws_deg + (i + 0.5) * width)
            cos_z = math.cos(phi) * math.cos(self.decl) * math.cos(omega) + math.sin(phi) * math.sin(self.decl)
            if cos_z <= 0.0:
                continue
            share = math.pi / 24.0 * (math.cos(omega) - math.cos(ws)) / denominator * hours
            total = (a + b * math.cos(omega)) * share * h
            diffuse = min(share * hd, total)
            outside = g_on * cos_z * 3600.0 * hours
            beam = total - diffuse
            anisotropy = min(1.0, beam / outside)
            self.steps.append((math.cos(omega), math.sin(omega), cos_z, beam, diffuse, anisotropy))

    def transmitted(self, tilt, azimuth, glazed=True):
        """Solar energy through the glazing in a plane of that tilt and azimuth over the day, over
        its transmittance at normal incidence; with glazed false, the energy that falls on the
        plane (every transmittance 1)."""
        phi = math.radians(self.latitude)
        beta = math.radians(tilt)
        gamma = math.radians(azimuth)
        d = self.decl
        # cos(incidence) = a + b cos(omega) + c sin(omega) (Duffie & Beckman eq. 1.6.2).
        a = math.sin(d) * math.sin(phi) * math.cos(beta) - math.sin(d) * math.cos(phi) * math.sin(beta) * math.cos(gamma)
        b = math.cos(d) * math.cos(phi) * math.cos(beta) + math.cos(d) * math.sin(phi) * math.sin(beta) * math.cos(gamma)
        c = math.cos(d) * math.sin(beta) * math.sin(gamma)
        sky_factor = pane_transmittance(sky_angle(tilt)) if glazed else 1.0
        ground_factor = pane_transmittance(ground_angle(tilt)) if glazed else 1.0
        sky = sky_factor * (1.0 + math.cos(beta)) / 2.0
        ground = ground_factor * GROUND_ALBEDO * (1.0 - math.cos(beta)) / 2.0
        energy = 0.0
        for cos_omega, sin_omega, cos_z, beam, diffuse, anisotropy in self.steps:
            cos_t = a + b * cos_omega + c * sin_omega
            if cos_t > 0.0:
                beam_factor = beam_transmittance(cos_t) if glazed else 1.0
                energy += (beam + diffuse * anisotropy) * cos_t / cos_z * beam_factor
            energy += diffuse * (1.0 - anisotropy) * sky + (beam + diffuse) * ground
        return energy * self.days


def yearly(days, tilt, azimuth, glazed=True):
    return sum(day.transmitted(tilt, azimuth, glazed) for day in days)


def g_value_adjust(site):
    """The 15 x 9 factors of one weather location."""
    days = [MeanDay(m, site.latitude, site.monthly["ghi"]) for m in range(12)]
    horizontal = yearly(days, 0.0, 0.0, glazed=False)
    vertical = [yearly(days, 90.0, az, glazed=False) for az in AZIMUTHS]
    rows = []
    for pitch in PITCH_CLASSES:
        planes = [yearly(days, pitch, az) for az in AZIMUTHS]
        row = [plane / reference for plane, reference in zip(planes, vertical)]
        row.append(sum(planes) / len(planes) / horizontal)
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------
# Source: comparison U-values by rule set

# Rows: pitched roof, flat roof, wall, floor, personnel door, high-usage entrance door, vehicle
# access door, (not used), internal wall, internal floor or ceiling.
INTERNAL = (1.8, 1.1)
# Internal constructions in every rule set (our estimate by EN ISO 6946): a partition of two
# 12.5 mm plasterboards on 75 mm studs, R = 2 x 0.13 + 2 x 0.05 + 0.18 = 0.54 m2K/W; a concrete
# floor with screed, a ceiling void and mineral-fibre tiles, R about 0.9 m2K/W.
RULE_SETS = [
    # (columns, fabric, source)
    ((1, 2, 3, 4, 5, 6, 7, 8), (0.20, 0.25, 0.35, 0.25, 2.2, 2.2, 0.7),
     "cases 1-8 (the older method: notional, reference and Section 63 first-stage buildings): the 2002 "
     "elemental standards of Approved Document L2 (2002) Table 1: pitched roof with insulation between "
     "rafters 0.20, flat roof 0.25, walls 0.35, floors 0.25, doors 2.2 (metal frames), vehicle access "
     "doors 0.7; the unused cases 4-8 repeat them"),
    ((9, 10, 11), (0.18, 0.18, 0.26, 0.22, 2.2, 3.5, 1.5),
     "cases 9-11 (Jersey side-lit, unlit, top-lit): the notional building of the 2010 NCM modelling guide on "
     "which the Jersey technical guidance draws: roof 0.18, wall 0.26, floor 0.22, personnel doors 2.2, "
     "high-usage entrance doors 3.5, vehicle access doors 1.5 (top-lit zones take the same opaque fabric here)"),
    ((12, 13, 14), (0.15, 0.15, 0.18, 0.15, 1.6, 3.0, 1.3),
     "cases 12-14 (England and Northern Ireland): the notional building of the NCM modelling guide for "
     "Approved Document L 2021: roofs 0.15, walls 0.18, floors 0.15, personnel doors 1.6, high-usage "
     "entrance doors 3.0, vehicle access doors 1.3"),
    ((15, 16, 17), (0.15, 0.15, 0.18, 0.15, 1.6, 3.0, 1.3),
     "cases 15-17 (Wales): the Welsh notional building of Approved Document L 2022 keeps the England 2021 "
     "fabric"),
    ((18, 19, 20), (0.11, 0.11, 0.15, 0.13, 1.6, 3.0, 1.3),
     "cases 18-20 (Scotland): the notional building of the 2022 Scottish Technical Handbook section 6: "
     "roofs 0.11, walls 0.15, floors 0.13; doors as England 2021 (our estimate where the Scottish figure "
     "is not to hand)"),
]
NOT_USED_ROW = 0.0
CASES = 20


def comparison_u_values():
    columns = {}
    for cases, fabric, _ in RULE_SETS:
        for case in cases:
            columns[case] = list(fabric) + [NOT_USED_ROW] + list(INTERNAL)
    missing = [c for c in range(1, CASES + 1) if c not in columns]
    if missing:
        raise LibraryError(f"no comparison fabric for notional cases {missing}")
    return [[columns[c][r] for c in range(1, CASES + 1)] for r in range(10)]


# ---------------------------------------------------------------------------------------------
# Source: infiltration

# The leakage of an element follows q = Q4 (dp / 4)^n with the flow exponent n = 0.667 of
# EN 15242:2007 (6.7) / EN 16798-7:2017; a permeability measured at 50 Pa is Q4 = (4/50)^n Q50.
FLOW_EXPONENT = 0.667
# Wind pressure coefficients of a building of normal shelter (EN 15242:2007 informative annex,
# as we read it): facade windward +0.25 and leeward -0.50 (mean magnitude 0.375), roof below 10
# degrees -0.6, roof of 10 to 30 degrees -0.5. Columns: walls and roofs exposed like walls, flat
# roofs, shallow pitched roofs.
PRESSURE_COEFFICIENTS = [0.375, 0.6, 0.5]


# ---------------------------------------------------------------------------------------------
# Output

fmt = library_section.fixed_text


def section_lines(number):
    """The section's lines (without line ends), numeric records numbered from `number`."""
    lines = [SECTION_BEGIN,
             "$ Written by tools/library/envelope_tables.py from its source tables: change the script and run it",
             "$ again rather than editing this section."]

    def record(name, rows, cols, cells):
        nonlocal number
        lines.append(f"1 {number} {name} {rows} {cols} " + " ".join(cells))
        number += 1

    lines += [
        "$ tG_Value_Adjust_<W>: transmittance factor of glazing at weather location W by ROOF-PITCH class (rows) and",
        "$ ORIENTATION (columns): the year's solar energy through two panes of clear glass in the tilted plane over the",
        "$ energy falling on the reference plane of the orientation column (vertical; horizontal for column 9) times the",
        "$ transmittance at normal incidence, so that it carries the time average of the angular transmittance as well",
        "$ as the slope (EN ISO 13790:2008 11.4.2 takes that average as F_W = 0.9 by default); Hay-Davies sky",
        "$ (Duffie & Beckman) at each site's latitude and monthly irradiation of the weather normals.",
    ]
    for site in SITES:
        adjust = g_value_adjust(site)
        record("tG_Value_Adjust_" + site.code, len(adjust), len(adjust[0]), [fmt(x, 3) for row in adjust for x in row])

    lines.append("$ Comparison U-values W/m2K (rows: pitched roof, flat roof, wall, floor, personnel door, high-usage "
                 "entrance door,")
    lines.append("$ vehicle access door, not used, internal wall, internal floor; columns: notional case 1-20), "
                 "equal for heated-only")
    lines.append("$ and heated-and-cooled buildings, from the published notional-building documents as we read them:")
    for _, _, source in RULE_SETS:
        lines += textwrap.wrap(source + ".", width=112, initial_indent="$   ", subsequent_indent="$     ")
    lines.append("$   Internal walls 1.8 and internal floors 1.1 in every case (our estimate by EN ISO 6946: plasterboard "
                 "stud partition;")
    lines.append("$   concrete floor with screed, ceiling void and tiles).")
    table = comparison_u_values()
    cells = [fmt(x, 3) for row in table for x in row]
    record("Not_U_Values_HEAT", len(table), len(table[0]), cells)
    record("Not_U_Values_HEAT_COOL", len(table), len(table[0]), cells)

    lines.append("$ tU_INF3: wind pressure coefficient of walls and of roofs exposed like walls (1), flat roofs (2) and "
                 "shallow pitched")
    lines.append("$ roofs (3) for a building of normal shelter after EN 15242:2007 (facade mean of +0.25 and -0.50; "
                 "roofs -0.6 and -0.5).")
    record("tU_INF3", 1, 3, [fmt(x, 3) for x in PRESSURE_COEFFICIENTS])
    lines.append("$ tn50Q4: leakage at 4 Pa per leakage at 50 Pa, (4/50)^0.667 by the power law of EN 15242:2007 with the "
                 "flow exponent 0.667;")
    lines.append("$ column = the eighth BR-LIGHT-CHECK value of the zone's activity (1 for every activity).")
    record("tn50Q4", 1, 1, [fmt((4.0 / 50.0) ** FLOW_EXPONENT, 4)])
    lines.append(SECTION_END)
    return lines


def regenerate(current):
    return library_section.replace_marked_section(current, SECTION_BEGIN, SECTION_END, "envelope", section_lines)


def main(argv):
    parser = library_section.argument_parser("Generate the envelope tables of the general table library.",
                                             DEFAULT_LIBRARY)
    args = parser.parse_args(argv)
    return library_section.run("envelope_tables", args.library, regenerate, args.check, "envelope tables")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
