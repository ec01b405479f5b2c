# Warnings are errors everywhere in our own code.
add_library(ferrolyt_warnings INTERFACE)
target_compile_options(ferrolyt_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12 at -O3 reports overlapping copies inside std::string's own inlined code for ordinary
# concatenations ("a" + s): a false positive of that compiler, not of our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ferrolyt_warnings INTERFACE -Wno-restrict)
endif()
