// DefMessageDlg: the one message box of the program, and DodejDoMessage, which sets the language
// of its button captions.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <utility>
#include <vector>
#include <cstdio>

#include "tessalib/tessalib.h"
#include "tessalib/test_hooks.h"

namespace {

// The library's only state: true makes the buttons speak Czech.
bool czechCaptions = false;

// Each callback is kept with the pointer handed back to it. Null, the initial state, means no
// callback.
TessalibMessageBoxHook messageBoxHook = nullptr;
void* messageBoxHookData = nullptr;
TessalibHeadlessMessageHandler headlessHandler = nullptr;
void* headlessHandlerData = nullptr;

// Ties one bit of the caller's button set to the Qt button that shows it and to the number
// DefMessageDlg returns for it.
struct ButtonKind {
    uint16_t bit;
    // Qt's standard button, or NoButton where Qt has none ("All") and a plain button stands in.
    QMessageBox::StandardButton standard;
    // Used only when standard is NoButton; Qt assigns the role of its standard buttons itself.
    QMessageBox::ButtonRole role;
    // Also the key by which captionFor finds the Czech text.
    const char* caption;
    int32_t modalResult;
};

// In the order of the button set's bits, with the captions the program has always shown.
constexpr std::array<ButtonKind, 12> buttonKinds{{
    {TessalibBtnYes, QMessageBox::Yes, QMessageBox::YesRole, "&Yes", TessalibResultYes},
    {TessalibBtnNo, QMessageBox::No, QMessageBox::NoRole, "&No", TessalibResultNo},
    {TessalibBtnOK, QMessageBox::Ok, QMessageBox::AcceptRole, "OK", TessalibResultOK},
    {TessalibBtnCancel, QMessageBox::Cancel, QMessageBox::RejectRole, "Cancel",
     TessalibResultCancel},
    {TessalibBtnAbort, QMessageBox::Abort, QMessageBox::RejectRole, "&Abort", TessalibResultAbort},
    {TessalibBtnRetry, QMessageBox::Retry, QMessageBox::AcceptRole, "&Retry", TessalibResultRetry},
    {TessalibBtnIgnore, QMessageBox::Ignore, QMessageBox::AcceptRole, "&Ignore",
     TessalibResultIgnore},
    {TessalibBtnAll, QMessageBox::NoButton, QMessageBox::YesRole, "&All", TessalibResultAll},
    {TessalibBtnNoToAll, QMessageBox::NoToAll, QMessageBox::NoRole, "N&o to All",
     TessalibResultNoToAll},
    {TessalibBtnYesToAll, QMessageBox::YesToAll, QMessageBox::YesRole, "Yes to &All",
     TessalibResultYesToAll},
    {TessalibBtnHelp, QMessageBox::Help, QMessageBox::HelpRole, "&Help", TessalibResultHelp},
    {TessalibBtnClose, QMessageBox::Close, QMessageBox::RejectRole, "&Close", TessalibResultClose},
}};

// The translation is looked up by the English caption, so changing "&Yes", "&No" or "Cancel" in
// buttonKinds without changing it here loses the Czech text. The remaining captions stay the same
// in both languages.
QString captionFor(const ButtonKind& kind) {
    const QString caption = QString::fromUtf8(kind.caption);
    if (!czechCaptions) return caption;
    if (caption == QLatin1String("&Yes")) return QStringLiteral("&Ano");
    if (caption == QLatin1String("&No")) return QStringLiteral("&Ne");
    if (caption == QLatin1String("Cancel")) return QStringLiteral("&Storno");
    return caption;
}

QMessageBox::Icon iconFor(uint8_t dlgType) {
    switch (dlgType) {
        case TessalibDlgWarning: return QMessageBox::Warning;
        case TessalibDlgError: return QMessageBox::Critical;
        case TessalibDlgInformation: return QMessageBox::Information;
        case TessalibDlgConfirmation: return QMessageBox::Question;
        default: return QMessageBox::NoIcon;
    }
}

// Answers in place of the box: the handler's return value goes back unchanged, and without a
// handler the text goes to stderr and defButton is the answer, whether or not it belongs to the
// button set.
int32_t showHeadless(const char* title, const char* text, uint8_t dlgType, uint16_t buttons,
                     int32_t defButton) {
    if (headlessHandler != nullptr) {
        return headlessHandler(title, text, dlgType, buttons, defButton, headlessHandlerData);
    }
    std::fprintf(stderr, "%s\n%s\n", title, text);
    return defButton;
}

}  // namespace

