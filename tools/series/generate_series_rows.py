#!/usr/bin/env python3
"""Writes src/ephemeris/series_coefficients.h from the series tables.

The tables (one tab-separated file per body, rows in the order of summation)
become constant arrays of the ephemeris, one array per perturber group, in the
same order. Figures are copied as text, digit for digit.

Before writing, the script checks what the series code relies on:
  - the number of rows per group;
  - the order rule: a row with time power k >= 1 stands directly after the
    row of the same p and q with power k - 1 (it reuses that row's angle);
  - the first row of every group has k = 0.

Usage: generate_series_rows.py [--tables DIR] [OUTPUT]
  DIR     folder of sun.tsv, mercury.tsv, ..., moon_latitude.tsv
          default: tools/series/tables of this repository
  OUTPUT  default: src/ephemeris/series_coefficients.h of this repository
"""
import argparse
import pathlib
import sys

# body file -> [(group in the file, array name suffix, rows)] in summation order
PLANET_GROUPS = {
    "sun": [("venus", "Venus", 23), ("mars", "Mars", 13),
            ("jupiter", "Jupiter", 12), ("saturn", "Saturn", 4)],
    "mercury": [("venus", "Venus", 36), ("earth", "Earth", 7),
                ("jupiter", "Jupiter", 10), ("saturn", "Saturn", 1)],
    "venus": [("mercury", "Mercury", 4), ("earth", "Earth", 27),
              ("mars", "Mars", 3), ("jupiter", "Jupiter", 6),
              ("saturn", "Saturn", 2)],
    "mars": [("venus", "Venus", 12), ("earth", "Earth", 53),
             ("jupiter", "Jupiter", 29), ("saturn", "Saturn", 12)],
    "jupiter": [("saturn", "Saturn", 48), ("uranus", "Uranus", 2)],
    "saturn": [("jupiter", "Jupiter", 54), ("uranus", "Uranus", 14),
               ("neptune", "Neptune", 3)],
    "uranus": [("jupiter", "Jupiter", 7), ("saturn", "Saturn", 19),
               ("neptune", "Neptune", 35),
               ("jupiter_saturn", "JupiterSaturn", 9)],
    "neptune": [("jupiter", "Jupiter", 5), ("saturn", "Saturn", 6),
                ("uranus", "Uranus", 24)],
}
PLUTO_GROUPS = [("jupiter", "Jupiter", 18), ("saturn", "Saturn", 8)]
MOON_SOLAR_GROUPS = [("1", 35), ("2", 46), ("3", 23)]
MOON_LATITUDE_ROWS = 10


def fail(message):
    sys.exit("generate_series_rows: " + message)


def read_table(path, columns):
    lines = path.read_text(encoding="ascii").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].split("\t")
    if header != columns:
        fail(f"{path.name}: columns are {header}, expected {columns}")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(columns):
            fail(f"{path.name} line {number}: {len(cells)} cells, expected {len(columns)}")
        rows.append(dict(zip(columns, cells)))
    return rows


def number(text, where):
    try:
        float(text)
    except ValueError:
        fail(f"{where}: '{text}' is not a number")
    if text.startswith("+"):
        fail(f"{where}: unexpected '+' in '{text}'")
    return text


def integer(text, where):
    try:
        return int(text)
    except ValueError:
        fail(f"{where}: '{text}' is not an integer")


def split_groups(name, rows, groups):
    """Rows of consecutive groups, checked against the expected names and counts."""
    result = []
    at = 0
    for group, _suffix, count in groups:
        part = rows[at:at + count]
        if len(part) != count or any(r["group"] != group for r in part):
            fail(f"{name}: expected {count} rows of group '{group}' from row {at + 1}")
        result.append(part)
        at += count
    if at != len(rows):
        fail(f"{name}: {len(rows) - at} rows left over after the last group")
    return result


def check_order(name, group, rows):
    previous = None
    for index, row in enumerate(rows, start=1):
        p, q, k = row["p"], row["q"], row["k"]
        if k < 0 or k > 3:
            fail(f"{name}/{group} row {index}: time power {k} out of 0..3")
        if k > 0 and (previous is None or (previous["p"], previous["q"], previous["k"]) != (p, q, k - 1)):
            fail(f"{name}/{group} row {index}: time-power row ({p}, {q}, {k}) "
                 f"does not follow its row ({p}, {q}, {k - 1})")
        previous = row


