/*
 * Spreads the indexes of a job over the calling thread, which is participant 0, and a fixed set of
 * worker threads. ForEach publishes the job under the mutex and raises the generation, and the
 * participants then claim blocks from one atomic counter until it passes the count. It returns
 * once every worker has checked out, so the task only has to live for the call. The job fields are
 * shared, so one job has to end before the next begins.
 */
#include "engine/resistance/ParallelEvaluation.h"

#include <algorithm>

#include "model/ArithmeticFaults.h"

namespace ferrolyt {
namespace {

// Blocks per participant and job: small enough that a slow block at the end does not keep the
// others waiting, large enough that the shared counter is not touched for every evaluation.
constexpr std::size_t kBlocksPerParticipant = 16;

}  // namespace

int ResolveThreadCount(int requested) {
    if (requested > 0) return requested;
    // The library returns 0 here when it cannot tell the number of cores; one participant is then
    // used.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

ParallelEvaluation::ParallelEvaluation(int threads) {
    const int participants = ResolveThreadCount(threads);
    workers_.reserve(static_cast<std::size_t>(participants - 1));
    for (int participant = 1; participant < participants; ++participant) {
        workers_.emplace_back([this, participant] { WorkerLoop(participant); });
    }
}

ParallelEvaluation::~ParallelEvaluation() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void ParallelEvaluation::ForEach(std::size_t count, const Task& task) {
    if (count == 0) return;
    if (workers_.empty()) {
        FloatingPointFlagScope callerFlags;
        for (std::size_t index = 0; index < count; ++index) task(0, index);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        // With 8 participants, 10000 evaluations give blocks of 10000 / 128 = 78. A count below
        // 128 would give 0, and the counter would then never advance, hence the minimum of 1.
        block_ = std::max<std::size_t>(
            1, count / (static_cast<std::size_t>(Participants()) * kBlocksPerParticipant));
        next_.store(0, std::memory_order_relaxed);
        busyWorkers_ = static_cast<int>(workers_.size());
        ++generation_;
    }
    wake_.notify_all();
    {
        FloatingPointFlagScope callerFlags;
        RunBlocks(0);
    }
    std::unique_lock lock(mutex_);
    // Waits for the workers rather than for the indexes: a worker that wakes late still reads the
    // job fields, which must not change until it has counted itself out.
    finished_.wait(lock, [this] { return busyWorkers_ == 0; });
    task_ = nullptr;
}

void ParallelEvaluation::RunBlocks(int participant) {
    for (;;) {
        const std::size_t begin = next_.fetch_add(block_, std::memory_order_relaxed);
        if (begin >= count_) return;
        const std::size_t end = std::min(count_, begin + block_);
        for (std::size_t index = begin; index < end; ++index) (*task_)(participant, index);
    }
}

void ParallelEvaluation::WorkerLoop(int participant) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this, seen] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        {
            // Every participant starts a job with its fault flags down, as the tasks expect.
            FloatingPointFlagScope ownFlags;
            RunBlocks(participant);
        }
        bool last = false;
        {
            std::lock_guard lock(mutex_);
            last = --busyWorkers_ == 0;
        }
        if (last) finished_.notify_one();
    }
}

}  // namespace ferrolyt
