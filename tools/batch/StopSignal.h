#pragma once

namespace ferrolyt::batch {

// Ctrl-C (SIGINT) and a scheduler's polite end of a job (SIGTERM, which a batch system sends
// before it kills a job at its time limit) ask a study to stop after the rows under way. A
// second signal before the study has stopped ends the program at once; the rows written so far
// stay valid.
void InstallStopSignals();

// A stop was asked for.
bool StopRequested();

}  // namespace ferrolyt::batch
