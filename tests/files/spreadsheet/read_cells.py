#!/usr/bin/python3
"""Dumps an .xlsx workbook for the spreadsheet tests, read with openpyxl, independently of the
library that wrote it.

Usage: read_cells.py WORKBOOK

Output, one item per line, sheet by sheet in their order:
    sheet<TAB>name                            the worksheet whose items follow
    text<TAB><row><TAB><col><TAB>text         a cell holding a text (rows and columns from 1)
    number<TAB><row><TAB><col><TAB>format<TAB>value
                                              a cell holding a number: the number format, and
                                              the value as Python writes it ("10" for an integer,
                                              a shortest round trip "0.015625" for a float)
    width<TAB><col><TAB>width                 a column with a width of its own
Cells come row by row. Backslash, tab, CR and LF inside a text are written as \\, \t, \r and \n.
A cell that holds anything else (a formula, a date, a truth value) ends the dump with exit
status 2.
"""
import sys

import openpyxl
from openpyxl.utils import column_index_from_string


def escaped(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r")
            .replace("\n", "\\n"))


def main(path):
    workbook = openpyxl.load_workbook(path)
    for sheet in workbook.worksheets:
        print("sheet\t%s" % escaped(sheet.title))
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                if cell.data_type == "s" and isinstance(cell.value, str):
                    print("text\t%d\t%d\t%s" % (cell.row, cell.column, escaped(cell.value)))
                elif cell.data_type == "n" and type(cell.value) in (int, float):
                    print("number\t%d\t%d\t%s\t%r" % (cell.row, cell.column,
                                                        escaped(cell.number_format), cell.value))
                else:
                    print("cell %s holds %r, neither a text nor a number" %
                          (cell.coordinate, cell.value), file=sys.stderr)
                    return 2
        for letter, dimension in sheet.column_dimensions.items():
            if dimension.customWidth and dimension.width:
                first = dimension.min or column_index_from_string(letter)
                last = dimension.max or first
                for column in range(first, last + 1):
                    print("width\t%d\t%s" % (column, dimension.width))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
