#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolyt {

// Why a value could not be read.
enum class ValueReadError {
    EndOfData,    // the bytes end inside the value (or before it)
    WrongKind,    // the tag is no form of the kind asked for
    InvalidReal,  // an 80-bit encoding that stands for no number
};

struct ValueReadFailure {
    ValueReadError error = ValueReadError::EndOfData;
    int valueNumber = 0;     // what the caller said it was reading (BeginValue)
    std::size_t offset = 0;  // where the value starts in the bytes

    bool operator==(const ValueReadFailure&) const = default;
};

// Reads the typed values of the results file (ValueTags.h) from bytes that are not trusted.
// Accepted forms: an integer from tags 2, 3, 4; a Boolean from 8, 9; a real from 5; a text from
// 6, 12, 18, 20. A length is checked against the bytes left before anything is taken.
//
// The first failure sticks: it is recorded with the value number set by BeginValue, every later
// read returns an empty value without consuming anything, and the caller asks Failure() once
// after a group of reads.
class ValueReader {
  public:
    explicit ValueReader(std::string_view bytes) : bytes_(bytes) {}

    // Names the value that the following reads belong to, for the failure report.
    void BeginValue(int valueNumber) { valueNumber_ = valueNumber; }

    std::int32_t ReadInteger();
    bool ReadBoolean();
    double ReadReal();
    // As UTF-8. The 8-bit forms are taken as UTF-8 when they are, and otherwise as the code page
    // of Czech Windows, in which older files wrote them; UTF-16 is converted.
    std::string ReadString();

    // Steps over `count` bytes (values read elsewhere), or records the early end.
    void Skip(std::size_t count) { Take(count); }

    const std::optional<ValueReadFailure>& Failure() const { return failure_; }
    bool AtEnd() const { return position_ == bytes_.size(); }
    std::size_t Position() const { return position_; }

  private:
    std::optional<std::uint8_t> TakeTag();
    // Takes `count` bytes, or records the early end and gives nothing.
    std::optional<std::string_view> Take(std::size_t count);
    std::optional<std::uint64_t> TakeLittleEndian(int byteCount);
    void Fail(ValueReadError error);

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t valueStart_ = 0;
    int valueNumber_ = 0;
    std::optional<ValueReadFailure> failure_;
};

}  // namespace ferrolyt
