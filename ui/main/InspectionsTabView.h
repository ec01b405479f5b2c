#pragma once

#include <QObject>

class QLabel;
class QTableWidget;
class QWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

// The inspections tab of the main window: the probabilities of U, D and F of every year the run
// computed (StringGrid3), the inspections found with the years between which each falls
// (StringGrid5), and the table of a chosen later inspection (StringGrid4) under its heading.
// The tables stay hidden until a run has found the first inspection.
class InspectionsTabView : public QObject {
    Q_OBJECT

  public:
    // Takes the controls of the tab from `window`, which must have built them.
    InspectionsTabView(QWidget& window, Project& project);

    // ---- the steps of a run ----
    // The tables hidden, the year table sized for the run's years.
    void StartRun();
    void AddYear(int year);
    // After the run: the inspections found, and the tables shown when the first was found.
    void ShowInspections();
    // The year table again from the model's results (after planning from the history, which
    // replaced the run's probabilities by those given the records).
    void ShowYears();

    // A row of the inspections table chosen: rows 1 and 2 show the table of the second
    // inspection (the first one's is the year table), row r > 2 that of inspection r, as far as
    // inspections were found; other rows do nothing.
    void SelectInspection(int row);
    // The inspection whose table is shown, 0 for none.
    int SelectedInspection() const { return selected_; }

    // The language changed: the heading of the shown inspection's table follows it.
    void LanguageChanged();
    // Hides the tables and their headings (no results).
    void HideTables();

  private:
    void ShowInspectionTable(int inspection);
    // Marks the cells of `row` of the inspection's table that hold no probability.
    void MarkNoProbabilities(int row, int inspection, int year);
    QString NoProbabilityHint() const;

    Project& project_;
    QWidget& window_;
    QTableWidget* years_ = nullptr;        // StringGrid3
    QTableWidget* inspections_ = nullptr;  // StringGrid5
    QTableWidget* inspection_ = nullptr;   // StringGrid4
    QLabel* inspectionHeading_ = nullptr;  // Label32
    int selected_ = 0;
};

}  // namespace ferrolyt::ui
