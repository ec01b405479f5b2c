#pragma once

#include <QObject>

class QLineEdit;

namespace ferrolyt::ui {

// The keys a number field of the raw-data window takes. Other printable keys beep and are
// dropped; editing and moving keys work as everywhere. Enter moves on to the next control, where
// leaving the field runs its check.
enum class FieldKeys {
    Bound,    // EdMin, EdMax: digits, "-", ".", "," (becomes "."), "E" and "e" (becomes "E")
    Epsilon,  // EdEps: the same keys; "e" stays as typed
    Count     // EdPocetIntervalu: digits only
};

class FieldKeyFilter : public QObject {
    Q_OBJECT

  public:
    FieldKeyFilter(QLineEdit& field, FieldKeys keys);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit& field_;
    FieldKeys keys_;
};

}  // namespace ferrolyt::ui
