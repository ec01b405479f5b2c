#pragma once

#include <QUrl>
#include <functional>

#include "ui/common/SecondaryWindow.h"

class QLabel;
class QPushButton;

namespace ferrolyt::ui {

// The about window (`TForm6`): the program's name, its version and icon, and two buttons that
// start a new mail to the project's contact addresses.
class AboutWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    // Hands a mailto: link to the desktop; false when no mail program could be started. Tests put
    // their own in so that no mail program starts.
    using MailOpener = std::function<bool(const QUrl& link)>;

    explicit AboutWindow(WindowContext& context, MailOpener openMail = {},
                         QWidget* parent = nullptr);

    // The mailto: link a mail button opens (`BitBtn2` or `BitBtn3`).
    QUrl MailLink(const QString& buttonName);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void ArrangeCaptions() override;

  private:
    void WriteMailTo(const QString& buttonName);

    MailOpener openMail_;
    QLabel* programName_ = nullptr;
    QLabel* version_ = nullptr;
};

}  // namespace ferrolyt::ui
