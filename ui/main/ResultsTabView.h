#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "engine/inputs/InputEdits.h"
#include "engine/resistance/ResistanceProgress.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QValueAxis;
class QWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

class InspectionChartSeries;
class ResultChartView;

// The results tab of the main window: the chart of p(F) against Pd with the curves of the later
// inspections, the first-inspection result with its accuracy check, the progress of a running
// step (table and gauge) and the year selector with the probabilities of the chosen year.
// Visibility follows the model's RunDisplay (the main window mirrors it); this fills the controls
// with what the run left in the project, year by year while it runs.
class ResultsTabView : public QObject, public ResistanceProgress {
    Q_OBJECT

  public:
    // Takes the controls of the tab from `window`, which must have built them.
    ResultsTabView(QWidget& window, Project& project);
    ~ResultsTabView() override;

    // ---- the steps of a run ----
    void StartRun();
    void AddYear(int year);
    // After the run: the first-inspection result, its accuracy check and the inspection curves.
    void ShowRunOutcome();
    // After planning from the inspection history: the chart and the year summary again from the
    // model's results (the probabilities given the records), the records marked on the chart.
    void ShowHistoryPlan();
    // The gauge of the running step.
    void ShowProgress(int position, int maximum);
    // Brings the results tab to the front, where the gauge of a long computation is.
    void ShowTab();
    void ProgressTableChanged(const ResistanceProgressTable& table) override;

    // Pd changed while results are shown.
    void RedrawDesignProbabilityLine(const DesignProbabilityLine& line);
    // The derived results went: no accuracy check to show any longer.
    void Clear();
    // The language changed: the chart title and the check are written again.
    void LanguageChanged();

    // The year selector: the text in it is the year whose Nn, Sn and margins are formed again
    // and whose probabilities the year table shows. A year out of range is refused by the core.
    void SelectYear(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WriteTitle();
    void FitAxes();
    void CentreResultLabels();
    void ShowAccuracyCheck();
    // The refined answer beside the classic one when it moves the first inspection.
    void ShowRefinedPlanOffer();

    Project& project_;
    ResultChartView* chart_ = nullptr;
    QValueAxis* yearAxis_ = nullptr;
    QValueAxis* probabilityAxis_ = nullptr;
    // LineSeries2 (Pd), Series11 (F) and Series1..9 (the inspections 2..10).
    std::unique_ptr<InspectionChartSeries> inspectionSeries_;
    QComboBox* yearSelector_ = nullptr;      // CBVyber
    QTableWidget* yearTable_ = nullptr;      // StringGrid2
    QTableWidget* progressTable_ = nullptr;  // StringGrid1
    QProgressBar* gauge_ = nullptr;          // Gauge1
    QLabel* resultHeading_ = nullptr;        // LVysledek
    QLabel* firstInspection_ = nullptr;      // LProhl
    QLabel* accuracy_ = nullptr;             // LPresnost
    QLabel* refinedInspection_ = nullptr;    // LRefinedInspection
    QLabel* refinedComparison_ = nullptr;    // LRefinedPlan
    QPushButton* refinedPlan_ = nullptr;     // BRefinedPlan
    QTabWidget* tabs_ = nullptr;             // PageControl1
    QWidget* page_ = nullptr;                // TabSheet2
    bool titleWritten_ = false;
};

}  // namespace ferrolyt::ui
