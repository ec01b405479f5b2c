#include "model/HistogramOperations.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace ferrolyt {

void TrimZeroEnds(Histogram& h) {
    const int n = h.N;
    if (n < 1) return;
    if (h.p[1] != 0.0 && h.p[n] != 0.0) return;

    // Min moves one width per dropped leading interval, added one at a time as the walk goes.
    int first = 1;
    while (first <= n && h.p[first] == 0.0) {
        h.Min += h.dx;
        ++first;
    }
    int last = n;
    while (last >= first && h.p[last] == 0.0) --last;

    const int kept = last - first + 1;  // 0 for an all-zero histogram
    if (first > 1) std::copy(h.p.data() + (first - 1), h.p.data() + last, h.p.data());
    h.N = kept;
    h.Max = h.Min + static_cast<double>(kept - 1) * h.dx;
    h.Range = h.Max - h.Min;
}

void ScaleHistogram(Histogram& destination, const Histogram& source, double k) {
    const double min = source.Min * k;
    const double max = source.Max * k;
    const double range = std::fabs(k) * source.Range;
    const double dx = std::fabs(k) * source.dx;
    const long double total = source.Total;
    const int n = source.N;

    destination.p = source.p;
    destination.Min = min;
    destination.Max = max;
    destination.Range = range;
    destination.dx = dx;
    destination.Total = total;
    destination.N = n;
    if (k < 0 && destination.Min >= destination.Max) {
        std::reverse(destination.p.data(), destination.p.data() + n);
        std::swap(destination.Min, destination.Max);
    }
}

bool Normalise(Histogram& h, int n) {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += h.p[i];
    if (sum == 0.0) {
        // The probabilities cannot be scaled to one: that is a division by zero, whatever the
        // hardware would call 0/0.
        std::feraiseexcept(FE_DIVBYZERO);
        return false;
    }
    for (int i = 1; i <= n; ++i) h.p[i] = h.p[i] / sum;
    return true;
}

long double ReciprocalSum(const Histogram& h, int n) {
    long double sum = 0.0L;
    for (int i = 1; i <= n; ++i) {
        if (h.p[i] != 0.0) sum += 1.0L / h.p[i];
    }
    return sum;
}

long double NormaliseAndCut(Histogram& h, int n, ReciprocalSumReduction reduction) {
    if (!Normalise(h, n)) return 0.0L;
    long double scale = ReciprocalSum(h, n);
    while (scale > kLargestCountScale) {
        if (reduction == ReciprocalSumReduction::DivideByTen) {
            scale = scale / 10.0L;
        } else {
            scale = scale * 0.1L;
        }
    }
    // A probability that stands for no whole observation at this scale is dropped.
    for (int i = 1; i <= n; ++i) {
        if (std::nearbyint(scale * static_cast<long double>(h.p[i])) == 0.0L) h.p[i] = 0.0;
    }
    return scale;
}

long double CountScale(const Histogram& h, int n) {
    long double sum = 0.0L;
    double smallest = 1E300;
    for (int i = 1; i <= n; ++i) {
        sum += h.p[i];
        if (h.p[i] > 0.0 && h.p[i] < smallest) smallest = h.p[i];
    }
    return sum / (smallest * sum);
}

}  // namespace ferrolyt
