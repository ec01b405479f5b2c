#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/AtomicFile.h"
#include "settings/IniDocument.h"
#include "settings/SettingsText.h"
#include "texts/Language.h"

namespace ferrolyt {

// The program's settings file: one object, opened at start and shared by every window, which
// reads its own keys when it is created and writes them when it is closed.
//
// Reading never fails: a missing or unreadable file, section or key gives the default of the
// read, and so does an integer key whose value is not an integer. Integers are written in
// decimal, Booleans as "1" and "0" (any integer other than 0 reads as true), texts as they are.
//
// The file is written in UTF-8 with the line ending it already has; a new file gets LF, the usual
// ending of a configuration file on this system and the one a person editing it here expects. A
// file the Windows version wrote (Windows-1250, CR LF) reads as well and is rewritten in UTF-8.
//
// Writes collect in memory until Save, which a window calls once after writing all its keys:
// the window's keys reach the disc together, whole or not at all, before the close goes on.
class SettingsFile {
  public:
    // Opens the file at `path` (which need not exist yet).
    explicit SettingsFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
    std::string ReadText(std::string_view section, std::string_view key,
                         std::string_view fallback) const;

    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteText(std::string_view section, std::string_view key, std::string_view value);

    // Puts the writes since the last successful Save into the file. The file is read again
    // first, so keys that another window or a person stored there in the meantime stay; the
    // result replaces the file in one step (WriteFileAtomically). A missing folder is created
    // (the per-user configuration folder may not exist yet). On failure the file is left as it
    // was and the writes stay pending for the next Save.
    FileWriteResult Save();

    bool HasUnsavedWrites() const { return !pending_.empty(); }

    // Set when the file is there but could not be read when it was opened. Its keys then read
    // as their defaults, and Save never writes over it: the keys we do not know of, and the
    // sections of other programs, would be lost. The program says so once (SettingsNotSavedText).
    const std::optional<SettingsReadProblem>& ReadProblem() const { return readProblem_; }

  private:
    struct PendingWrite {
        std::string section;
        std::string key;
        std::string value;
    };
    void Write(std::string_view section, std::string_view key, std::string value);
    void ApplyPending(IniDocument& document) const;

    std::filesystem::path path_;
    std::optional<SettingsReadProblem> readProblem_;
    IniDocument document_;  // the file as last read or saved, with the pending writes applied
    std::vector<PendingWrite> pending_;
};

// The text of the error a failed settings write shows in the application's error box, in the
// platform's own wording (the program has no numbered message for it): "Unable to write to "
// followed by the file's path.
std::string SettingsWriteErrorText(const std::filesystem::path& path);

// Which settings file could not be read, and why.
std::string SettingsNotReadText(const Language& language, const std::filesystem::path& path,
                                SettingsReadProblem problem);
// What the program tells the person, once, about a settings file it could not read: which file,
// why, and that its settings will not be saved.
std::string SettingsNotSavedText(const Language& language, const std::filesystem::path& path,
                                 SettingsReadProblem problem);

}  // namespace ferrolyt
