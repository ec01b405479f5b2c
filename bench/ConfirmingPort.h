#pragma once

#include "model/UserPort.h"

namespace ferrolyt {

// The person of a benchmark: answers every question Yes, every notice OK, and never interrupts.
class ConfirmingPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.buttons == DialogButtons::OK ? ModalResult::OK : ModalResult::Yes;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

}  // namespace ferrolyt
