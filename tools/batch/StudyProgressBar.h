#pragma once

#include <iosfwd>
#include <string>

namespace ferrolyt::batch {

// The progress of a study on a terminal: "Details [#####...] 120/1000", drawn over itself, its
// line ended when the study ends. Off the terminal (a log file, a scheduler's output) it draws
// nothing, so a log holds only what matters.
class StudyProgressBar {
  public:
    StudyProgressBar(std::ostream& out, bool shown, std::string label, long total);
    ~StudyProgressBar();
    StudyProgressBar(const StudyProgressBar&) = delete;
    StudyProgressBar& operator=(const StudyProgressBar&) = delete;

    // `done` rows of the total are in the output.
    void Show(long done);
    // Ends the bar's line, so that a message after it starts on a line of its own.
    void Finish();

  private:
    std::ostream& out_;
    bool shown_;
    std::string label_;
    long total_;
    long drawnDone_ = -1;
    bool open_ = false;
};

}  // namespace ferrolyt::batch
