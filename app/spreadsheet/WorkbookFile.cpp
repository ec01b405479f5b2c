#include "spreadsheet/WorkbookFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace ferrolyt {
namespace {

FileWriteResult Failure(const std::string& what, const std::filesystem::path& path,
                        const std::string& reason) {
    return {false, what + " " + path.string() + ": " + reason};
}

std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

// The workbook library writes to a path of its own opening, so we only reserve a fresh name beside
// the target (with the target's permissions) and remove it again unless the rename has taken it.
class ReservedFile {
  public:
    explicit ReservedFile(const std::filesystem::path& target) {
        static std::atomic<unsigned> counter{0};
        const std::string stem =
            "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            path_ = target.parent_path() / (stem + std::to_string(counter.fetch_add(1)));
            fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) {
            error_ = errno;
            return;
        }
        // The target's permissions are given only once the workbook is written: a read-only
        // mode would keep the library from opening its own file.
        struct stat existing {};
        if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
            targetMode_ = existing.st_mode & 07777;
        }
        ::close(fd);
        reserved_ = true;
    }
    void TakeTargetMode() const {
        if (targetMode_) ::chmod(path_.c_str(), *targetMode_);
    }
    ~ReservedFile() {
        if (reserved_ && !committed_) ::unlink(path_.c_str());
    }
    ReservedFile(const ReservedFile&) = delete;
    ReservedFile& operator=(const ReservedFile&) = delete;

    bool Reserved() const { return reserved_; }
    int Error() const { return error_; }
    const std::filesystem::path& Path() const { return path_; }
    void Committed() { committed_ = true; }

  private:
    std::filesystem::path path_;
    std::optional<mode_t> targetMode_;
    int error_ = 0;
    bool reserved_ = false;
    bool committed_ = false;
};

// The library's own description of a failed call, or its number when it has none.
std::string LibraryError(lxw_error error) {
    const char* text = lxw_strerror(error);
    return text ? std::string(text) : "error " + std::to_string(static_cast<int>(error));
}

// Builds the workbook in `file`. Empty on success, else what failed.
std::string BuildWorkbook(const std::filesystem::path& file, const TextSheet& sheet) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) return "cannot start a workbook";
    // The library frees the workbook in workbook_close, on success and failure alike.
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet) {
        workbook_close(workbook);
        return "cannot add the worksheet \"" + sheet.name + "\"";
    }
    for (const SheetCell& cell : sheet.cells) {
        if (cell.row < 1 || cell.column < 1 || cell.row > LXW_ROW_MAX ||
            cell.column > LXW_COL_MAX) {
            workbook_close(workbook);
            return "no cell at row " + std::to_string(cell.row) + ", column " +
                   std::to_string(cell.column);
        }
        const lxw_error error = worksheet_write_string(
            worksheet, static_cast<lxw_row_t>(cell.row - 1),
            static_cast<lxw_col_t>(cell.column - 1), cell.text.c_str(), nullptr);
        if (error != LXW_NO_ERROR) {
            workbook_close(workbook);
            return LibraryError(error);
        }
    }
    for (const auto& [column, width] : sheet.columnWidths) {
        if (column < 1 || column > LXW_COL_MAX) continue;
        const auto index = static_cast<lxw_col_t>(column - 1);
        worksheet_set_column(worksheet, index, index, width, nullptr);
    }
    const lxw_error error = workbook_close(workbook);
    return error == LXW_NO_ERROR ? std::string() : LibraryError(error);
}

// The data must be on the disc before the rename makes it the target's content.
int FlushToDisc(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// Makes the rename itself durable; the new content is in place even if this fails.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileWriteResult WriteTextWorkbook(const std::filesystem::path& path, const TextSheet& sheet) {
    const std::filesystem::path target = ResolvedTarget(path);
    if (IsWriteProtected(target)) return Failure("cannot write", target, std::strerror(EACCES));
    ReservedFile temporary(target);
    if (!temporary.Reserved()) {
        return Failure("cannot create a temporary file beside", target,
                       std::strerror(temporary.Error()));
    }
    const std::string buildError = BuildWorkbook(temporary.Path(), sheet);
    if (!buildError.empty()) return Failure("cannot write", target, buildError);
    temporary.TakeTargetMode();
    if (const int error = FlushToDisc(temporary.Path()); error != 0) {
        return Failure("cannot flush", target, std::strerror(error));
    }
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        return Failure("cannot replace", target, std::strerror(errno));
    }
    temporary.Committed();
    FlushFolder(target.parent_path());
    return {};
}

}  // namespace ferrolyt
