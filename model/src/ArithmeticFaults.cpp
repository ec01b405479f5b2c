/*
 * Reduces floating-point trouble to one kind of fault and turns that kind into a message. Faults
 * arrive by two routes, as raised processor flags or as a caught exception, and both end in the
 * same enumeration, from which the message number and text follow. A scope object gives a piece of
 * code cleared flags of its own and puts the earlier ones back afterwards.
 */
#include "model/ArithmeticFaults.h"

#include <stdexcept>

#include "texts/MessageTexts.h"

namespace ferrolyt {

// Several flags can be up at once, and the first match wins: 1/0 followed by infinity minus
// infinity is reported as a division by zero. The flags are only read, so they stay raised until
// somebody clears them.
ArithmeticFault PendingArithmeticFault() {
    const int raised = std::fetestexcept(kReportedFloatingPointFaults);
    if ((raised & FE_DIVBYZERO) != 0) return ArithmeticFault::DivisionByZero;
    if ((raised & FE_OVERFLOW) != 0) return ArithmeticFault::Overflow;
    if ((raised & FE_INVALID) != 0) return ArithmeticFault::InvalidOperation;
    return ArithmeticFault::None;
}

ArithmeticFault ClassifyException(const std::exception_ptr& error) {
    if (!error) return ArithmeticFault::None;
    // Rethrowing is how the type behind an exception pointer is found. None of the four named
    // types derives from another, so the order of their handlers does not matter; only the
    // catch-all must stay last.
    try {
        std::rethrow_exception(error);
    } catch (const std::overflow_error&) {
        return ArithmeticFault::Overflow;
    } catch (const std::underflow_error&) {
        return ArithmeticFault::Underflow;
    } catch (const std::domain_error&) {
        return ArithmeticFault::MathError;
    } catch (const std::range_error&) {
        return ArithmeticFault::MathError;
    } catch (...) {
        return ArithmeticFault::OtherFailure;
    }
}

int ArithmeticFaultMessageNumber(ArithmeticFault fault) {
    switch (fault) {
        case ArithmeticFault::None:
            return 0;
        case ArithmeticFault::DivisionByZero:
            return 101;
        case ArithmeticFault::Overflow:
            return 102;
        case ArithmeticFault::Underflow:
            return 103;
        case ArithmeticFault::InvalidOperation:
            return 104;
        case ArithmeticFault::MathError:
            return 105;
        case ArithmeticFault::OtherFailure:
            return 106;
    }
    return 0;
}

std::string ArithmeticFaultText(const Language& language, ArithmeticFault fault) {
    if (fault == ArithmeticFault::None) return {};
    // Message 106 doubles as a chart title in English; faults get their own wording for it.
    if (fault == ArithmeticFault::OtherFailure) return ArithmeticFaultText106(language);
    return TextCis(language, ArithmeticFaultMessageNumber(fault));
}

FloatingPointFlagScope::FloatingPointFlagScope() {
    std::fegetexceptflag(&saved_, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
}

FloatingPointFlagScope::~FloatingPointFlagScope() {
    // Overwrites the flags instead of merging them, so faults raised inside the scope must be
    // queried before it ends.
    std::fesetexceptflag(&saved_, FE_ALL_EXCEPT);
}

}  // namespace ferrolyt
