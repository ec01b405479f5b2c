// The message box of DefMessageDlg on Qt widgets, loaded by libtessalib.so only when a box is to
// be shown in a program with windows.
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

#include "widgets_module.h"

namespace {

// Builds a modal Qt message box from a dialog type and a bit set of buttons, and turns the button
// clicked into the caller's modal result. The exported function first checks that a QApplication
// exists, then passes everything to ShowBox. ShowBox walks the button table, adds a button for
// each bit that is set and remembers its result, so one table row decides a button's look, place
// and answer.
struct ButtonKind {
    uint16_t bit;
    // Qt's standard button, or NoButton where Qt has none ("All") and a plain button stands in.
    QMessageBox::StandardButton standard;
    // Used only for a row without a standard button; for the others Qt derives the role from the
    // standard button itself.
    QMessageBox::ButtonRole role;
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

// The Czech caption is looked up by the English one, ampersand included, so a caption changed in
// the table must be changed here too or it stays English. Captions without a Czech form are
// returned as they are.
QString captionFor(const ButtonKind& kind, bool czech) {
    const QString caption = QString::fromUtf8(kind.caption);
    if (!czech) return caption;
    if (caption == QLatin1String("&Yes")) return QStringLiteral("&Ano");
    if (caption == QLatin1String("&No")) return QStringLiteral("&Ne");
    if (caption == QLatin1String("Cancel")) return QStringLiteral("&Storno");
    return caption;
}

QMessageBox::Icon iconFor(uint8_t dlgType) {
    switch (dlgType) {
        case TessalibDlgWarning:
            return QMessageBox::Warning;
        case TessalibDlgError:
            return QMessageBox::Critical;
        case TessalibDlgInformation:
            return QMessageBox::Information;
        case TessalibDlgConfirmation:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

// Blocks until the box is closed. If Buttons has no bit from the table, results stays empty and
// the answer is TessalibResultCancel.
int32_t ShowBox(const char* title, const char* text, uint8_t DlgType, uint16_t Buttons,
                int32_t DefButton, int32_t HelpCtx, bool czech,
                TessalibMessageBoxHook messageBoxHook, void* messageBoxHookData) {
    QMessageBox box(iconFor(DlgType), QString::fromUtf8(title), QString::fromUtf8(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setFont(QFont(QStringLiteral("Arial"), 8));
    // Kept as a dynamic property, which Qt does not act on but code holding the box, such as the
    // hook, can read.
    box.setProperty("helpContext", HelpCtx);

    QPushButton* defaultButton = nullptr;
    std::vector<std::pair<QAbstractButton*, int32_t>> results;
    for (const ButtonKind& kind : buttonKinds) {
        if ((Buttons & kind.bit) == 0) continue;
        QPushButton* button = kind.standard != QMessageBox::NoButton
                                  ? box.addButton(kind.standard)
                                  : box.addButton(QString(), kind.role);
        // Set after adding, because a standard button arrives with Qt's own caption, which can
        // vary with platform and translation.
        button->setText(captionFor(kind, czech));
        results.emplace_back(button, kind.modalResult);
        button->setCursor(Qt::PointingHandCursor);
        // DefButton is a modal result, not a button bit. If no added button has that result, the
        // pointer stays null and Qt picks the default.
        if (kind.modalResult == DefButton) defaultButton = button;
    }
    if (defaultButton != nullptr) {
        box.setDefaultButton(defaultButton);
        defaultButton->setFocus();
    }

    // The hook has to be queued before exec, which does not return while the box is open. The zero
    // timer fires once the event loop runs, and with the box as its context it is dropped if the
    // box is destroyed first.
    if (messageBoxHook != nullptr) {
        QPointer<QMessageBox> shown(&box);
        TessalibMessageBoxHook hook = messageBoxHook;
        void* data = messageBoxHookData;
        QTimer::singleShot(0, &box, [shown, hook, data] {
            if (shown) hook(shown.data(), data);
        });
    }
    box.exec();
    // The clicked button is compared by pointer, since the "All" button has no standard value by
    // which exec's return could identify it.
    for (const auto& [button, result] : results) {
        if (button == box.clickedButton()) return result;
    }
    // Closed without a button: the window's close box, or Escape without a cancel button.
    return TessalibResultCancel;
}

}  // namespace

// Writes *result only when it returns true; on false the caller's value is left untouched.
extern "C" __attribute__((visibility("default"))) bool tessalib_widgets_show_box(
    const char* title, const char* text, uint8_t dlg_type, uint16_t buttons, int32_t def_button,
    int32_t help_ctx, bool czech_captions, TessalibMessageBoxHook hook, void* hook_data,
    int32_t* result) {
    // A program that has the window libraries but no application object (a unit test) cannot
    // show a box.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
    *result = ShowBox(title, text, dlg_type, buttons, def_button, help_ctx, czech_captions, hook,
                      hook_data);
    return true;
}
