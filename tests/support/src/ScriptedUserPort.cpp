/*
 * Records each call before acting on it: a message is stored even when no answer is left, and the
 * event count goes up before the handler runs, so the handler first sees 1.
 */
#include "testing/ScriptedUserPort.h"

namespace ferrolyt::testing {

ModalResult ScriptedUserPort::DoShowMessage(const DialogMessage& message) {
    messages_.push_back(message);
    if (message.buttons == DialogButtons::OK) return ModalResult::OK;
    if (answers_.empty()) {
        ++unanswered_;
        return message.defaultButton;
    }
    const ModalResult answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedUserPort::DoReportProgress(int position, int maximum) {
    progress_.push_back({position, maximum});
}

void ScriptedUserPort::DoProcessPendingEvents() {
    ++eventCalls_;
    if (onEvents_) onEvents_(eventCalls_);
}

}  // namespace ferrolyt::testing
