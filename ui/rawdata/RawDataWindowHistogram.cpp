// The non-parametric histogram: its bounds and interval count, the chart's bars with their labels
// and marks, the class tables beside it and the small chart of the data.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>

#include "model/Project.h"
#include "rawdata/FitOverlay.h"
#include "rawdata/NonParametricHistogram.h"
#include "rawdata/ProbabilityPlot.h"
#include "rawdata/QuantilePlot.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"
#include "ui/common/QtText.h"
#include "ui/rawdata/CharacteristicsTableWindow.h"
#include "ui/rawdata/FitOverDataChart.h"
#include "ui/rawdata/GridCells.h"
#include "ui/rawdata/HistogramChart.h"
#include "ui/rawdata/QuantileChart.h"
#include "ui/rawdata/RawDataWindow.h"

namespace ferrolyt::ui {
namespace {

// Numbered messages of the window.
constexpr int kParametricFunction = 108;
constexpr int kProbabilityAxisTitle = 257;

const QColor kBarColour(0xA6, 0xCA, 0xF0);
const QColor kDataColour(0, 0, 128);
const QColor kEvenRowColour(0xE1, 0xE1, 0xFF);
const QColor kTotalRowColour(0xFF, 0xCB, 0xB3);

// The marks over the bars, by the items of `CBMarks`.
enum MarkContent { kMarkValue, kMarkLabel, kMarkLabelAndValue, kMarkX, kMarkXAndValue };

// A probability over its bar, short enough to stand above a narrow bar ("1.234E-2").
QString MarkValueText(double p) {
    // Zero is handled apart, as the exponent format would turn it into "0.000E0".
    if (p == 0.0) return QStringLiteral("0");
    // For 0.01234 this gives "1.234E-02"; the sign is split off, "02" loses its leading zero and
    // the parts join to "1.234E-2". For 1.0 the exponent "+00" shrinks to "0", since the loop
    // keeps the last digit, and the plus is dropped: "1.000E0".
    QString text = QString::number(p, 'E', 3);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    QString exponent = text.mid(e + 1);
    const QChar sign = exponent[0];
    exponent = exponent.mid(1);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
    return text.left(e + 1) + (sign == QLatin1Char('-') ? QStringLiteral("-") : QString()) +
           exponent;
}

// Classes are counted from 1 in the histogram and from 0 in the result, so heights[0] is p[1].
std::vector<double> Heights(const Histogram& histogram) {
    std::vector<double> heights;
    for (int i = 1; i <= histogram.N; ++i) heights.push_back(histogram.p[i]);
    return heights;
}

}  // namespace

// Changes widgets alone; session_ and fit_ keep their state. DrawShownHistogram brings the chart,
// its controls and the save and copy buttons back, but the type list and the table button stay
// disabled until ShowFitResults enables them.
void RawDataWindow::ClearShownHistogram() {
    SetGridText(*tightness_, 0, 1, QString());
    for (int row = 0; row < 4; ++row) SetGridText(*classValues_, row, 1, QString());
    for (QWidget* control : std::initializer_list<QWidget*>{
             chartPages_, chart_, classValues_, classTable_, histogramStats_, markContent_,
             axisChoice_, markAngle_, marksShown_, angleLabel1_, angleLabel2_}) {
        control->hide();
    }
    fittedTypes_->clear();
    fittedTypes_->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{openTable_, saveChart_, screenCopy_}) {
        control->setEnabled(false);
    }
    progress_->reset();
}

void RawDataWindow::BuildClicked() {
    // When the build fails, the type list and tightness are emptied and the chart stays as it was.
    if (!session_.Build()) {
        fittedTypes_->clear();
        SetGridText(*tightness_, 0, 1, QString());
        return;
    }
    // Fit results go before the redraw, because DrawShownHistogram asks fit_ whether to title and
    // plot the histogram as a fitted one.
    fit_.ClearResults();
    ClearShownHistogram();
    chartGroup_->setTitle(QString());
    {
        const QSignalBlocker quiet(marksShown_);
        marksShown_->setChecked(false);
    }
    DrawShownHistogram();
    DrawDataHistogram();
}

// The setting is stored even without data; with data loaded, the histogram is rebuilt at once.
void RawDataWindow::PureDiscreteClicked(bool checked) {
    session_.SetPureDiscrete(checked);
    if (session_.HasData()) BuildClicked();
}

