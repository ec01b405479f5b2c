// The Tessalib functions the program uses, bound by name when the program loads.
#pragma once

#include <cstddef>

namespace ferrolyt {

struct TessalibImport {
    const char* name;
    const void* address;
};

// Every function the program imports from Tessalib, by its exported name.
extern const TessalibImport kTessalibImports[];
extern const std::size_t kTessalibImportCount;

}  // namespace ferrolyt
