# Warnings are errors everywhere in our own code.
add_library(ferrolyt_warnings INTERFACE)
target_compile_options(ferrolyt_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
