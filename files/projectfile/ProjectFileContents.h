#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Histogram.h"
#include "model/InspectionHistory.h"
#include "model/OneBasedArray.h"

namespace ferrolyt {

// One histogram as the results file keeps it: all 256 positions, whatever N is, and four reals of
// which the fourth is the count scale Total (input and resistance slots, held as a double) or the
// Range (ΔS^m).
struct StoredHistogram {
    Probabilities p;
    double Min = 0.0;
    double Max = 0.0;
    double dx = 0.0;
    double fourth = 0.0;  // Total or Range, see above
    std::int32_t N = 0;

    bool operator==(const StoredHistogram&) const = default;
};

// One random input quantity's row of the input tab (control names as in Inputs.h).
struct StoredQuantity {
    std::string meanText;           // Ed<stem>Mi
    std::string deviationText;      // Ed<stem>Sigma
    std::string intervalCountText;  // Ed<stem>N
    std::int32_t source = 0;        // CB<..>Zad
    std::int32_t type = 0;          // CBTyp<stem>

    bool operator==(const StoredQuantity&) const = default;
};

// The spreads of C and of the model factor B as the block after value 50 keeps them (values 54
// and 55; see ProjectFileBlocks.h).
struct StoredSpreads {
    std::string materialConstantCoVText;  // EdKonstCCoV
    std::string modelFactorCoVText;       // EdModelBCoV

    bool operator==(const StoredSpreads&) const = default;
};

// Everything a results file holds, in the order of its values (numbered 1..50 in the comments).
// Saving composes it from the project, opening parses a file into it, checks it as a whole and
// only then puts it into the project.
struct ProjectFileContents {
    std::string projectText;       // 1  EdProjekt
    bool controlPrintYes = false;  // 2  Ano2
    bool controlPrintNo = true;    // 3  Ne2
    bool english = false;          // 4  Anglictina
    bool czech = true;             // 5  Cestina
    std::int32_t loadType = 0;     // 6  CBTypNamahani
    std::int32_t startYear = 0;    // 7  the years of the last run
    std::int32_t yearStep = 1;     // 8
    std::int32_t endYear = 0;      // 9
    // 10..17, in the file's order.
    std::string designProbabilityText;  // EdNavPravd
    std::string widthText;              // EdSirkaB
    std::string materialConstantText;   // EdKonstC
    std::string heightText;             // EdVyskaH
    std::string spanText;               // EdRozpetiS
    std::string exponentText;           // EdMocM
    std::string epsilonText;            // EdEps
    std::string intervalCountText;      // EdPocetIntervalu
    // 18..42: the rows of input slots 2..6 (Mi texts, Sigma texts, N texts, sources, types).
    std::array<StoredQuantity, 5> quantities;
    OneBasedArray<StoredHistogram, 6> inputHistograms;  // 43, 44: InputHist[1..6]
    std::int32_t integrationMethod = 4;                 // 45 CBMetoda
    // 46: the text of the method's own parameter edit (EdNintegrace for 0 and 1, EdN for 2,
    // EdTol0 for 3); the Gaussian quadrature (4) has none and the file no value 46.
    std::optional<std::string> integrationParameterText;
    StoredHistogram deltaSm;                        // 47, 48: DeltaSmHist, fourth = Range
    OneBasedArray<StoredHistogram, 4> resistances;  // 49, 50: ResistHist[1..4]
    // The block of the spreads after value 50, present only when C or B has one: a file of
    // exact C and B is byte for byte the file it has always been.
    std::optional<StoredSpreads> spreads;
    // The block of the inspection history after value 50, present only when the project has one.
    std::optional<InspectionHistory> history;

    bool operator==(const ProjectFileContents&) const = default;
};

}  // namespace ferrolyt
