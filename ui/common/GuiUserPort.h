#pragma once

#include <functional>

#include "model/UserPort.h"

namespace ferrolyt::ui {

// The person's side of the model on screen: the program's message box and Qt's event loop. The
// progress of a long step goes to whoever shows the gauge.
class GuiUserPort : public UserPort {
  public:
    using ProgressSink = std::function<void(int position, int maximum)>;
    void SetProgressSink(ProgressSink sink) { progressSink_ = std::move(sink); }

  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override;
    void DoReportProgress(int position, int maximum) override;
    void DoProcessPendingEvents() override;

  private:
    ProgressSink progressSink_;
};

}  // namespace ferrolyt::ui
