#include "settings/SettingsFile.h"

#include <optional>
#include <system_error>

#include "engine/InputChecks.h"
#include "settings/SettingsText.h"

namespace ferrolyt {
namespace {

IniDocument LoadDocument(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadSettingsText(path);
    return text ? IniDocument::Parse(*text) : IniDocument{};
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path)
    : path_(std::move(path)), document_(LoadDocument(path_)) {}

std::int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) const {
    const std::optional<std::string> text = document_.Value(section, key);
    if (!text) return fallback;
    // The integer grammar of the input fields: decimal, or hexadecimal after "$" or "0x".
    return ParseIntegerText(*text).value_or(fallback);
}

bool SettingsFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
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
    document_.SetValue(section, key, value);
    pending_.push_back({std::string(section), std::string(key), std::move(value)});
}

FileWriteResult SettingsFile::Save() {
    if (pending_.empty()) return {};
    std::error_code error;
    IniDocument merged;
    if (const std::optional<std::string> text = ReadSettingsText(path_)) {
        merged = IniDocument::Parse(*text);
        ApplyPending(merged);
    } else if (std::filesystem::exists(path_, error)) {
        // A file that cannot be read now is replaced with what we knew of it, not emptied.
        merged = document_;
    } else {
        // The file is gone (a person deleted it): it starts again from these keys, as a file
        // that never existed does.
        ApplyPending(merged);
    }

    const std::filesystem::path folder = path_.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return {false, "cannot create the folder " + folder.string() + ": " + error.message()};
        }
    }
    FileWriteResult result = WriteFileAtomically(path_, merged.Serialize());
    if (result) {
        document_ = std::move(merged);
        pending_.clear();
    }
    return result;
}

void SettingsFile::ApplyPending(IniDocument& document) const {
    for (const PendingWrite& write : pending_) {
        document.SetValue(write.section, write.key, write.value);
    }
}

std::string SettingsWriteErrorText(const std::filesystem::path& path) {
    return "Unable to write to " + path.string();
}

}  // namespace ferrolyt
