#include "histview/GraphButtons.h"

#include <algorithm>
#include <cassert>

#include "model/Project.h"
#include "model/QuantityControls.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {
namespace {

using enum GraphCaption;
constexpr SummaryVariant kInputSummary = SummaryVariant::Input;
constexpr SummaryVariant kResistanceSummary = SummaryVariant::Resistance;

constexpr int kCycleCountCaption = 43;
constexpr int kParametricSubtitle = 78;

// The five input rows must stay first and in slot order, because GraphButtonOfInputSlot indexes
// them directly. BDeltaSigma and BGV share the code kShownWorking, so that code alone does not
// identify a button. A message number of 0 marks a caption kind that never reads it.
constexpr GraphButton kButtons[] = {
    {"BitBtn2", CacheMark::PocKmit, 9, 2, InputQuantity, 66, kInputSummary},
    {"BitBtn3", CacheMark::MezKlu, 10, 3, InputQuantity, 67, kInputSummary},
    {"BitBtn4", CacheMark::Zat, 11, 4, InputQuantity, 68, kInputSummary},
    {"BitBtn5", CacheMark::PoNaTr, 12, 5, InputQuantity, 69, kInputSummary},
    {"BitBtn6", CacheMark::NejRoz, 13, 6, InputQuantity, 70, kInputSummary},
    {"BJevU", CacheMark::ResistanceAd, kShownResistFirst, 1, Resistance, 226, kResistanceSummary},
    {"BJevF", CacheMark::ResistanceAac, kShownResistFirst + 1, 2, Resistance, 227,
     kResistanceSummary},
    {"BjevuUmSn", CacheMark::MarginU, kShownResistFirst + 2, 3, Margin, 242, kResistanceSummary},
    {"BjevuFmSn", CacheMark::MarginF, kShownResistFirst + 3, 4, Margin, 243, kResistanceSummary},
    // The stress range's summary shows the sum of its probabilities in place of a count scale.
    {"BDeltaSigma", CacheMark::DeltaSigma, kShownWorking, 1, StressRange, 0, kInputSummary},
    {"BGN", CacheMark::Nn, kShownNn, 0, CycleCount, kCycleCountCaption, kInputSummary},
    {"BGV", CacheMark::Sn, kShownWorking, 0, Accumulation, 0, kInputSummary},
};

}  // namespace

std::span<const GraphButton> GraphButtons() {
    return kButtons;
}

const GraphButton* FindGraphButton(std::string_view control) {
    const auto* found =
        std::find_if(std::begin(kButtons), std::end(kButtons),
                     [control](const GraphButton& b) { return b.control == control; });
    // The pointer leads into the constant table, so it stays valid for the whole run and must not
    // be freed.
    return found == std::end(kButtons) ? nullptr : found;
}

const GraphButton& GraphButtonOfInputSlot(int slot) {
    assert(slot >= kPocKmitSlot && slot <= kNejRozSlot);
    // Slot 2 is row 0, so slot 4 gives row 2, BitBtn4.
    return kButtons[slot - kPocKmitSlot];
}

std::string GraphButtonCaption(const Project& project, const GraphButton& button, int year) {
    const Language& language = project.language;
    const std::string n = std::to_string(year);
    switch (button.caption) {
        case InputQuantity:
        case Resistance:
            return project.Text(button.captionMessage);
        case Margin:
            return project.Text(button.captionMessage) + " n=" + n;
        case StressRange:
            return Caption(CaptionWindow::Main, "Label3", language);
        case CycleCount:
            return project.Text(button.captionMessage) + n;
        case Accumulation:
            // C and m are the input texts as they stand at this call, not reformatted numbers.
            return "C*DeltaS^m*Nn  ( C=" + project.inputs.materialConstantText +
                   ", m=" + project.inputs.exponentText + ", n=" + n + " )";
    }
    return {};
}

std::string GraphButtonSubtitle(const Project& project, const GraphButton& button) {
    if (button.caption != InputQuantity) return {};
    const Language& language = project.language;
    const QuantityInputs& row = project.inputs.Quantity(button.slot);
    // Any source but the parametric one gets the raw-data title, so the row's type, mean and
    // deviation are read for parametric input only.
    if (row.source != kParametricSource) {
        return Caption(CaptionWindow::Main, "RawDataGraphTitle", language, CaptionPart::Message);
    }
    // Every row's type list shows the items of the first row's.
    const std::string typeText =
        Caption(CaptionWindow::Main, "CBTypPocKmit", language, CaptionPart::Item, row.type);
    return project.Text(kParametricSubtitle) + " : " + typeText + "  F ( x |  Mi=" + row.meanText +
           " , Sigma=" + row.deviationText;
}

}  // namespace ferrolyt
