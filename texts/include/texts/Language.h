#pragma once

#include <optional>
#include <string>

namespace ferrolyt {

// The interface language as the core sees it, together with the one piece of window text that a
// message quotes. The core model owns one of these and the main window keeps it current; every
// lookup reads it afresh, so switching the language or the load type shows in the very next text.
struct Language {
    // Check state of the language menu item `Cestina`: Czech when set, English otherwise.
    bool czech = true;
    // Check state of its radio partner `Anglictina`. The menu keeps the two opposite, but a
    // settings file sets each on its own, so both or neither may be checked; unset means the
    // partner of `Cestina`. It only matters where the check states themselves are stored.
    std::optional<bool> englishChecked = std::nullopt;
    bool EnglishChecked() const { return englishChecked.value_or(!czech); }

    // Current caption of the load label `Label12` on the input tab. Message 42 quotes it, so the
    // missing-load message names the load the way the window labels it for the chosen load type.
    // Starts as the label's designed caption until the main window applies the captions.
    std::string loadLabelCaption = "Zatížení (Tah) n [ MPa]";
};

}  // namespace ferrolyt
