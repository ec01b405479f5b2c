/*
 * Carries window state between the key tables and the shared SettingsFile. Reading takes names and
 * defaults from the tables, so an absent key gives its row's default. Writing first queues a
 * window's keys and then calls Save once, which also takes along whatever an earlier failed save
 * left queued.
 */
#include "settings/WindowSettings.h"

#include "engine/inputs/InputChecks.h"

namespace ferrolyt {
namespace {

// A default that is no integer gives 0: "1000" becomes 1000, "1E-7" becomes 0.
std::int32_t DefaultNumber(const SettingKey& key) {
    return ParseIntegerText(key.defaultValue).value_or(0);
}

// Looks up by control name, not key name, as the two can differ: "EdTol0" finds the row whose key
// ends in "EdTol1".
const SettingKey& IntegrationKey(std::string_view control) {
    for (const SettingKey& key : kIntegrationWindowKeys) {
        if (key.control == control) return key;
    }
    return kIntegrationWindowKeys.front();  // unreachable: every control below is in the table
}

}  // namespace

std::int32_t ReadIntegerSetting(const SettingsFile& settings, const SettingKey& key) {
    return settings.ReadInteger(key.section, key.key, DefaultNumber(key));
}

bool ReadBoolSetting(const SettingsFile& settings, const SettingKey& key) {
    return settings.ReadBool(key.section, key.key, DefaultNumber(key) != 0);
}

std::string ReadTextSetting(const SettingsFile& settings, const SettingKey& key) {
    return settings.ReadText(key.section, key.key, key.defaultValue);
}

WindowGeometry ReadWindowGeometry(const SettingsFile& settings, const WindowPositionKeys& keys,
                                  int screenWidth) {
    const WindowGeometry& defaults = keys.defaults;
    // Only the default is replaced, not a width found in the file. With a screenWidth of 1920, the
    // table of characteristics gets 1920 when its width key is absent, while a window with a
    // default of 726 gets 726 whatever screenWidth is.
    const int defaultWidth = defaults.width == kScreenWidth ? screenWidth : defaults.width;
    return {settings.ReadInteger(kPositionSection, keys.left, defaults.left),
            settings.ReadInteger(kPositionSection, keys.top, defaults.top),
            settings.ReadInteger(kPositionSection, keys.width, defaultWidth),
            settings.ReadInteger(kPositionSection, keys.height, defaults.height)};
}

void WriteWindowGeometry(SettingsFile& settings, const WindowPositionKeys& keys,
                         const WindowGeometry& geometry) {
    settings.WriteInteger(kPositionSection, keys.left, geometry.left);
    settings.WriteInteger(kPositionSection, keys.top, geometry.top);
    settings.WriteInteger(kPositionSection, keys.width, geometry.width);
    settings.WriteInteger(kPositionSection, keys.height, geometry.height);
}

FileWriteResult SaveWindowGeometry(SettingsFile& settings, const WindowPositionKeys& keys,
                                   const WindowGeometry& geometry) {
    WriteWindowGeometry(settings, keys, geometry);
    return settings.Save();
}

RawDataWindowSettings ReadRawDataWindowSettings(const SettingsFile& settings) {
    // screenWidth can stay at 0 here because this window's default width is 1000, not
    // kScreenWidth. The indices follow the order of the table: 0 is epsilon, 1 the interval count,
    // as in the write below.
    return {ReadWindowGeometry(settings, kRawDataWindowPosition),
            ReadTextSetting(settings, kRawDataWindowKeys[0]),
            ReadTextSetting(settings, kRawDataWindowKeys[1])};
}

FileWriteResult WriteRawDataWindowSettings(SettingsFile& settings,
                                           const RawDataWindowSettings& window) {
    WriteWindowGeometry(settings, kRawDataWindowPosition, window.geometry);
    const SettingKey& epsilon = kRawDataWindowKeys[0];
    const SettingKey& intervals = kRawDataWindowKeys[1];
    settings.WriteText(epsilon.section, epsilon.key, window.epsilonText);
    settings.WriteText(intervals.section, intervals.key, window.intervalCountText);
    return settings.Save();
}

IntegrationWindowRead ReadIntegrationWindowSettings(const SettingsFile& settings,
                                                    IntegrationSettings& integration) {
    IntegrationWindowRead read;
    read.geometry = ReadWindowGeometry(settings, kIntegrationWindowPosition);
    integration.subintervalsText = ReadTextSetting(settings, IntegrationKey("EdNintegrace"));
    integration.rombergLevelsText = ReadTextSetting(settings, IntegrationKey("EdN"));
    integration.toleranceText = ReadTextSetting(settings, IntegrationKey("EdTol0"));
    read.methodIndex = ReadIntegerSetting(settings, IntegrationKey("CBMetoda"));
    // An index that names no method leaves integration.method untouched, while read.methodIndex
    // still carries the stored number to the window.
    if (const auto method = IntegrationMethodFromIndex(read.methodIndex)) {
        integration.method = *method;
    }
    // Only 1 switches it on: a stored 2 gives false here, where ReadBoolSetting would give true.
    integration.refined = ReadIntegerSetting(settings, IntegrationKey("ChBRefined")) == 1;
    // Comes after the three texts are filled in, since the numbers are taken from them.
    read.conversionError = TakeParameterValues(integration);
    return read;
}

FileWriteResult WriteIntegrationWindowSettings(SettingsFile& settings,
                                               const WindowGeometry& geometry,
                                               const IntegrationSettings& integration,
                                               std::int32_t methodIndex) {
    WriteWindowGeometry(settings, kIntegrationWindowPosition, geometry);
    const auto write = [&](std::string_view control, const std::string& text) {
        const SettingKey& key = IntegrationKey(control);
        settings.WriteText(key.section, key.key, text);
    };
    write("EdNintegrace", integration.subintervalsText);
    write("EdN", integration.rombergLevelsText);
    write("EdTol0", integration.toleranceText);
    const SettingKey& method = IntegrationKey("CBMetoda");
    // Taken from the argument rather than from integration.method, so that -1 for no selection
    // reaches the file; on the next read it names no method and the method stays as it was.
    settings.WriteInteger(method.section, method.key, methodIndex);
    const SettingKey& refined = IntegrationKey("ChBRefined");
    settings.WriteInteger(refined.section, refined.key, integration.refined ? 1 : 0);
    return settings.Save();
}

}  // namespace ferrolyt
