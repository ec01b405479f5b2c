#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ferrolyt {

// The outcome of writing a file: on failure, what went wrong in the system's words. That text is
// for a log or a test; the person is told with the program's own message for the file.
struct FileWriteResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
};

// Writes `bytes` as the whole content of `path`, or leaves `path` as it was. The bytes go to a
// temporary file in the same folder, are flushed to the disc and only then renamed over the
// target, so a full disc, a missing folder or a crash in between never leaves a half-written or
// empty file behind. A file that exists keeps its permissions; a new one gets the usual ones
// (0666 less the umask). When `path` is a symbolic link, the file it points to is replaced.
// A write-protected target is refused and left as it is, although the folder would let a rename
// replace it.
// The temporary file is ".<name>.tmp-<process>-<count>" and stays locked (flock) while it is
// written. A process killed in between leaves it behind; the next write of the same target
// removes every such file that no live writer holds locked, so leftovers never pile up and a
// write in progress in another process is never disturbed.
FileWriteResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Whether `path` (through a symbolic link, the file it points to) exists and its permissions do
// not let it be written. Replacing a file by a rename needs only the folder's permission, so a
// writer asks this first: a person who write-protected a file means it to stay as it is. For the
// superuser, whom permissions do not stop, a file with no write permission for anyone counts.
bool IsWriteProtected(const std::filesystem::path& path);

// The same for a writer that must open the file itself (a library that takes a file name): it is
// given the name of the temporary file, already made beside the target with the target's
// permissions, and returns an empty text when it has written the whole file, else what failed.
// A write-protected target is refused before the writer is called.
using FileProducer = std::function<std::string(const std::filesystem::path& temporaryFile)>;
FileWriteResult WriteFileAtomicallyThrough(const std::filesystem::path& path,
                                           const FileProducer& produce);

}  // namespace ferrolyt
