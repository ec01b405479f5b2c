#pragma once

#include "ui/common/SecondaryWindow.h"

class QTableWidget;

namespace ferrolyt::ui {

// The listing of the settings file (`TForm10`): every line of the file as the file holds it now,
// keys and values in two columns. The cells may be edited to look at a long value, but nothing
// in the listing is ever written back.
class SettingsListingWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    explicit SettingsListingWindow(WindowContext& context, QWidget* parent = nullptr);

    // Lists the file and shows the window from `owner`; when there is no file yet (or nothing in
    // it), tells the person so and leaves `owner` as it is. True when the window is shown.
    bool OpenFrom(QWidget& owner);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool ApplySpecialCaption(const CaptionEntry& entry, const QString& text) override;

  private:
    QTableWidget* table_ = nullptr;
};

}  // namespace ferrolyt::ui
