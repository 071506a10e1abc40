#!/usr/bin/env python3
"""Writes src/foundations/ayanamsa_table.cpp: the sidereal ayanamsa table.

201 rows, one for 1 January 0h of every 25th year from 1500 BC to AD 3500
(row i is the year -1500 + 25 i; year 0 stands for 1 BC). Each row holds T of
that moment rounded to seven decimals and the 18 ayanamsas in degrees.

How built: column 0 ("Fagan/Bradley") follows a quartic in t = T - 1, fitted by
least squares through the column-0 values of the six rows listed below; every
other column is column 0 plus that column's offset. The listed 1900 and 2000
rows are kept as listed for all 18 columns. Every value is rounded to four
decimals and stored as a single-precision float.

Usage: make_table.py [output.cpp]   (default: ../../src/foundations/ayanamsa_table.cpp)
"""

import math
import os
import sys
from fractions import Fraction

FIRST_YEAR = -1500
YEAR_STEP = 25
ROW_COUNT = 201

# Column-0 values of the rows that fix the curve: row -> degrees.
CURVE_ROWS = {0: -23.7827, 60: -3.0747, 100: 10.8026, 136: 23.3438, 140: 24.7404, 200: 45.7620}

# Column name, 1900 value, 2000 value, offset to column 0.
COLUMNS = [
    ("Fagan/Bradley", 23.3438, 24.7404, 0.0),
    ("Lahiri", 22.4605, 23.8571, -0.8833),
    ("DeLuce", 26.4131, 27.8097, 3.0693),
    ("Raman", 21.0145, 22.4111, -2.3294),
    ("Usha-Shasi", 18.6610, 20.0576, -4.6828),
    ("Krishnamurti", 22.3639, 23.7605, -0.9799),
    ("Djwhal Khul", 26.9631, 28.3597, 3.6193),
    ("Yukteshwar", 21.0822, 22.4789, -2.2616),
    ("JN Bhashin", 21.3656, 22.7622, -1.9782),
    ("Babylonian Kugler 1", 24.4367, 25.8334, 1.0929),
    ("Babylonian Kugler 2", 23.0367, 24.4334, -0.3071),
    ("Babylonian Kugler 3", 22.1867, 23.5834, -1.1571),
    ("Babylonian Huber", 23.2367, 24.6334, -0.1071),
    ("Babylonian (eta Piscium star)", 23.1256, 24.5222, -0.2182),
    ("Aldebaran 15 Taurus", 23.3625, 24.7591, 0.0187),
    ("Hipparchos", 18.8509, 20.2475, -4.4929),
    ("Sassanian", 18.5962, 19.9928, -4.7476),
    ("Galactic Center 0-Sagitarius", 25.4562, 26.8529, 2.1124),
]
ROW_1900 = 136
ROW_2000 = 140

# T of the curve rows as the table lists them (a check on calendar_to_t).
LISTED_T = {0: -33.9896372, 60: -18.9996578, 100: -8.9996578, 136: 0.0000137,
            140: 0.9999863, 200: 15.9996851}


def trunc(x):
    return math.trunc(x)


def calendar_to_t(year, month, day, hour):
    """T of a calendar date: Julian before 15 October 1582, Gregorian from then
    on; negative years are BC and year 0 is read as 1 BC."""
    y_astro = year + 1 if year < 0 else year
    key = y_astro + month * 0.01 + (day + hour / 24) * 0.0001
    if month > 2:
        y, m = y_astro, month
    else:
        y, m = y_astro - 1, month + 12
    a = trunc(365.25 * y) if y >= 0 else trunc(365.25 * y - 0.75)
    b = trunc(30.6001 * (m + 1))
    jd = a + b + day + hour / 24 + 1720994.5
    if key >= 1582.1015:
        c = trunc(y / 100)
        jd += trunc(c / 4) + 2 - c
    return (jd - 2415020.0) / 36525.0


def row_year(i):
    return FIRST_YEAR + YEAR_STEP * i


