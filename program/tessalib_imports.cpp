/*
 * Pairs the name of each listed library function with its address in one constant table, whose
 * length main() prints for "--version".
 */
#include "tessalib_imports.h"

#include <iterator>

#include "tessalib/tessalib.h"

namespace ferrolyt {

// Taking each address makes the dynamic loader resolve all of them before main() runs.
#define FERROLYT_IMPORT(name) \
    { #name, reinterpret_cast < const void*>(&::name) }

// The macro makes the text and the pointer from one token, so they cannot disagree; its leading ::
// takes the global function, not a namesake in ferrolyt.
const TessalibImport kTessalibImports[] = {
    // dialog and utilities
    FERROLYT_IMPORT(DodejDoMessage),
    FERROLYT_IMPORT(DefMessageDlg),
    FERROLYT_IMPORT(Verze),
    FERROLYT_IMPORT(StrBottomGraf),
    FERROLYT_IMPORT(Centr),
    FERROLYT_IMPORT(TiskPrv),
    FERROLYT_IMPORT(StrNaCarku),
    FERROLYT_IMPORT(StrNaCarku1),
    FERROLYT_IMPORT(TCetnost),
    // histogram statistics
    FERROLYT_IMPORT(PrumerX),
    FERROLYT_IMPORT(StrHodX),
    FERROLYT_IMPORT(RozptylX),
    FERROLYT_IMPORT(Skewness),
    FERROLYT_IMPORT(Kurtosis),
    FERROLYT_IMPORT(KoefVariX),
    FERROLYT_IMPORT(VypMedian),
    FERROLYT_IMPORT(VypMode),
    FERROLYT_IMPORT(PrumerY),
    FERROLYT_IMPORT(RozptylY),
    FERROLYT_IMPORT(KoefVariY),
    FERROLYT_IMPORT(PrumerXY),
    FERROLYT_IMPORT(KoefKorel),
    FERROLYT_IMPORT(KoefRegreseX),
    FERROLYT_IMPORT(KoefRegreseY),
    FERROLYT_IMPORT(VypocetCharTesnosti),
};

#undef FERROLYT_IMPORT

// Counted here because the header declares the array without a bound, which std::size cannot
// measure; the entries above give 9 + 16 = 25.
const std::size_t kTessalibImportCount = std::size(kTessalibImports);

}  // namespace ferrolyt
