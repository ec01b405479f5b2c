// The checks of the raw-data window's fields when the person leaves them after an edit.
#include <string>

#include "RawDataWording.h"
#include "engine/Inputs.h"
#include "rawdata/NumberSyntax.h"
#include "rawdata/RawDataSession.h"
#include "tessalib/tessalib.hpp"
#include "texts/MessageFormat.h"

namespace ferrolyt {

FieldCheck RawDataSession::CheckIntervalCount(const std::string& text) {
    if (!edited_) return FieldCheck::NotEdited;
    intervalCountText_ = text;
    const std::optional<std::int32_t> n = ParseIntegerText(text);
    if (!n) {
        project_.ShowError(project_.Text(114) + text);
        intervalCountText_ = acceptedIntervalCountText_;
        return FieldCheck::Refused;
    }
    if (*n == 0) {
        // The field keeps its 0 for the person to correct.
        project_.ShowError(project_.Text(115));
        return FieldCheck::Refused;
    }
    if (*n < kMinIntervalCount || *n > kMaxIntervalCount) {
        project_.ShowError(project_.Text(88) + std::to_string(kMaxIntervalCount) + " !");
        intervalCountText_ = acceptedIntervalCountText_;
        return FieldCheck::Refused;
    }
    if (data_) {
        const int count = data_->statistics.count;
        const int minimum = SturgesMinimum(count);
        if (*n < minimum) {
            project_.ShowWarning(FormatMessage(project_.Text(116), {std::to_string(count)}) +
                                 std::to_string(minimum) + "   !");
        }
    }
    intervalCount_ = *n;
    acceptedIntervalCountText_ = text;
    Build();
    return FieldCheck::Accepted;
}

FieldCheck RawDataSession::CheckMin(const std::string& text) {
    return CheckBound(text, true);
}

FieldCheck RawDataSession::CheckMax(const std::string& text) {
    return CheckBound(text, false);
}

// A refused bound goes back to its last accepted text, so the bounds in use never change by a
// refusal.
FieldCheck RawDataSession::CheckBound(const std::string& text, bool lower) {
    std::string& fieldText = lower ? minText_ : maxText_;
    const std::string& acceptedText = lower ? acceptedMinText_ : acceptedMaxText_;
    if (!data_) {
        fieldText.clear();
        return FieldCheck::Emptied;
    }
    if (!edited_) return FieldCheck::NotEdited;

    const auto refuse = [&](const std::string& message) {
        project_.ShowError(message);
        fieldText = acceptedText;
        return FieldCheck::Refused;
    };
    const std::optional<double> typed = ParseRealText(text);
    if (!typed) return refuse(project_.Text(147) + (lower ? " MinX " : " MaxX ") + text);

    // The histogram is built between the six-digit texts of its bounds, so that is the value
    // to hold against the other bound.
    const double bound = SixDigitValue(*typed);
    switch (lower ? CheckHistogramBounds(bound, max_) : CheckHistogramBounds(min_, bound)) {
        case BoundsProblem::None:
            break;
        case BoundsProblem::NotIncreasing:
            return refuse(lower ? "MinX >= MaxX !" : "MaxX <= MinX !");
        case BoundsProblem::TooWide:
            return refuse(rawdata_wording::RangeTooLarge(project_.language));
    }

    fieldText = tessalib::StrNaCarku(bound);
    (lower ? acceptedMinText_ : acceptedMaxText_) = fieldText;
    (lower ? min_ : max_) = bound;
    Build();
    return FieldCheck::Accepted;
}

}  // namespace ferrolyt
