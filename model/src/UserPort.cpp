#include "model/UserPort.h"

#include "model/ArithmeticFaults.h"

namespace ferrolyt {

UserPort::~UserPort() = default;

// Each call runs with flags of its own and hands the caller's flags back untouched: a dialog or a
// repaint may well divide by zero somewhere, and that is not the engine step's fault.
ModalResult UserPort::ShowMessage(const DialogMessage& message) {
    FloatingPointFlagScope callerFlags;
    return DoShowMessage(message);
}

void UserPort::ReportProgress(int position, int maximum) {
    FloatingPointFlagScope callerFlags;
    DoReportProgress(position, maximum);
}

void UserPort::ProcessPendingEvents() {
    FloatingPointFlagScope callerFlags;
    DoProcessPendingEvents();
}

}  // namespace ferrolyt
