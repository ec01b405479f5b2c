/*
 * Builds the about window and starts a mail from its two buttons. The object names tie the
 * controls to the caption table: the base class fills them by name, ArrangeCaptions() then writes
 * the program name and version over that, and a button's name is also the key under which
 * MailLink() looks up the address. The link goes to the opener, and when that returns false an
 * error box appears.
 */
#include "ui/dialogs/AboutWindow.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Project.h"
#include "ui/common/QtText.h"
#include "ui/dialogs/ProgramIcon.h"

namespace ferrolyt::ui {
namespace {

constexpr int kIconSide = 192;
// The labels are centred over the span from 5 to 345, the width of the window as designed.
constexpr int kSideMargin = 5;
// Both mail buttons alike and wide enough for either address.
constexpr int kMailButtonWidth = 260;
constexpr int kMailButtonHeight = 30;

// The size is relative to the font the label starts with: 10 points and a delta of 14 give 24.
QLabel* CentredLabel(QWidget& window, const char* name, int pointSizeDelta, bool bold) {
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() + pointSizeDelta);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The desktop's handler of mailto: links, usually the person's mail program.
bool OpenWithDesktop(const QUrl& link) {
    return QDesktopServices::openUrl(link);
}

}  // namespace

AboutWindow::AboutWindow(WindowContext& context, MailOpener openMail, QWidget* parent)
    : SecondaryWindow(context, kAboutWindowPosition, CaptionWindow::About, parent),
      openMail_(openMail ? std::move(openMail) : MailOpener(&OpenWithDesktop)) {
    // Set while the window is still hidden, since changing the flags of a shown window hides it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(ProgramIcon());

    programName_ = CentredLabel(*this, "Label6", 14, true);
    version_ = CentredLabel(*this, "Label8", 1, false);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignCenter);
    // At a pixel ratio of 2 the icon is drawn 384 pixels wide and still takes 192 in the layout.
    picture->setPixmap(ProgramIconPixmap(kIconSide, devicePixelRatioF()));
    picture->setAccessibleName(QStringLiteral("Ferrolyt"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 24, kSideMargin, 16);
    layout->setSpacing(10);
    layout->addWidget(programName_);
    layout->addWidget(version_);
    layout->addStretch(1);
    layout->addWidget(picture);
    layout->addStretch(1);
    for (const char* name : {"BitBtn2", "BitBtn3"}) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setMinimumSize(kMailButtonWidth, kMailButtonHeight);
        // The lambda keeps its own copy of the name, because the loop's variables are gone when
        // the click comes.
        const QString buttonName = button->objectName();
        connect(button, &QPushButton::clicked, this,
                [this, buttonName] { WriteMailTo(buttonName); });
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }

    // Has to come last: it looks the controls up by name and calls ArrangeCaptions(), which uses
    // both label pointers.
    Initialise();
}

void AboutWindow::ArrangeCaptions() {
    programName_->setText(QStringLiteral("Ferrolyt"));
    version_->setText(QStringLiteral("Verze :  ") + ToQString(Context().versionText));
}

QUrl AboutWindow::MailLink(const QString& buttonName) {
    // Looked up at each call, so the address follows the language in force at the click.
    const std::string address =
        Caption(CaptionWindow::About, ToStdString(buttonName), Context().project.language);
    return QUrl(QStringLiteral("mailto:") + ToQString(address));
}

void AboutWindow::WriteMailTo(const QString& buttonName) {
    if (openMail_(MailLink(buttonName))) return;
    Project& project = Context().project;
    project.ShowError(
        Caption(CaptionWindow::About, "MailProgramFailed", project.language, CaptionPart::Message));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // The window has nothing to confirm: Escape closes it like its close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

}  // namespace ferrolyt::ui
