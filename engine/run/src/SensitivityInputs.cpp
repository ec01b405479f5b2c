// The inputs the sensitivity table moves: one line per input, and nothing else anywhere decides
// which inputs the table holds or how each is moved. A new input of the refined computation
// becomes a row of the table by a line here.
#include "engine/run/Sensitivity.h"
#include "model/HistogramStore.h"

namespace ferrolyt {
namespace {

using enum SensitivityParameter;
using enum SensitivityMove;
using enum SensitivitySkip;

// Each row of a quantity: its Mi by one Sigma down and up, and its Sigma halved and by half as
// much again. Rows of measured data have no Mi or Sigma to move.
constexpr SensitivityInput RowMean(std::string_view key, std::string_view sigmaKey, int slot) {
    return {key, Mean, BySigma, -1.0, 1.0, sigmaKey, UnlessParametric, slot};
}
constexpr SensitivityInput RowSigma(std::string_view key, int slot) {
    return {key, Sigma, Scaled, 0.5, 1.5, {}, UnlessParametric, slot};
}
// A deterministic input, 10 % down and up.
constexpr SensitivityInput Deterministic(std::string_view key) {
    return {key, Value, Scaled, 0.9, 1.1, {}, Never, 0};
}

// clang-format off
constexpr SensitivityInput kInputs[] = {
    RowMean("EdPocKmitMi", "EdPocKmitSigma", kPocKmitSlot),
    RowSigma("EdPocKmitSigma", kPocKmitSlot),
    RowMean("EdMezKluMi", "EdMezKluSigma", kMezKluSlot),
    RowSigma("EdMezKluSigma", kMezKluSlot),
    RowMean("EdZatMi", "EdZatSigma", kZatSlot),
    RowSigma("EdZatSigma", kZatSlot),
    RowMean("EdPoNaTrMi", "EdPoNaTrSigma", kPoNaTrSlot),
    RowSigma("EdPoNaTrSigma", kPoNaTrSlot),
    RowMean("EdNejRozMi", "EdNejRozSigma", kNejRozSlot),
    RowSigma("EdNejRozSigma", kNejRozSlot),
    Deterministic("EdKonstC"),
    Deterministic("EdMocM"),
    Deterministic("EdVyskaH"),
    Deterministic("EdSirkaB"),
    Deterministic("EdRozpetiS"),
    // The spreads of C and of the model factor B are 0 when switched off: moved only when on.
    {"EdKonstCCoV", Value, Scaled, 0.5, 1.5, {}, UnlessAboveZero, 0},
    {"EdModelBCoV", Value, Scaled, 0.5, 1.5, {}, UnlessAboveZero, 0},
};
// clang-format on

}  // namespace

std::span<const SensitivityInput> SensitivityInputs() {
    return kInputs;
}

}  // namespace ferrolyt
