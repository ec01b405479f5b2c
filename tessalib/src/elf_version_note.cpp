/*
 * Loads the whole file into memory, checks that it is little-endian ELF and walks the section
 * header table until a section bears kSectionName. That section's range then goes to parseNotes,
 * which steps through its note records to the one with the right owner and type. The reads in
 * Bytes do no checking of their own, so each range has to pass has(), or a test against a range
 * that already did, before it is read.
 */
#include "elf_version_note.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace tessalib::internal {
namespace {

constexpr std::string_view kSectionName = ".note.ferrolyt.version";
constexpr std::string_view kNoteOwner = "Ferrolyt";
constexpr uint32_t kNoteType = 1;
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

// A bounds-checked little-endian view of the file: a damaged file must never read past its end.
class Bytes {
public:
    explicit Bytes(std::vector<unsigned char> data) : data_(std::move(data)) {}
    // Subtracts instead of adding offset and size, because a huge 64-bit offset from the file
    // could wrap the sum round to a small number that passes.
    bool has(uint64_t offset, uint64_t size) const {
        return offset <= data_.size() && size <= data_.size() - offset;
    }
    // The lowest byte comes first: 0x34 0x12 gives 0x1234. The caller must have checked the range,
    // and width may be at most 8.
    uint64_t read(uint64_t offset, unsigned width) const {
        uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i) value |= uint64_t{data_[offset + i]} << (8 * i);
        return value;
    }
    std::string_view text(uint64_t offset, uint64_t size) const {
        return {reinterpret_cast<const char*>(data_.data() + offset), size};
    }

private:
    std::vector<unsigned char> data_;
};

struct Section {
    uint64_t nameOffset = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
};

// The caller must have checked that the whole section lies inside the file; every test here is
// against the section's end.
std::optional<ProductVersion> parseNotes(const Bytes& bytes, const Section& notes) {
    uint64_t at = notes.offset;
    const uint64_t end = notes.offset + notes.size;
    // Name and description are padded to 4 bytes, but their sizes are stored unpadded: "Ferrolyt"
    // with its NUL has size 9, so the description starts 12 bytes after the name.
    auto align4 = [](uint64_t v) { return (v + 3) & ~uint64_t{3}; };
    while (at + 12 <= end) {
        const uint64_t nameSize = bytes.read(at, 4);
        const uint64_t descSize = bytes.read(at + 4, 4);
        const uint64_t type = bytes.read(at + 8, 4);
        const uint64_t nameAt = at + 12;
        const uint64_t descAt = nameAt + align4(nameSize);
        // A record that overruns the section ends the walk, since the next record's position
        // depends on these sizes.
        if (nameSize > notes.size || descSize > notes.size || descAt + descSize > end) break;
        std::string_view owner = bytes.text(nameAt, nameSize);
        // The stored size normally counts the terminating NUL, which kNoteOwner lacks.
        if (!owner.empty() && owner.back() == '\0') owner.remove_suffix(1);
        if (owner == kNoteOwner && type == kNoteType && descSize >= 8) {
            ProductVersion version{};
            for (unsigned i = 0; i < 4; ++i) {
                version[i] = static_cast<uint16_t>(bytes.read(descAt + 2 * i, 2));
            }
            return version;
        }
        at = descAt + align4(descSize);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ProductVersion> ReadProductVersion(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return std::nullopt;
    file.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::streamoff>(file.tellg());
    // A failed tellg gives -1, so this rejects it along with an empty file before the cast to
    // unsigned.
    if (fileSize <= 0 || static_cast<uint64_t>(fileSize) > kMaxFileSize) return std::nullopt;
    file.seekg(0);
    std::vector<unsigned char> data(static_cast<std::size_t>(fileSize));
    if (!file.read(reinterpret_cast<char*>(data.data()), fileSize)) return std::nullopt;
    const Bytes bytes(std::move(data));

    // ELF identification: magic, class (1 = 32-bit, 2 = 64-bit), data (1 = little-endian).
    if (!bytes.has(0, 16) || bytes.text(0, 4) != "\x7f" "ELF" || bytes.read(5, 1) != 1) {
        return std::nullopt;
    }
    const bool is64 = bytes.read(4, 1) == 2;
    const unsigned word = is64 ? 8 : 4;
    const uint64_t headerSize = is64 ? 64 : 52;
    if (!bytes.has(0, headerSize)) return std::nullopt;
    const uint64_t sectionTable = bytes.read(is64 ? 0x28 : 0x20, word);
    const uint64_t entrySize = bytes.read(is64 ? 0x3A : 0x2E, 2);
    const uint64_t count = bytes.read(is64 ? 0x3C : 0x30, 2);
    const uint64_t namesIndex = bytes.read(is64 ? 0x3E : 0x32, 2);
    const uint64_t minEntry = is64 ? 64 : 40;
    // The index test also rejects a table of zero entries. Entries larger than the minimum are
    // accepted because section() steps by entrySize. Both factors are 16-bit values, so the
    // product cannot overflow.
    if (entrySize < minEntry || namesIndex >= count || !bytes.has(sectionTable, entrySize * count)) {
        return std::nullopt;
    }

    auto section = [&](uint64_t index) {
        const uint64_t at = sectionTable + index * entrySize;
        Section s;
        s.nameOffset = bytes.read(at, 4);
        s.offset = bytes.read(at + (is64 ? 0x18 : 0x10), word);
        s.size = bytes.read(at + (is64 ? 0x20 : 0x14), word);
        return s;
    };
    const Section names = section(namesIndex);
    if (!bytes.has(names.offset, names.size)) return std::nullopt;
    for (uint64_t i = 0; i < count; ++i) {
        const Section candidate = section(i);
        // Without this the length below would wrap round to a huge value.
        if (candidate.nameOffset >= names.size) continue;
        const std::string_view rest =
            bytes.text(names.offset + candidate.nameOffset, names.size - candidate.nameOffset);
        if (rest.substr(0, rest.find('\0')) != kSectionName) continue;
        // Checked only for the matching section, because others, such as .bss, may state a size
        // that takes up no bytes in the file.
        if (!bytes.has(candidate.offset, candidate.size)) return std::nullopt;
        return parseNotes(bytes, candidate);
    }
    return std::nullopt;
}

}  // namespace tessalib::internal
