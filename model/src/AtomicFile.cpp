#include "model/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace ferrolyt {
namespace {

FileWriteResult Failure(const char* what, const std::filesystem::path& path,
                        const std::string& reason) {
    return {false, std::string(what) + " " + path.string() + ": " + reason};
}

// `error` is the errno of the failed call, taken before anything else can change it.
FileWriteResult Failure(const char* what, const std::filesystem::path& path, int error) {
    return Failure(what, path, std::string(std::strerror(error)));
}

// A link to a file is followed, so that replacing the content does not replace the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

// Closes the descriptor and removes the temporary file unless the rename has taken it over.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        static std::atomic<unsigned> counter{0};
        std::string stem = ".";
        stem += target.filename().string();
        stem += ".tmp-";
        stem += std::to_string(::getpid());
        stem += '-';
        // A leftover of a crashed earlier write may hold a name; take the next one then.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = target.parent_path() / (stem + std::to_string(counter.fetch_add(1)));
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        openError_ = fd_ < 0 ? errno : 0;
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !committed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    int OpenError() const { return openError_; }
    int Descriptor() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }

    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Committed() { committed_ = true; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    int openError_ = 0;
    bool created_ = false;
    bool committed_ = false;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The data must be on the disc before the rename makes it the target's content.
int FlushToDisc(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// A file that exists keeps its permissions.
void TakeOverPermissions(int fd, const std::filesystem::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
}

// The rename itself is made durable by flushing the folder; if that fails, the new content is in
// place all the same, so it is not reported.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool IsWriteProtected(const std::filesystem::path& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) return false;
    if (::geteuid() == 0) return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EROFS);
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = ResolvedTarget(path);
    if (IsWriteProtected(target)) return Failure("cannot write", target, EACCES);
    TemporaryFile temporary(target);
    if (!temporary.Opened()) {
        return Failure("cannot create a temporary file beside", target, temporary.OpenError());
    }
    TakeOverPermissions(temporary.Descriptor(), target);
    // The data must be on the disc before the rename makes it the target's content.
    if (!WriteAll(temporary.Descriptor(), bytes)) return Failure("cannot write", target, errno);
    if (::fsync(temporary.Descriptor()) != 0) return Failure("cannot flush", target, errno);
    if (temporary.Close() != 0) return Failure("cannot close", target, errno);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        return Failure("cannot replace", target, errno);
    }
    temporary.Committed();
    FlushFolder(target.parent_path());
    return {};
}

FileWriteResult WriteFileAtomicallyThrough(const std::filesystem::path& path,
                                           const FileProducer& produce) {
    const std::filesystem::path target = ResolvedTarget(path);
    if (IsWriteProtected(target)) return Failure("cannot write", target, EACCES);
    TemporaryFile temporary(target);
    if (!temporary.Opened()) {
        return Failure("cannot create a temporary file beside", target, temporary.OpenError());
    }
    TakeOverPermissions(temporary.Descriptor(), target);
    if (temporary.Close() != 0) return Failure("cannot close", target, errno);
    if (const std::string error = produce(temporary.Path()); !error.empty()) {
        return Failure("cannot write", target, error);
    }
    if (const int error = FlushToDisc(temporary.Path()); error != 0) {
        return Failure("cannot flush", target, error);
    }
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        return Failure("cannot replace", target, errno);
    }
    temporary.Committed();
    FlushFolder(target.parent_path());
    return {};
}

}  // namespace ferrolyt
