#pragma once

#include <QPointer>
#include <QWidget>

#include "model/ProjectObserver.h"
#include "settings/WindowKeys.h"
#include "ui/common/CaptionApplier.h"
#include "ui/common/WindowContext.h"

namespace ferrolyt::ui {

// A window the main window opens: it lives from the start of the program to its end and is only
// shown and hidden. While it is shown the window that opened it is disabled; closing it writes its
// place to the settings file and enables that window again. It follows every language switch.
//
// A derived window builds its controls in its constructor and then calls Initialise().
class SecondaryWindow : public QWidget, public ProjectObserver {
    Q_OBJECT

  public:
    SecondaryWindow(WindowContext& context, const WindowPositionKeys& placeKeys,
                    CaptionWindow captions, QWidget* parent = nullptr);
    ~SecondaryWindow() override;

    // Disables `owner` and shows this window in front.
    void ShowFrom(QWidget& owner);

    // The captions of the current language, then the window's own arrangement after new texts.
    void ApplyCaptions();

    void LanguageChanged(const Language& language) override;

  protected:
    // Reads the window's place and applies its captions: the end of a derived constructor.
    void Initialise();
    // What a language switch does besides the caption table (copying texts, centring labels).
    virtual void ArrangeCaptions() {}
    // Captions the table gives to something other than a plain control (chart axis titles...).
    virtual bool ApplySpecialCaption(const CaptionEntry& entry, const QString& text);
    // Writes the window's keys at closing; the default keeps its place only. Returns false when
    // the settings file could not be written (the person has been told).
    virtual bool WriteSettings();
    // The place written at closing, from the window as it stands.
    WindowGeometry CurrentPlace() const;

    void closeEvent(QCloseEvent* event) override;

    WindowContext& Context() { return context_; }
    const WindowPositionKeys& PlaceKeys() const { return placeKeys_; }
    // Tells the person a settings write failed, in the application's error box.
    void ReportSettingsWriteFailure();

  private:
    WindowContext& context_;
    const WindowPositionKeys& placeKeys_;
    CaptionWindow captions_;
    QPointer<QWidget> owner_;
};

}  // namespace ferrolyt::ui
