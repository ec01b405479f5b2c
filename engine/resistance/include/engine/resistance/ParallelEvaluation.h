#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ferrolyt {

// The number of threads a request stands for: 0 means one per core (at least one).
int ResolveThreadCount(int requested);

// Spreads independent evaluations over a fixed set of threads for the length of one long step.
//
// The calling thread takes part as participant 0, so a set of one runs everything inline and
// starts no thread at all. Indices are handed out in small blocks from a shared counter, and each
// evaluation writes only its own result slot: what a slot holds does not depend on which thread
// filled it, so the caller can consume the results in its own order and get the same bits as a
// single thread would.
//
// Every participant starts its share of a job with its floating-point flags cleared; the calling
// thread's own flags are saved around its share and restored afterwards. A task that wants to
// know what it raised tests the flags itself, and leaves them down for the next one.
class ParallelEvaluation {
  public:
    // Task of one evaluation: (participant 0..Participants() - 1, index). It must not throw.
    using Task = std::function<void(int participant, std::size_t index)>;

    explicit ParallelEvaluation(int threads);
    ~ParallelEvaluation();
    ParallelEvaluation(const ParallelEvaluation&) = delete;
    ParallelEvaluation& operator=(const ParallelEvaluation&) = delete;

    int Participants() const { return static_cast<int>(workers_.size()) + 1; }

    // Runs task for every index in [0, count) and returns when all of them are done.
    void ForEach(std::size_t count, const Task& task);

  private:
    void WorkerLoop(int participant);
    void RunBlocks(int participant);

    std::vector<std::thread> workers_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::uint64_t generation_ = 0;  // counts the jobs handed out; a worker waits for the next
    int busyWorkers_ = 0;
    bool stopping_ = false;

    // The current job; written under the mutex while every worker is idle.
    const Task* task_ = nullptr;
    std::size_t count_ = 0;
    std::size_t block_ = 1;
    std::atomic<std::size_t> next_{0};
};

}  // namespace ferrolyt
