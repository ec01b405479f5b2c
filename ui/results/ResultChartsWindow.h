#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "ui/common/SecondaryWindow.h"
#include "ui/results/ResultFileSaving.h"

class QAction;
class QShowEvent;
class QChart;
class QChartView;
class QHBoxLayout;
class QLineSeries;
class QScatterSeries;
class QBarSet;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QValueAxis;

namespace ferrolyt::ui {
class InspectionChartSeries;
class SensitivityPage;
}  // namespace ferrolyt::ui

namespace ferrolyt::ui {

// The results charts window (TForm7): the probabilities of the events U, D and F per year of the
// last run as a line chart ("Graf 1") and a bar chart ("Graf 2"), and p(F) against the design
// probability Pd with the curves of the later inspections ("Graf 3"), each page with its table.
// It shows the project's results; the run adds them year by year through the steps below, or
// ShowResults puts them all in at once. Every chart can be saved as PNG or SVG and copied, every
// table copied as tab-separated text and saved as CSV.
class ResultChartsWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // Pages 1..3 show the run's years; page 4 the sensitivity table (SensitivityPage).
    static constexpr int kPageCount = 4;
    static constexpr int kRunPageCount = 3;
    static constexpr int kSensitivityPage = 4;

    explicit ResultChartsWindow(WindowContext& context, QWidget* parent = nullptr);
    ~ResultChartsWindow() override;

    // Selects page 1, 2, 3 or 4.
    void ShowPage(int page);
    // The chart tool bar that the main window's menu shows or hides: the save and copy buttons
    // above the pages. The context menus and shortcuts stay either way.
    void SetChartToolBarVisible(bool visible);
    int CurrentPage() const;

    // ---- the steps of a run ----
    // Start of a run: empty charts and tables, the titles for the run's years and inputs.
    void StartRun();
    // Block 0 of `year` is final: its row and its points.
    void AddYear(int year);
    // After the last year: the tables of the other two pages follow the first.
    void CompleteYearTable();
    // The curves of the later inspections found.
    void ShowInspectionCurves();
    // All of the above from the project's results as they stand.
    void ShowResults();
    // The results again after planning from the inspection history, its records marked.
    void ShowHistoryPlan();

    // The project's sensitivity table, or an empty page when there is none.
    void ShowSensitivity();

    // The design probability changed while results are shown: the Pd line and the first title
    // line of the inspection page are drawn again.
    void RedrawDesignProbabilityLine(const DesignProbabilityLine& line);

    // ---- export ----
    // The chart of `page` as an image file, PNG or SVG by the file's extension (SVG for ".svg").
    // A file that cannot be written is reported and left as it was. True when written.
    bool SaveChartImage(int page, const std::filesystem::path& path);
    void CopyChart(int page);
    // The table of `page` on the clipboard as tab-separated text, or in a CSV file (the
    // sensitivity page's CSV is the one `ferrolyt-batch run --sensitivity` writes).
    void CopyTable(int page);
    bool SaveTableCsv(int page, const std::filesystem::path& path);

    // Asks for the file to save to, given the file filter and a proposed name; nothing when the
    // person cancels. The window uses the platform's save dialog unless told otherwise.
    void SetSaveFileChooser(ResultFileChooser chooser) { chooseFile_ = std::move(chooser); }

    QChartView& ChartView(int page) const;
    QTableWidget& Table(int page) const;
    // The lines of the chart's title as composed, before they are broken to the chart's width.
    QStringList ChartTitleLines(int page) const;

    // Thrown-away results take the sensitivity table with them.
    void DerivedResultsInvalidated() override;

  protected:
    void ArrangeCaptions() override;
    // The page shows the table as it stands when the window opens: an input changed while it
    // was closed may have taken the table away.
    void showEvent(QShowEvent* event) override;
    bool ApplySpecialCaption(const CaptionEntry& entry, const QString& text) override;

  private:
    struct Page;
    void BuildControls();
    void BuildActions();
    void BuildPage(int page, const QString& chartName, const QString& tableName);
    void BuildLineChart();
    void BuildBarChart();
    void BuildInspectionChart();
    void WriteTitles();
    void SetTitle(int page, const QString& first, const QString& second);
    // Fits the year axes of every chart to the run's years and the probability axes to the
    // values shown.
    void FitAxes();
    void AddTableRow(QTableWidget& table, const std::array<std::string, 4>& cells, int columns);
    int PageOfFocus() const;
    void SaveChartAs(int page, const char* filterName, const char* extension);
    void SaveTableAs(int page);
    std::optional<std::filesystem::path> ChooseSaveFile(const char* filterName,
                                                        const QString& proposed,
                                                        const char* extension);
    bool WriteFile(const std::filesystem::path& path, const QByteArray& bytes);

    QTabWidget* pages_ = nullptr;
    QPushButton* close_ = nullptr;
    QHBoxLayout* tools_ = nullptr;  // the tool panel above the pages
    std::vector<QToolButton*> chartTools_;
    std::array<QChartView*, kRunPageCount> views_{};
    std::array<QTableWidget*, kRunPageCount> tables_{};
    std::array<QValueAxis*, kRunPageCount> yearAxes_{};
    std::array<QValueAxis*, kRunPageCount> probabilityAxes_{};
    SensitivityPage* sensitivity_ = nullptr;

    std::array<QLineSeries*, 3> eventLines_{};  // HistogramSeries1..3: U, D, F
    QScatterSeries* eventRecords_ = nullptr;     // a history's records on the year axis
    std::array<QBarSet*, 3> eventBars_{};       // Series1..3: 1, U + D, U
    // LineSeries2 (Pd), Series4 (F) and Series5..13 (the inspections 2..10).
    std::unique_ptr<InspectionChartSeries> inspectionSeries_;
    // The Pd line was drawn again after the run with its own title.
    std::optional<DesignProbabilityLine> redrawnLine_;
    // A run has started: the charts have titles from now on.
    bool runShown_ = false;

    QAction* copyChart_ = nullptr;
    QAction* saveChartPng_ = nullptr;
    QAction* saveChartSvg_ = nullptr;
    QAction* copyTable_ = nullptr;
    QAction* saveTableCsv_ = nullptr;
    ResultFileChooser chooseFile_;
};

}  // namespace ferrolyt::ui
