// Verze and OperSystem: the product version of a file and the name of the running system.
#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "allocated_text.h"
#include "elf_version_note.h"
#include "tessalib/tessalib.h"

namespace {

// /etc/os-release writes PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"; quotes are optional.
std::string prettyNameFromOsRelease(const char* path) {
    // A file that cannot be opened makes the first getline fail, so the result is empty and the
    // caller goes on to its next path.
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        constexpr std::string_view key = "PRETTY_NAME=";
        // Only the start of the line is compared; a line shorter than the key is unequal and is
        // skipped.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

}  // namespace

extern "C" {

char* Verze(const char* Filename) {
    if (Filename == nullptr) return tessalib::internal::AllocateText("");
    const auto version = tessalib::internal::ReadProductVersion(Filename);
    if (!version) return tessalib::internal::AllocateText("");
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d.%02d.%02d", (*version)[0], (*version)[1],
                  (*version)[2], (*version)[3]);
    return tessalib::internal::AllocateText(text);
}

char* OperSystem(void) {
    // The first file that yields a name wins; an empty PRETTY_NAME counts as none.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        const std::string name = prettyNameFromOsRelease(path);
        if (!name.empty()) return tessalib::internal::AllocateText(name);
    }
    // Without a distribution name the kernel's name and release serve, in the form "Linux 6.1.0".
    utsname system{};
    if (uname(&system) == 0) {
        return tessalib::internal::AllocateText(std::string(system.sysname) + " " +
                                                system.release);
    }
    return tessalib::internal::AllocateText("????");
}

}  // extern "C"
