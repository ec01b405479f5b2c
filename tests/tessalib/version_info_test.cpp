// Verze reads the product version our build stamps into its files; OperSystem names the system.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tessalib/tessalib.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so callers have to check the
// size.
std::vector<char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path writeTemp(const std::string& name, const std::vector<char>& bytes) {
    const fs::path path = fs::temp_directory_path() / name;
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // path is handed out.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

TEST(Verze, ReadsTheStampedProductVersion) {
    EXPECT_EQ(tessalib::Verze(TESSALIB_PATH), FERROLYT_EXPECTED_VERSION);
}

TEST(Verze, EmptyWhenTheFileHasNoVersionOrCannotBeRead) {
    const std::vector<char> library = readAll(TESSALIB_PATH);
    // Stops the test here if the library was unreadable or short, since begin() + 4096 below would
    // then run past the end.
    ASSERT_GT(library.size(), 4096u);
    // Keeps the library's opening bytes but nothing beyond offset 4096, so reading starts normally
    // and then runs out of file.
    const fs::path truncated =
        writeTemp("ferrolyt_verze_truncated.so",
                  std::vector<char>(library.begin(), library.begin() + 4096));
    const fs::path text = writeTemp("ferrolyt_verze_text.txt", {'1', '.', '0', '\n'});

    const std::vector<std::string> files = {
        "/nonexistent/ferrolyt", text.string(), truncated.string(),
        "/bin/sh",  // an ELF file built by somebody else: no version note
        "",
    };
    // EXPECT lets the loop go on after a mismatch, so the remaining files are still tried and the
    // temporaries removed.
    for (const auto& file : files) EXPECT_EQ(tessalib::Verze(file), "") << file;
    fs::remove(truncated);
    fs::remove(text);
}

TEST(OperSystem, NamesTheRunningSystem) {
    const std::string name = tessalib::OperSystem();
    EXPECT_FALSE(name.empty());
    // The name has to be a single line, without a trailing line end.
    EXPECT_EQ(name.find('\n'), std::string::npos);
}

}  // namespace
