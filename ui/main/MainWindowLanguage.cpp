// The captions of the main window in the language of the moment, and what follows new texts:
// copied items, the load label, the heading of the results, the names for a screen reader.
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QValueAxis>

#include "engine/inputs/InputEdits.h"
#include "model/Project.h"
#include "model/QuantityControls.h"
#include "tessalib/tessalib.hpp"
#include "texts/WindowCaptions.h"
#include "ui/common/CaptionApplier.h"
#include "ui/main/InspectionHistoryView.h"
#include "ui/main/InspectionsTabView.h"
#include "ui/main/MainMenuActions.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ResultsTabView.h"
#include "ui/results/ResultExportActions.h"

namespace ferrolyt::ui {
namespace {

// The axis of the results chart a caption names: item 0 the left axis, item 1 the bottom one.
QAbstractAxis* ChartAxis(QChartView& view, int index) {
    QChart* chart = view.chart();
    const Qt::Orientation orientation = index == 0 ? Qt::Vertical : Qt::Horizontal;
    const auto axes = chart->axes(orientation);
    if (!axes.isEmpty()) return axes.front();
    auto* axis = new QValueAxis;
    axis->setMin(0);
    chart->addAxis(axis, index == 0 ? Qt::AlignLeft : Qt::AlignBottom);
    return axis;
}

void CopyItems(const QComboBox& from, QComboBox& to) {
    for (int i = 0; i < from.count() && i < to.count(); ++i) to.setItemText(i, from.itemText(i));
}

void CopyHints(const QWidget& from, QWidget& to) {
    to.setToolTip(from.toolTip());
    to.setStatusTip(from.statusTip());
}

}  // namespace

void MainWindow::SwitchLanguage(bool czech) {
    QAction* item = czech ? menu_->czech : menu_->english;
    QAction* partner = czech ? menu_->english : menu_->czech;
    if (item->isChecked()) return;
    item->setChecked(true);
    partner->setChecked(false);
    Project& project = context_.project;
    project.language.englishChecked.reset();
    if (project.language.czech == czech) {
        // Neither item was checked: the language stays, the captions are applied all the same.
        LanguageChanged(project.language);
    } else {
        project.SetLanguage(czech);
    }
}

void MainWindow::LanguageChanged(const Language& language) {
    ApplyLoadLabelCaption(context_.project);
    tessalib::DodejDoMessage(language.czech);
    menu_->czech->setChecked(language.czech);
    menu_->english->setChecked(language.EnglishChecked());
    ApplyCaptions();
}

void MainWindow::ApplyCaptions() {
    const auto special = [this](const CaptionEntry& entry, const QString& text) {
        if (entry.control.empty()) {
            if (entry.part == CaptionPart::Text) {
                setWindowTitle(text + ToQString(context_.versionText) + QStringLiteral(" )"));
            }
            return true;
        }
        // The load label list: the row shows the entry of the chosen type (ArrangeCaptions).
        if (entry.control == "Label12") return true;
        if (entry.control == "Chart3") {
            if (auto* view = Control<QChartView>("Chart3")) {
                // The linear and the logarithmic probability axis share their title.
                ChartAxis(*view, entry.index);
                const Qt::Orientation orientation =
                    entry.index == 0 ? Qt::Vertical : Qt::Horizontal;
                for (QAbstractAxis* axis : view->chart()->axes(orientation)) {
                    axis->setTitleText(text);
                }
            }
            return true;
        }
        return false;
    };
    ApplyWindowCaptions(*this, CaptionWindow::Main, context_.project.language, special);
    ArrangeCaptions();
    // The tables and the chart title composed from the results follow the new captions.
    resultsTab_->LanguageChanged();
    inspectionsTab_->LanguageChanged();
    history_->LanguageChanged();
    resultExports_->ApplyLanguage();
}

void MainWindow::ArrangeCaptions() {
    const QuantityControls& first = kQuantityControls.front();
    auto* firstSource = Control<QComboBox>(first.sourceCombo);
    auto* firstType = Control<QComboBox>(first.typeCombo);
    for (const QuantityControls& row : kQuantityControls) {
        if (row.slot == first.slot) continue;
        if (auto* source = Control<QComboBox>(row.sourceCombo)) {
            CopyItems(*firstSource, *source);
            CopyHints(*firstSource, *source);
        }
        if (auto* type = Control<QComboBox>(row.typeCombo)) {
            CopyItems(*firstType, *type);
            CopyHints(*firstType, *type);
        }
        const std::string_view firstEdits[] = {first.meanEdit, first.deviationEdit,
                                               first.intervalCountEdit};
        const std::string_view rowEdits[] = {row.meanEdit, row.deviationEdit,
                                             row.intervalCountEdit};
        for (int i = 0; i < 3; ++i) {
            auto* from = Control<QWidget>(firstEdits[i]);
            auto* to = Control<QWidget>(rowEdits[i]);
            if (from != nullptr && to != nullptr) CopyHints(*from, *to);
        }
    }
    if (auto* load = Control<QLabel>("Label12")) {
        load->setText(ToQString(context_.project.language.loadLabelCaption));
    }
    RebuildResultsHeading();

    NameControls();
}

void MainWindow::NameControls() {
    // A button that shows a picture only is named by its hint, or by the label that names it.
    for (auto* button : findChildren<QToolButton*>()) button->setAccessibleName(button->toolTip());
    for (auto* label : findChildren<QLabel*>()) {
        if (auto* button = qobject_cast<QToolButton*>(label->buddy())) {
            button->setAccessibleName(label->text());
        }
    }
    const Language& language = context_.project.language;
    // The fields that share the label of their row, and the toolkit's own buttons of a window
    // too narrow for its tool buttons or its tabs.
    const std::pair<const char*, const char*> kOwnNames[] = {
        {"EdRokT", "YearStartName"},           {"EdRokKrok", "YearStepName"},
        {"EdRokKon", "YearEndName"},           {"EdKonstCCoV", "ConstantCCoVName"},
        {"EdModelBCoV", "ModelFactorCoVName"}, {"qt_toolbar_ext_button", "MoreToolsName"},
        {"ScrollLeftButton", "TabsLeftName"},  {"ScrollRightButton", "TabsRightName"}};
    for (const auto& [control, name] : kOwnNames) {
        const QString text =
            ToQString(Caption(CaptionWindow::Main, name, language, CaptionPart::Message));
        for (auto* widget : findChildren<QWidget*>(QString::fromLatin1(control))) {
            widget->setAccessibleName(text);
        }
    }
    // The year list is named by its hint, its typing field as well.
    if (auto* year = Control<QComboBox>("CBVyber")) {
        year->setAccessibleName(year->toolTip());
        if (year->lineEdit() != nullptr) year->lineEdit()->setAccessibleName(year->toolTip());
    }
    for (const QuantityControls& row : kQuantityControls) NameQuantityRow(row);
}

void MainWindow::NameQuantityRow(const QuantityControls& row) {
    // Every control of a quantity's row by the row and the heading of its column, the row's
    // label without its unit: "Yield stress of material Fy: Mi".
    const auto* rowLabel = [this, &row]() -> QLabel* {
        for (auto* label : findChildren<QLabel*>()) {
            if (label->buddy() == Control<QWidget>(row.sourceCombo)) return label;
        }
        return nullptr;
    }();
    if (rowLabel == nullptr) return;
    static const QRegularExpression kUnit(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    const QString rowName = rowLabel->text().simplified().remove(kUnit);
    const std::pair<std::string_view, const char*> kColumns[] = {
        {row.sourceCombo, "Label10"},
        {row.typeCombo, "Label9"},
        {row.meanEdit, "Label8"},
        {row.deviationEdit, "Label7"},
        {row.intervalCountEdit, "Label37"}};
    for (const auto& [control, heading] : kColumns) {
        auto* widget = Control<QWidget>(control);
        auto* column = Control<QLabel>(heading);
        if (widget != nullptr && column != nullptr) {
            widget->setAccessibleName(rowName + QStringLiteral(": ") + column->text().simplified());
        }
    }
    // The graph button: its hint and the row it belongs to.
    if (auto* button = Control<QToolButton>(row.graphButton)) {
        button->setAccessibleName(button->toolTip() + QStringLiteral(": ") + rowName);
    }
}

void MainWindow::RebuildResultsHeading() {
    auto* heading = Control<QLabel>("Label15");
    auto* caption = Control<QLabel>("Label39");
    auto* loadType = Control<QComboBox>("CBTypNamahani");
    if (heading == nullptr || caption == nullptr || loadType == nullptr) return;
    // The model keeps what the heading shows: a run and an opened results file compose it anew
    // (RunDisplayChanged shows theirs). An opened file names its load type alone until the next
    // run, also while it announces its inputs; another load type or language brings the years.
    RunState& run = context_.project.run;
    const std::string headingText = ToStdString(caption->text());
    const std::string loadTypeText = ToStdString(loadType->currentText());
    if (run.resultsHeading != headingText + " : " + loadTypeText) {
        run.resultsHeading =
            ComposeResultsHeading(headingText, loadTypeText, context_.project.inputs);
        knownResultsHeading_ = run.resultsHeading;
    }
    heading->setText(ToQString(run.resultsHeading));
}

}  // namespace ferrolyt::ui
