/*
 * Turns the optional parts of a results file, the spreads and the inspection history, into named
 * blocks after value 50 and reads them back. Writing composes a block's values in a buffer of
 * their own, so that their byte count is known before they go out behind name, version and length.
 * Reading loops over the blocks, cuts each one's bytes out by that length and gives them to a
 * second reader that sees nothing else. The first problem ends the reading and is returned; blocks
 * stored before it stay in the contents. The write and read functions of a block must keep the
 * same order of values.
 */
#include "projectfile/ProjectFileBlocks.h"

#include <cmath>
#include <limits>
#include <string>

#include "projectfile/ValueTags.h"

namespace ferrolyt {
namespace {

using Kind = ProjectFileProblem::Kind;

// These numbers start again with every block, so 54 is the first own value of both the spreads and
// the history; the block name in a problem tells them apart.
constexpr int kNameValue = 51;
constexpr int kVersionValue = 52;
constexpr int kLengthValue = 53;
constexpr int kFirstOwnValue = 54;

// Carries over only the error kind and the value number. The block name stays unset, so a caller
// that wants it in the report adds it.
ProjectFileProblem ProblemOf(const ValueReadFailure& failure) {
    ProjectFileProblem problem;
    switch (failure.error) {
        case ValueReadError::EndOfData:
            problem.kind = Kind::EndsEarly;
            break;
        case ValueReadError::WrongKind:
            problem.kind = Kind::WrongKind;
            break;
        case ValueReadError::InvalidReal:
            problem.kind = Kind::InvalidReal;
            break;
    }
    problem.valueNumber = failure.valueNumber;
    return problem;
}

ProjectFileProblem BlockProblem(Kind kind, int valueNumber, std::string_view block) {
    ProjectFileProblem problem{kind, valueNumber};
    problem.block = std::string(block);
    return problem;
}

// The order here is the one ReadSpreads expects: first C, then the model factor. Both are texts,
// so a swap would be read back without any error.
std::string SpreadsValues(const StoredSpreads& spreads) {
    ValueWriter values;
    values.WriteString(spreads.materialConstantCoVText);
    values.WriteString(spreads.modelFactorCoVText);
    return values.Bytes();
}

// The values of "Ferrolyt:spreads" version 1, which must fill `values` exactly.
std::optional<ProjectFileProblem> ReadSpreads(std::string_view values, StoredSpreads& spreads) {
    ValueReader reader(values);
    reader.BeginValue(kFirstOwnValue);
    spreads.materialConstantCoVText = reader.ReadString();
    reader.BeginValue(kFirstOwnValue + 1);
    spreads.modelFactorCoVText = reader.ReadString();
    if (const auto& failure = reader.Failure()) {
        // Values cut off by the block's end: the length is what is wrong.
        if (failure->error == ValueReadError::EndOfData) {
            return BlockProblem(Kind::BlockLength, kLengthValue, kSpreadsBlockName);
        }
        return ProblemOf(*failure);
    }
    // Bytes left after the second text mean that the length claims more than version 1 holds.
    if (!reader.AtEnd()) return BlockProblem(Kind::BlockLength, kLengthValue, kSpreadsBlockName);
    return std::nullopt;
}

constexpr int kHistoryCountValue = 54;
constexpr int kHistoryYearsValue = 55;
constexpr int kHistoryOutcomesValue = 56;
constexpr int kHistorySizesValue = 57;
constexpr int kHistoryDeviationsValue = 58;
// Bounds the count before the records are allocated, so a damaged count cannot ask for a huge
// history.
constexpr std::int32_t kMostRecords = 10000;
constexpr std::int32_t kLastHistoryYear = 300;

// Writes column by column, not record by record. Two records of the years 10 and 20 give 2, 10,
// 20, then two outcomes, two sizes and two deviations: 1 + 4 * 2 = 9 values.
std::string HistoryValues(const InspectionHistory& history) {
    ValueWriter values;
    values.WriteInteger(static_cast<std::int32_t>(history.size()));
    for (const InspectionRecord& record : history) values.WriteInteger(record.year);
    for (const InspectionRecord& record : history) {
        values.WriteInteger(static_cast<std::int32_t>(record.outcome));
    }
    for (const InspectionRecord& record : history) values.WriteReal(record.size);
    for (const InspectionRecord& record : history) values.WriteReal(record.deviation);
    return values.Bytes();
}

ProjectFileProblem HistoryProblem(Kind kind, int valueNumber) {
    return BlockProblem(kind, valueNumber, kHistoryBlockName);
}

// The values of "Ferrolyt:history" version 1, which must fill `values` exactly, and what the
// program never writes in them: years out of order or range, an unknown outcome, a crack without
// its measurement or a measurement of anything else.
std::optional<ProjectFileProblem> ReadHistory(std::string_view values, InspectionHistory& history) {
    ValueReader reader(values);
    // The reader sees the block's bytes only, so running out of data means a wrong block length
    // and not a file that ends early. Other failures keep their kind and value number and gain the
    // block name.
    const auto failed = [&]() -> std::optional<ProjectFileProblem> {
        const auto& failure = reader.Failure();
        if (!failure) return std::nullopt;
        if (failure->error == ValueReadError::EndOfData) {
            return HistoryProblem(Kind::BlockLength, kLengthValue);
        }
        ProjectFileProblem problem = ProblemOf(*failure);
        problem.block = std::string(kHistoryBlockName);
        return problem;
    };
    reader.BeginValue(kHistoryCountValue);
    const std::int32_t count = reader.ReadInteger();
    // The count must be known to be good here, because it sizes the history and drives the loops
    // below.
    if (auto problem = failed()) return problem;
    if (count < 1 || count > kMostRecords) {
        ProjectFileProblem problem = HistoryProblem(Kind::OutOfRange, kHistoryCountValue);
        problem.found = count;
        problem.least = 1;
        problem.most = kMostRecords;
        return problem;
    }
    history.assign(static_cast<std::size_t>(count), InspectionRecord{});
    reader.BeginValue(kHistoryYearsValue);
    for (InspectionRecord& record : history) record.year = reader.ReadInteger();
    reader.BeginValue(kHistoryOutcomesValue);
    // Outcomes stay plain integers until their range is checked below; only then are they cast to
    // the enum.
    std::vector<std::int32_t> outcomes;
    for (std::int32_t k = 0; k < count; ++k) outcomes.push_back(reader.ReadInteger());
    reader.BeginValue(kHistorySizesValue);
    for (InspectionRecord& record : history) record.size = reader.ReadReal();
    reader.BeginValue(kHistoryDeviationsValue);
    for (InspectionRecord& record : history) record.deviation = reader.ReadReal();
    if (auto problem = failed()) return problem;
    if (!reader.AtEnd()) return HistoryProblem(Kind::BlockLength, kLengthValue);
    for (std::size_t k = 0; k < history.size(); ++k) {
        InspectionRecord& record = history[k];
        if (record.year < 0 || record.year > kLastHistoryYear) {
            ProjectFileProblem problem = HistoryProblem(Kind::OutOfRange, kHistoryYearsValue);
            problem.found = record.year;
            problem.least = 0;
            problem.most = kLastHistoryYear;
            return problem;
        }
        // Equal years pass: 10, 10, 12 is accepted, while 10, 8 is refused at the second record.
        if (k > 0 && record.year < history[k - 1].year) {
            return HistoryProblem(Kind::Impossible, kHistoryYearsValue);
        }
        if (outcomes[k] < 0 || outcomes[k] > 2) {
            ProjectFileProblem problem = HistoryProblem(Kind::OutOfRange, kHistoryOutcomesValue);
            problem.found = outcomes[k];
            problem.least = 0;
            problem.most = 2;
            return problem;
        }
        record.outcome = static_cast<InspectionOutcome>(outcomes[k]);
        const bool crack = record.outcome == InspectionOutcome::kCrack;
        // A crack needs a finite value above zero, any other outcome exactly zero. A NaN fails
        // both tests, so it is refused whatever the outcome.
        const auto measured = [&](double value) {
            return crack ? std::isfinite(value) && value > 0 : value == 0;
        };
        if (!measured(record.size)) return HistoryProblem(Kind::Impossible, kHistorySizesValue);
        if (!measured(record.deviation)) {
            return HistoryProblem(Kind::Impossible, kHistoryDeviationsValue);
        }
    }
    return std::nullopt;
}

// Checks the block's version against the one this program knows.
std::optional<ProjectFileProblem> CheckVersion(std::string_view name, std::int32_t version,
                                               int known) {
    if (version == known) return std::nullopt;
    ProjectFileProblem problem = BlockProblem(Kind::UnknownVersion, kVersionValue, name);
    problem.found = version;
    problem.least = known;
    return problem;
}

}  // namespace

void WriteProjectFileBlocks(ValueWriter& writer, const ProjectFileContents& contents) {
    const auto write = [&](std::string_view name, int version, const std::string& values) {
        writer.WriteString(name);
        writer.WriteInteger(version);
        writer.WriteInteger(static_cast<std::int32_t>(values.size()));
        writer.WriteBytes(values);
    };
    if (contents.spreads) {
        write(kSpreadsBlockName, kSpreadsBlockVersion, SpreadsValues(*contents.spreads));
    }
    if (contents.history && !contents.history->empty()) {
        write(kHistoryBlockName, kHistoryBlockVersion, HistoryValues(*contents.history));
    }
}

std::optional<ProjectFileProblem> ReadProjectFileBlocks(ValueReader& reader, std::string_view bytes,
                                                        ProjectFileContents& contents) {
    // Cleared first, since a value already present below counts as a block that comes twice.
    contents.spreads.reset();
    contents.history.reset();
    while (!reader.AtEnd()) {
        // A block starts with a name of ours; anything else after value 50 is left over.
        const std::size_t start = reader.Position();
        reader.BeginValue(kNameValue);
        const std::string name = reader.ReadString();
        if (reader.Failure() || !name.starts_with(kBlockNamePrefix) ||
            bytes[start] != static_cast<char>(ValueTag::ShortAscii)) {
            return ProjectFileProblem{Kind::DataLeftOver};
        }
        reader.BeginValue(kVersionValue);
        const std::int32_t version = reader.ReadInteger();
        reader.BeginValue(kLengthValue);
        const std::int32_t length = reader.ReadInteger();
        if (reader.Failure()) return ProblemOf(*reader.Failure());
        // Version and length are checked before the name is looked at, so they hold for unknown
        // blocks too.
        if (version < 1) {
            return ProjectFileProblem{Kind::OutOfRange, kVersionValue, version, 1,
                                      std::numeric_limits<std::int32_t>::max()};
        }
        if (length < 0) {
            return ProjectFileProblem{Kind::OutOfRange, kLengthValue, length, 0,
                                      std::numeric_limits<std::int32_t>::max()};
        }
        const std::size_t size = static_cast<std::size_t>(length);
        // Compared with the bytes that remain, so no sum can overflow. With 100 bytes and the
        // reader at 80, a length of 20 passes and 21 is refused.
        if (size > bytes.size() - reader.Position()) {
            return BlockProblem(Kind::BlockLength, kLengthValue, name);
        }
        const std::string_view values = bytes.substr(reader.Position(), size);
        // The outer reader moves past the block before its values are parsed, so each way back to
        // the loop starts at the next name.
        reader.Skip(size);
        if (name == kHistoryBlockName) {
            if (contents.history) return BlockProblem(Kind::BlockTwice, kNameValue, name);
            if (auto problem = CheckVersion(name, version, kHistoryBlockVersion)) return problem;
            // Filled as a local and moved over only when the whole block has passed, so the
            // contents never receive a half-read history.
            InspectionHistory history;
            if (auto problem = ReadHistory(values, history)) return problem;
            contents.history = std::move(history);
            continue;
        }
        if (name != kSpreadsBlockName) continue;  // a later program's block
        if (contents.spreads) return BlockProblem(Kind::BlockTwice, kNameValue, name);
        if (auto problem = CheckVersion(name, version, kSpreadsBlockVersion)) return problem;
        StoredSpreads spreads;
        if (auto problem = ReadSpreads(values, spreads)) return problem;
        contents.spreads = std::move(spreads);
    }
    return std::nullopt;
}

}  // namespace ferrolyt
