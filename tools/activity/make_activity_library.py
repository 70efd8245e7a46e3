#!/usr/bin/env python3
"""Writes the activity database data/VARNLib/ACTlibraryTab.lib from activities.csv and profiles.csv.

Every activity table holds the 56 activity values of one activity in row 1; the table CONF
says where each value lies. The monthly values are held as accumulations over the month
(gains in Wh/m2, outdoor air in (l/s per m2) x h, hot water in litres per m2, hours), built
from the primary figures of activities.csv, the daily occupancy and equipment profiles of
profiles.csv (the share of the design density present and of the design equipment power in use
in each hour), the day counts of the general tables (NJ,
NJ_Weekday, NJ_Saturday, NJ_Sun_Hol) and the library default dSYS_OCC_HOUR, which are read
from the library folder so that the three files agree.

The day counts are checked against the reference year computed here (weekdays, Saturdays,
Sundays and the England and Wales bank holidays); a general tables file that disagrees stops
the script with the lines it should hold.

Usage: make_activity_library.py [--check] [--data DIR]
  --check   write nothing; exit 1 when the shipped file differs from what would be written
  --data    library folder (default: data/ beside tools/)

A regenerated file keeps the integrity trailer line it had, which then no longer matches:
stamp the library files again afterwards.
"""

import argparse
import csv
import datetime
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import library_section  # noqa: E402

SOURCE = HERE / "activities.csv"
PROFILES = HERE / "profiles.csv"

REFERENCE_YEAR = 2019

# Term dates of an illustrative English school year in the reference year: 190 school days
# (the pupil days of a maintained school), weekdays inside a term less bank holidays.
SCHOOL_TERMS = [
    ((1, 7), (2, 15)), ((2, 25), (4, 5)),
    ((4, 23), (5, 24)), ((6, 3), (7, 19)),
    ((9, 5), (10, 25)), ((11, 4), (12, 20)),
]

# The activity values in the order of the CONF rows; "L" a monthly list of 12 values,
# "S" one value (the code values SERVICE-TYPE, SOLAR-GAIN-CHECK, DIMMING-NOT are numbers here).
ROWS = [
    ("LIGHT-ILLUM", "S"), ("LIGHT-DISP-PW", "S"), ("BR-LIGHT-CHECK", "L"),
    ("PERS-HG-SEN", "L"), ("PERS-HG-LAT", "L"), ("EQUP-HG-SEN", "L"), ("EQUP-HG-LAT", "L"),
    ("COOL-SET-POINT", "L"), ("HEAT-SET-POINT", "L"), ("HEAT-SET-AVE", "L"), ("SB-SET-POINT", "L"),
    ("OA-FLOW-PERS-MIN", "L"), ("OA-FLOW-PERS-DES", "L"), ("DHW", "L"),
    ("MAX-TIME-REDUCED", "L"), ("MIN-TIME-REDUCED", "L"),
    ("OCC-T-START", "L"), ("OCC-T-END", "L"), ("LIGHT-T-START", "L"), ("LIGHT-T-END", "L"),
    ("SYS-T-START", "L"), ("SYS-T-END", "L"), ("SYS-T-HOURS", "L"),
    ("SYS-HEAT-T-START", "L"), ("SYS-HEAT-T-END", "L"), ("SYS-HEAT-T-HOURS", "L"),
    ("HEAT-MODE", "L"), ("COOL-MODE", "L"), ("OCC-T-HOURS", "L"),
    ("SERVICE-TYPE", "S"), ("DRIVER2A", "S"), ("DRIVER2B", "S"), ("SOLAR-GAIN-CHECK", "S"),
    ("AE-PIG", "S"), ("DIMMING-NOT", "S"), ("SYS-COOL-DAYS", "L"), ("METAL-CLADDING", "S"),
    ("OCCUPANCY-DENS", "S"), ("METABOLIC-RATE", "S"), ("FRESH-AIR-RATE", "S"),
    ("HOT-WATER-USE", "S"), ("EQUIPMENT-PW", "S"), ("OCCUP-PER-LAT", "S"), ("EQUP-PER-LAT", "S"),
    ("LIGHT-T-START-STD", "S"), ("LIGHT-T-END-STD", "S"),
    ("LIGHT-T-START-HOL", "S"), ("LIGHT-T-END-HOL", "S"),
    ("OCC-VAL-WKDAY", "S"), ("OCC-VAL-WKDAY-SAT", "S"),
    ("OCC-HOUR-WKDAY", "S"), ("OCC-HOUR-WKDAY-SAT", "S"),
    ("LIGHT-T-HOURS", "L"), ("HW-SHOWER-FRACTION", "S"),
    ("LIGHT-ILLUM-MIN", "S"), ("LIGHT-ILLUM-MAX", "S"),
]
LIST_LENGTH = 12
TRAILER_TAG = "$,qunprotected "

