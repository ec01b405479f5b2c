#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace ferrolyt {

// The marks that say which histograms are valid. The person sees each as the enabled state of a
// graph button of the main window (named in the comments); the run recomputes what is not marked.
enum class CacheMark {
    PocKmit,        // BitBtn2: InputHist[2]
    MezKlu,         // BitBtn3: InputHist[3]
    Zat,            // BitBtn4: InputHist[4]
    PoNaTr,         // BitBtn5: InputHist[5]
    NejRoz,         // BitBtn6: InputHist[6]
    DeltaSigma,     // BDeltaSigma: the stress range InputHist[1]
    ResistanceAd,   // BJevU: R(ad), and with it ΔS^m and every year-independent histogram
    ResistanceAac,  // BJevF: R(aac)
    Nn,             // BGN
    Sn,             // BGV
    MarginU,        // BjevuUmSn
    MarginF         // BjevuFmSn
};
inline constexpr std::size_t kCacheMarkCount = 12;

// The mark of input slot 1..6 (slot 1 is the stress range).
constexpr CacheMark InputSlotMark(int slot) {
    assert(slot >= 1 && slot <= 6);
    return slot == 1 ? CacheMark::DeltaSigma : static_cast<CacheMark>(slot - 2);
}

class CacheMarks {
  public:
    bool operator[](CacheMark mark) const { return valid_[Index(mark)]; }
    void Set(CacheMark mark, bool valid) { valid_[Index(mark)] = valid; }
    bool operator==(const CacheMarks&) const = default;

  private:
    static std::size_t Index(CacheMark mark) { return static_cast<std::size_t>(mark); }
    std::array<bool, kCacheMarkCount> valid_{};
};

}  // namespace ferrolyt
