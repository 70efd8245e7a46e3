#!/usr/bin/env python3
"""Writes the zone and system energy section of data/VARNLib/VARNlibraryTab.lib.

The section holds the tables that turn a zone's demand into delivered energy by fuel with its
CO2: the hot-water temperatures, the CO2 and primary-energy factors of the 13 fuels (the code list
of "FUEL-TYPE" in data/csv/tolv.csv, checked here), the monthly factors of grid electricity, the
comparison buildings' heating efficiencies, cooling ratios and older-method system figures by
notional case, and the improvement-factor and renewable-benchmark shares. Every value comes from
the source lists below, each with its public source or with our reasoning where no public figure
exists; the comment lines written into the library repeat those sources.

Comparison tables have one column per notional case (20): 1 the older-method notional building,
2 the reference building of certificates, 3 the older notional of a Section 63 first stage, 4 to 8
no case of a run (they repeat column 1), 9 to 11 Jersey, 12 to 14 England (and Northern Ireland)
2021, 15 to 17 Wales 2021, 18 to 20 Scotland 2021; inside a band the three columns are the zone's
lighting class (side-lit, unlit, top-lit).

    tools/library/zone_energy_tables.py [--check] [--library FILE] [--definitions FILE]

--check regenerates in memory and compares byte for byte (exit 1 on a difference, the file is not
touched). The record numbers continue those of the numeric tables before the section, as the
renumbering of `make stamp` gives them; stamp the library again after a change.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import library_section  # noqa: E402
from library_section import LibraryError  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_LIBRARY = os.path.join(ROOT, "data", "VARNLib", "VARNlibraryTab.lib")
DEFAULT_DEFINITIONS = os.path.join(ROOT, "data", "csv", "tolv.csv")

TITLE = "zone and system energy: hot-water demand, pumps, fans, delivered energy, fuels and CO2"
SECTION_BEGIN = "$ ---- " + TITLE + " ----"
SECTION_END = "$ ---- end of " + TITLE + " ----"

FUELS = ["Natural Gas", "LPG", "Biogas", "Oil", "Coal", "Anthracite", "Smokeless Fuel (inc Coke)",
         "Dual Fuel Appliances (Mineral + Wood)", "Biomass", "Grid Supplied Electricity",
         "Grid Displaced Electricity", "Waste Heat", "District Heating"]

# ---- Source lists -----------------------------------------------------------------------------

# Hot-water temperatures, degrees C: stored supply 60 (the storage temperature that controls
# legionella, HSE ACOP L8), cold feed 10 (CIBSE Guide G), mixed shower water 41 and drain water at a
# shower heat exchanger 36 (our estimate: 41 C at the head losing about 5 K to the drain).
DHW_TEMP = [60, 10, 41, 36]

# kg CO2 and kWh primary energy per kWh delivered, by fuel code: the published factors of the
# current UK building regulations (SAP 10.2 Table 12, used by the 2021 NCM), approximately. Column
# 9 takes wood chips for biomass; column 13 (district heating) the heat of gas boilers, replaced
# by the building's own "DH-CO2F" and "DH-PRIMF" when it gives them.
UK_CO2 = [0.210, 0.241, 0.024, 0.298, 0.395, 0.395, 0.366, 0.087, 0.029, 0.136, 0.136, 0.015, 0.210]
UK_PRIMARY = [1.130, 1.141, 1.286, 1.180, 1.064, 1.064, 1.261, 1.049, 1.037, 1.501, 1.501, 0.062, 1.130]

# Monthly kg CO2 per kWh of grid electricity, January first: the published monthly factors of
# SAP 10.2 (Table 12d), approximately; their mean is close to the annual 0.136.
GRID_CO2_MONTHLY = [0.163, 0.160, 0.153, 0.143, 0.132, 0.120, 0.111, 0.112, 0.118, 0.130, 0.146, 0.161]
# The monthly primary-energy factors of grid electricity are our estimate shaped like the CO2
# factors: the annual 1.501 times 1 + (month CO2 / mean CO2 - 1) / 3, since the non-fossil part
# of the primary energy of supply varies less over the year than its CO2.
PRIMARY_DAMPING = 3.0

# Jersey: our estimate. Jersey's older method follows the UK methodology of the 2013 edition, so
# its factors are of the order of that edition's published UK factors (NCM 2013).
JER_CO2 = [0.216, 0.241, 0.098, 0.319, 0.394, 0.394, 0.433, 0.226, 0.031, 0.519, 0.519, 0.058, 0.216]
JER_PRIMARY = [1.22, 1.22, 1.10, 1.26, 1.25, 1.25, 1.28, 1.10, 1.05, 3.07, 3.07, 1.00, 1.22]

# Comparison heating seasonal efficiencies by band (older notional, reference, Jersey, England
# 2021, Wales 2021, Scotland 2021) after the notional-building descriptions of the NCM modelling
# guides (2010 edition for the older columns, 2021 editions for England, Wales and Scotland) and
# the reference building of certificates; where a guide gives no figure for a heat source, our
# estimate. Heat pumps are seasonal coefficients of performance.
BANDS = ["older", "reference", "jersey", "england", "wales", "scotland"]
HEAT_SEFF = {
    1: ([0.84, 0.73, 0.75, 0.91, 0.91, 0.91], "biogas, biomass and waste heat (district heating at cases 18 to 20)"),
    2: ([0.84, 0.73, 0.84, 0.91, 0.91, 0.91], "boilers and every other fuel"),
    3: ([1.20, 1.00, 1.10, 1.20, 1.20, 1.20], "gas and oil heat pumps"),
    4: ([2.50, 2.20, 2.20, 2.64, 2.64, 4.35], "electric heat pumps on grid electricity"),
    5: ([0.86, 0.73, 0.80, 0.86, 0.86, 0.86], "heating-only systems of top-lit zones (radiant heaters)"),
    6: ([1.00, 1.00, 1.00, 1.00, 1.00, 1.00], "direct electric heating"),
    7: ([0.65, 0.65, 0.65, 0.75, 0.75, 0.75], "dual-fuel appliances"),
    8: ([1.00, 1.00, 1.00, 1.00, 1.00, 1.00], "grid electricity in modular buildings"),
}
DIST_HEAT_SEFF = [0.90, 0.90, 0.90, 0.90, 0.90, 0.90]
# Seasonal cooling ratios (SEER): row 1 cooling, row 2 mixed mode.
COOL_SEER = [[2.25, 2.25, 2.50, 4.50, 4.50, 5.70],
             [2.70, 2.25, 2.70, 5.00, 5.00, 5.70]]

# Older-method system figures by row (columns 1 to 3 are read; the others repeat them): rows 1 to
# 3 cooling SEER of the system groups heating only, mechanical ventilation, air conditioning; 4 and
# 5 mixed-mode cooling without and with mechanical ventilation; 6 to 10 heating efficiencies (group
# 1 natural, group 2, group 1 mechanical or group 3, mixed mode without and with mechanical
# ventilation); 11 and 12 pump power densities W/m2 of strategies 1, 2, 5, 6 and of strategy 3.
# After the 2010 NCM notional building (heating 0.73, cooling 2.25) and the SBEM technical
# manual's pump powers (0.6 W/m2 heating only, 1.8 W/m2 heating and cooling).
OLDER_HVAC = {
    "older": [2.25, 2.25, 2.25, 2.25, 2.25, 0.73, 0.73, 0.73, 0.73, 0.73, 0.6, 1.8],
    "reference": [1.8, 1.8, 1.8, 1.8, 1.8, 0.73, 0.73, 0.73, 0.73, 0.73, 0.6, 1.8],
}

# Improvement factor and renewable benchmark by service strategy (rows 1 to 6: heating with
# natural ventilation, heating with mechanical ventilation, air conditioning, unconditioned, mixed
# mode natural, mixed mode mechanical) and notional case: the 2006 edition of Approved Document L2A
# (15 % for heated naturally ventilated buildings, 20 % for mechanically ventilated and
# air-conditioned ones, 10 % from low and zero carbon sources) for the older columns 1 and 3; the
# certificate reference of column 2 reduces every strategy by 23.5 % and counts no renewables
# (our reading of the standard emission rate); no other case uses them.
IMPROVEMENT = [0.15, 0.20, 0.20, 0.15, 0.15, 0.20]
RENEWABLE = 0.10
REFERENCE_IMPROVEMENT = 0.235

# ---- Generation ---------------------------------------------------------------------------------


def band_columns(values):
    """20 notional-case columns from one value per band."""
    older, reference, jersey, england, wales, scotland = values
    return [older, reference, older] + [older] * 5 + [jersey] * 3 + [england] * 3 + [wales] * 3 + [scotland] * 3


def fuel_codes(definitions):
    """The code texts of the HVAC system's "FUEL-TYPE" in the definition file."""
    return library_section.definition_codes(definitions).get(("HVAC-SYSTEM", "FUEL-TYPE"), [])


