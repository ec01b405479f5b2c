#include "model/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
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

// The temporary file of a write to `target` is named ".<name>.tmp-<process>-<count>".
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(name.substr(0, dash)) &&
           digits(name.substr(dash + 1));
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A writer holds an exclusive lock on its temporary file until the file is renamed or removed.
// The system drops the lock when the process ends however it ends, so a temporary file of the
// target that can be locked is the leftover of a writer that was killed (or lost its machine)
// before it could remove it, and nobody else will: it is removed here, before the next write of
// the same target. A file that is still locked belongs to a write in progress and stays.
void RemoveLeftovers(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    const std::string prefix = TemporaryPrefix(target);
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryName(entry->d_name, prefix)) continue;
        const std::filesystem::path leftover = folder / entry->d_name;
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {};
        struct stat named {};
        // The name must still be the file that was locked: a writer may have removed it and
        // another one taken the name in between.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            S_ISREG(opened.st_mode) && ::lstat(leftover.c_str(), &named) == 0 &&
            SameFile(opened, named)) {
            ::unlink(leftover.c_str());
        }
        ::close(fd);
    }
    ::closedir(listing);
}

// Holds the lock that marks the write as in progress (see RemoveLeftovers), closes the
// descriptor and removes the temporary file unless the rename has taken it over.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        static std::atomic<unsigned> counter{0};
        std::string stem = TemporaryPrefix(target);
        stem += std::to_string(::getpid());
        stem += '-';
        // A leftover may hold a name, or a writer clearing leftovers may have removed the file
        // just made before it was locked; take the next name then.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = target.parent_path() / (stem + std::to_string(counter.fetch_add(1)));
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0) {
                if (errno != EEXIST) break;
                continue;
            }
            if (!Lock()) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        openError_ = fd_ < 0 ? errno : 0;
        created_ = fd_ >= 0;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (created_ && !committed_) ::unlink(path_.c_str());
        if (lockFd_ >= 0) ::close(lockFd_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    int OpenError() const { return openError_; }
    int Descriptor() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }

    // Closing the written descriptor keeps the lock, which is held through a duplicate until
    // the file is renamed or removed.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void Committed() { committed_ = true; }

  private:
    // Locks the file just made and checks that its name still leads to it. A folder whose file
    // system has no locks is written all the same; its leftovers are then never removed.
    bool Lock() {
        lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (lockFd_ < 0) return true;
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            const bool unsupported = errno != EWOULDBLOCK;
            if (unsupported) return true;
        } else {
            struct stat opened {};
            struct stat named {};
            if (::fstat(fd_, &opened) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
                SameFile(opened, named)) {
                return true;
            }
        }
        ::close(lockFd_);
        lockFd_ = -1;
        errno = EEXIST;
        return false;
    }

    std::filesystem::path path_;
    int fd_ = -1;
    int lockFd_ = -1;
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
    RemoveLeftovers(target);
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
    RemoveLeftovers(target);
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
