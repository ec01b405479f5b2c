/*
 * Keeps an in-memory copy of the settings file beside a queue of the writes not yet on disc. Reads
 * are answered from the copy alone, and each write goes both to the copy and to the queue, so a
 * value just written is read back before it is saved. Save loads the file afresh, replays the
 * queue on that text and, once the result is on disc, takes it over as the new copy and empties
 * the queue. A read problem found at opening stays set for the object's life and blocks saving.
 */
#include "settings/SettingsFile.h"

#include <optional>
#include <system_error>

#include "engine/inputs/InputChecks.h"
#include "settings/SettingsText.h"

namespace ferrolyt {
namespace {

struct Wording {
    const char* czech;
    const char* english;

    const char* In(const Language& language) const { return language.czech ? czech : english; }
};

constexpr Wording kNotRead{"Soubor nastavení nelze přečíst:", "The settings file cannot be read:"};
constexpr Wording kUnreadable{"Systém nedovolí soubor přečíst.",
                              "The system does not let the file be read."};
constexpr Wording kTooLarge{"Soubor je na soubor nastavení příliš velký.",
                            "The file is too large to be a settings file."};
constexpr Wording kNotSaved{
    "Nastavení se neuloží, aby soubor nebyl přepsán.",
    "The settings will not be saved, so that the file is not written over."};

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {
    // Reads through path_ because the argument has been moved from. Only a decoded text fills the
    // document; a missing file and a failed read both leave it empty, and readProblem_ alone tells
    // them apart.
    SettingsTextRead read = ReadSettingsFileText(path_);
    readProblem_ = read.problem;
    if (read.text) document_ = IniDocument::Parse(*read.text);
}

std::int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) const {
    const std::optional<std::string> text = document_.Value(section, key);
    if (!text) return fallback;
    // The integer grammar of the input fields: decimal, or hexadecimal after "$" or "0x".
    return ParseIntegerText(*text).value_or(fallback);
}

bool SettingsFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Booleans share the integer path, so "-1" or "2" reads as true, while a word such as "true"
    // is no integer and gives the fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string SettingsFile::ReadText(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    return document_.Value(section, key).value_or(std::string(fallback));
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key,
                                std::int32_t value) {
    Write(section, key, std::to_string(value));
}

void SettingsFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    Write(section, key, value ? "1" : "0");
}

void SettingsFile::WriteText(std::string_view section, std::string_view key,
                             std::string_view value) {
    Write(section, key, std::string(value));
}

void SettingsFile::Write(std::string_view section, std::string_view key, std::string value) {
    // The document gets the value first, since the next line moves it away.
    document_.SetValue(section, key, value);
    pending_.push_back({std::string(section), std::string(key), std::move(value)});
}

FileWriteResult SettingsFile::Save() {
    if (pending_.empty()) return {};
    if (readProblem_) return {false, "the settings file " + path_.string() + " was not read"};
    std::error_code error;
    IniDocument merged;
    const SettingsTextRead read = ReadSettingsFileText(path_);
    if (read.text) {
        merged = IniDocument::Parse(*read.text);
        ApplyPending(merged);
    } else if (read.problem) {
        // The file cannot be read now: writing what we knew of it could still lose what was
        // added since, so it stays as it is.
        return {false, "the settings file " + path_.string() + " cannot be read"};
    } else {
        // The file is gone (a person deleted it): it starts again from these keys, as a file
        // that never existed does.
        ApplyPending(merged);
    }

    const std::filesystem::path folder = path_.parent_path();
    // A bare file name has an empty parent path, which means the current folder; there is nothing
    // to create then.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return {false, "cannot create the folder " + folder.string() + ": " + error.message()};
        }
    }
    FileWriteResult result = WriteFileAtomically(path_, merged.Serialize());
    if (result) {
        // The merged document brings in keys that others stored since the last read, so later
        // reads see them too. After a failed write both the copy and the queue stay as they were,
        // and the next Save tries the same writes again.
        document_ = std::move(merged);
        pending_.clear();
    }
    return result;
}

void SettingsFile::ApplyPending(IniDocument& document) const {
    // Replays in the order of writing, so when a key was queued twice the later value is applied
    // last.
    for (const PendingWrite& write : pending_) {
        document.SetValue(write.section, write.key, write.value);
    }
}

std::string SettingsWriteErrorText(const std::filesystem::path& path) {
    return "Unable to write to " + path.string();
}

std::string SettingsNotReadText(const Language& language, const std::filesystem::path& path,
                                SettingsReadProblem problem) {
    const Wording& reason = problem == SettingsReadProblem::TooLarge ? kTooLarge : kUnreadable;
    return std::string(kNotRead.In(language)) + "\r\n\r\n    " + path.string() + "\r\n\r\n" +
           reason.In(language);
}

std::string SettingsNotSavedText(const Language& language, const std::filesystem::path& path,
                                 SettingsReadProblem problem) {
    return SettingsNotReadText(language, path, problem) + "\r\n\r\n" + kNotSaved.In(language);
}

}  // namespace ferrolyt
