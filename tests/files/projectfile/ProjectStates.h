#pragma once

// The states a person can bring a project into before saving it, generated from a table of the
// choices rather than written out one by one: each of the five rows parametric or taken from
// measured data (the fitted type's histogram or the data histogram itself), each load type, each
// integration method, the refined computation on and off, both languages, the control print, the
// lower or upper bound of the later inspections, a range of years that finds 1 to 10
// inspections, and exact or uncertain C and model factor B. A state is put into a project the way
// the windows put it there: the row through the raw-data session (reading a file of 200 values,
// fitting, handing the histogram back), the rest through the input fields, the menus and the
// integration settings.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/inputs/InputEdits.h"
#include "engine/run/CalculationRun.h"
#include "model/Project.h"
#include "model/QuantityControls.h"
#include "rawdata/FitSession.h"
#include "rawdata/RawDataSession.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt::testing {

enum class RowKind { Parametric, FittedData, DataHistogram };
inline constexpr RowKind kRowKinds[] = {RowKind::Parametric, RowKind::FittedData,
                                        RowKind::DataHistogram};

struct ProjectState {
    std::array<RowKind, 5> rows{};
    int loadType = kThreePointBending;
    int method = 4;  // CBMetoda
    bool refined = false;
    bool czech = false;
    bool controlPrint = false;
    bool upperBound = false;
    int endYear = 80;
    int spreads = 0;  // index into kSpreads
};

// The choices, one list per dimension.
inline constexpr int kLoadTypes[] = {kTension, kPureBending, kThreePointBending, kFourPointBending};
inline constexpr int kMethods[] = {0, 1, 2, 3, 4};
// End years from a short run to the longest one: with the loads below the first inspection falls
// in the thirties and the later ones follow every twelve to fifteen years, so these find from one
// to ten inspections.
inline constexpr int kEndYears[] = {40, 55, 70, 85, 100, 115, 130, 150, 170, 300};

// The coefficients of variation of C and of the model factor B (EdKonstCCoV, EdModelBCoV): exact,
// both uncertain, and each alone (a file keeps both texts as soon as one is not 0).
struct SpreadTexts {
    const char* constantC;
    const char* modelFactorB;
};
inline constexpr SpreadTexts kSpreads[] = {
    {"0", "0"}, {"0.35", "0.1"}, {"1.5", "0"}, {"0", "2E-1"}};

// The load of each load type that stresses the first-start beam (s = 400, h = 100, w = 10) by
// about 36 MPa, as the first start's 6 kN in three-point bending does: kN, kNm, kN, kN.
inline constexpr double kLoadMean[] = {36.0, 0.6, 6.0, 4.5};

// State `index` of the table: the 3^5 combinations of the rows in turn, every other dimension
// cycling with the index at a stride of its own, so that every value of every dimension and every
// combination of the rows appears within 243 states.
inline ProjectState StateOfIndex(int index) {
    ProjectState state;
    int rest = index;
    for (RowKind& row : state.rows) {
        row = kRowKinds[rest % 3];
        rest /= 3;
    }
    state.loadType = kLoadTypes[index % 4];
    state.method = kMethods[index % 5];
    state.refined = index / 2 % 2 == 1;
    state.czech = index / 3 % 2 == 1;
    state.controlPrint = index / 5 % 2 == 1;
    state.upperBound = index / 7 % 2 == 1;
    state.endYear = kEndYears[index % 10];
    // A third of the states, both computations and both languages among them, have a spread.
    state.spreads = index % 3 == 1 ? 1 + index / 3 % 3 : 0;
    return state;
}

inline std::string Describe(const ProjectState& state) {
    std::string text = "rows";
    for (RowKind row : state.rows) {
        text += row == RowKind::Parametric ? " P" : row == RowKind::FittedData ? " F" : " D";
    }
    return text + ", load type " + std::to_string(state.loadType) + ", method " +
           std::to_string(state.method) + (state.refined ? ", refined" : ", classic") +
           (state.czech ? ", Czech" : ", English") + (state.controlPrint ? ", control print" : "") +
           (state.upperBound ? ", upper bound" : ", lower bound") + ", years 0.." +
           std::to_string(state.endYear) + ", CoV of C " + kSpreads[state.spreads].constantC +
           ", of B " + kSpreads[state.spreads].modelFactorB;
}

