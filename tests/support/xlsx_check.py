#!/usr/bin/env python3
"""Reads spreadsheet reports back and holds each against the copied text of the
same report: xlsx_check.py [--comma] REPORT.xlsx REPORT.txt [REPORT.xlsx REPORT.txt ...]
(--comma: the texts' figures have a decimal comma, as under a German locale).

Every line of the text must be a row of the sheet, in the same order, each
cell showing the same text under its number format. A total is a formula: it
is worked out here from the cells it names (openpyxl reads formulas, not their
values), and both that value and the value saved with the formula must show
the text's figure. The channel figures are numbers, the totals' sum covers
exactly the channel rows and the allowance row, and only Warning rows are red.
Prints what differs and exits 1, or prints how many files held and exits 0.
"""

import re
import sys
from decimal import ROUND_HALF_UP, Decimal

import openpyxl

TOTALS = {
    "Total Data/Hour (GB)",
    "Total Data/Day (GB)",
    "Full Record Time (Hour)",
    "Full Record Time (Day)",
}
RED = "FFFF0000"


def shown(value, number_format):
    """The text a spreadsheet shows for the value: the number rounded half away
    from zero, from its exact binary value, as the window rounds."""
    if value is None:
        return ""
    if isinstance(value, str):
        return value
    if number_format == "0%":
        return shown(value * 100, "0") + "%"
    decimals = len(number_format.split(".")[1]) if "." in number_format else 0
    text = str(Decimal(value).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP))
    return "0" + text[2:] if text.startswith("-0") and set(text[2:]) <= set(".0") else text


class Sheet:
    def __init__(self, path):
        self.formulas = openpyxl.load_workbook(path).active
        self.saved = openpyxl.load_workbook(path, data_only=True).active

    def value(self, ref, depth=0):
        """The cell's value, a formula worked out from the cells it names."""
        if depth > 20:
            raise ValueError("formulas refer round in a circle at " + ref)
        cell = self.formulas[ref]
        content = cell.value
        if cell.data_type == "f":
            return self.work_out(content[1:], depth + 1)
        return content

    def work_out(self, formula, depth):
        m = re.fullmatch(r'IF\(([A-Z]+[0-9]+)=0,"MAX",(.+)\)', formula)
        if m:
            return "MAX" if self.value(m[1], depth) == 0 else self.work_out(m[2], depth)
        m = re.fullmatch(r"SUM\(([A-Z]+)([0-9]+):([A-Z]+)([0-9]+)\)", formula)
        if m and m[1] == m[3]:
            total = 0.0
            for row in range(int(m[2]), int(m[4]) + 1):
                cell = self.value(f"{m[1]}{row}", depth)
                if isinstance(cell, (int, float)):
                    total += cell
            return total
        m = re.fullmatch(r"([A-Z]+[0-9]+)([*/])([A-Z]+[0-9]+|[0-9]+)", formula)
        if m:
            left = self.value(m[1], depth)
            right = float(m[3]) if m[3].isdigit() else self.value(m[3], depth)
            return left * right if m[2] == "*" else left / right
        raise ValueError("a formula this check does not know: =" + formula)


def check(xlsx, text_path, comma=False):
    problems = []
    sheet = Sheet(xlsx)
    ws = sheet.formulas
    with open(text_path, encoding="utf-8") as f:
        lines = [line.split("\t") for line in f.read().splitlines()]
    if comma:
        # A spreadsheet stores numbers one way; its program shows them in the user's.
        lines = [[re.sub(r"^(-?[0-9]+),([0-9]+)$", r"\1.\2", cell) for cell in line]
                 for line in lines]
    if len(lines) < 4:
        return [f"{text_path}: too short to be a report"]
    page = lines[1][1] if lines[1][0] == "Page" else None
    if page and ws.title != page:
        problems.append(f"the sheet is called {ws.title!r}, not {page!r}")

    row = 1
    header_row = rest_row = None
    for line in lines:
        while row <= ws.max_row and ws.cell(row, 1).value != line[0]:
            row += 1
        if row > ws.max_row:
            problems.append(f"no row for the line {line!r} (in order)")
            return problems
        if line[0] == "Channel":
            header_row = row
        if line[0] == "Allowance and rounding":
            rest_row = row
        for column, expected in enumerate(line[1:], start=2):
            cell = ws.cell(row, column)
            saved = sheet.saved.cell(row, column).value
            where = f"{cell.coordinate} ({line[0]})"
            is_formula = cell.data_type == "f"
            if is_formula:
                value = sheet.value(cell.coordinate)
                if shown(value, cell.number_format) != expected:
                    problems.append(f"{where}: {cell.value} works out to {value!r}, shown "
                                    f"{shown(value, cell.number_format)!r}, not {expected!r}")
                if shown(saved, cell.number_format) != expected:
                    problems.append(f"{where}: its saved value {saved!r} shows "
                                    f"{shown(saved, cell.number_format)!r}, not {expected!r}")
            elif shown(cell.value, cell.number_format) != expected:
                problems.append(f"{where}: {cell.value!r} under {cell.number_format!r} shows "
                                f"{shown(cell.value, cell.number_format)!r}, not {expected!r}")
            numeric = re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", expected) is not None
            if line[0] in TOTALS and numeric and not is_formula:
                problems.append(f"{where}: a total that is not a formula: {cell.value!r}")
            if numeric and isinstance(cell.value, str) and not is_formula:
                problems.append(f"{where}: the figure {expected} is text, not a number")
        red = all((ws.cell(row, c).font.color is not None
                   and ws.cell(row, c).font.color.rgb == RED) for c in range(1, len(line) + 1)
                  if ws.cell(row, c).value is not None)
        if red != (line[0] == "Warning"):
            problems.append(f"row {row} ({line[0]}) is {'' if red else 'not '}red")
        row += 1

    # The hour total adds up the channel rows and the allowance row, no more and no less.
    for r in range(1, ws.max_row + 1):
        if ws.cell(r, 1).value == "Total Data/Hour (GB)":
            formula = ws.cell(r, 2).value
            m = re.fullmatch(r"=SUM\(([A-Z]+)([0-9]+):([A-Z]+)([0-9]+)\)", str(formula))
            if not m or header_row is None or rest_row is None:
                if re.fullmatch(r"-?[0-9.]+", str(sheet.saved.cell(r, 2).value or "x")):
                    problems.append(f"the hour total {formula!r} is no sum of the channel rows")
            elif (int(m[2]), int(m[4])) != (header_row + 1, rest_row):
                problems.append(f"the hour total {formula} sums rows {m[2]}-{m[4]}, not "
                                f"{header_row + 1}-{rest_row}")
    return problems


def main(arguments):
    comma = bool(arguments) and arguments[0] == "--comma"
    if comma:
        arguments = arguments[1:]
    if not arguments or len(arguments) % 2:
        print(__doc__)
        return 2
    failed = False
    for xlsx, text in zip(arguments[::2], arguments[1::2]):
        try:
            problems = check(xlsx, text, comma)
        except Exception as error:  # a file that cannot be read is a failure to report
            problems = [f"cannot be read: {error!r}"]
        for problem in problems:
            print(f"{xlsx}: {problem}")
        failed = failed or bool(problems)
    if not failed:
        print(f"{len(arguments) // 2} spreadsheets hold the copied reports' figures")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
