#include "TerminalUserPort.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ostream>

namespace ferrolyt::batch {
namespace {

volatile std::sig_atomic_t interruptSignalled = 0;

extern "C" void HandleInterruptSignal(int) {
    if (interruptSignalled != 0) {
        // The run has not let the person act since the first Ctrl-C: it is stuck, so stop.
        constexpr char kStopped[] = "\nInterrupted.\n";
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, kStopped, sizeof kStopped - 1);
        _exit(130);
    }
    interruptSignalled = 1;
}

bool TakeInterruptSignal() {
    if (interruptSignalled == 0) return false;
    interruptSignalled = 0;
    return true;
}

std::string AnswerText(ModalResult answer) {
    switch (answer) {
        case ModalResult::Yes:
            return "Yes";
        case ModalResult::No:
            return "No";
        case ModalResult::Cancel:
            return "Cancel";
        default:
            return "OK";
    }
}

constexpr int kBarWidth = 40;
// What the progress table shows before the first a0 interval is done.
constexpr std::string_view kNotYetEstimated = "? START ?";

}  // namespace

void InstallInterruptSignal() {
    struct sigaction action {};
    action.sa_handler = HandleInterruptSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

std::string TerminalText(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain += text[i];
    }
    return plain;
}

TerminalUserPort::TerminalUserPort(std::ostream& messages, Options options)
    : messages_(messages), options_(options) {}

ModalResult TerminalUserPort::DoShowMessage(const DialogMessage& message) {
    if (barOpen_) {
        messages_ << '\n';
        barOpen_ = false;
    }
    messages_ << message.title << ": " << TerminalText(message.text) << '\n';
    if (message.buttons == DialogButtons::OK) return ModalResult::OK;
    // Ctrl-C stands for the interrupt button, so its confirmation is always Yes.
    const bool yes = interrupting_ || options_.answerYes;
    ModalResult answer = yes ? ModalResult::Yes : ModalResult::No;
    if (!Contains(message.buttons, yes ? DialogButtons::Yes : DialogButtons::No)) {
        answer = message.defaultButton;
    }
    messages_ << "-> " << AnswerText(answer) << '\n';
    messages_.flush();
    return answer;
}

void TerminalUserPort::ProgressTableChanged(const ResistanceProgressTable& table) {
    barRemaining_ = table.remainingTime;
    // The estimate follows the gauge: show it on the bar that is already there.
    if (barOpen_) DrawBar(barPosition_, barMaximum_);
    // Only the table of a step that starts names the bar: the last update of a finished step
    // must not name the bar of the years that follow.
    if (table.totalTime != kNotYetEstimated) return;
    const std::string::size_type colon = table.step.find(": ");
    barLabel_ = colon == std::string::npos ? table.step : table.step.substr(colon + 2);
}

void TerminalUserPort::DoReportProgress(int position, int maximum) {
    // The gauge is reset to 0 when a step starts and ends; only real progress is drawn.
    if (!options_.drawProgress || maximum <= 0 || position <= 0) return;
    DrawBar(position, maximum);
}

void TerminalUserPort::DrawBar(int position, int maximum) {
    const int filled = std::min(kBarWidth, position * kBarWidth / maximum);
    const std::string label = barLabel_.empty() ? "Years" : barLabel_;
    messages_ << '\r' << label << " [" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << position
              << '/' << maximum;
    if (!barLabel_.empty()) messages_ << "  " << barRemaining_ << "  ";
    barOpen_ = true;
    barPosition_ = position;
    barMaximum_ = maximum;
    if (position >= maximum) {
        messages_ << '\n';
        barOpen_ = false;
        barLabel_.clear();
    }
    messages_.flush();
}

void TerminalUserPort::DoProcessPendingEvents() {
    if (!TakeInterruptSignal() || !onInterrupt_) return;
    interrupting_ = true;
    onInterrupt_();
    interrupting_ = false;
}

}  // namespace ferrolyt::batch