// 200 measured values of each row (and of the load under each load type), drawn around the
// parameters of its parametric description with a spread of a tenth of the mean.
class MeasuredData {
  public:
    explicit MeasuredData(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path File(int slot, int loadType) {
        const std::string name = "row" + std::to_string(slot) +
                                 (slot == kZatSlot ? "-" + std::to_string(loadType) : "") + ".txt";
        const std::filesystem::path file = folder_ / name;
        if (std::filesystem::exists(file)) return file;
        std::mt19937 random(static_cast<unsigned>(slot * 10 + loadType));
        const auto [mean, deviation] = Parameters(slot, loadType);
        std::normal_distribution<double> draw(mean, deviation);
        std::ofstream out(file, std::ios::binary);
        out.precision(8);
        for (int i = 0; i < 200; ++i) out << std::abs(draw(random)) << "\r\n";
        return file;
    }

    static std::pair<double, double> Parameters(int slot, int loadType) {
        switch (slot) {
            case kPocKmitSlot:
                return {1e6, 1e5};
            case kMezKluSlot:
                return {200, 20};
            case kZatSlot:
                return {kLoadMean[loadType], 0.1 * kLoadMean[loadType]};
            case kPoNaTrSlot:
                // Measured a0 of a tenth of its mean in spread: a type fitted to values of the
                // parametric row's spread reaches below zero over its own range, where the
                // crack-growth integral has no value.
                return {0.2, 0.02};
            default:
                return {2, 0.2};
        }
    }

  private:
    std::filesystem::path folder_;
};

// A row handed back by the raw-data window, as the main window then holds it.
struct HandedBackRow {
    QuantityInputs row;
    Histogram histogram;
};

// Opens the raw-data window's session for `slot` on the file, fits when asked, and closes it (the
// hand back). The project afterwards is the one to read the row from.
inline void TakeMeasuredData(Project& project, int slot, const std::filesystem::path& file,
                             bool fit) {
    const QuantityControls& controls =
        kQuantityControls[static_cast<std::size_t>(slot - kPocKmitSlot)];
    SetInputByKey(project, controls.sourceCombo, std::to_string(kRawDataSource));
    project.CurrentQuantity = slot;
    RawDataSession session(project);
    if (!session.OpenFile(file)) return;
    FitSession fitting(project, session);
    if (fit) fitting.Fit();
    session.HandBack();
}

// Puts `state` into `project`: the inputs of each row and load type, the menus, the integration
// settings and the years. A measured row goes through the raw-data session once per file and
// kind, in a project of its own; every state then takes the row and histogram that session
// handed back (the fit is the costly part, and its outcome the same every time).
class StateMaker {
  public:
    explicit StateMaker(std::filesystem::path folder) : data_(std::move(folder)) {}

    void Make(Project& project, const ProjectState& state) {
        project.SetLanguage(state.czech);
        SetInputByKey(project, "CBTypNamahani", std::to_string(state.loadType));
        SetInputByKey(project, "EdPocetIntervalu", "16");
        SetInputByKey(project, "EdRokKon", std::to_string(state.endYear));
        const std::string load = Text(kLoadMean[state.loadType]);
        SetInputByKey(project, "EdZatMi", load);
        SetInputByKey(project, "EdZatSigma", Text(0.1 * kLoadMean[state.loadType]));
        for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
            const RowKind kind = state.rows[static_cast<std::size_t>(slot - kPocKmitSlot)];
            if (kind == RowKind::Parametric) continue;
            const HandedBackRow& handed = Row(slot, state.loadType, kind == RowKind::FittedData);
            project.inputs.Quantity(slot) = handed.row;
            project.histograms.InputHist[slot] = handed.histogram;
            project.SetCacheMark(InputSlotMark(slot), true);
        }
        SetInputByKey(project, "EdKonstCCoV", kSpreads[state.spreads].constantC);
        SetInputByKey(project, "EdModelBCoV", kSpreads[state.spreads].modelFactorB);
        project.inputs.controlPrint = {state.controlPrint, !state.controlPrint};
        project.inputs.laterInspectionBound = {!state.upperBound, state.upperBound};
        const auto method = IntegrationMethodFromIndex(state.method);
        SelectIntegrationMethod(project.integration, *method);
        project.integration.refined = state.refined;
    }

  private:
    static std::string Text(double value) {
        std::string text = std::to_string(value);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }

    const HandedBackRow& Row(int slot, int loadType, bool fit) {
        const int key = (slot * 10 + (slot == kZatSlot ? loadType : 0)) * 2 + (fit ? 1 : 0);
        auto found = rows_.find(key);
        if (found != rows_.end()) return found->second;
        ScriptedUserPort port;
        Project scratch(port);
        SetInputByKey(scratch, "CBTypNamahani", std::to_string(loadType));
        TakeMeasuredData(scratch, slot, data_.File(slot, loadType), fit);
        HandedBackRow row{scratch.inputs.Quantity(slot), scratch.histograms.InputHist[slot]};
        return rows_.emplace(key, std::move(row)).first->second;
    }

    MeasuredData data_;
    std::map<int, HandedBackRow> rows_;
};

}  // namespace ferrolyt::testing
