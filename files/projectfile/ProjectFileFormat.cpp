/*
 * Turns the contents of a results file into bytes and back, as one fixed sequence of tagged values
 * with nothing in front of it. The writer and the parser walk the same member tables in the same
 * order, so a change to a table or to a step on one side needs its twin on the other. The parser
 * names each value by number before reading it, and a failed read sticks in the reader, so
 * failures are looked at only at two points and still report the value where they began. Both
 * sides hand over to the block functions once value 50 is done.
 */
#include "projectfile/ProjectFileFormat.h"

#include "projectfile/ProjectFileBlocks.h"
#include "projectfile/ValueReader.h"
#include "projectfile/ValueWriter.h"

namespace ferrolyt {
namespace {

using Contents = ProjectFileContents;

// Values 10..17, in the order of the file.
constexpr std::string Contents::*kDeterministicTexts[] = {&Contents::designProbabilityText,
                                                          &Contents::widthText,
                                                          &Contents::materialConstantText,
                                                          &Contents::heightText,
                                                          &Contents::spanText,
                                                          &Contents::exponentText,
                                                          &Contents::epsilonText,
                                                          &Contents::intervalCountText};

// Values 18..32: the Mi texts of the five rows, then their Sigma texts, then their N texts.
constexpr std::string StoredQuantity::*kQuantityTexts[] = {
    &StoredQuantity::meanText, &StoredQuantity::deviationText, &StoredQuantity::intervalCountText};

// Values 33..42: the sources of the five rows, then their types.
constexpr std::int32_t StoredQuantity::*kQuantityIndices[] = {&StoredQuantity::source,
                                                              &StoredQuantity::type};

constexpr int kFirstDeterministicText = 10;
constexpr int kFirstQuantityText = 18;
constexpr int kFirstQuantityIndex = 33;
// The highest method index the parser accepts, and the one method that has no value 46.
constexpr int kGaussFivePoint = 4;

// Every slot's `p` goes out in full, whatever its N, because N follows only with the fields and a
// reader could not use it yet to know how many reals to expect.
template <std::size_t Count>
void WriteProbabilities(ValueWriter& writer, const OneBasedArray<StoredHistogram, Count>& slots) {
    for (const StoredHistogram& slot : slots) {
        for (double p : slot.p) writer.WriteReal(p);
    }
}

// Four reals, then one integer. ReadFields takes them in the same order; swapping two of the reals
// on one side would go unnoticed by the tags, since they are of the same kind.
void WriteFields(ValueWriter& writer, const StoredHistogram& histogram) {
    writer.WriteReal(histogram.Min);
    writer.WriteReal(histogram.Max);
    writer.WriteReal(histogram.dx);
    writer.WriteReal(histogram.fourth);
    writer.WriteInteger(histogram.N);
}

template <std::size_t Count>
void ReadProbabilities(ValueReader& reader, OneBasedArray<StoredHistogram, Count>& slots) {
    for (StoredHistogram& slot : slots) {
        for (double& p : slot.p) p = reader.ReadReal();
    }
}

void ReadFields(ValueReader& reader, StoredHistogram& histogram) {
    histogram.Min = reader.ReadReal();
    histogram.Max = reader.ReadReal();
    histogram.dx = reader.ReadReal();
    histogram.fourth = reader.ReadReal();
    histogram.N = reader.ReadInteger();
}

// Carries the reader's error over to the kind shown to the user and keeps the value number; the
// byte offset is dropped.
ProjectFileProblem ProblemOf(const ValueReadFailure& failure) {
    ProjectFileProblem problem;
    switch (failure.error) {
        case ValueReadError::EndOfData:
            problem.kind = ProjectFileProblem::Kind::EndsEarly;
            break;
        case ValueReadError::WrongKind:
            problem.kind = ProjectFileProblem::Kind::WrongKind;
            break;
        case ValueReadError::InvalidReal:
            problem.kind = ProjectFileProblem::Kind::InvalidReal;
            break;
    }
    problem.valueNumber = failure.valueNumber;
    return problem;
}

}  // namespace

std::string EncodeProjectFile(const ProjectFileContents& contents) {
    ValueWriter writer;
    writer.WriteString(contents.projectText);
    writer.WriteBoolean(contents.controlPrintYes);
    writer.WriteBoolean(contents.controlPrintNo);
    writer.WriteBoolean(contents.english);
    writer.WriteBoolean(contents.czech);
    writer.WriteInteger(contents.loadType);
    writer.WriteInteger(contents.startYear);
    writer.WriteInteger(contents.yearStep);
    writer.WriteInteger(contents.endYear);
    for (auto text : kDeterministicTexts) writer.WriteString(contents.*text);
    // Column by column, not row by row: the number of a text is 18 + 5 * field + row, both counted
    // from 0, so the Sigma text of the third row is 18 + 5 + 2 = 25.
    for (auto text : kQuantityTexts) {
        for (const StoredQuantity& row : contents.quantities) writer.WriteString(row.*text);
    }
    for (auto index : kQuantityIndices) {
        for (const StoredQuantity& row : contents.quantities) writer.WriteInteger(row.*index);
    }
    WriteProbabilities(writer, contents.inputHistograms);
    for (const StoredHistogram& slot : contents.inputHistograms) WriteFields(writer, slot);
    writer.WriteInteger(contents.integrationMethod);
    // A missing text is still written as an empty one, because the parser expects a value here for
    // every method but the last.
    if (contents.integrationMethod != kGaussFivePoint) {
        writer.WriteString(contents.integrationParameterText.value_or(std::string()));
    }
    for (double p : contents.deltaSm.p) writer.WriteReal(p);
    WriteFields(writer, contents.deltaSm);
    WriteProbabilities(writer, contents.resistances);
    for (const StoredHistogram& slot : contents.resistances) WriteFields(writer, slot);
    WriteProjectFileBlocks(writer, contents);
    return writer.Bytes();
}

std::optional<ProjectFileProblem> ParseProjectFile(std::string_view bytes,
                                                   ProjectFileContents& contents) {
    ValueReader reader(bytes);
    reader.BeginValue(1);
    contents.projectText = reader.ReadString();
    reader.BeginValue(2);
    contents.controlPrintYes = reader.ReadBoolean();
    reader.BeginValue(3);
    contents.controlPrintNo = reader.ReadBoolean();
    reader.BeginValue(4);
    contents.english = reader.ReadBoolean();
    reader.BeginValue(5);
    contents.czech = reader.ReadBoolean();
    reader.BeginValue(6);
    contents.loadType = reader.ReadInteger();
    reader.BeginValue(7);
    contents.startYear = reader.ReadInteger();
    reader.BeginValue(8);
    contents.yearStep = reader.ReadInteger();
    reader.BeginValue(9);
    contents.endYear = reader.ReadInteger();
    // Counts up with the table, so a failure in the fourth text, the height, is reported as value
    // 13.
    int number = kFirstDeterministicText;
    for (auto text : kDeterministicTexts) {
        reader.BeginValue(number++);
        contents.*text = reader.ReadString();
    }
    number = kFirstQuantityText;
    for (auto text : kQuantityTexts) {
        for (StoredQuantity& row : contents.quantities) {
            reader.BeginValue(number++);
            row.*text = reader.ReadString();
        }
    }
    number = kFirstQuantityIndex;
    for (auto index : kQuantityIndices) {
        for (StoredQuantity& row : contents.quantities) {
            reader.BeginValue(number++);
            row.*index = reader.ReadInteger();
        }
    }
    // One number covers the whole group: a failure at any of these reals is reported as value 43.
    reader.BeginValue(43);
    ReadProbabilities(reader, contents.inputHistograms);
    reader.BeginValue(44);
    for (StoredHistogram& slot : contents.inputHistograms) ReadFields(reader, slot);
    reader.BeginValue(45);
    contents.integrationMethod = reader.ReadInteger();
    // Asked before the range test, since a read that failed gives an empty value, which must not
    // be judged as a method the file holds.
    if (reader.Failure()) return ProblemOf(*reader.Failure());
    // The rest of the layout depends on the method, so it has to be one.
    if (contents.integrationMethod < 0 || contents.integrationMethod > kGaussFivePoint) {
        // An index of 7, for example, is reported as found 7 with the range 0 to 4.
        return ProjectFileProblem{ProjectFileProblem::Kind::OutOfRange, 45,
                                  contents.integrationMethod, 0, kGaussFivePoint};
    }
    // Clears a text left in `contents` from earlier use, which would otherwise survive when the
    // method has no parameter.
    contents.integrationParameterText.reset();
    if (contents.integrationMethod != kGaussFivePoint) {
        reader.BeginValue(46);
        contents.integrationParameterText = reader.ReadString();
    }
    // The number stays 47 even when value 46 was left out, so numbers name fields and not
    // positions in the file.
    reader.BeginValue(47);
    for (double& p : contents.deltaSm.p) p = reader.ReadReal();
    reader.BeginValue(48);
    ReadFields(reader, contents.deltaSm);
    reader.BeginValue(49);
    ReadProbabilities(reader, contents.resistances);
    reader.BeginValue(50);
    for (StoredHistogram& slot : contents.resistances) ReadFields(reader, slot);
    // The blocks are read only after all fixed values succeeded, so a failure among values 46 to
    // 50 is reported under its own number.
    if (reader.Failure()) return ProblemOf(*reader.Failure());
    return ReadProjectFileBlocks(reader, bytes, contents);
}

}  // namespace ferrolyt
