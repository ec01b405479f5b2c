#pragma once

#include <QObject>

#include "model/InspectionHistory.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

// The table of the inspection history on the inspections tab: one row a record, with its year,
// its outcome, and for a crack found the measured size and the standard deviation of the
// measurement. Every edit goes to the model's history at once, checked as a history file is
// (a refused record keeps the model's and shows its message); a changed history throws the
// results away as a changed input does. The table holds nothing the model does not.
class InspectionHistoryView : public QObject {
    Q_OBJECT

  public:
    // Takes the table and its buttons from `window`, which must have built them.
    InspectionHistoryView(QWidget& window, Project& project);

    // The table shows the model's history (after a results file was opened, the defaults...);
    // nothing happens when it shows it already.
    void ShowHistory();
    // The headings, the outcomes and the names for a screen reader in the language of the moment.
    void LanguageChanged();
    // While a run works the history cannot be changed.
    void SetUsable(bool usable);

    // The columns of the table.
    static constexpr int kYearColumn = 0;
    static constexpr int kOutcomeColumn = 1;
    static constexpr int kSizeColumn = 2;
    static constexpr int kDeviationColumn = 3;

  signals:
    void planRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddRecord();
    void RemoveRecord();
    // The row's fields were edited: the record they give replaces the model's, or is refused.
    enum class Trigger { Field, Outcome, SizeLeft };
    void TakeRow(int row, Trigger trigger);
    void FillRows();
    void FillRow(int row, const InspectionRecord& record);
    void ShowEnabledStates();
    void FitColumns();
    void NameRow(int row);
    int RowOf(const QWidget* field) const;
    QLineEdit* Edit(int row, int column) const;
    QComboBox* Outcome(int row) const;

    Project& project_;
    QTableWidget* table_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* plan_ = nullptr;
    InspectionHistory shown_;  // what the rows show, to tell a history the model changed itself
    QWidget* add_ = nullptr;
    bool usable_ = true;
    bool taking_ = false;      // a row is being taken (and its box shown)
    bool forwarding_ = false;  // a filtered key goes on to its edit
};

}  // namespace ferrolyt::ui