def solve(matrix, rhs):
    """Gaussian elimination with partial pivoting."""
    n = len(rhs)
    a = [row[:] + [r] for row, r in zip(matrix, rhs)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(col + 1, n):
            f = a[r][col] / a[col][col]
            for c in range(col, n + 1):
                a[r][c] -= f * a[col][c]
    x = [0.0] * n
    for r in reversed(range(n)):
        x[r] = (a[r][n] - sum(a[r][c] * x[c] for c in range(r + 1, n))) / a[r][r]
    return x


def fit_quartic(points):
    """Least-squares quartic through (t, v) points, solved in exact rationals;
    coefficients c0..c4 as floats."""
    degree = 4
    points = [(Fraction(t), Fraction(v)) for t, v in points]
    normal = [[sum(t ** (i + j) for t, _ in points) for j in range(degree + 1)]
              for i in range(degree + 1)]
    rhs = [sum(v * t ** i for t, v in points) for i in range(degree + 1)]
    return [float(c) for c in solve(normal, rhs)]


def quartic(c, t):
    return sum(ci * t ** i for i, ci in enumerate(c))


def build():
    row_t = [round(calendar_to_t(row_year(i), 1, 1, 0.0), 7) for i in range(ROW_COUNT)]
    for i, listed in LISTED_T.items():
        assert abs(row_t[i] - listed) < 5e-8, (i, row_t[i], listed)

    coeffs = fit_quartic([(row_t[i] - 1.0, v) for i, v in CURVE_ROWS.items()])
    for i, v in CURVE_ROWS.items():
        # The curve rounds to each listed value (it misses by at most 1.3e-5).
        miss = abs(quartic(coeffs, row_t[i] - 1.0) - v)
        assert miss < 2e-5 and round(quartic(coeffs, row_t[i] - 1.0), 4) == v, (i, miss)

    rows = []
    for i in range(ROW_COUNT):
        base = quartic(coeffs, row_t[i] - 1.0)
        values = [round(base + offset, 4) for _, _, _, offset in COLUMNS]
        if i in CURVE_ROWS:
            values[0] = CURVE_ROWS[i]
        if i == ROW_1900:
            values = [v1900 for _, v1900, _, _ in COLUMNS]
        if i == ROW_2000:
            values = [v2000 for _, _, v2000, _ in COLUMNS]
        rows.append((row_t[i], values))
    return coeffs, rows


def year_text(year):
    return f"{-year} BC" if year < 0 else ("1 BC" if year == 0 else f"AD {year}")


def render(coeffs, rows):
    out = []
    out.append("// Generated by tools/ayanamsa/make_table.py; edit the script, not this file.")
    out.append('#include "foundations/ayanamsa.h"')
    out.append("")
    out.append("namespace natal {")
    out.append("")
    out.append("// how built: column 0 (\"Fagan/Bradley\") is a quartic in t = T - 1 fitted")
    out.append("// through the column-0 values of rows 0, 60, 100, 136, 140 and 200;")
    out.append("// every other column is column 0 plus the column's constant offset; the")
    out.append("// 1900 and 2000 rows (136, 140) hold the published values of every column.")
    out.append("// Values are rounded to four decimals. Quartic coefficients c0..c4:")
    out.append("// " + ", ".join(f"{c:.10e}" for c in coeffs))
    out.append("const std::array<TAyanamsaRow, AyanamsaRowCount> AyanamsaTable = {{")
    for i, (t, values) in enumerate(rows):
        cells = ", ".join(f"{v:.4f}f" for v in values)
        out.append(f"    {{{t:.7f}, {{{cells}}}}},  // {i}: {year_text(row_year(i))}")
    out.append("}};")
    out.append("")
    out.append("}  // namespace natal")
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "..", "src", "foundations", "ayanamsa_table.cpp")
    coeffs, rows = build()
    with open(target, "w", encoding="ascii", newline="\n") as f:
        f.write(render(coeffs, rows))


if __name__ == "__main__":
    main()