// Common end of the checks for epsilon, the bounds and the interval count. Callers run the check
// first and fetch the text afterwards, so the field receives what is held after the check.
// Acceptance rebuilds the histogram, while refusal rewrites the field and returns the focus to it.
void RawDataWindow::ReportFieldCheck(FieldCheck check, QLineEdit& field, const std::string& text) {
    switch (check) {
        case FieldCheck::NotEdited:
            return;
        case FieldCheck::Accepted:
            field.setText(ToQString(text));
            BuildClicked();
            return;
        case FieldCheck::Refused:
            field.setText(ToQString(text));
            field.setFocus();
            return;
        case FieldCheck::Emptied:
            field.clear();
            return;
    }
}

namespace {

constexpr int kSuggestedCountMessage = 740;
constexpr int kSuggestedCountNameMessage = 741;

}  // namespace

// The suggestion is the core's; the button says it and, pressed, puts it into the field and
// checks it as leaving the field would.
void RawDataWindow::ShowSuggestedCount() {
    // Zero or less means there is no suggestion: the button then shows "-" and is disabled.
    const int count = fit_.SuggestedClassCount();
    const std::string number = count > 0 ? std::to_string(count) : std::string("-");
    suggestedCount_->setText(
        ToQString(FormatMessage(Context().project.Text(kSuggestedCountMessage), {number})));
    suggestedCount_->setAccessibleName(
        ToQString(Context().project.Text(kSuggestedCountNameMessage)));
    suggestedCount_->setEnabled(count > 0 && !busy_);
}

void RawDataWindow::SuggestedCountClicked() {
    const int count = fit_.SuggestedClassCount();
    if (count <= 0) return;
    intervalCount_->setText(QString::number(count));
    // Setting text from code does not count as typing for a QLineEdit, so the edit is noted by
    // hand before the check, which can otherwise answer NotEdited and leave the number unused.
    session_.NoteFieldEdited();
    IntervalCountLeft();
}

void RawDataWindow::IntervalCountLeft() {
    const FieldCheck check = session_.CheckIntervalCount(ToStdString(intervalCount_->text()));
    ReportFieldCheck(check, *intervalCount_, session_.IntervalCountText());
}

// Serves both bounds; the field, the check and the text written back must all follow the same
// flag.
void RawDataWindow::BoundLeft(bool lower) {
    QLineEdit& field = lower ? *min_ : *max_;
    const std::string text = ToStdString(field.text());
    const FieldCheck check = lower ? session_.CheckMin(text) : session_.CheckMax(text);
    ReportFieldCheck(check, field, lower ? session_.MinText() : session_.MaxText());
}

// Works on a copy of the engine's working histogram, so replacing Min and Max here leaves WorkHist
// as it was.
Histogram RawDataWindow::ShownClasses() {
    // The bars and the class table name every class by its value, whatever the layout: the
    // engine's convention of first and last class value with their spacing.
    Histogram classes = Context().project.histograms.WorkHist;
    const ClassLayout& layout = session_.Shown().layout;
    classes.Min = layout.firstClassValue;
    classes.Max = layout.lastClassValue;
    return classes;
}

