/*
 * Ties a window to the project and the settings file for as long as it exists. The constructor
 * registers it as an observer, Initialise() places it and sets its captions, and a language change
 * sets them again. ShowFrom() and closeEvent() are a pair: one disables the owner and remembers
 * it, the other saves the place and enables it.
 */
#include "ui/common/SecondaryWindow.h"

#include <QCloseEvent>

#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "ui/common/WindowPlacement.h"

namespace ferrolyt::ui {

// `placeKeys` is kept by reference and must outlive the window.
SecondaryWindow::SecondaryWindow(WindowContext& context, const WindowPositionKeys& placeKeys,
                                 CaptionWindow captions, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), placeKeys_(placeKeys), captions_(captions) {
    context_.project.AddObserver(*this);
}

SecondaryWindow::~SecondaryWindow() {
    context_.project.RemoveObserver(*this);
}

// Not part of the base constructor, because the controls do not exist there yet and virtual calls
// would not reach the derived overrides.
void SecondaryWindow::Initialise() {
    RestoreWindowPlace(*this, context_.settings, placeKeys_);
    ApplyCaptions();
}

void SecondaryWindow::ShowFrom(QWidget& owner) {
    owner_ = &owner;
    owner.setEnabled(false);
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::ApplyCaptions() {
    ApplyWindowCaptions(*this, captions_, context_.project.language,
                        [this](const CaptionEntry& entry, const QString& text) {
                            return ApplySpecialCaption(entry, text);
                        });
    // Runs after the table's texts, so an override can replace them.
    ArrangeCaptions();
}

void SecondaryWindow::LanguageChanged(const Language& /*language*/) {
    ApplyCaptions();
}

bool SecondaryWindow::ApplySpecialCaption(const CaptionEntry& /*entry*/, const QString& /*text*/) {
    return false;
}

WindowGeometry SecondaryWindow::CurrentPlace() const {
    return PlaceOf(*this);
}

bool SecondaryWindow::WriteSettings() {
    if (SaveWindowGeometry(context_.settings, placeKeys_, CurrentPlace())) return true;
    ReportSettingsWriteFailure();
    return false;
}

void SecondaryWindow::ReportSettingsWriteFailure() {
    context_.project.ShowError(SettingsWriteErrorText(context_.settings.Path()));
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    WriteSettings();
    // Done even when the write failed, or the owner would stay disabled; the pointer is null if
    // the owner has been destroyed.
    if (owner_) owner_->setEnabled(true);
    owner_.clear();
    event->accept();
}

}  // namespace ferrolyt::ui
