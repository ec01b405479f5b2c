#pragma once

#include <QObject>
#include <vector>

#include "ui/results/ResultFileSaving.h"

class QAction;
class QChartView;
class QTableWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

// What a person expects of every chart and table of results outside the charts window too:
// a chart is copied (Ctrl+C) or saved as PNG or SVG, a table copied as tab-separated text
// (Ctrl+C) or saved as CSV, from its context menu. The commands carry the captions of the
// charts window's own commands in the language of the moment.
class ResultExportActions : public QObject {
    Q_OBJECT

  public:
    ResultExportActions(Project& project, QWidget& owner);

    void AddToChart(QChartView& view);
    void AddToTable(QTableWidget& table);
    // The captions of the commands in the project's language.
    void ApplyLanguage();
    // The platform's save dialog unless told otherwise.
    void SetSaveFileChooser(ResultFileChooser chooser) { chooseFile_ = std::move(chooser); }

  private:
    QAction* MakeAction(QWidget& target, const char* name, bool copyShortcut);

    Project& project_;
    QWidget& owner_;
    ResultFileChooser chooseFile_;
    std::vector<QAction*> actions_;
};

}  // namespace ferrolyt::ui
