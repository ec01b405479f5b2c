#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolyt {

// Writes the typed values of the results file into a byte string, each as its tag and payload
// (ValueTags.h), choosing the form the way the file has always chosen it:
// - an integer takes the smallest of tags 2, 3, 4 that holds it;
// - a Boolean is tag 9 or 8;
// - a real is always tag 5;
// - a text goes as UTF-8 when that is shorter than its UTF-16 form (tag 6, or 12 beyond 255
//   bytes, when it is pure ASCII; tag 20 otherwise), else as UTF-16 code units (tag 18). So the
//   empty text is tag 18 with count 0.
class ValueWriter {
  public:
    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value);
    void WriteReal(double value);
    // `text` is UTF-8; a byte that starts no character is written as U+FFFD.
    void WriteString(std::string_view text);
    // Bytes that are values already (those of a block, whose length goes before them).
    void WriteBytes(std::string_view bytes) { bytes_ += bytes; }

    const std::string& Bytes() const { return bytes_; }

  private:
    void PutTag(std::uint8_t tag);
    void PutLittleEndian(std::uint64_t value, int byteCount);

    std::string bytes_;
};

}  // namespace ferrolyt
