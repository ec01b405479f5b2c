#pragma once

// A small project whose results file is known byte for byte, and the hand-made bytes of that
// file, composed from the tag table alone (no code of the writer): tag 2/3 integers, tag 6 ASCII
// texts, tags 8/9 Booleans and tag 5 reals whose 80-bit forms are written out below.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "model/Project.h"

namespace ferrolyt::testing {

inline std::string B(std::initializer_list<int> bytes) {
    std::string out;
    for (int byte : bytes) out.push_back(static_cast<char>(byte));
    return out;
}

// Tag 5 with the 80-bit form: significand (explicit integer bit), then sign and biased exponent.
inline std::string Real(int signAndExponent, std::uint64_t significand) {
    std::string out = B({5});
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(significand >> (8 * i)));
    out.push_back(static_cast<char>(signAndExponent & 0xFF));
    out.push_back(static_cast<char>(signAndExponent >> 8));
    return out;
}

inline const std::string kZero = Real(0x0000, 0);
inline const std::string kQuarter = Real(0x3FFD, 0x8000000000000000ULL);
inline const std::string kHalf = Real(0x3FFE, 0x8000000000000000ULL);
inline const std::string kOne = Real(0x3FFF, 0x8000000000000000ULL);
inline const std::string kTwo = Real(0x4000, 0x8000000000000000ULL);
// From tests/reference/results_file_extended.py.
inline const std::string kTenth = Real(0x3FFB, 0xCCCCCCCCCCCCD000ULL);
inline const std::string kThreeHundred = Real(0x4007, 0x9600000000000000ULL);
inline const std::string kMinusTwoAndAHalf = Real(0xC000, 0xA000000000000000ULL);

// Tag 6: an ASCII text of up to 255 bytes.
inline std::string Ascii(const std::string& text) {
    return B({6, static_cast<int>(text.size())}) + text;
}

// What varies between the cases: the project text, the end year and the integration method, each
// with the bytes the file must hold for it.
struct FixtureCase {
    std::string projectText = "Most";
    std::string projectTextBytes = B({6, 4}) + "Most";
    int endYear = 40;
    std::string endYearBytes = B({2, 40});
    IntegrationMethod method = IntegrationMethod::Romberg;
    std::optional<std::string> value46Bytes = Ascii("10");  // EdN
};

// Puts the case into a project whose other inputs are those of a first start, with histograms
// that show where every position, slot and field lands.
inline void MakeFixtureProject(Project& project, const FixtureCase& fixture) {
    project.inputs = FirstStartInputs();
    project.language.czech = true;
    project.inputs.projectText = fixture.projectText;
    project.inputs.endYear = fixture.endYear;
    project.inputs.endYearText = project.inputs.acceptedEndYearText =
        std::to_string(fixture.endYear);
    project.run.start = 0;  // the years of the last run are what the file keeps
    project.run.step = 1;
    project.run.end = fixture.endYear;
    project.integration = IntegrationSettings{};
    project.integration.method = fixture.method;
    HistogramStore& store = project.histograms;
    for (int slot = 1; slot <= 6; ++slot) {
        Histogram& h = store.InputHist[slot];
        h = Histogram{};
        h.p[slot] = 1.0;
        h.Min = 0.5;
        h.Max = 2.0;
        h.dx = 0.25;
        h.Range = 7.0;  // not kept for input slots
        h.Total = 300.0L;
        h.N = slot;
    }
    Histogram& deltaSm = store.DeltaSmHist;
    deltaSm = Histogram{};
    deltaSm.p[256] = 0.5;  // the last position is written whatever N is
    deltaSm.Min = 0.1;
    deltaSm.Max = 300.0;
    deltaSm.dx = 2.0;
    deltaSm.Range = 0.25;
    deltaSm.Total = 9.0L;  // not kept for ΔS^m
    deltaSm.N = 256;
    for (int slot = 1; slot <= 4; ++slot) {
        Histogram& h = store.ResistHist[slot];
        h = Histogram{};
        h.p[slot + 10] = 0.25;
        h.Min = -2.5;
        h.Max = 1.0;
        h.dx = 0.1;
        h.Total = 0.5L;
        h.N = 20 + slot;
    }
}

inline std::string ComposeFixtureFile(const FixtureCase& fixture) {
    std::string f = fixture.projectTextBytes;
    f += B({8, 9});  // control print: Ano2 unchecked, Ne2 checked
    f += B({8, 9});  // Anglictina unchecked, Cestina checked
    f += B({2, 2});  // load type "Tříbodový ohyb"
    f += B({2, 0}) + B({2, 1}) + fixture.endYearBytes;
    for (const char* text : {"2.277E-2", "10", "2.2E-13", "100", "400", "3", "1E-8", "64"}) {
        f += Ascii(text);
    }
    for (const char* text : {"1E6", "200", "6", "0.2", "2"}) f += Ascii(text);      // Mi
    for (const char* text : {"1E5", "20", "0.6", "0.05", "0.2"}) f += Ascii(text);  // Sigma
    for (int row = 0; row < 5; ++row) f += Ascii("32");                             // N
    for (int row = 0; row < 5; ++row) f += B({2, 0});                               // sources
    for (int type : {0, 1, 0, 1, 0}) f += B({2, type});                             // types
    for (int slot = 1; slot <= 6; ++slot) {
        for (int i = 1; i <= 256; ++i) f += i == slot ? kOne : kZero;
    }
    for (int slot = 1; slot <= 6; ++slot)
        f += kHalf + kTwo + kQuarter + kThreeHundred + B({2, slot});
    f += B({2, static_cast<int>(fixture.method)});
    if (fixture.value46Bytes) f += *fixture.value46Bytes;
    for (int i = 1; i <= 256; ++i) f += i == 256 ? kHalf : kZero;
    f += kTenth + kThreeHundred + kTwo + kQuarter + B({3, 0x00, 0x01});
    for (int slot = 1; slot <= 4; ++slot) {
        for (int i = 1; i <= 256; ++i) f += i == slot + 10 ? kQuarter : kZero;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        f += kMinusTwoAndAHalf + kOne + kTenth + kHalf + B({2, 20 + slot});
    }
    return f;
}

}  // namespace ferrolyt::testing
