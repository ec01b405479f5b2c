/*
 * Writes a table as lines of text for the clipboard or a CSV file. One routine walks the heading
 * and the rows, trims each cell and passes it to a format function, which keeps the separator from
 * being mistaken for cell content. The two public functions differ just in the separator and that
 * format.
 */
#include "ui/results/GridExport.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace ferrolyt::ui {
namespace {

QString CellText(const QTableWidgetItem* item) {
    // A cell without an item counts as empty, so the columns after it keep their places.
    return item != nullptr ? item->text().trimmed() : QString();
}

QString CsvCell(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added: 3,5 "x" becomes "3,5 ""x""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

template <typename CellFormat>
QString JoinedText(const QTableWidget& table, QChar separator, CellFormat format) {
    QString text;
    const auto addLine = [&](const QStringList& cells) {
        text += cells.join(separator);
        text += QLatin1Char('\n');
    };
    // A table without a header shows its heading in its first row, which is written as it is.
    if (!table.horizontalHeader()->isHidden()) {
        QStringList heading;
        for (int column = 0; column < table.columnCount(); ++column) {
            heading << format(CellText(table.horizontalHeaderItem(column)));
        }
        addLine(heading);
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << format(CellText(table.item(row, column)));
        }
        addLine(cells);
    }
    return text;
}

}  // namespace

QString TabSeparatedText(const QTableWidget& table) {
    return JoinedText(table, QLatin1Char('\t'), [](const QString& cell) {
        QString plain = cell;
        // A tab inside a cell would start a new column, so it becomes a blank.
        return plain.replace(QLatin1Char('\t'), QLatin1Char(' '));
    });
}

QString CommaSeparatedText(const QTableWidget& table) {
    return JoinedText(table, QLatin1Char(','), CsvCell);
}

}  // namespace ferrolyt::ui
