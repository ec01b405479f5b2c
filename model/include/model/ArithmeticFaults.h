#pragma once

#include <cfenv>
#include <exception>
#include <string>

#include "texts/Language.h"

namespace ferrolyt {

// The kinds of failure an engine step reports by itself, each with its numbered message.
enum class ArithmeticFault {
    None,
    DivisionByZero,    // 101, from the division-by-zero flag
    Overflow,          // 102, from the overflow flag
    Underflow,         // 103, only from a thrown std::underflow_error: the flag is normal work
    InvalidOperation,  // 104, from the invalid-operation flag
    MathError,         // 105, a thrown std::domain_error or std::range_error
    OtherFailure       // 106, any other exception
};

// The floating-point flags that count as faults. Underflow and inexact results are part of normal
// work with small probabilities and are never reported.
inline constexpr int kReportedFloatingPointFaults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

inline bool ArithmeticFaultPending() {
    return std::fetestexcept(kReportedFloatingPointFaults) != 0;
}

// The fault the raised flags stand for. When several are up, the cause wins over its consequence:
// a division by zero or an overflow gives an infinity that later makes an invalid operation.
ArithmeticFault PendingArithmeticFault();

// The fault a caught exception stands for (call inside a catch block or with a stored exception).
ArithmeticFault ClassifyException(const std::exception_ptr& error);

// 101..106 for the faults, 0 for None.
int ArithmeticFaultMessageNumber(ArithmeticFault fault);

// The message text of a fault in the current language; 106 uses the wording meant for faults.
std::string ArithmeticFaultText(const Language& language, ArithmeticFault fault);

// Gives a stretch of work its own floating-point flags: saves the caller's flags and clears them
// on construction, restores the caller's flags on destruction. An engine step runs inside one, so
// it sees only its own faults and a fault it has reported does not leak into the step around it.
class FloatingPointFlagScope {
  public:
    FloatingPointFlagScope();
    ~FloatingPointFlagScope();
    FloatingPointFlagScope(const FloatingPointFlagScope&) = delete;
    FloatingPointFlagScope& operator=(const FloatingPointFlagScope&) = delete;

  private:
    std::fexcept_t saved_{};
};

}  // namespace ferrolyt