// Redraws everything that depends on the histogram on show. Bars come from WorkHist, the layout
// and characteristics from session_.Shown() and the fitted state from fit_, so all three must
// already describe the same histogram. There is no test for an empty session here; callers that
// can run without a histogram ask HistogramShown() first.
void RawDataWindow::DrawShownHistogram() {
    Project& project = Context().project;
    const ShownHistogram& shown = session_.Shown();
    const Histogram classes = ShownClasses();
    const std::vector<double> heights = Heights(classes);
    QStringList labels;
    for (int i = 1; i <= classes.N; ++i) labels << ToQString(BarLabel(classes, i, labelMode_));
    chart_->SetBars(heights, labels, kBarColour);

    const QLocale locale;
    // The date and time in the title are those of this drawing, so every redraw renews them.
    ChartTitle title = NonParametricChartTitle(
        project.language, session_.FileName(),
        ToStdString(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
        ToStdString(locale.toString(QTime::currentTime(), QLocale::LongFormat)));
    const bool fitted = fit_.FittedHistogramShown();
    if (fitted) {
        // A fitted histogram replaces the first title line with the name of its type; the second
        // line stays.
        title.line1 = project.Text(kParametricFunction) +
                      fit_.Results().names[static_cast<std::size_t>(fit_.ChosenType())];
    }
    chart_->SetTitleLines(ToQString(title.line1), ToQString(title.line2));
    chart_->SetAxisTitles(ToQString(project.Text(kProbabilityAxisTitle)),
                          ToQString(BarAxisTitle(project.language, labelMode_)));
    chartGroup_->setTitle(fitted ? ToQString(fit_.ChartCaption()) : QString());

    SetGridText(*classValues_, 0, 1, shown.layout.firstClassText);
    SetGridText(*classValues_, 1, 1, shown.layout.lastClassText);
    SetGridText(*classValues_, 2, 1, shown.characteristics.median);
    SetGridText(*classValues_, 3, 1, shown.characteristics.mode);
    FitGridToContents(*classValues_);

    const HistogramDescription description =
        DescribeHistogram(project.language, classes, DescriptionLayout::Compact);
    classTable_->setRowCount(static_cast<int>(description.rows.size()));
    classTable_->setHorizontalHeaderLabels({ToQString(description.header[0]),
                                            ToQString(description.header[1]),
                                            ToQString(description.header[2])});
    const int lastRow = static_cast<int>(description.rows.size()) - 1;
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column < 3; ++column) {
            SetGridText(
                *classTable_, row, column,
                description.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            // A default brush paints nothing. It is set on the cells even with highlighting off,
            // which removes colours left by an earlier drawing.
            QBrush background;
            if (colourHighlighting_) {
                // The total is the last row and is tested first, so it keeps its own colour even
                // at an odd index. With six rows, indexes 1 and 3 get the even-row colour and
                // index 5 gets the total's.
                if (row == lastRow) {
                    background = kTotalRowColour;
                } else if (row % 2 == 1) {
                    background = kEvenRowColour;
                }
            }
            // Relies on SetGridText having run for this cell, since item() returns null where no
            // item has been set.
            classTable_->item(row, column)->setBackground(background);
        }
    }
    classTable_->resizeColumnsToContents();

    // The mean and standard deviation here are those of the data, while the skewness is that of
    // the histogram on show.
    const RawDataStatisticsTexts data = session_.StatisticsTexts();
    SetGridText(*histogramStats_, 0, 1, data.mean);
    SetGridText(*histogramStats_, 1, 1, data.standardDeviation);
    SetGridText(*histogramStats_, 2, 1, tessalib::StrNaCarku(shown.characteristics.skewness));
    FitGridToContents(*histogramStats_);

    table_->ShowTypeHistogram(heights);
    // Pages are found through the charts' parent widgets, so the order of the tabs can change
    // without touching this code.
    const int quantilePage = chartPages_->indexOf(quantileChart_->parentWidget());
    const int probabilityPage = chartPages_->indexOf(probabilityChart_->parentWidget());
    const int overlayPage = chartPages_->indexOf(fitOverData_->parentWidget());
    if (fitted) {
        // The overlay gets two sets of bars, each with its own first and last class value: the
        // data's histogram with the session's reference values, and the fitted one with
        // classes.Min and classes.Max. Their class counts need not agree.
        std::vector<double> data;
        for (int i = 1; i <= session_.IntervalCount(); ++i) data.push_back(session_.DataHist()[i]);
        const ReferenceValues& references = session_.References();
        fitOverData_->SetOverlay(MakeFitOverlay(data, references.firstClass, references.lastClass,
                                                heights, classes.Min, classes.Max,
                                                fit_.LikelihoodAt(fit_.ChosenPosition())));
    } else {
        // An empty overlay replaces the one from an earlier fit, which would otherwise stay behind
        // the disabled tab.
        fitOverData_->SetOverlay({});
    }
    chartPages_->setTabEnabled(overlayPage, fitted);
    if (fitted) {
        quantileChart_->SetPoints(
            QuantilePlotPoints(session_.Data().values, heights, classes.Min, classes.Max));
        probabilityChart_->SetPoints(
            ProbabilityPlotPoints(session_.Data().values, heights, classes.Min, classes.Max));
    } else {
        quantileChart_->SetPoints({});
        probabilityChart_->SetPoints({});
        // The three comparison pages have nothing to show without a fit, so the first page is
        // brought forward.
        chartPages_->setCurrentIndex(0);
    }
    chartPages_->setTabEnabled(quantilePage, fitted);
    chartPages_->setTabEnabled(probabilityPage, fitted);
    for (QWidget* control : std::initializer_list<QWidget*>{
             chartPages_, chart_, classValues_, histogramStats_, markContent_, axisChoice_,
             markAngle_, marksShown_, angleLabel1_, angleLabel2_}) {
        control->show();
    }
    // The class table stays hidden while the editor is open, matching NewDataClicked, which hides
    // one to show the other.
    classTable_->setVisible(!editor_->isVisible());
    for (QWidget* control :
         std::initializer_list<QWidget*>{characteristics_, saveChart_, screenCopy_}) {
        control->setEnabled(true);
    }
    // Comes last so that the marks are made from the same classes as the new bars, with the
    // current label mode.
    RefreshMarks();
}