def number(x):
    return "%.6g" % x


def table(name, rows, columns, cells):
    assert len(cells) == rows * columns, name
    return "1 {n} %s %d %d %s" % (name, rows, columns, " ".join(number(c) for c in cells))


def section_lines():
    mean = sum(GRID_CO2_MONTHLY) / len(GRID_CO2_MONTHLY)
    grid_primary = [round(UK_PRIMARY[9] * (1 + (c / mean - 1) / PRIMARY_DAMPING), 3) for c in GRID_CO2_MONTHLY]
    out = [
        SECTION_BEGIN,
        "$ Generated by tools/library/zone_energy_tables.py from its documented source lists; do not edit by hand.",
        "$ tDHW_TEMP: hot supply, cold feed, mixed shower water, shower drain (C): storage at 60 C against legionella (HSE ACOP L8),",
        "$ cold feed 10 C (CIBSE Guide G); shower 41 C and drain 36 C our estimate.",
        table("tDHW_TEMP", 1, 4, DHW_TEMP),
        "$ Fuel factors by FUEL-TYPE code (13 columns): kg CO2 and kWh primary energy per kWh delivered, the published factors of",
        "$ the current UK building regulations (SAP 10.2 Table 12 as used by the 2021 NCM), approximately; biomass as wood chips;",
        "$ district heating as gas-boiler heat until the building gives DH-CO2F and DH-PRIMF.",
        table("tKGCO2_2019", 1, 13, UK_CO2),
        table("tKWH_PRIM_2019", 1, 13, UK_PRIMARY),
        "$ Grid electricity by month, January first: kg CO2 per kWh after the published monthly factors of SAP 10.2 (Table 12d),",
        "$ approximately; primary energy our estimate: 1.501 x (1 + (month CO2 / mean CO2 - 1) / 3).",
        table("tKGCO2_ELEC_M", 1, 12, GRID_CO2_MONTHLY),
        table("tKWH_PRIM_ELEC_M", 1, 12, grid_primary),
        "$ Jersey fuel factors (our estimate): of the order of the UK factors of the 2013 edition (NCM 2013), whose methodology",
        "$ Jersey's energy rating follows.",
        table("tKGCO2_JER", 1, 13, JER_CO2),
        table("tKWH_PRIM_JER", 1, 13, JER_PRIMARY),
        "$ Comparison heating seasonal efficiencies by notional case (20 columns: 1 older notional, 2 reference, 3 Section 63, 4-8",
        "$ as 1, 9-11 Jersey, 12-14 England 2021, 15-17 Wales 2021, 18-20 Scotland 2021) after the notional buildings of the NCM",
        "$ modelling guides (2010 and 2021 editions) and the certificate reference building; our estimate where a guide is silent.",
    ]
    for k in sorted(HEAT_SEFF):
        values, meaning = HEAT_SEFF[k]
        out.append("$ Not_Space_Heat_SEff_%d: %s." % (k, meaning))
        out.append(table("Not_Space_Heat_SEff_%d" % k, 1, 20, band_columns(values)))
    out.append("$ Not_Dist_Heat_SEFF: district heating (space and water) of the comparison buildings (our estimate).")
    out.append(table("Not_Dist_Heat_SEFF", 1, 20, band_columns(DIST_HEAT_SEFF)))
    out.append("$ Not_Space_Cool_SEER: notional seasonal cooling ratio, row 1 cooling, row 2 mixed mode (same sources).")
    out.append(table("Not_Space_Cool_SEER", 2, 20, band_columns(COOL_SEER[0]) + band_columns(COOL_SEER[1])))
    out.append("$ Not_HVAC_Eff: older-method system figures by row: 1-3 cooling SEER of the heating-only, ventilated and")
    out.append("$ air-conditioned groups, 4-5 mixed-mode cooling, 6-10 heating efficiencies, 11-12 pump power W/m2 (strategies")
    out.append("$ 1 2 5 6 / 3); after the 2010 NCM notional building (heating 0.73, cooling 2.25) and the SBEM technical manual's pump")
    out.append("$ powers (0.6 W/m2 heating only, 1.8 W/m2 heating and cooling); column 2 the certificate reference building.")
    rows = []
    for r in range(12):
        older, reference = OLDER_HVAC["older"][r], OLDER_HVAC["reference"][r]
        rows += band_columns([older, reference, older, older, older, older])
    out.append(table("Not_HVAC_Eff", 12, 20, rows))
    out.append("$ tIF, tRB: improvement factor and renewable benchmark by service strategy (rows 1-6) and notional case: 15 % heated")
    out.append("$ naturally ventilated, 20 % mechanically ventilated or air-conditioned and 10 % low and zero carbon of Approved")
    out.append("$ Document L2A (2006 edition) in columns 1 and 3; column 2 the certificate reference (23.5 %, our reading); others 0.")
    improvement, renewable = [], []
    for s in range(6):
        for case in range(1, 21):
            if case in (1, 3):
                improvement.append(IMPROVEMENT[s])
                renewable.append(RENEWABLE)
            elif case == 2:
                improvement.append(REFERENCE_IMPROVEMENT)
                renewable.append(0)
            else:
                improvement.append(0)
                renewable.append(0)
    out.append(table("tIF", 6, 20, improvement))
    out.append(table("tRB", 6, 20, renewable))
    out.append(SECTION_END)
    return out


def numbered(lines, first):
    """The section's lines with its records numbered from first."""
    out = []
    for text in lines:
        if text.startswith("1 {n} "):
            text = text.replace("{n}", str(first), 1)
            first += 1
        out.append(text)
    return out


def regenerate(library_bytes, definitions):
    codes = fuel_codes(definitions)
    if codes != FUELS:
        raise LibraryError("the FUEL-TYPE code list of %s is not the 13 fuels this script writes: %s" % (definitions, codes))
    return library_section.replace_marked_section(library_bytes, SECTION_BEGIN, SECTION_END, "zone and system energy",
                                                  lambda first: numbered(section_lines(), first))


def main(argv):
    parser = library_section.argument_parser(
        "Generate the zone and system energy tables of the general table library.", DEFAULT_LIBRARY)
    parser.add_argument("--definitions", default=DEFAULT_DEFINITIONS, help="keyword definition file")
    args = parser.parse_args(argv)
    return library_section.run("zone_energy_tables", args.library, lambda current: regenerate(current, args.definitions),
                               args.check, "zone and system energy tables")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
