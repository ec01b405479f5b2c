#pragma once

#include <exception>
#include <utility>

#include "model/ArithmeticFaults.h"
#include "model/Project.h"

namespace ferrolyt {

// Runs one engine step. The step works with its own floating-point flags, cleared on entry; a
// fault flag still up when the body returns, or an exception escaping it, is reported once through
// the project's arithmetic-error routine (which stops the run) and goes no further. Returns true
// when the step finished without a fault.
//
// The body sets ProcName first thing. At a check point it tests ArithmeticFaultPending() and
// simply returns when a fault is up; the report follows here. CombineHistograms stops by itself.
template <class Body>
bool RunEngineStep(Project& project, Body&& body) {
    ArithmeticFault fault = ArithmeticFault::None;
    {
        FloatingPointFlagScope ownFlags;
        try {
            std::forward<Body>(body)();
            fault = PendingArithmeticFault();
        } catch (...) {
            fault = PendingArithmeticFault();
            if (fault == ArithmeticFault::None) fault = ClassifyException(std::current_exception());
        }
    }
    if (fault == ArithmeticFault::None) return true;
    project.ReportArithmeticFault(fault);
    return false;
}

}  // namespace ferrolyt
