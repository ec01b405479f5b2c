// `ferrolyt-batch study`: the details file in, the rows handed out to threads, the output
// written in the file's order as the rows come back.
#include "StudyCommand.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "CsvRecords.h"
#include "OrderedWorkers.h"
#include "StopSignal.h"
#include "StudyColumns.h"
#include "StudyDetail.h"
#include "StudyOutput.h"
#include "StudyProgressBar.h"
#include "engine/resistance/ParallelEvaluation.h"
#include "model/AtomicFile.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"

namespace ferrolyt::batch {
namespace {

namespace fs = std::filesystem;

constexpr int kFileNotRead = 788;
constexpr int kFileNotWritten = 790;
constexpr int kProgressLabel = 792;
constexpr int kInterrupted = 793;
constexpr int kNoHeader = 794;
constexpr int kOutputIsDetails = 795;

// Rows in flight per thread: enough that a slow row does not leave the other threads idle while
// the output waits for it, few enough that nothing held grows with the file.
constexpr std::uint64_t kRowsInFlightPerThread = 4;

// The tool speaks English on its command line.
Language ToolLanguage() {
    Language language;
    language.czech = false;
    return language;
}

// Every detail allocates and frees the same large histograms and tables. By default the allocator
// maps each large block from the system and unmaps it when it is freed, so every detail faults its
// pages in afresh, and the threads of one process queue for the address space's lock to do so: on
// all cores that costs more time than it does on one. Kept in the threads' own heaps instead, a
// block is reused by the next detail of the same thread; what the heaps hold stays bounded by what
// the details in flight use at once.
void KeepLargeBlocksForReuse() {
    constexpr int kLargestMappedBlock = 64 << 20;
    constexpr int kTrimAbove = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
}

int Refuse(const std::string& message, int status) {
    std::cerr << "ferrolyt-batch: " << message << '\n';
    return status;
}

// The output opened for appending rows after what it holds: a new file with the header alone
// (written whole, so that a study killed at once leaves a valid output), or with --resume the
// complete rows of an earlier one. Each row then goes in with one write, whole lines only, so
// the output is a valid study output whenever the study is stopped or killed.
struct OpenedOutput {
    int descriptor = -1;
    std::unordered_set<std::string> doneIds;
    long doneRows = 0;
};

std::optional<OpenedOutput> OpenOutput(const StudyOptions& options, const Language& language,
                                       int& status) {
    OpenedOutput opened;
    const std::string& path = options.outputFile;
    std::error_code error;
    bool headerThere = false;
    if (options.resume && fs::is_regular_file(path, error)) {
        StudyOutputRead read = ReadStudyOutput(path, language);
        if (read.refusal) {
            status = Refuse(*read.refusal, kExitUsage);
            return std::nullopt;
        }
        headerThere = read.headerSeen;
        opened.doneRows = static_cast<long>(read.ids.size());
        opened.doneIds = std::move(read.ids);
        fs::resize_file(path, read.completeSize, error);
        if (error) {
            status =
                Refuse(FormatMessage(TextCis(language, kFileNotWritten), {path, error.message()}),
                       kExitFailed);
            return std::nullopt;
        }
    }
    if (!headerThere) {
        if (const FileWriteResult written = WriteFileAtomically(path, StudyOutputHeader());
            !written) {
            status =
                Refuse(FormatMessage(TextCis(language, kFileNotWritten), {path, written.error}),
                       kExitFailed);
            return std::nullopt;
        }
    }
    opened.descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (opened.descriptor < 0) {
        status =
            Refuse(FormatMessage(TextCis(language, kFileNotWritten), {path, std::strerror(errno)}),
                   kExitFailed);
        return std::nullopt;
    }
    return opened;
}

bool WriteLine(int descriptor, const std::string& line) {
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t now = ::write(descriptor, line.data() + written, line.size() - written);
        if (now < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(now);
    }
    return true;
}

bool InShard(long position, const StudyOptions& options) {
    return position % options.shardCount == options.shardIndex;
}

// The rows of this shard in the details file, for the progress bar; read once more, row by row.
long CountShardRows(const std::string& path, const StudyOptions& options) {
    std::ifstream file(path, std::ios::binary);
    CsvRecordReader reader(file);
    if (!reader.Next()) return 0;
    long position = 0;
    long rows = 0;
    while (reader.Next()) {
        if (InShard(++position, options)) ++rows;
    }
    return rows;
}

}  // namespace

int StudyCommand(const StudyOptions& options) {
    const Language language = ToolLanguage();
    std::ifstream details(options.detailsFile, std::ios::binary);
    std::error_code error;
    if (!details || fs::is_directory(options.detailsFile, error)) {
        return Refuse(FormatMessage(TextCis(language, kFileNotRead), {options.detailsFile}),
                      kExitUsage);
    }
    // The output's header would replace the details before a row of them is read.
    if (fs::equivalent(options.detailsFile, options.outputFile, error)) {
        return Refuse(FormatMessage(TextCis(language, kOutputIsDetails), {options.outputFile}),
                      kExitUsage);
    }
    CsvRecordReader reader(details);
    const std::optional<CsvRecord> header = reader.Next();
    if (!header) {
        return Refuse(FormatMessage(TextCis(language, kNoHeader), {options.detailsFile}),
                      kExitUsage);
    }
    const StudyColumnsRead columns = ReadStudyColumns(header->cells, options.detailsFile, language);
    if (!columns.columns) return Refuse(columns.refusal, kExitUsage);

    int status = kExitSuccess;
    std::optional<OpenedOutput> output = OpenOutput(options, language, status);
    if (!output) return status;

    const StudyDefaults defaults{options.refined, fs::path(options.detailsFile).parent_path()};
    const StudyColumns& study = *columns.columns;
    const int threads = ResolveThreadCount(options.threads);
    const bool terminal = isatty(STDERR_FILENO) != 0;
    StudyProgressBar bar(std::cerr, terminal, TextCis(language, kProgressLabel),
                         terminal ? CountShardRows(options.detailsFile, options) : 0);

    InstallStopSignals();
    KeepLargeBlocksForReuse();
    long written = output->doneRows;
    long doneInShard = 0;  // rows of the shard in the output, resumed or written now
    bool writeFailed = false;
    bool inputDone = false;
    bool rowsDropped = false;  // rows handed in were dropped by a stop
    {
        OrderedWorkers workers(threads, [&study, &defaults](long position, const CsvRecord& row) {
            const std::string id =
                study.idColumn < row.cells.size() ? row.cells[study.idColumn] : std::string();
            return StudyOutputRow(position, id, ComputeDetail(study, row, defaults));
        });
        const std::uint64_t rowsInFlight =
            kRowsInFlightPerThread * static_cast<std::uint64_t>(threads);
        long position = 0;
        while (true) {
            while (!inputDone && !StopRequested() && !writeFailed &&
                   workers.InFlight() < rowsInFlight) {
                std::optional<CsvRecord> row = reader.Next();
                if (!row) {
                    inputDone = true;
                    break;
                }
                if (!InShard(++position, options)) continue;
                if (options.resume && study.idColumn < row->cells.size() &&
                    output->doneIds.contains(OutputId(row->cells[study.idColumn]))) {
                    bar.Show(++doneInShard);
                    continue;
                }
                workers.Add(position, std::move(*row));
            }
            if ((StopRequested() || writeFailed) && workers.DropUnstarted() > 0) rowsDropped = true;
            if (workers.InFlight() == 0) {
                if (inputDone || StopRequested() || writeFailed) break;
                continue;
            }
            const std::optional<std::string> line =
                workers.TakeNext(std::chrono::milliseconds(100));
            if (!line) continue;
            if (!writeFailed && !WriteLine(output->descriptor, *line)) {
                writeFailed = true;
                std::cerr << "ferrolyt-batch: "
                          << FormatMessage(TextCis(language, kFileNotWritten),
                                           {options.outputFile, std::strerror(errno)})
                          << '\n';
                continue;
            }
            ++written;
            bar.Show(++doneInShard);
        }
    }
    bar.Finish();
    const bool closed = ::fsync(output->descriptor) == 0 && ::close(output->descriptor) == 0;
    if (writeFailed || !closed) return kExitFailed;
    // A stop that came when every row was in is no interruption.
    if (StopRequested() && (!inputDone || rowsDropped)) {
        std::cerr << "ferrolyt-batch: "
                  << FormatMessage(TextCis(language, kInterrupted), {std::to_string(written)})
                  << '\n';
        return kExitInterrupted;
    }
    return kExitSuccess;
}

}  // namespace ferrolyt::batch
