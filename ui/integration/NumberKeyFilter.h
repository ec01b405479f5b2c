#pragma once

#include <QObject>

class QLineEdit;

namespace ferrolyt::ui {

// The keys a number field takes: digits, Backspace, Enter and the exponent letter (typed "e", it
// becomes "E"); a real field also takes the signs and the decimal point, and a comma typed there
// becomes a point. Any other character is refused with the system beep. Keys that type nothing
// (arrows, Delete, Tab) and shortcuts (Ctrl+C, Ctrl+V) pass, so editing habits keep working.
class NumberKeyFilter : public QObject {
    Q_OBJECT

  public:
    enum class Kind { Integer, Real };

    // Installs a filter of `kind` on `edit`; the edit owns it.
    static void Install(QLineEdit& edit, Kind kind);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    NumberKeyFilter(QLineEdit& edit, Kind kind);

    QLineEdit& edit_;
    Kind kind_;
};

}  // namespace ferrolyt::ui
