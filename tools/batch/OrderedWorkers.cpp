/*
 * Rows wait in a first-in, first-out queue under rising sequence numbers, worker threads compute
 * them outside the lock, and finished lines stay in a map until TakeNext reaches their number. One
 * mutex guards the queue, the map and the closing flag.
 */
#include "OrderedWorkers.h"

namespace ferrolyt::batch {

OrderedWorkers::OrderedWorkers(int threads, Compute compute) : compute_(std::move(compute)) {
    threads_.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

// Drops the queued rows, but join still waits for each row already being computed.
OrderedWorkers::~OrderedWorkers() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        jobs_.clear();
    }
    jobReady_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void OrderedWorkers::Add(long position, CsvRecord row) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{added_++, position, std::move(row)});
    }
    jobReady_.notify_one();
}

std::optional<std::string> OrderedWorkers::TakeNext(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!lineReady_.wait_for(lock, wait, [this] { return lines_.contains(taken_); })) {
        return std::nullopt;
    }
    const auto found = lines_.find(taken_);
    std::string line = std::move(found->second);
    lines_.erase(found);
    ++taken_;
    return line;
}

std::size_t OrderedWorkers::DropUnstarted() {
    std::lock_guard lock(mutex_);
    const std::size_t dropped = jobs_.size();
    // Queued rows hold the highest numbers, so these are given out again: with 10 added and 3
    // queued, the next row gets 7. A gap would leave TakeNext waiting for a line that never comes.
    added_ -= dropped;
    jobs_.clear();
    return dropped;
}

void OrderedWorkers::WorkerLoop() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            jobReady_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
            if (closing_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::string line = compute_(job.position, job.row);
        {
            std::lock_guard lock(mutex_);
            lines_.emplace(job.sequence, std::move(line));
        }
        lineReady_.notify_all();
    }
}

}  // namespace ferrolyt::batch
