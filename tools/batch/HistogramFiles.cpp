// `ferrolyt-batch run --dis DIR`: the histograms behind a run, for other programs to read.
#include "HistogramFiles.h"

#include <ostream>
#include <string_view>

#include "histview/HistogramFile.h"
#include "model/HistogramOperations.h"

namespace ferrolyt::batch {
namespace {

namespace fs = std::filesystem;

// One file of the folder. Nn, Sn and the two margins are formed again for every year, so they
// hold the last year the run computed.
struct HistogramFileEntry {
    std::string_view fileName;
    bool (*formed)(const Project&);
    const Histogram& (*histogram)(const HistogramStore&);
};

template <CacheMark mark>
bool Marked(const Project& project) {
    return project.IsValid(mark);
}

template <int slot>
const Histogram& Input(const HistogramStore& store) {
    return store.InputHist[slot];
}

template <int slot>
const Histogram& Resistance(const HistogramStore& store) {
    return store.ResistHist[slot];
}

// The input quantities first, by their names in the program, then the intermediate histograms in
// the order the run forms them.
constexpr HistogramFileEntry kHistogramFiles[] = {
    {"input-PocKmit.dis", Marked<CacheMark::PocKmit>, Input<kPocKmitSlot>},
    {"input-MezKlu.dis", Marked<CacheMark::MezKlu>, Input<kMezKluSlot>},
    {"input-Zat.dis", Marked<CacheMark::Zat>, Input<kZatSlot>},
    {"input-PoNaTr.dis", Marked<CacheMark::PoNaTr>, Input<kPoNaTrSlot>},
    {"input-NejRoz.dis", Marked<CacheMark::NejRoz>, Input<kNejRozSlot>},
    {"DeltaSigma.dis", Marked<CacheMark::DeltaSigma>, Input<kDeltaSigmaSlot>},
    // ΔS^m has no graph button of its own; the stress step marks it formed.
    {"DeltaSm.dis", [](const Project& project) { return project.loadEffects.deltaSmFormed; },
     [](const HistogramStore& store) -> const Histogram& { return store.DeltaSmHist; }},
    {"R-ad.dis", Marked<CacheMark::ResistanceAd>, Resistance<kResistanceAdSlot>},
    {"R-aac.dis", Marked<CacheMark::ResistanceAac>, Resistance<kResistanceAacSlot>},
    {"Nn.dis", Marked<CacheMark::Nn>,
     [](const HistogramStore& store) -> const Histogram& { return store.NnHist; }},
    {"Sn.dis", Marked<CacheMark::Sn>,
     [](const HistogramStore& store) -> const Histogram& { return store.SnHist; }},
    {"margin-U.dis", Marked<CacheMark::MarginU>, Resistance<kMarginUSlot>},
    {"margin-F.dis", Marked<CacheMark::MarginF>, Resistance<kMarginFSlot>},
};

}  // namespace

bool WriteHistogramFiles(Project& project, const fs::path& folder, std::ostream& notes) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        notes << "not written: " << folder.string()
              << " (the folder cannot be made: " << error.message() << ")\n";
        return false;
    }
    bool allWritten = true;
    for (const HistogramFileEntry& entry : kHistogramFiles) {
        const fs::path path = folder / entry.fileName;
        if (!entry.formed(project)) {
            notes << "skipped: " << path.string() << " (the run has not formed it)\n";
            continue;
        }
        Histogram histogram = entry.histogram(project.histograms);
        if (histogram.N == 0) {
            notes << "skipped: " << path.string() << " (empty, N = 0)\n";
            continue;
        }
        // The file lists frequencies, which need a count scale. The stress range and ΔS^m are
        // formed from probabilities alone and keep none; they get the one the engine gives such a
        // histogram, in which the smallest positive probability counts once.
        if (histogram.Total == 0) histogram.Total = CountScale(histogram, histogram.N);
        if (!ConfirmHistogramFileOverwrite(project, path)) {
            notes << "not written: " << path.string() << " (kept, the overwrite was declined)\n";
            continue;
        }
        // A failed write has shown its message box; the note keeps the list of files whole.
        if (!SaveHistogramFile(project, path, histogram)) {
            notes << "not written: " << path.string() << '\n';
            allWritten = false;
            continue;
        }
        notes << "written: " << path.string() << '\n';
    }
    notes.flush();
    return allWritten;
}

}  // namespace ferrolyt::batch
