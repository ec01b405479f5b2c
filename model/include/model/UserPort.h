#pragma once

#include <cstdint>
#include <string>

namespace ferrolyt {

// Dialog types, button sets and modal results carry the shared library's numeric values, so the
// windows hand them to its message dialog unchanged.
enum class DialogType : std::uint8_t { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

enum class DialogButtons : std::uint16_t {
    Yes = 1 << 0,
    No = 1 << 1,
    OK = 1 << 2,
    Cancel = 1 << 3
};

constexpr DialogButtons operator|(DialogButtons a, DialogButtons b) {
    return static_cast<DialogButtons>(static_cast<std::uint16_t>(a) |
                                      static_cast<std::uint16_t>(b));
}
constexpr bool Contains(DialogButtons set, DialogButtons button) {
    return (static_cast<std::uint16_t>(set) & static_cast<std::uint16_t>(button)) != 0;
}

enum class ModalResult : std::int32_t { None = 0, OK = 1, Cancel = 2, Yes = 6, No = 7 };

// One modal message box: the title and text are final texts in the current language.
struct DialogMessage {
    std::string title;
    std::string text;
    DialogType type = DialogType::Information;
    DialogButtons buttons = DialogButtons::OK;
    ModalResult defaultButton = ModalResult::OK;

    bool operator==(const DialogMessage&) const = default;
};

// How the core talks to the person: message boxes, the progress of a long step, and the moments in
// which the person can act during a run (the interrupt button works only while pending events are
// processed; its handler sets the project's BreakFlag then).
//
// The GUI implements it with the shared library's message dialog and Qt's event processing, the
// batch tool on the terminal, tests with a scripted fake. The public calls keep the caller's
// floating-point flags intact, so whatever the person's side computes never counts as a fault of
// the engine step that is waiting for it.
class UserPort {
  public:
    virtual ~UserPort();

    // Shows the box modally and returns the result of the button that closed it.
    ModalResult ShowMessage(const DialogMessage& message);
    // The progress gauge of the running step: position out of maximum.
    void ReportProgress(int position, int maximum);
    // Lets the person act (and the screen repaint) between two pieces of work.
    void ProcessPendingEvents();

  protected:
    virtual ModalResult DoShowMessage(const DialogMessage& message) = 0;
    virtual void DoReportProgress(int position, int maximum) = 0;
    virtual void DoProcessPendingEvents() = 0;
};

}  // namespace ferrolyt