HEADER = [
    '$ TOLV activity database: one table per line, "kind number name rows columns cells...", row-major;',
    "$ kind 1 numeric, 2 quoted texts; number = position in the list of its kind, from 0 in file order.",
    "$ ---- activity database ----",
    "$ Written by tools/activity/make_activity_library.py from tools/activity/activities.csv and",
    "$ tools/activity/profiles.csv: change those and run the script again rather than editing this file.",
    "$ CONF row k: first column and number of values of activity value k in every A<n> table, in this order:",
]

UNITS = [
    "$ Monthly values are held as accumulations over the month, so zones read them with ACT-DBS-ACU YES and",
    "$ the factor D008ACU of 0.0036 MJ per Wh: gains in Wh/m2, outdoor air in (l/s per m2) x h, hot water in",
    "$ litres per m2, hours in h; every list holds 12 values, January first, and day counts follow the",
    "$ calendar of the general tables. Per-occupied-hour figures (HEAT-SET-POINT etc.) are degC, W/m2, lux.",
    "$ OCCUPANCY-DENS and EQUIPMENT-PW are design values; a daily profile (below) gives the share of each",
    "$ that applies hour by hour. Derived values: PERS-HG-SEN = density x metabolic rate x",
    "$ (1 - latent/100) x (sum of the occupancy profile's shares over the day) x days of use, PERS-HG-LAT",
    "$ the latent part; EQUP-HG-SEN = power x (1 - latent/100) x (sum of the equipment profile's shares",
    "$ x days of use + its out-of-use share x 24 x the other days of the month), EQUP-HG-LAT likewise;",
    "$ OA-FLOW-PERS-DES = (FRESH-AIR-RATE x density + area rate) x OCC-T-HOURS, the design outdoor air",
    "$ of people and building emissions (EN 16798-1:2019 Annex B method 1); OA-FLOW-PERS-MIN = area",
    "$ rate x OCC-T-HOURS, the building-emission term that demand control keeps; DHW = litres per m2",
    "$ per day of use x days of use; systems start dSYS_OCC_HOUR before occupancy; HEAT-SET-AVE =",
    "$ (SB x (24 NJ - SYS-T-HOURS) + HEAT x SYS-T-HOURS) / (24 NJ); AE-PIG = design peak sensible gain",
    "$ of people and equipment, W/m2.",
    "$ BR-LIGHT-CHECK by position: 1 luminaire-efficacy guide, 2 manual switching does not count (1) or may",
    "$ count (0), 3 occupancy sensing counts whatever the floor area, 5 glazing class of the older comparison",
    "$ building (1 daylit occupied, 2 ancillary, 3 storage and plant), 8 infiltration column (always 1).",
    "$ Fixed choices: HEAT-MODE and COOL-MODE 1 (the one utilisation mode), DRIVER2B 0 (one lighting curve",
    "$ for every activity), DRIVER2A 0 side-lit, 1 unlit, 2 top-lit, DIMMING-NOT 0 (NO), MAX-TIME-REDUCED",
    "$ and MIN-TIME-REDUCED 0. SERVICE-TYPE 1 conditioned, 2 unconditioned, 3 either.",
    "$ OCC-VAL-* and OCC-HOUR-*: share of the month's occupancy on the days that a weekday (WKDAY) or a",
    "$ weekday-and-Saturday (WKDAY-SAT) schedule does not cover, averaged over the year.",
]


def fmt(value):
    """Six significant digits, as the engine writes numbers back."""
    text = "%.6g" % value
    return "0" if text == "-0" else text


def round6(value):
    return float(fmt(value))


# ---- calendar -------------------------------------------------------------------------------

