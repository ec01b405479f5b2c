#pragma once

#include <array>
#include <string_view>

namespace ferrolyt {

// The controls of one random input quantity's row, by input slot 2..6, with the message that
// titles the row (the load row's label follows the load type, messages 265..268).
struct QuantityControls {
    int slot;
    std::string_view stem;               // PocKmit, MezKlu, Zat, PoNaTr, NejRoz
    std::string_view sourceCombo;        // CB<..>Zad
    std::string_view typeCombo;          // CBTyp<stem>
    std::string_view meanEdit;           // Ed<stem>Mi
    std::string_view deviationEdit;      // Ed<stem>Sigma
    std::string_view intervalCountEdit;  // Ed<stem>N
    std::string_view graphButton;        // BitBtn2..BitBtn6
    int titleMessage;                    // 66..70
};

inline constexpr std::array<QuantityControls, 5> kQuantityControls = {{
    {2, "PocKmit", "CBCelKmitZad", "CBTypPocKmit", "EdPocKmitMi", "EdPocKmitSigma", "EdPocKmitN",
     "BitBtn2", 66},
    {3, "MezKlu", "CBMezKluZad", "CBTypMezKlu", "EdMezKluMi", "EdMezKluSigma", "EdMezKluN",
     "BitBtn3", 67},
    {4, "Zat", "CBZatZad", "CBTypZat", "EdZatMi", "EdZatSigma", "EdZatN", "BitBtn4", 68},
    {5, "PoNaTr", "CBPoNaTrZad", "CBTypPoNaTr", "EdPoNaTrMi", "EdPoNaTrSigma", "EdPoNaTrN",
     "BitBtn5", 69},
    {6, "NejRoz", "CBNejRozZad", "CBTypNejRoz", "EdNejRozMi", "EdNejRozSigma", "EdNejRozN",
     "BitBtn6", 70},
}};

const QuantityControls& ControlsOfSlot(int slot);

}  // namespace ferrolyt
