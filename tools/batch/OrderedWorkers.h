#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CsvRecords.h"

namespace ferrolyt::batch {

// Rows computed on a fixed set of threads and taken back in the order they were handed in. The
// caller keeps the number of rows in flight bounded (handed in and not yet taken back), so what
// is held does not grow with the length of the file.
class OrderedWorkers {
  public:
    // What a row becomes: its line of the output.
    using Compute = std::function<std::string(long position, const CsvRecord& row)>;

    OrderedWorkers(int threads, Compute compute);
    ~OrderedWorkers();
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    // Hands in the next row.
    void Add(long position, CsvRecord row);
    // Rows handed in and not yet taken back.
    std::uint64_t InFlight() const { return added_ - taken_; }
    // The line of the oldest row in flight once it is computed; nothing if it is not done within
    // `wait`. Only call with a row in flight.
    std::optional<std::string> TakeNext(std::chrono::milliseconds wait);
    // Forgets the rows no thread has started, so that only those under way are left to take.
    // They are the newest, so what remains is still the run of rows handed in first. Returns how
    // many were dropped.
    std::size_t DropUnstarted();

  private:
    struct Job {
        std::uint64_t sequence = 0;
        long position = 0;
        CsvRecord row;
    };
    void WorkerLoop();

    Compute compute_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable lineReady_;
    std::deque<Job> jobs_;
    std::map<std::uint64_t, std::string> lines_;
    std::uint64_t added_ = 0;
    std::uint64_t taken_ = 0;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace ferrolyt::batch