def planet_array(name, group, suffix, rows, coefficient_columns, with_power):
    body = name.capitalize()
    kind = "TSeriesRow" if with_power else "TPlutoRow"
    lines = [f"// {body}, perturber group {group}: {len(rows)} rows, in the order of summation.",
             f"inline constexpr {kind} {body}Rows{suffix}[] = {{"]
    for index, row in enumerate(rows, start=1):
        where = f"{name}/{group} row {index}"
        ints = [str(row["p"]), str(row["q"])] + ([str(row["k"])] if with_power else [])
        figures = [number(row[c], where) for c in coefficient_columns]
        lines.append("    {" + ", ".join(ints + figures) + "},")
    lines.append("};")
    return lines


def main():
    here = pathlib.Path(__file__).resolve().parent
    repository = here.parents[1]
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tables", type=pathlib.Path, default=here / "tables",
                        help="folder of the series tables (default: %(default)s)")
    parser.add_argument("output", nargs="?", type=pathlib.Path,
                        default=repository / "src" / "ephemeris" / "series_coefficients.h",
                        help="header to write (default: %(default)s)")
    arguments = parser.parse_args()
    source = arguments.tables
    output = arguments.output

    planet_columns = ["group", "p", "q", "k", "dlc", "dls", "drc", "drs", "dbc", "dbs"]
    coefficients = ["dlc", "dls", "drc", "drs", "dbc", "dbs"]
    out = [
        "// Generated by tools/series/generate_series_rows.py from the published",
        "// series tables in tools/series/tables; do not edit by hand, run the",
        "// script again.",
        "//",
        "// Coefficient rows of the series of the Sun, the Moon and the planets.",
        "// The order of the rows is the order of summation and is part of each",
        "// series: a row with a time power k >= 1 reuses the angle of the row",
        "// directly before it (same p and q, power k - 1) and multiplies it by T",
        "// once more. The script refuses tables that break this rule.",
        "#pragma once",
        "",
        '#include "ephemeris/series_rows.h"',
        "",
        "namespace natal {",
        "",
    ]
    for name, groups in PLANET_GROUPS.items():
        rows = read_table(source / f"{name}.tsv", planet_columns)
        for row in rows:
            for key in ("p", "q", "k"):
                row[key] = integer(row[key], f"{name}.tsv")
        for (group, suffix, _count), part in zip(groups, split_groups(name, rows, groups)):
            if part[0]["k"] != 0:
                fail(f"{name}/{group}: the first row of a group must have k = 0")
            check_order(name, group, part)
            out += planet_array(name, group, suffix, part, coefficients, True) + [""]

    pluto_columns = ["group", "p", "q", "dlc", "dls", "drc", "drs", "dbc", "dbs"]
    rows = read_table(source / "pluto.tsv", pluto_columns)
    for (group, suffix, _count), part in zip(PLUTO_GROUPS, split_groups("pluto", rows, PLUTO_GROUPS)):
        out += planet_array("pluto", group, suffix, part, coefficients, False) + [""]

    moon_columns = ["group", "p", "q", "r", "s", "cl", "cs", "cg", "cp"]
    rows = read_table(source / "moon_solar.tsv", moon_columns)
    out += ["// The Moon's solar terms: 104 rows in the three groups of the source",
            "// (35, 46, 23). No row reuses another's angle.",
            "inline constexpr TMoonSolarRow MoonSolarRows[] = {"]
    at = 0
    for group, count in MOON_SOLAR_GROUPS:
        part = rows[at:at + count]
        if len(part) != count or any(r["group"] != group for r in part):
            fail(f"moon_solar: expected {count} rows of group {group} from row {at + 1}")
        out.append(f"    // group {group}: {count} rows")
        for index, row in enumerate(part, start=at + 1):
            where = f"moon_solar row {index}"
            ints = [str(integer(row[c], where)) for c in ("p", "q", "r", "s")]
            figures = [number(row[c], where) for c in ("cl", "cs", "cg", "cp")]
            out.append("    {" + ", ".join(ints + figures) + "},")
        at += count
    if at != len(rows):
        fail("moon_solar: rows left over after the third group")
    out += ["};", ""]

    rows = read_table(source / "moon_latitude.tsv", ["p", "q", "r", "s", "cn"])
    if len(rows) != MOON_LATITUDE_ROWS:
        fail(f"moon_latitude: {len(rows)} rows, expected {MOON_LATITUDE_ROWS}")
    out += ["// The Moon's latitude series N: 10 rows.",
            "inline constexpr TMoonLatitudeRow MoonLatitudeRows[] = {"]
    for index, row in enumerate(rows, start=1):
        where = f"moon_latitude row {index}"
        ints = [str(integer(row[c], where)) for c in ("p", "q", "r", "s")]
        out.append("    {" + ", ".join(ints + [number(row["cn"], where)]) + "},")
    out += ["};", "", "}  // namespace natal", ""]

    output.write_text("\n".join(out), encoding="ascii")
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
