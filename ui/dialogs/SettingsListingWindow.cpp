/*
 * Shows the settings file as a table of keys and values. The constructor builds the empty table
 * with two heading items, which ApplySpecialCaption() fills from the caption table. OpenFrom()
 * reads the file afresh each time, rebuilds the rows and then shows the window. Edits made in a
 * cell stay in the table and are gone at the next opening.
 */
#include "ui/dialogs/SettingsListingWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsListing.h"
#include "ui/common/QtText.h"

namespace ferrolyt::ui {
namespace {

// Serves both as the object name and as the name ApplySpecialCaption() compares, so it must match
// the caption table.
constexpr char kTableName[] = "ValueListEditor1";
constexpr int kKeyColumnWidth = 222;
constexpr int kValueColumnWidth = 259;
constexpr int kMessageNoSettingsFile = 252;

// "[Main]" counts as a section; "Main" and an empty key do not.
bool IsSectionLine(const std::string& line) {
    return !line.empty() && line.front() == '[';
}

}  // namespace

SettingsListingWindow::SettingsListingWindow(WindowContext& context, QWidget* parent)
    : SecondaryWindow(context, kSettingsListingWindowPosition, CaptionWindow::SettingsListing,
                      parent) {
    // A frame with the system menu and the maximise box only: nothing to minimise to.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setMinimumSize(500, 355);
    setMaximumWidth(750);

    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QString::fromLatin1(kTableName));
    // The heading items must exist before Initialise() runs: a column without one returns null and
    // its caption would be lost.
    table_->setHorizontalHeaderItem(0, new QTableWidgetItem);
    table_->setHorizontalHeaderItem(1, new QTableWidgetItem);
    table_->verticalHeader()->hide();
    // Rows as tight as the text: the file has some seventy lines and most should show at once.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->setColumnWidth(0, kKeyColumnWidth);
    table_->setColumnWidth(1, kValueColumnWidth);
    // The value column takes what the key column leaves, at most 278 of the minimum width of 500,
    // instead of its 259.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    Initialise();
}

bool SettingsListingWindow::ApplySpecialCaption(const CaptionEntry& entry, const QString& text) {
    // Headings are not child objects, and the generic rule for items serves combo boxes only, so
    // these entries are claimed here.
    if (entry.control != kTableName || entry.part != CaptionPart::Item) return false;
    if (QTableWidgetItem* heading = table_->horizontalHeaderItem(entry.index)) {
        heading->setText(text);
    }
    return true;
}

bool SettingsListingWindow::OpenFrom(QWidget& owner) {
    const auto rows = ReadSettingsListing(Context().settings.Path());
    // A file that could not be read and one without rows are treated alike: the person is told,
    // the window stays hidden and the owner stays enabled.
    if (!rows || rows->empty()) {
        Project& project = Context().project;
        project.ShowInformation(project.Text(kMessageNoSettingsFile));
        return false;
    }
    // Deletes the old cells but keeps the headings, which clear() would remove too.
    table_->clearContents();
    // The rows must exist before the loop, since setItem() does not add any.
    table_->setRowCount(static_cast<int>(rows->size()));
    QFont sectionFont = table_->font();
    sectionFont.setBold(true);
    int row = 0;
    for (const SettingsListingRow& line : *rows) {
        auto* key = new QTableWidgetItem(ToQString(line.key));
        if (IsSectionLine(line.key)) key->setFont(sectionFont);
        // The table owns the items from here on.
        table_->setItem(row, 0, key);
        table_->setItem(row, 1, new QTableWidgetItem(ToQString(line.value)));
        ++row;
    }
    // The same window is shown again and again, and the last reader may have left it scrolled
    // down.
    table_->scrollToTop();
    ShowFrom(owner);
    return true;
}

void SettingsListingWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window like its close box, as it would a dialog; a cell being edited
    // takes its Escape first and only cancels the edit.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

}  // namespace ferrolyt::ui
