/*
 * Carries the model's requests to the screen: messages to the toolkit's dialog, progress to the
 * sink if one is set, and waiting events to Qt.
 */
#include "ui/common/GuiUserPort.h"

#include <QCoreApplication>

#include "tessalib/tessalib.hpp"

namespace ferrolyt::ui {

ModalResult GuiUserPort::DoShowMessage(const DialogMessage& message) {
    // The casts go by value, so these enumerations must keep the toolkit's numbers.
    return static_cast<ModalResult>(tessalib::DefMessageDlg(
        message.title, message.text, static_cast<std::uint8_t>(message.type),
        static_cast<std::uint16_t>(message.buttons),
        static_cast<std::int32_t>(message.defaultButton)));
}

void GuiUserPort::DoReportProgress(int position, int maximum) {
    if (progressSink_) progressSink_(position, maximum);
}

void GuiUserPort::DoProcessPendingEvents() {
    QCoreApplication::processEvents();
}

}  // namespace ferrolyt::ui
