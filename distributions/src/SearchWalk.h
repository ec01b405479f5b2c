// A position that moves in fixed steps along the x axis, for the range searches and walks. It
// refuses a move that would not change x (a step lost in the rounding of a large x), that would
// leave the doubles, or that exceeds kMaxSearchSteps: a search that cannot end must fail rather
// than hang the program.
#pragma once

#include <limits>

#include "distributions/DistributionSearch.h"

namespace ferrolyt {

class SearchWalk {
  public:
    SearchWalk(double start, double step) : x_(start), step_(step) {}

    double x() const { return x_; }
    double step() const { return step_; }

    // Puts the walk at `x`, which a look-ahead (StepUntil) found it would reach by moving on.
    void JumpTo(double x) { x_ = x; }

    // x + h; false (and x unchanged) when the walk cannot go on.
    bool Up() {
        if (x_ > std::numeric_limits<double>::max() - step_) return false;
        return MoveTo(x_ + step_);
    }

    // x - h; false (and x unchanged) when the walk cannot go on.
    bool Down() {
        if (x_ < step_ - std::numeric_limits<double>::max()) return false;
        return MoveTo(x_ - step_);
    }

  private:
    bool MoveTo(double next) {
        if (next == x_ || ++steps_ > kMaxSearchSteps) return false;
        x_ = next;
        return true;
    }

    double x_;
    double step_;
    long steps_ = 0;
};

}  // namespace ferrolyt
