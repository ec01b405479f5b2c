#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "histview/HistogramTexts.h"
#include "rawdata/CharTableView.h"
#include "rawdata/FitSession.h"
#include "rawdata/RawDataSession.h"
#include "ui/common/ChartExport.h"
#include "ui/common/SecondaryWindow.h"
#include "ui/rawdata/FileChooser.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace ferrolyt::ui {

class CharacteristicsTableWindow;
class FitOverDataChart;
class HistogramAreaChart;
class HistogramChart;
class QuantileChart;

// The raw-data window (`TForm4`): measured values read from a file or typed into its editor,
// their histogram with its bounds, interval count and class layout, the fitted distributions and
// the table of characteristics, and, on closing, the shown histogram handed to the input quantity
// the main window opened it for. The work is the core's (RawDataSession, FitSession,
// CharTableView); the window binds its controls to them and draws what they hold.
class RawDataWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    explicit RawDataWindow(WindowContext& context, QWidget* parent = nullptr);
    ~RawDataWindow() override;

    // The main window switched the source of the quantity in input slot `slot` (2..6) to raw
    // data: the window starts afresh with the main window's epsilon and interval count and shows
    // itself over `owner`, which stays disabled until it closes.
    void OpenForQuantity(int slot, QWidget& owner);

    // Reads a data file as the open button does after its dialog (also for a dropped file).
    // False when the file was refused: the person has been told and the window is as it was.
    bool OpenDataFile(const std::filesystem::path& file);

    // The dialogs (the platform's unless a test sets its own).
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // The main window's choices for every histogram chart: labels of the bottom axis, and the
    // coloured rows of the class tables.
    void SetBarLabelMode(BarLabelMode mode);
    BarLabelMode LabelMode() const { return labelMode_; }
    void SetColourHighlighting(bool on);

    RawDataSession& Session() { return session_; }
    FitSession& Fit() { return fit_; }
    CharacteristicsTableWindow& Table() { return *table_; }

  signals:
    // The person switched the axis choice here; the main window's option follows it.
    void barLabelModeChanged(ferrolyt::BarLabelMode mode);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool WriteSettings() override;
    bool ApplySpecialCaption(const CaptionEntry& entry, const QString& text) override;
    void ArrangeCaptions() override;

  private:
    // Keeps this window above `owner` while it is open.
    void KeepAbove(QWidget& owner);
    // ---- building (RawDataWindowControls.cpp) ----
    void BuildControls();
    QWidget* BuildToolPanel();
    QWidget* BuildDataColumn();
    QWidget* BuildChartGroup();
    QWidget* BuildEditorGroup();
    void ConnectControls();

    // ---- what the window shows ----
    void ResetWindow();
    void ClearShownHistogram();
    void ShowDataFile();
    void DrawShownHistogram();
    void DrawDataHistogram();
    void RefreshMarks();
    void ShowFitResults();
    void SetToolsEnabled(bool enabled);
    Histogram ShownClasses();

    // ---- the person's actions ----
    void OpenClicked();
    void BuildClicked();
    void PureDiscreteClicked(bool checked);
    void FieldEdited();
    void IntervalCountLeft();
    void ShowSuggestedCount();
    void SuggestedCountClicked();
    void CriterionChosen(int item);
    void BoundLeft(bool lower);
    void EpsilonLeft();
    void FitClicked();
    void TypeChosen(int position);
    void TableTypeChosen();
    void TableTypesRemoved();
    void OpenTable();
    void CharacteristicsClicked();
    void LabelModeChosen(int item);
    void SaveChartClicked();
    void ScreenCopyClicked();
    void ChartFormatChosen(QAction* action);
    void HelpForGrid(int helpMessage);

    // ---- the editor ----
    void NewDataClicked();
    void EditorChanged();
    void EditorSaveClicked();
    void EditorCancelClicked();

    void ReportFieldCheck(FieldCheck check, QLineEdit& field, const std::string& text);
    void ProgressTo(int position, int maximum);

    RawDataSession session_;
    FitSession fit_;
    CharTableView tableView_;
    FileChooser chooseFile_;
    BarLabelMode labelMode_ = BarLabelMode::Value;
    bool colourHighlighting_ = true;
    bool busy_ = false;  // a file is being read or a fit runs: the window waits for it
    ChartImageFormat chartFormat_ = ChartImageFormat::Clipboard;
    std::array<QString, 2> quantileAxisTitles_;     // bottom, left
    std::array<QString, 2> probabilityAxisTitles_;  // bottom, left
    std::array<QString, 5> overlayCaptions_;        // bottom, left, data, fitted, likelihood

    // tool panel
    QWidget* toolPanel_ = nullptr;
    QPushButton* openData_ = nullptr;
    QPushButton* newData_ = nullptr;
    QCheckBox* pureDiscrete_ = nullptr;
    QPushButton* characteristics_ = nullptr;
    QToolButton* saveChart_ = nullptr;
    QAction* toClipboard_ = nullptr;
    QAction* toBitmap_ = nullptr;
    QAction* toMetafile_ = nullptr;
    QAction* toJpeg_ = nullptr;
    QPushButton* screenCopy_ = nullptr;
    QPushButton* close_ = nullptr;
    // data file and raw data
    QWidget* dataColumn_ = nullptr;
    QPlainTextEdit* sortedValues_ = nullptr;
    QLineEdit* min_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QPushButton* build_ = nullptr;
    HistogramAreaChart* smallChart_ = nullptr;
    QTableWidget* statistics_ = nullptr;  // StringGrid3
    QLineEdit* intervalCount_ = nullptr;
    QPushButton* suggestedCount_ = nullptr;  // the class count the values suggest, to use it
    // parametric group
    QComboBox* fittedTypes_ = nullptr;
    QComboBox* criterion_ = nullptr;  // what the types are ranked by
    QProgressBar* progress_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QLineEdit* epsilon_ = nullptr;
    QTableWidget* tightness_ = nullptr;  // StringGrid4
    QPushButton* openTable_ = nullptr;
    // chart group
    QGroupBox* chartGroup_ = nullptr;
    QTabWidget* chartPages_ = nullptr;  // the histogram and the quantile-quantile plot
    HistogramChart* chart_ = nullptr;
    QuantileChart* quantileChart_ = nullptr;
    QuantileChart* probabilityChart_ = nullptr;  // the P-P plot
    FitOverDataChart* fitOverData_ = nullptr;    // the chosen type over the data histogram
    QComboBox* markContent_ = nullptr;
    QLabel* angleLabel1_ = nullptr;
    QLabel* angleLabel2_ = nullptr;
    QSpinBox* markAngle_ = nullptr;
    QCheckBox* marksShown_ = nullptr;
    QComboBox* axisChoice_ = nullptr;
    QTableWidget* classValues_ = nullptr;     // StringGrid1
    QTableWidget* classTable_ = nullptr;      // StringGrid2
    QTableWidget* histogramStats_ = nullptr;  // StringGrid6
    // editor
    QGroupBox* editor_ = nullptr;
    QPlainTextEdit* editorText_ = nullptr;
    QTableWidget* editorPosition_ = nullptr;  // StringGrid5

    std::unique_ptr<CharacteristicsTableWindow> table_;
};

}  // namespace ferrolyt::ui
