#pragma once

#include <optional>
#include <string_view>

#include "projectfile/ProjectFileContents.h"
#include "projectfile/ProjectFileProblem.h"
#include "projectfile/ValueReader.h"
#include "projectfile/ValueWriter.h"

namespace ferrolyt {

// What a results file holds beyond its values 1..50 comes in blocks after value 50. A reader that
// knows values 1..50 only has always stopped after value 50 and never sees them; so a file without
// blocks is the file it has always been, and one with blocks still opens in such a reader with
// everything but the blocks. Each block is:
//   51  text     its name, which starts with "Ferrolyt:" (tag 6), so that no stray bytes pass as
//                a block;
//   52  integer  its version, 1 and up; a version changes when the block's values change meaning;
//   53  integer  the number of bytes of its own values, which follow, so that a reader that does
//                not know the block can step over it;
//   54… values   the block's own, typed as values 1..50 are.
// Blocks follow one another to the end of the file, each name at most once. The blocks so far:
//   "Ferrolyt:spreads", version 1: 54 the text of EdKonstCCoV, 55 the text of EdModelBCoV (the
//   coefficients of variation of C and of the model factor B), written only when one of them is
//   not 0;
//   "Ferrolyt:history", version 1: the inspection history (below), written only when the
//   project has one.
// A reader steps over a block whose name it does not know (a later program's; what it knows of the
// file still opens), and refuses a known block of another version, a length that does not fit the
// block's values or the file, and a known block that comes twice.

inline constexpr std::string_view kBlockNamePrefix = "Ferrolyt:";
inline constexpr std::string_view kSpreadsBlockName = "Ferrolyt:spreads";
inline constexpr int kSpreadsBlockVersion = 1;
// The inspection history: 54 the count of records (1 ..), then each a group of that many values:
// 55 the years (integers, not decreasing, 0 .. 300), 56 the outcomes (integers: 0 no crack, 1 a
// crack found and measured, 2 repaired), 57 the measured sizes and 58 the standard deviations of
// the measurements [mm] (reals, above zero for a crack, zero for the other outcomes).
inline constexpr std::string_view kHistoryBlockName = "Ferrolyt:history";
inline constexpr int kHistoryBlockVersion = 1;

// Writes the blocks `contents` has after value 50.
void WriteProjectFileBlocks(ValueWriter& writer, const ProjectFileContents& contents);

// Reads the blocks from the reader's position to the end of `bytes` (the reader has read value 50
// and not failed). Anything there that is no block is the data left over of a file without blocks.
std::optional<ProjectFileProblem> ReadProjectFileBlocks(ValueReader& reader, std::string_view bytes,
                                                        ProjectFileContents& contents);

}  // namespace ferrolyt
