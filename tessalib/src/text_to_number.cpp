// Text typed by a user into a number, or the caller's own message in an error box.
//
// The syntax is the program's one number grammar: strict and the same in every locale. Blanks
// may lead, nothing may trail, and the decimal separator is always ".". A user's "3,5" is refused
// rather than read as 3 or 35.
#include <cstdint>
#include <optional>

#include "tessalib/tessalib.h"
#include "texts/NumberText.h"

namespace {

// The caller's message tells the user which field was wrong.
bool RefuseWith(const char* txt) {
    DefMessageDlg("E r r o r", txt != nullptr ? txt : "", TessalibDlgError, TessalibBtnOK,
                  TessalibResultOK, 0);
    return false;
}

template <typename Number>
bool Deliver(const std::optional<Number>& value, Number* prev, const char* txt) {
    if (!value) return RefuseWith(txt);
    if (prev != nullptr) *prev = *value;
    return true;
}

}  // namespace

extern "C" {

bool prevod_doub(const char* ret, double* prev, const char* txt) {
    return Deliver(ferrolyt::ParseRealText(ret != nullptr ? ret : ""), prev, txt);
}

bool prevod_extended(const char* ret, long double* prev, const char* txt) {
    return Deliver(ferrolyt::ParseExtendedText(ret != nullptr ? ret : ""), prev, txt);
}

bool prevod_long(const char* ret, int32_t* prev, const char* txt) {
    return Deliver(ferrolyt::ParseIntegerText(ret != nullptr ? ret : ""), prev, txt);
}

}  // extern "C"