// Uses the session's data histogram, counted from 1, whichever fitted type is on show; the small
// chart and the table window receive the same heights.
void RawDataWindow::DrawDataHistogram() {
    std::vector<double> heights;
    for (int i = 1; i <= session_.IntervalCount(); ++i) heights.push_back(session_.DataHist()[i]);
    smallChart_->SetValues(heights, kDataColour);
    table_->ShowDataHistogram(heights);
}

void RawDataWindow::RefreshMarks() {
    if (!marksShown_->isChecked() || !session_.HistogramShown()) {
        // An empty list takes away marks left from before; the angle is passed along all the same.
        chart_->SetMarks({}, markAngle_->value());
        return;
    }
    const Histogram classes = ShownClasses();
    QStringList marks;
    for (int i = 1; i <= classes.N; ++i) {
        // All three texts are prepared for each class and the selected item decides which are
        // used. A probability of 0.25 reads "2.500E-1", and with kMarkXAndValue the class value
        // and a space stand before it.
        const QString value = MarkValueText(classes.p[i]);
        const QString label = ToQString(BarLabel(classes, i, labelMode_));
        const QString x = ToQString(tessalib::StrBottomGraf(classes.Value(i)));
        switch (markContent_->currentIndex()) {
            case kMarkLabel:
                marks << label;
                break;
            case kMarkLabelAndValue:
                marks << label + QLatin1Char(' ') + value;
                break;
            case kMarkX:
                marks << x;
                break;
            case kMarkXAndValue:
                marks << x + QLatin1Char(' ') + value;
                break;
            // Covers kMarkValue as well as -1, the index of a combo box with no selection.
            default:
                marks << value;
                break;
        }
    }
    chart_->SetMarks(marks, markAngle_->value());
}

// Sets the mode and the matching item, 1 for Value and 0 otherwise, without emitting
// barLabelModeChanged itself.
void RawDataWindow::SetBarLabelMode(BarLabelMode mode) {
    labelMode_ = mode;
    axisChoice_->setCurrentIndex(mode == BarLabelMode::Value ? 1 : 0);
    // A chart hidden on purpose must not be redrawn, because DrawShownHistogram would show it
    // again. isHidden() tests for that explicit hiding, whereas isVisible() would also be false
    // while a parent is not shown. The new mode is stored either way and applies at the next
    // drawing.
    if (session_.HistogramShown() && !chart_->isHidden()) DrawShownHistogram();
}

void RawDataWindow::SetColourHighlighting(bool on) {
    colourHighlighting_ = on;
    // Guarded in the same way as the label mode: the setting is kept, and a hidden chart stays
    // hidden.
    if (session_.HistogramShown() && !chart_->isHidden()) DrawShownHistogram();
}

void RawDataWindow::LabelModeChosen(int item) {
    // Item 1 selects values; any other item, -1 included, falls back to indexes. The signal that
    // follows is sent even if the mode has not changed.
    SetBarLabelMode(item == 1 ? BarLabelMode::Value : BarLabelMode::Index);
    emit barLabelModeChanged(labelMode_);
}

void RawDataWindow::CharacteristicsClicked() {
    // The name is empty when the data's own histogram is on show; the test for a negative type
    // comes before names is indexed.
    const std::string name = fit_.FittedHistogramShown() && fit_.ChosenType() >= 0
                                 ? fit_.Results().names[static_cast<std::size_t>(fit_.ChosenType())]
                                 : std::string();
    session_.ShowCharacteristics(name);
}

}  // namespace ferrolyt::ui
