#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "engine/resistance/ResistanceProgress.h"
#include "model/UserPort.h"

namespace ferrolyt::batch {

// The person on a terminal. Every message box is written to the message stream with its title;
// a question is answered by the batch options (Yes unless the person asked for No), and the
// answer is written after it. The gauge becomes a progress bar on a terminal, and Ctrl-C is the
// interrupt button: it is seen when the run lets the person act.
class TerminalUserPort : public UserPort, public ResistanceProgress {
  public:
    struct Options {
        bool answerYes = true;      // the answer to the run's questions
        bool drawProgress = false;  // draw the progress bar (the message stream is a terminal)
    };

    TerminalUserPort(std::ostream& messages, Options options);

    // What Ctrl-C does once the run lets the person act: the interrupt button's handler.
    void OnInterrupt(std::function<void()> handler) { onInterrupt_ = std::move(handler); }

    // The resistance steps report their progress table here; its step names the bar.
    void ProgressTableChanged(const ResistanceProgressTable& table) override;

  protected:
    ModalResult DoShowMessage(const DialogMessage& message) override;
    void DoReportProgress(int position, int maximum) override;
    void DoProcessPendingEvents() override;

  private:
    // The bar at `position` of `maximum`; a full bar ends its line.
    void DrawBar(int position, int maximum);

    std::ostream& messages_;
    Options options_;
    std::function<void()> onInterrupt_;
    bool interrupting_ = false;  // the interrupt's own question is being asked
    bool barOpen_ = false;       // a progress bar line is on the screen
    std::string barLabel_;       // the running resistance step, empty for the years
    std::string barRemaining_;   // its estimated remaining time
    int barPosition_ = 0;        // what the open bar shows
    int barMaximum_ = 0;
};

// Turns SIGINT into a request that TerminalUserPort sees at the next chance the run gives the
// person. A second Ctrl-C before the first was seen ends the program at once.
void InstallInterruptSignal();

// A message text for the terminal: the boxes' CR LF line ends become plain line ends.
std::string TerminalText(const std::string& text);

}  // namespace ferrolyt::batch
