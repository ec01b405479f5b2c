#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/AtomicFile.h"
#include "model/IntegrationSettings.h"
#include "settings/SettingsFile.h"
#include "settings/WindowKeys.h"

namespace ferrolyt {

// ---- one key, read and written as its table row says ----
// The value of an integer or Boolean key, its default taken from the row; a text key is read
// with ReadTextSetting.
std::int32_t ReadIntegerSetting(const SettingsFile& settings, const SettingKey& key);
bool ReadBoolSetting(const SettingsFile& settings, const SettingKey& key);
std::string ReadTextSetting(const SettingsFile& settings, const SettingKey& key);

// ---- a window's position and size ----
// Read when the window is created. `screenWidth` stands in for a default of kScreenWidth.
WindowGeometry ReadWindowGeometry(const SettingsFile& settings, const WindowPositionKeys& keys,
                                  int screenWidth = 0);
// Written when the window is closed: left, top, width, height, without saving yet.
void WriteWindowGeometry(SettingsFile& settings, const WindowPositionKeys& keys,
                         const WindowGeometry& geometry);
// The close of a window that keeps nothing but its place (histogram view, table of
// characteristics, about window, results charts, settings listing): write and save.
FileWriteResult SaveWindowGeometry(SettingsFile& settings, const WindowPositionKeys& keys,
                                   const WindowGeometry& geometry);

// ---- the raw-data window ----
struct RawDataWindowSettings {
    WindowGeometry geometry = kRawDataWindowPosition.defaults;
    std::string epsilonText = "1E-7";      // `EdEps`
    std::string intervalCountText = "32";  // `EdPocetIntervalu`

    bool operator==(const RawDataWindowSettings&) const = default;
};
RawDataWindowSettings ReadRawDataWindowSettings(const SettingsFile& settings);
FileWriteResult WriteRawDataWindowSettings(SettingsFile& settings,
                                           const RawDataWindowSettings& window);

// ---- the integration settings window ----
struct IntegrationWindowRead {
    WindowGeometry geometry = kIntegrationWindowPosition.defaults;
    // The stored item index of `CBMetoda`; one outside 0..4 leaves the list without a selection
    // (and the method as it was).
    std::int32_t methodIndex = 4;
    // The conversion error of the first of n_int, tol0, n whose text is no number, for the
    // application's error box; nothing when all three are numbers.
    std::optional<std::string> conversionError;
};
// The window's creation: its place, the three texts and the method from the file, then n_int,
// tol0 and n from their texts. The method change that follows (showing the method's own edit,
// invalidating the results, the main window's method label) is the window's.
IntegrationWindowRead ReadIntegrationWindowSettings(const SettingsFile& settings,
                                                    IntegrationSettings& integration);
// The window's close: its place, the three texts and `methodIndex` (the list's item index, so a
// list without a selection writes -1), then save.
FileWriteResult WriteIntegrationWindowSettings(SettingsFile& settings,
                                               const WindowGeometry& geometry,
                                               const IntegrationSettings& integration,
                                               std::int32_t methodIndex);

}  // namespace ferrolyt
