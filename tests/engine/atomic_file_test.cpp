// Files are written whole or not at all: the content, the permissions, and what a failure leaves
// behind (the old file as it was, no temporary file).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/AtomicFile.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    long Entries() const {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    }
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    testing::TemporaryFolder scratch;
    fs::path folder = scratch.Path();
};

TEST_F(AtomicFileTest, NewFileGetsTheBytesAndTheUsualPermissions) {
    const fs::path path = folder / "report.txt";
    const std::string bytes = std::string("line 1\r\nžluťoučký\r\n") + '\0' + "end";
    const FileWriteResult result = WriteFileAtomically(path, bytes);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(Read(path), bytes);
    EXPECT_EQ(Entries(), 1);

    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(Mode(path), 0666u & ~static_cast<unsigned>(mask));
}

TEST_F(AtomicFileTest, ReplacingKeepsThePermissionsAndFollowsALink) {
    const fs::path path = folder / "settings.ini";
    Write(path, "old content that is longer than the new one");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(Mode(path), 0640u);

    const fs::path link = folder / "link.ini";
    fs::create_symlink(path, link);
    ASSERT_TRUE(WriteFileAtomically(link, "through the link"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(path), "through the link");
    EXPECT_EQ(Entries(), 2);

    ASSERT_TRUE(WriteFileAtomically(path, ""));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(AtomicFileTest, MissingFolderFailsWithoutCreatingAnything) {
    const FileWriteResult result = WriteFileAtomically(folder / "missing" / "a.txt", "data");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
    EXPECT_EQ(Entries(), 0);
}

TEST_F(AtomicFileTest, TargetThatCannotBeReplacedStaysAsItWas) {
    // A folder of that name, with something in it: the rename at the very end fails.
    const fs::path path = folder / "results.dat";
    fs::create_directory(path);
    Write(path / "inside", "kept");
    const FileWriteResult result = WriteFileAtomically(path, "data");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(Read(path / "inside"), "kept");
    EXPECT_EQ(Entries(), 1) << "the temporary file is removed";
}

// The folder would let a rename replace it, but a file its owner write-protected stays as it is
// (for the superuser too, whom the permissions themselves do not stop).
TEST_F(AtomicFileTest, WriteProtectedTargetIsRefusedAndKept) {
    const fs::path path = folder / "results.Vys";
    Write(path, "old results");
    ::chmod(path.c_str(), 0444);
    EXPECT_TRUE(IsWriteProtected(path));
    const FileWriteResult result = WriteFileAtomically(path, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
    EXPECT_EQ(Read(path), "old results");
    EXPECT_EQ(Mode(path), 0444u);
    EXPECT_EQ(Entries(), 1);

    // Writable for its owner alone is writable; a missing file is not protected.
    ::chmod(path.c_str(), 0644);
    EXPECT_FALSE(IsWriteProtected(path));
    EXPECT_FALSE(IsWriteProtected(folder / "missing.Vys"));
}

TEST_F(AtomicFileTest, FailureWhileWritingLeavesTheOldFile) {
    // A file size limit makes the write fail half-way, like a full disc. (This works for the
    // superuser too, where a read-only folder would not.)
    const fs::path path = folder / "histogram.txt";
    Write(path, "old histogram");
    const std::string bytes(64 * 1024, 'x');

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult result = WriteFileAtomically(path, bytes);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
    EXPECT_EQ(Read(path), "old histogram");
    EXPECT_EQ(Entries(), 1) << "the temporary file is removed";
}

}  // namespace
}  // namespace ferrolyt
