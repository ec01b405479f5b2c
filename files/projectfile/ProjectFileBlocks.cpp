#include "projectfile/ProjectFileBlocks.h"

#include <limits>
#include <string>

#include "projectfile/ValueTags.h"

namespace ferrolyt {
namespace {

using Kind = ProjectFileProblem::Kind;

constexpr int kNameValue = 51;
constexpr int kVersionValue = 52;
constexpr int kLengthValue = 53;
constexpr int kFirstOwnValue = 54;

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
    if (!reader.AtEnd()) return BlockProblem(Kind::BlockLength, kLengthValue, kSpreadsBlockName);
    return std::nullopt;
}

}  // namespace

void WriteProjectFileBlocks(ValueWriter& writer, const ProjectFileContents& contents) {
    if (!contents.spreads) return;
    const std::string values = SpreadsValues(*contents.spreads);
    writer.WriteString(kSpreadsBlockName);
    writer.WriteInteger(kSpreadsBlockVersion);
    writer.WriteInteger(static_cast<std::int32_t>(values.size()));
    writer.WriteBytes(values);
}

std::optional<ProjectFileProblem> ReadProjectFileBlocks(ValueReader& reader, std::string_view bytes,
                                                        ProjectFileContents& contents) {
    contents.spreads.reset();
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
        if (version < 1) {
            return ProjectFileProblem{Kind::OutOfRange, kVersionValue, version, 1,
                                      std::numeric_limits<std::int32_t>::max()};
        }
        if (length < 0) {
            return ProjectFileProblem{Kind::OutOfRange, kLengthValue, length, 0,
                                      std::numeric_limits<std::int32_t>::max()};
        }
        const std::size_t size = static_cast<std::size_t>(length);
        if (size > bytes.size() - reader.Position()) {
            return BlockProblem(Kind::BlockLength, kLengthValue, name);
        }
        const std::string_view values = bytes.substr(reader.Position(), size);
        reader.Skip(size);
        if (name != kSpreadsBlockName) continue;  // a later program's block
        if (contents.spreads) return BlockProblem(Kind::BlockTwice, kNameValue, name);
        if (version != kSpreadsBlockVersion) {
            ProjectFileProblem problem = BlockProblem(Kind::UnknownVersion, kVersionValue, name);
            problem.found = version;
            problem.least = kSpreadsBlockVersion;
            return problem;
        }
        StoredSpreads spreads;
        if (auto problem = ReadSpreads(values, spreads)) return problem;
        contents.spreads = std::move(spreads);
    }
    return std::nullopt;
}

}  // namespace ferrolyt
