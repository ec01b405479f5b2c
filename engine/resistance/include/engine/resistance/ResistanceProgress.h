#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ferrolyt {

// The resistance histograms take the longest part of a run, so while they are formed the main
// window shows, besides the gauge (UserPort::ReportProgress, one step per a0 interval), a small
// table `StringGrid1` with the start time and the estimated total and remaining time. The window
// shows the table while RunDisplay::progressTableVisible is set and fills its cells from here.

// Column 1 of the table; column 0 holds the step in row 0 and the window's own row headings
// ("Doba výpočtu", "Zbývá ještě") below it.
struct ResistanceProgressTable {
    std::string step;           // cell (0,0): "Start : R(ad)" or "Start : R(aac)"
    std::string startTime;      // cell (1,0): the clock time the step started
    std::string totalTime;      // cell (1,1): estimated total time, "? START ?" at first
    std::string remainingTime;  // cell (1,2): estimated remaining time, "? START ?" at first

    bool operator==(const ResistanceProgressTable&) const = default;
};

// Whoever shows the table (the main window; tests record it).
class ResistanceProgress {
  public:
    virtual ~ResistanceProgress() = default;
    // Called when the step starts and after every a0 interval, with all cells.
    virtual void ProgressTableChanged(const ResistanceProgressTable& table) = 0;
};

// Where the estimates take their time from: a steady tick count and the clock time of day, both in
// milliseconds. Tests set their own.
struct ProgressClock {
    std::function<std::int64_t()> ticks;      // ms of a steady clock
    std::function<std::int64_t()> timeOfDay;  // ms since local midnight
};

// The real clocks.
ProgressClock SystemProgressClock();

// A duration of t milliseconds as the table shows it: within a day in the locale's time format,
// from 24 hours on as hours, minutes and seconds with the locale's separator.
std::string ProgressTimeText(std::int64_t milliseconds);

}  // namespace ferrolyt
