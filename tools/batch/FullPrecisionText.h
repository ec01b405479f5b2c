#pragma once

#include <charconv>
#include <string>

namespace ferrolyt::batch {

// The shortest text that reads back as exactly the same number, so that a value printed by the
// batch tool carries its full precision into whatever reads it ("0.1", "2.2e-13", "1e+06").
template <class Real>
std::string FullPrecisionText(Real value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

}  // namespace ferrolyt::batch
