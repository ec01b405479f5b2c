/*
 * Puts copy and save commands into the context menus of result charts and tables. Both Add methods
 * build their actions through MakeAction, which also records them so that ApplyLanguage can
 * caption them again. A save runs from the triggered action through ChooseResultFile to
 * WriteResultFile, and a cancelled choice ends it before any content is encoded. The chooser is
 * read at that moment, so one set after the Add calls still takes effect.
 */
#include "ui/results/ResultExportActions.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QTableWidget>

#include "model/Project.h"
#include "texts/WindowCaptions.h"
#include "ui/common/ChartExport.h"
#include "ui/common/QtText.h"
#include "ui/results/GridExport.h"

namespace ferrolyt::ui {

// The owner becomes the QObject parent and deletes this object with itself.
ResultExportActions::ResultExportActions(Project& project, QWidget& owner)
    : QObject(&owner), project_(project), owner_(owner) {}

QAction* ResultExportActions::MakeAction(QWidget& target, const char* name, bool copyShortcut) {
    auto* action = new QAction(&target);
    // The object name doubles as the caption key that ApplyLanguage reads back, so changing it
    // later would lose the caption.
    action->setObjectName(QString::fromLatin1(name));
    if (copyShortcut) {
        action->setShortcut(QKeySequence::Copy);
        // Limits the shortcut to the focused widget, so that several charts and tables in one
        // window can share the copy key without ambiguity.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    target.addAction(action);
    target.setContextMenuPolicy(Qt::ActionsContextMenu);
    // The target owns the action and entries stay in the list, so targets must outlive the last
    // ApplyLanguage call.
    actions_.push_back(action);
    action->setText(ToQString(
        Caption(CaptionWindow::ResultCharts, name, project_.language, CaptionPart::Text)));
    return action;
}

void ResultExportActions::AddToChart(QChartView& view) {
    // Lets the chart take focus by click or Tab, without which its widget-only copy shortcut would
    // not fire.
    view.setFocusPolicy(Qt::StrongFocus);
    connect(MakeAction(view, "ActionCopyChart", true), &QAction::triggered, this,
            [&view] { CopyChartToClipboard(view); });
    const auto save = [this, &view](const char* filterName, const char* extension,
                                    ChartImageFormat format) {
        const QString proposed = view.objectName() + QString::fromLatin1(extension);
        if (const auto path =
                ChooseResultFile(owner_, project_, chooseFile_, filterName, proposed, extension)) {
            WriteResultFile(project_, *path, EncodeChartImage(view, format));
        }
    };
    // The connection keeps its own copy of the helper, since the local one ends with this call.
    connect(MakeAction(view, "ActionSaveChartPng", false), &QAction::triggered, this,
            [save] { save("PngFiles", ".png", ChartImageFormat::Png); });
    connect(MakeAction(view, "ActionSaveChartSvg", false), &QAction::triggered, this,
            [save] { save("SvgFiles", ".svg", ChartImageFormat::Svg); });
}

void ResultExportActions::AddToTable(QTableWidget& table) {
    connect(MakeAction(table, "ActionCopyGrid", true), &QAction::triggered, this,
            [&table] { QApplication::clipboard()->setText(TabSeparatedText(table)); });
    connect(
        MakeAction(table, "ActionSaveGridCsv", false), &QAction::triggered, this, [this, &table] {
            const QString proposed = table.objectName() + QStringLiteral(".csv");
            if (const auto path =
                    ChooseResultFile(owner_, project_, chooseFile_, "CsvFiles", proposed, ".csv")) {
                WriteResultFile(project_, *path, CommaSeparatedText(table).toUtf8());
            }
        });
}

void ResultExportActions::ApplyLanguage() {
    for (QAction* action : actions_) {
        action->setText(
            ToQString(Caption(CaptionWindow::ResultCharts, ToStdString(action->objectName()),
                              project_.language, CaptionPart::Text)));
    }
}

}  // namespace ferrolyt::ui
