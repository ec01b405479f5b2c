/*
 * Shows the project's messages through the user port, with titles looked up by number in the
 * current language. The error, warning and information boxes differ only in title and type and
 * share ShowBox.
 */
#include "model/Project.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

constexpr int kConfirmationTitle = 1;
constexpr int kInformationTitle = 2;
constexpr int kErrorTitle = 3;
constexpr int kWarningTitle = 4;

}  // namespace

std::string Project::Text(int number) const {
    return TextCis(language, number);
}

void Project::ShowBox(int titleNumber, const std::string& text, DialogType type) {
    port_.ShowMessage({Text(titleNumber), text, type, DialogButtons::OK, ModalResult::OK});
}

void Project::ShowError(const std::string& text) {
    ShowBox(kErrorTitle, text, DialogType::Error);
}

void Project::ShowWarning(const std::string& text) {
    ShowBox(kWarningTitle, text, DialogType::Warning);
}

void Project::ShowInformation(const std::string& text) {
    ShowBox(kInformationTitle, text, DialogType::Information);
}

// Any result other than Yes counts as a refusal.
bool Project::AskYesNo(const std::string& text) {
    const ModalResult answer =
        port_.ShowMessage({Text(kConfirmationTitle), text, DialogType::Confirmation,
                           DialogButtons::Yes | DialogButtons::No, ModalResult::Yes});
    return answer == ModalResult::Yes;
}

// None returns at once. Otherwise the box is shown first, and StopRoutine drops the derived
// results after it has returned.
void Project::ReportArithmeticFault(ArithmeticFault fault) {
    if (fault == ArithmeticFault::None) return;
    ShowError(ArithmeticFaultText(language, fault) + "\r\n\r\n" + ProcName);
    StopRoutine();
}

}  // namespace ferrolyt
