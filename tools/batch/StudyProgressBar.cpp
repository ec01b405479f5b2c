/*
 * Redraws one terminal line in place as the count changes, and ends it once, on request or at
 * destruction.
 */
#include "StudyProgressBar.h"

#include <algorithm>
#include <ostream>

namespace ferrolyt::batch {
namespace {

constexpr int kBarWidth = 40;

}  // namespace

StudyProgressBar::StudyProgressBar(std::ostream& out, bool shown, std::string label, long total)
    : out_(out), shown_(shown && total > 0), label_(std::move(label)), total_(total) {}

StudyProgressBar::~StudyProgressBar() {
    Finish();
}

void StudyProgressBar::Show(long done) {
    // The drawn count starts at -1, so a first count of 0 still draws an empty bar.
    if (!shown_ || done == drawnDone_) return;
    // Rounds down: 120 of 1000 fills 4 of 40 cells.
    const int filled =
        static_cast<int>(std::min<long>(kBarWidth, done * kBarWidth / std::max(1L, total_)));
    drawnDone_ = done;
    out_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << done << '/'
         << total_;
    out_.flush();
    open_ = true;
}

void StudyProgressBar::Finish() {
    // After an explicit call, the destructor's adds no second line end.
    if (!open_) return;
    out_ << '\n';
    out_.flush();
    open_ = false;
}

}  // namespace ferrolyt::batch
