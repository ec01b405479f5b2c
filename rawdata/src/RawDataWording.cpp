#include "RawDataWording.h"

namespace ferrolyt::rawdata_wording {

std::string NoRangeInFile(const Language& language) {
    return language.czech ? "Hodnoty v souboru se neliší v prvních šesti platných číslicích, "
                            "histogram z nich nelze sestavit !"
                          : "The values of the file do not differ in their first six significant "
                            "digits, no histogram can be built from them !";
}

std::string RangeTooLarge(const Language& language) {
    return language.czech ? "Rozsah hodnot je příliš velký, histogram z něj nelze sestavit !"
                          : "The range of the values is too large, no histogram can be built "
                            "from it !";
}

}  // namespace ferrolyt::rawdata_wording
