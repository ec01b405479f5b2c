// The person the readers talk to while fuzzing: every box is answered with its default button.
#pragma once

#include "model/UserPort.h"

namespace ferrolyt::fuzzing {

class SilentPort : public UserPort {
  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override {
        return message.defaultButton;
    }
    void DoReportProgress(int, int) override {}
    void DoProcessPendingEvents() override {}
};

}  // namespace ferrolyt::fuzzing
