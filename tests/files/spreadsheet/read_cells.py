#!/usr/bin/python3
"""Dumps an .xlsx workbook for the spreadsheet tests, read with openpyxl, independently of the
library that wrote it.

Usage: read_cells.py WORKBOOK

Output, one item per line:
    sheet<TAB>name              every worksheet, in order
    <row><TAB><col><TAB>text    every non-empty cell of the first worksheet (rows and columns
                                from 1), row by row
    width<TAB><col><TAB>width   every column of the first worksheet with a width of its own
Backslash, tab, CR and LF inside a text are written as \\, \t, \r and \n.
A cell that holds anything but a text ends the dump with exit status 2.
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
    sheet = workbook.worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            if cell.data_type != "s" or not isinstance(cell.value, str):
                print("cell %s holds %r, not a text" % (cell.coordinate, cell.value),
                      file=sys.stderr)
                return 2
            print("%d\t%d\t%s" % (cell.row, cell.column, escaped(cell.value)))
    for letter, dimension in sheet.column_dimensions.items():
        if dimension.customWidth and dimension.width:
            first = dimension.min or column_index_from_string(letter)
            last = dimension.max or first
            for column in range(first, last + 1):
                print("width\t%d\t%s" % (column, dimension.width))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
