#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "model/UserPort.h"

namespace ferrolyt::testing {

// The person as a test scripts it. Every message box is recorded with its title, text, type and
// buttons. A box with the OK button alone is acknowledged with OK; any other box is a question and
// takes the next scripted answer. A question asked when no answer is left gets its default button
// and is counted in UnansweredQuestions(), so a test notices a question it did not expect.
class ScriptedUserPort : public UserPort {
  public:
    struct ProgressReport {
        int position = 0;
        int maximum = 0;
        bool operator==(const ProgressReport&) const = default;
    };

    // Queues the answers of the coming questions, in order.
    void Answer(ModalResult answer) { answers_.push_back(answer); }

    // Runs at every ProcessPendingEvents call with the call's number (1, 2, ...): the place where
    // a test presses the interrupt button.
    void OnProcessEvents(std::function<void(int call)> handler) { onEvents_ = std::move(handler); }

    const std::vector<DialogMessage>& Messages() const { return messages_; }
    const std::vector<ProgressReport>& Progress() const { return progress_; }
    int ProcessEventsCalls() const { return eventCalls_; }
    int UnansweredQuestions() const { return unanswered_; }
    int AnswersLeft() const { return static_cast<int>(answers_.size()); }

  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override;
    void DoReportProgress(int position, int maximum) override;
    void DoProcessPendingEvents() override;

  private:
    std::vector<DialogMessage> messages_;
    std::vector<ProgressReport> progress_;
    std::deque<ModalResult> answers_;
    std::function<void(int)> onEvents_;
    int eventCalls_ = 0;
    int unanswered_ = 0;
};

}  // namespace ferrolyt::testing
