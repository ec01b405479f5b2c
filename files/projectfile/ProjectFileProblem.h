#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "texts/Language.h"

namespace ferrolyt {

// Why a results file is refused. Values are numbered 1..50 in the order of the file (a group such
// as the 1536 probabilities of the input histograms counts as one value); every block after them
// numbers its marker, version and length 51, 52, 53 and its own values from 54 on.
struct ProjectFileProblem {
    enum class Kind {
        Unreadable,    // the file cannot be opened or read
        TooLarge,      // far larger than any results file
        EndsEarly,     // the file ends inside or before `valueNumber`
        WrongKind,     // `valueNumber` is not a value of the kind the file holds there
        InvalidReal,   // a real of `valueNumber` is an 80-bit encoding of no number
        OutOfRange,    // `valueNumber` is `found`, outside least..most
        DataLeftOver,  // bytes follow the last value
        Impossible,    // a real of `valueNumber` is one the program never writes there
        RefusedEntry,  // the text or year of `valueNumber` fails the check of its field
        // The blocks after value 50 (ProjectFileBlocks.h):
        UnknownVersion,  // the version `found` of the block `block`, which knows `least` only
        BlockLength,     // the length `valueNumber` of `block` does not fit its values or the file
        BlockTwice,      // the block `block` occurs a second time
    };
    Kind kind = Kind::Unreadable;
    int valueNumber = 0;
    std::int64_t found = 0;
    std::int64_t least = 0;
    std::int64_t most = 0;
    // RefusedEntry: the field check's own message, in each language.
    std::string czechEntryMessage{};
    std::string englishEntryMessage{};
    // The blocks after value 50: the name of the block concerned.
    std::string block{};

    bool operator==(const ProjectFileProblem&) const = default;
};

// The field that value `valueNumber` (1..55) of a results file belongs to, as a phrase in the given
// language ("the type of the yield-strength row"); empty for any other number.
std::string ProjectFileFieldName(const Language& language, int valueNumber);

// The error box text that refuses `path` for `problem`, in the given language: what is wrong, and
// that nothing was changed.
std::string ProjectFileRefusalText(const Language& language, const std::filesystem::path& path,
                                   const ProjectFileProblem& problem);

}  // namespace ferrolyt