extern "C" {

// Takes effect from the next box on, since captions are read while the buttons are being created.
void DodejDoMessage(bool Bol) { czechCaptions = Bol; }

int32_t DefMessageDlg(const char* Title, const char* Msg, uint8_t DlgType, uint16_t Buttons,
                      int32_t DefButton, int32_t HelpCtx) {
    // Null becomes empty text here, so the headless handler and the "%s" output never receive a
    // null pointer.
    const char* title = Title != nullptr ? Title : "";
    const char* text = Msg != nullptr ? Msg : "";
    // A program without windows (the batch runner, a unit test) cannot show a box.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return showHeadless(title, text, DlgType, Buttons, DefButton);
    }

    // Starts without buttons so that the loop below alone decides which appear, in table order.
    QMessageBox box(iconFor(DlgType), QString::fromUtf8(title), QString::fromUtf8(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setFont(QFont(QStringLiteral("Arial"), 8));
    // Only stored on the box as a dynamic property, where a hook can read it.
    box.setProperty("helpContext", HelpCtx);

    QPushButton* defaultButton = nullptr;
    // Remembers which result belongs to which button, because the "All" button has no standard Qt
    // code to recognise it by.
    std::vector<std::pair<QAbstractButton*, int32_t>> results;
    for (const ButtonKind& kind : buttonKinds) {
        if ((Buttons & kind.bit) == 0) continue;
        QPushButton* button = kind.standard != QMessageBox::NoButton
                                  ? box.addButton(kind.standard)
                                  : box.addButton(QString(), kind.role);
        // Replaces the text Qt gives its standard buttons, which may follow Qt's own translation.
        button->setText(captionFor(kind));
        results.emplace_back(button, kind.modalResult);
        button->setCursor(Qt::PointingHandCursor);
        // DefButton is a modal result, not a bit of Buttons. If it matches no button shown, the
        // choice of default is left to Qt.
        if (kind.modalResult == DefButton) defaultButton = button;
    }
    if (defaultButton != nullptr) {
        box.setDefaultButton(defaultButton);
        defaultButton->setFocus();
    }

    // The zero timer fires only once exec() runs its event loop, so the hook meets a box that is
    // already open and can press its buttons. Hook and data are copied now, so a setter called in
    // the meantime does not affect this box.
    if (messageBoxHook != nullptr) {
        QPointer<QMessageBox> shown(&box);
        TessalibMessageBoxHook hook = messageBoxHook;
        void* data = messageBoxHookData;
        QTimer::singleShot(0, &box, [shown, hook, data] {
            if (shown) hook(shown.data(), data);
        });
    }
    // Blocks until the box closes. Its return value is not used; the clicked button is looked up
    // in results instead. With Buttons at 0 that list is empty, so the answer is
    // TessalibResultCancel however the box closes.
    box.exec();
    for (const auto& [button, result] : results) {
        if (button == box.clickedButton()) return result;
    }
    // Closed without a button: the window's close box, or Escape without a cancel button.
    return TessalibResultCancel;
}

// Applies to boxes opened afterwards; a null hook switches it off. Only the pointer is kept, so
// user_data must stay valid as long as a box may still call the hook.
void tessalib_set_message_box_hook(TessalibMessageBoxHook hook, void* user_data) {
    messageBoxHook = hook;
    messageBoxHookData = user_data;
}

// Consulted only while no QApplication exists. A null handler brings back the stderr output, and
// user_data must outlive its registration.
void tessalib_set_headless_message_handler(TessalibHeadlessMessageHandler handler,
                                           void* user_data) {
    headlessHandler = handler;
    headlessHandlerData = user_data;
}

}  // extern "C"
