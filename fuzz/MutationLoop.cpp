/*
 * Feeds a driver's reader first with unchanged seeds and then with randomly altered copies of
 * them, until the time or the number of inputs runs out. The driver answers whether it refused an
 * input; a crash, a broken promise or a hang arrives as a signal instead. The loop and the signal
 * handler share the current input and the crash file name through globals, so the handlers are
 * installed before the first read and the input is stored before the reader sees it.
 */
#include "MutationLoop.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

namespace ferrolyt::fuzzing {
namespace {

struct Options {
    double seconds = 3.0;
    long long inputs = -1;  // no limit
    unsigned long long seed = 1;
    // Passed to alarm(), where 0 sets no timer, so no hang is detected then.
    unsigned hangSeconds = 10;
    std::string crashFile;
    std::vector<std::string> files;
};

// An option is recognised only with a value after it; everything else is taken as the name of a
// seed file.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--seconds" && hasValue) {
            options.seconds = std::atof(argv[++i]);
        } else if (argument == "--inputs" && hasValue) {
            options.inputs = std::atoll(argv[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (argument == "--hang-seconds" && hasValue) {
            options.hangSeconds = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--crash-file" && hasValue) {
            options.crashFile = argv[++i];
        } else {
            options.files.emplace_back(argument);
        }
    }
    return options;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes that readers treat specially: ends of lines and texts, signs, digits, the exponent, the
// tags and lengths of the results file, and the extremes of a byte.
constexpr unsigned char kInteresting[] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x09, 0x0C, 0x12, 0x14, '\r', '\n', '=',
    '[',  ']',  '-',  '+',  '.',  ',',  'E',  '0',  '9',  ' ',  0x7F, 0x80, 0xC3, 0xFF};

class Mutator {
  public:
    explicit Mutator(unsigned long long seed) : random_(seed) {}

    // Takes the seed by value, so the stored one stays as it was; one to four changes are stacked
    // on the copy.
    std::string Mutate(std::string bytes, const std::vector<std::string>& seeds) {
        const int rounds = 1 + static_cast<int>(Below(4));
        for (int round = 0; round < rounds; ++round) MutateOnce(bytes, seeds);
        return bytes;
    }

  private:
    // Draws from 0 to n - 1. Zero needs its own case, since n - 1 would wrap round to the largest
    // size_t.
    std::size_t Below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    void MutateOnce(std::string& bytes, const std::vector<std::string>& seeds) {
        const std::size_t at = Below(bytes.size() + 1);
        switch (Below(7)) {
            case 0:  // flip one bit
                if (!bytes.empty()) bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:  // replace a byte by a random one
                if (!bytes.empty()) bytes[Below(bytes.size())] = static_cast<char>(Below(256));
                break;
            case 2:  // replace a byte by one the readers treat specially
                if (!bytes.empty()) {
                    bytes[Below(bytes.size())] =
                        static_cast<char>(kInteresting[Below(sizeof kInteresting)]);
                }
                break;
            case 3:  // insert a few bytes
                bytes.insert(at, 1 + Below(4),
                             static_cast<char>(kInteresting[Below(sizeof kInteresting)]));
                break;
            case 4:  // delete a run
                // With 10 bytes and at = 7 the limit is min(16, 3) = 3, so one to three bytes go.
                if (at < bytes.size())
                    bytes.erase(at, 1 + Below(std::min<std::size_t>(16, bytes.size() - at)));
                break;
            case 5:  // repeat a run
                if (at < bytes.size()) {
                    const std::string run = bytes.substr(at, 1 + Below(32));
                    bytes.insert(Below(bytes.size() + 1), run);
                }
                break;
            default: {  // splice the tail of another seed
                // Needs at least one seed, which RunMutationLoop makes sure of before it mutates.
                // With "abcd", at = 2, and "wxyz", from = 3, the result is "abz".
                const std::string& other = seeds[Below(seeds.size())];
                const std::size_t from = Below(other.size() + 1);
                bytes = bytes.substr(0, at) + other.substr(from);
                break;
            }
        }
    }

    std::mt19937_64 random_;
};

constexpr long long kReportEvery = 100000;

// The input being read, kept where a signal handler can write it out: a crash, a sanitizer report
// (which aborts under abort_on_error=1) or a hang leaves the input that caused it in a file, to be
// kept as a regression case.
std::string gCurrentInput;
std::string gCrashFile;
const char* gDriverName = "";

// Uses write() rather than stdio because it runs inside a signal handler, where stdio calls are
// not async-signal-safe.
void WriteText(const char* text) {
    if (::write(STDERR_FILENO, text, std::strlen(text)) < 0) return;
}

void KeepCurrentInput() {
    const int fd = ::open(gCrashFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    // write() may take only part of the data, so the loop goes on after the bytes already done; an
    // error ends it and leaves the file with what was written.
    while (done < gCurrentInput.size()) {
        const ssize_t written = ::write(fd, gCurrentInput.data() + done, gCurrentInput.size() - done);
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    ::close(fd);
    WriteText("the input is kept in ");
    WriteText(gCrashFile.c_str());
    WriteText("\n");
}

extern "C" void OnFatalSignal(int signal) {
    if (signal == SIGALRM) {
        WriteText(gDriverName);
        WriteText(": an input hangs\n");
    }
    KeepCurrentInput();
    // Back to the default actions first, so that the abort() or raise() below ends the process and
    // does not enter this handler again.
    std::signal(SIGABRT, SIG_DFL);
    std::signal(signal, SIG_DFL);
    if (signal == SIGALRM) std::abort();
    std::raise(signal);
}

void InstallHandlers(const Options& options, const char* name) {
    gDriverName = name;
    gCrashFile = options.crashFile;
    if (gCrashFile.empty()) {
        gCrashFile = name;
        for (char& c : gCrashFile) {
            if (c == ' ') c = '-';
        }
        gCrashFile += ".crash";
    }
    // Room for 1 MiB up front keeps inputs up to that size from reallocating the buffer the
    // handler reads.
    gCurrentInput.reserve(1 << 20);
    std::signal(SIGABRT, OnFatalSignal);
    std::signal(SIGALRM, OnFatalSignal);
    // A sanitizer reports these itself, with the place of the fault, and then aborts; without
    // one they end the loop here.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            std::signal(signal, OnFatalSignal);
        }
    }
}

}  // namespace

// abort() raises SIGABRT, so OnFatalSignal keeps the input that broke the promise, just as for a
// crash.
void Violated(const char* what) {
    std::fprintf(stderr, "accepted input breaks its promise: %s\n", what);
    std::abort();
}

int RunMutationLoop(int argc, char** argv, const Driver& driver) {
    const Options options = ParseOptions(argc, argv);
    InstallHandlers(options, driver.name);
    std::vector<std::string> seeds = driver.seeds;
    long long tried = 0;
    long long refused = 0;
    const auto readOne = [&](const std::string& bytes) {
        ++tried;
        // Copied before the read, so that the handler finds this input and not the one before it.
        gCurrentInput.assign(bytes);
        ::alarm(options.hangSeconds);
        if (driver.readOne(bytes) == Verdict::Refused) ++refused;
        ::alarm(0);
    };
    // Named files are read first and unchanged, so an input kept from a crash can be replayed by
    // passing its file.
    for (const std::string& file : options.files) {
        seeds.push_back(ReadFile(file));
        readOne(seeds.back());
    }
    for (const std::string& seed : driver.seeds) readOne(seed);
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seeds\n", driver.name);
        return 2;
    }

    Mutator mutator(options.seed);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto report = [&] {
        std::printf("%s: %lld inputs tried, %lld refused, %lld accepted, 0 crashes, in %.0f s\n",
                    driver.name, tried, refused, tried - refused, elapsed());
        // Flushed at once, because a later fatal signal would end the process with the buffered
        // text unprinted.
        std::fflush(stdout);
    };
    std::size_t next = 0;
    // The count already includes the seeds: after 5 of them, --inputs 100 leaves 95 mutated
    // inputs. Both limits are checked between inputs, so a slow one can run past the time.
    while (elapsed() < options.seconds && (options.inputs < 0 || tried < options.inputs)) {
        const std::string& seed = seeds[next++ % seeds.size()];
        readOne(mutator.Mutate(seed, seeds));
        if (tried % kReportEvery == 0) report();  // a long run shows how far it has come
    }
    report();
    return 0;
}

}  // namespace ferrolyt::fuzzing