def easter_sunday(year):
    """Gregorian Easter (the anonymous Gregorian algorithm)."""
    a = year % 19
    b, c = divmod(year, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month, day = divmod(h + l - 7 * m + 114, 31)
    return datetime.date(year, month, day + 1)


def bank_holidays(year):
    """England and Wales bank holidays, with the substitute days for those falling at a weekend."""
    def monday_on_or_after(date):
        return date + datetime.timedelta((7 - date.weekday()) % 7)

    def last_monday(month):
        last = datetime.date(year, month + 1, 1) - datetime.timedelta(1)
        return last - datetime.timedelta(last.weekday())

    easter = easter_sunday(year)
    new_year = datetime.date(year, 1, 1)
    days = {
        new_year if new_year.weekday() < 5 else monday_on_or_after(new_year),
        easter - datetime.timedelta(2),
        easter + datetime.timedelta(1),
        monday_on_or_after(datetime.date(year, 5, 1)),
        last_monday(5),
        last_monday(8),
    }
    christmas = datetime.date(year, 12, 25)
    if christmas.weekday() >= 5:  # Christmas at a weekend: substitutes on the Monday and Tuesday
        days |= {monday_on_or_after(christmas), monday_on_or_after(christmas) + datetime.timedelta(1)}
    elif christmas.weekday() == 4:  # Friday: Boxing Day on Saturday moves to Monday
        days |= {christmas, christmas + datetime.timedelta(3)}
    else:
        days |= {christmas, christmas + datetime.timedelta(1)}
    return days


def reference_calendar():
    """Days, weekdays, Saturdays and Sundays-with-holidays of each month, and the school days."""
    holidays = bank_holidays(REFERENCE_YEAR)
    school = set()
    for (m1, d1), (m2, d2) in SCHOOL_TERMS:
        day = datetime.date(REFERENCE_YEAR, m1, d1)
        while day <= datetime.date(REFERENCE_YEAR, m2, d2):
            school.add(day)
            day += datetime.timedelta(1)
    counts = {"NJ": [0] * 12, "NJ_Weekday": [0] * 12, "NJ_Saturday": [0] * 12, "NJ_Sun_Hol": [0] * 12,
              "school": [0] * 12}
    day = datetime.date(REFERENCE_YEAR, 1, 1)
    while day.year == REFERENCE_YEAR:
        m = day.month - 1
        counts["NJ"][m] += 1
        if day.weekday() == 6 or day in holidays:
            counts["NJ_Sun_Hol"][m] += 1
        elif day.weekday() == 5:
            counts["NJ_Saturday"][m] += 1
        else:
            counts["NJ_Weekday"][m] += 1
            if day in school:
                counts["school"][m] += 1
        day += datetime.timedelta(1)
    return counts


# ---- library files --------------------------------------------------------------------------

def read_tables(path, names):
    tables = {}
    for line in path.read_text().splitlines():
        fields = line.split()
        if not fields or line.startswith("$") or len(fields) < 5 or fields[0] != "1":
            continue
        if fields[2] in names and fields[2] not in tables:
            rows, columns = int(fields[3]), int(fields[4])
            tables[fields[2]] = [float(x) for x in fields[5:5 + rows * columns]]
    missing = [n for n in names if n not in tables]
    if missing:
        sys.exit(f"{path}: no table {', '.join(missing)}")
    return tables


def read_default(path, name):
    for line in path.read_text().splitlines():
        fields = line.split()
        if len(fields) >= 4 and not line.startswith("$") and fields[0] == "1" and fields[2] == name:
            return float(fields[3])
    sys.exit(f"{path}: no numeric default {name}")


def check_calendar(tables, expected):
    wrong = [n for n in ("NJ", "NJ_Weekday", "NJ_Saturday", "NJ_Sun_Hol") if tables[n] != expected[n]]
    if wrong:
        lines = "\n".join(f"1 <n> {n} 1 12 " + " ".join(str(v) for v in expected[n]) for n in wrong)
        sys.exit(f"the general tables disagree with the reference year {REFERENCE_YEAR}; they should hold\n{lines}")


# ---- daily profiles -------------------------------------------------------------------------

class Profile:
    """Shares of a design figure: one per hour of a day of use, and one for every hour of the
    days on which the activity is not in use."""

    def __init__(self, name, off, day):
        self.name, self.off, self.day = name, off, day


def read_profiles():
    comments, data = [], []
    with PROFILES.open(newline="") as f:
        for line in f:
            (comments if line.startswith("#") else data).append(line.rstrip("\r\n"))
    profiles = {}
    hours = [f"h{h:02d}" for h in range(24)]
    for r in csv.DictReader(data):
        name = r["name"]
        try:
            shares = [float(r["off"])] + [float(r[h]) for h in hours]
        except (KeyError, TypeError, ValueError):
            sys.exit(f"{PROFILES}: profile {name} needs 'off' and 24 hourly shares h00 to h23")
        if name in profiles or any(not 0 <= x <= 1 for x in shares):
            sys.exit(f"{PROFILES}: profile {name} is given twice or has a share outside 0 to 1")
        profiles[name] = Profile(name, shares[0], shares[1:])
    return ["$" + c[1:] for c in comments], profiles


def activity_profiles(a, profiles):
    """The occupancy and equipment profiles of an activity. Occupants are present only within
    the occupied hours of a day of use, and somebody is there in every one of them."""
    try:
        occupancy, use = profiles[a["occ_profile"]], profiles[a["equp_profile"]]
    except KeyError as e:
        sys.exit(f"{SOURCE}: activity {a['number']} names the unknown profile {e}")
    occ_start, occ_end = int(a["occ_start"]), int(a["occ_end"])
    inside = [occ_start <= h <= occ_end for h in range(24)]
    if occupancy.off != 0 or any((x > 0) != within for x, within in zip(occupancy.day, inside)):
        sys.exit(f"{SOURCE}: activity {a['number']}: occupancy profile {occupancy.name} must be above 0 in the "
                 f"occupied hours {occ_start} to {occ_end} and 0 elsewhere")
    return occupancy, use


# ---- one activity ---------------------------------------------------------------------------

def number(record, key):
    return float(record[key])


def activity_values(a, calendar, sys_lead, profiles):
    """The 56 activity values of one activity: a dict from keyword to a number or a list of 12."""
    days = {
        "weekday": calendar["NJ_Weekday"],
        "weekday+sat": [w + s for w, s in zip(calendar["NJ_Weekday"], calendar["NJ_Saturday"])],
        "all": calendar["NJ"],
        "school": calendar["school"],
    }[a["days"]]
    nj = calendar["NJ"]

    occ_start, occ_end = int(a["occ_start"]), int(a["occ_end"])
    light_start, light_end = int(a["light_start"]), int(a["light_end"])
    occ_hours_day = occ_end - occ_start + 1
    light_hours_day = float(a["light_hours"]) if a["light_hours"] else light_end - light_start + 1
    density, metabolic = number(a, "density"), number(a, "metabolic")
    occ_latent, equipment, equp_latent = number(a, "occ_latent"), number(a, "equipment"), number(a, "equp_latent")
    fresh_air, area_air = number(a, "fresh_air"), number(a, "area_air")
    occupancy, use = activity_profiles(a, profiles)
    heat, cool, setback = number(a, "heat"), number(a, "cool"), number(a, "setback")
    conditioned = heat > 0 or cool > 0

    occ_hours = [occ_hours_day * d for d in days]
    # Hours at full design density, and at full design equipment power, of each month.
    present_hours = [sum(occupancy.day) * d for d in days]
    equipment_hours = [sum(use.day) * d + use.off * 24 * (n - d) for d, n in zip(days, calendar["NJ"])]
    if conditioned:
        sys_start = max(0, occ_start - sys_lead)
        sys_end = occ_end
        sys_hours = [(sys_end - sys_start + 1) * d for d in days]
        cool_days = list(days)
    else:
        sys_start = sys_end = 0
        sys_hours = [0] * 12
        cool_days = [0] * 12
    heat_hours = sys_hours if heat > 0 else [0] * 12

    def monthly(value):
        return [value] * 12

    def average_set_point(m):
        if heat <= 0:
            return 0
        hours = 24 * nj[m]
        return (setback * (hours - sys_hours[m]) + heat * sys_hours[m]) / hours

    # Shares of the database month kept for the days that a user's schedule does not cover.
    year_days = sum(nj)
    saturdays, sundays = sum(calendar["NJ_Saturday"]), sum(calendar["NJ_Sun_Hol"])
    weekdays = sum(calendar["NJ_Weekday"])
    if a["days"] == "all":
        beyond_weekdays, beyond_saturdays = (saturdays + sundays) / year_days, sundays / year_days
    elif a["days"] == "weekday+sat":
        beyond_weekdays, beyond_saturdays = saturdays / (weekdays + saturdays), 0
    else:
        beyond_weekdays, beyond_saturdays = 0, 0

    flags = [0] * LIST_LENGTH
    flags[0] = int(a["efficacy_guide"])
    flags[1] = 0 if a["manual_switching"] == "1" else 1
    flags[2] = int(a["occ_sensing_any_area"])
    flags[4] = int(a["light_class"])
    flags[7] = 1

    sensible_person = density * metabolic * (1 - occ_latent / 100)
    latent_person = density * metabolic * occ_latent / 100
    v = {
        "LIGHT-ILLUM": number(a, "illum"),
        "LIGHT-DISP-PW": number(a, "display"),
        "BR-LIGHT-CHECK": flags,
        "PERS-HG-SEN": [sensible_person * h for h in present_hours],
        "PERS-HG-LAT": [latent_person * h for h in present_hours],
        "EQUP-HG-SEN": [equipment * (1 - equp_latent / 100) * h for h in equipment_hours],
        "EQUP-HG-LAT": [equipment * equp_latent / 100 * h for h in equipment_hours],
        "COOL-SET-POINT": monthly(cool),
        "HEAT-SET-POINT": monthly(heat),
        "HEAT-SET-AVE": [average_set_point(m) for m in range(12)],
        "SB-SET-POINT": monthly(setback),
        "OA-FLOW-PERS-MIN": [area_air * h for h in occ_hours],
        "OA-FLOW-PERS-DES": [(fresh_air * density + area_air) * h for h in occ_hours],
        "DHW": [number(a, "hot_water") * d for d in days],
        "MAX-TIME-REDUCED": monthly(0),
        "MIN-TIME-REDUCED": monthly(0),
        "OCC-T-START": monthly(occ_start),
        "OCC-T-END": monthly(occ_end),
        "LIGHT-T-START": monthly(light_start),
        "LIGHT-T-END": monthly(light_end),
        "SYS-T-START": monthly(sys_start),
        "SYS-T-END": monthly(sys_end),
        "SYS-T-HOURS": sys_hours,
        "SYS-HEAT-T-START": monthly(sys_start if heat > 0 else 0),
        "SYS-HEAT-T-END": monthly(sys_end if heat > 0 else 0),
        "SYS-HEAT-T-HOURS": heat_hours,
        "HEAT-MODE": monthly(1),
        "COOL-MODE": monthly(1),
        "OCC-T-HOURS": occ_hours,
        "SERVICE-TYPE": int(a["service"]),
        "DRIVER2A": int(a["driver2a"]),
        "DRIVER2B": 0,
        "SOLAR-GAIN-CHECK": int(a["solar_check"]),
        "AE-PIG": sensible_person + equipment * (1 - equp_latent / 100),
        "DIMMING-NOT": 0,
        "SYS-COOL-DAYS": cool_days,
        "METAL-CLADDING": int(a["metal_clad"]),
        "OCCUPANCY-DENS": density,
        "METABOLIC-RATE": metabolic,
        "FRESH-AIR-RATE": fresh_air,
        "HOT-WATER-USE": number(a, "hot_water"),
        "EQUIPMENT-PW": equipment,
        "OCCUP-PER-LAT": occ_latent,
        "EQUP-PER-LAT": equp_latent,
        "LIGHT-T-START-STD": light_start,
        "LIGHT-T-END-STD": light_end,
        "LIGHT-T-START-HOL": light_start,
        "LIGHT-T-END-HOL": light_end,
        "OCC-VAL-WKDAY": beyond_weekdays,
        "OCC-VAL-WKDAY-SAT": beyond_saturdays,
        "OCC-HOUR-WKDAY": beyond_weekdays,
        "OCC-HOUR-WKDAY-SAT": beyond_saturdays,
        "LIGHT-T-HOURS": [light_hours_day * d for d in days],
        "HW-SHOWER-FRACTION": number(a, "shower_fraction"),
        "LIGHT-ILLUM-MIN": number(a, "illum"),
        "LIGHT-ILLUM-MAX": number(a, "illum_max"),
    }
    assert list(v) == [name for name, _ in ROWS]
    return v


def describe(a):
    days = {"weekday": "weekdays", "weekday+sat": "Monday to Saturday", "all": "every day",
            "school": "school days"}[a["days"]]
    return (f"$ A{a['number']} {a['name']}: {days} {int(a['occ_start']):02d}:00-{int(a['occ_end']) + 1:02d}:00,"
            f" {a['density']} persons/m2 design ({a['occ_profile']}), {a['equipment']} W/m2 design"
            f" ({a['equp_profile']}), outdoor air {a['fresh_air']} l/s per person + {a['area_air']} l/s per m2,"
            f" heating {a['heat']} cooling {a['cool']} degC, {a['illum']} lux")


# ---- the file -------------------------------------------------------------------------------

def read_source():
    comments, data = [], []
    with SOURCE.open(newline="") as f:
        for line in f:
            (comments if line.startswith("#") else data).append(line.rstrip("\r\n"))
    records = list(csv.DictReader(data))
    numbers = [int(r["number"]) for r in records]
    if numbers != sorted(set(numbers)):
        sys.exit(f"{SOURCE}: activity numbers must be unique and ascending")
    return ["$" + c[1:] for c in comments], records


def build(data_dir):
    calendar = reference_calendar()
    tables = read_tables(data_dir / "VARNLib" / "VARNlibraryTab.lib",
                         ["NJ", "NJ_Weekday", "NJ_Saturday", "NJ_Sun_Hol"])
    check_calendar(tables, calendar)
    sys_lead = int(read_default(data_dir / "VARNLib" / "VARNlibraryDef.lib", "dSYS_OCC_HOUR"))
    comments, records = read_source()
    profile_comments, profiles = read_profiles()

    lines = list(HEADER)
    first = 1
    layout = []
    for i in range(0, len(ROWS), 4):
        lines.append("$   " + ", ".join(f"{k + 1} {name}" for k, (name, _) in enumerate(ROWS) if i <= k < i + 4))
    for name, form in ROWS:
        count = LIST_LENGTH if form == "L" else 1
        layout += [first, count]
        first += count
    width = first - 1
    lines += UNITS
    lines += comments
    lines += profile_comments
    for p in profiles.values():
        lines.append(f"$ profile {p.name}: off {fmt(p.off)}; hours 0-23: " + " ".join(fmt(x) for x in p.day))
    lines.append(f"1 0 CONF {len(ROWS)} 2 " + " ".join(str(x) for x in layout))
    for number_in_file, a in enumerate(records, start=1):
        values = activity_values(a, calendar, sys_lead, profiles)
        cells = []
        for name, form in ROWS:
            value = values[name]
            cells += [fmt(x) for x in value] if form == "L" else [fmt(value)]
        assert len(cells) == width
        lines.append(describe(a))
        lines.append(f"1 {number_in_file} A{a['number']} 1 {width} " + " ".join(cells))
    return "\r\n".join(lines) + "\r\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--data", type=pathlib.Path, default=HERE.parent.parent / "data")
    args = parser.parse_args()
    text = build(args.data)
    target = args.data / "VARNLib" / "ACTlibraryTab.lib"
    shipped_lines = target.read_bytes().decode().splitlines() if target.exists() else []
    trailer = shipped_lines[:1] if shipped_lines and shipped_lines[0].startswith(TRAILER_TAG) else []
    # The integrity trailer stays in its place; it no longer matches once the content changes.
    wanted = "".join(line + "\r\n" for line in trailer).encode() + text.encode()
    if args.check:
        # Byte for byte, line ends included: a copy with other line ends is not the shipped file.
        if not target.exists() or target.read_bytes() != wanted:
            sys.exit(f"{target} is not what {SOURCE.name} gives: run {pathlib.Path(__file__).name} again")
        return
    if not target.exists() or target.read_bytes() != wanted:
        library_section.write_atomically(target, wanted)


if __name__ == "__main__":
    main()
