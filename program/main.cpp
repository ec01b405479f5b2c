// Ferrolyt's program entry. The windows are not built yet: until they are, the program says so
// and shows what it already has, and the calculation runs from the command line.
#include <cstdio>
#include <string>

#include "tessalib/tessalib.hpp"
#include "tessalib_imports.h"
#include "texts/MessageTexts.h"

int main() {
    ferrolyt::Language language;
    language.czech = false;
    const std::string version = tessalib::Verze("/proc/self/exe");
    std::printf("%s%s )\n", ferrolyt::TextCis(language, 46).c_str(), version.c_str());
    std::printf("Tessalib: %zu functions bound at start-up.\n", ferrolyt::kTessalibImportCount);
    std::printf(
        "The desktop windows are not built yet; this build only checks that the program "
        "and its library load.\n");
    return 0;
}
