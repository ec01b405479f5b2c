#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace ferrolyt {

// The event probabilities of a run: block 0 the run itself, blocks 1..10 the situation after the
// 1st..10th inspection; events U, D, F; years 0..300 indexed by the year itself.
class ResultsTable {
  public:
    static constexpr int kLastBlock = 10;
    static constexpr int kLastYear = 300;
    enum Event : int { kU = 0, kD = 1, kF = 2 };

    double& At(int block, Event event, int year) { return cells_[Index(block, event, year)]; }
    double At(int block, Event event, int year) const { return cells_[Index(block, event, year)]; }
    void Clear() { cells_.fill(0.0); }

  private:
    static constexpr std::size_t kCells = (kLastBlock + 1) * 3 * (kLastYear + 1);
    static std::size_t Index(int block, Event event, int year) {
        assert(block >= 0 && block <= kLastBlock && year >= 0 && year <= kLastYear);
        return (static_cast<std::size_t>(block) * 3 + static_cast<std::size_t>(event)) *
                   (kLastYear + 1) +
               static_cast<std::size_t>(year);
    }
    std::array<double, kCells> cells_{};
};

}  // namespace ferrolyt
