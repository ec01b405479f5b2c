#pragma once

#include <QObject>
#include <functional>
#include <string_view>

class QKeyEvent;
class QWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

// The keyboard habits of the input tab, for every control of the focus chain: the key filters of
// the number edits (with the standard beep for a refused key), Enter and Tab moving along the
// chain, and the check made when the person leaves a field. A failed check shows its box and,
// when it asks for it, puts the focus back; neither the box nor the focus coming back runs a
// check of its own.
class InputFieldKeeper : public QObject {
    Q_OBJECT

  public:
    // `passed` runs after a check that passed, with the control's name and the input slot the
    // check asks to bind again (0 for none).
    using PassedCheck = std::function<void(std::string_view control, int rebindSlot)>;

    InputFieldKeeper(QWidget& window, Project& project, PassedCheck passed);

    // Watches the controls of the focus chain and of the project text; call once they exist.
    void WatchInputs();

    // Moves the focus from `control` to the next usable control of the chain.
    void MoveAlongChain(std::string_view control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CheckOnLeaving(QWidget& control);

    QWidget& window_;
    Project& project_;
    PassedCheck passed_;
    bool checking_ = false;        // a check (and its box) is running
    bool restoringFocus_ = false;  // the focus is being put back into a refused field
    bool forwarding_ = false;      // a filtered key goes on to its edit
};

}  // namespace ferrolyt::ui
