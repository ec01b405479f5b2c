/*
 * Keeps the project's integration settings and the window's controls in step. A handler copies the
 * settings in force, changes the copy, for most entries through an engine check, and hands it to
 * TakeOver, which stores it only if something differs. A refusal is shown after that, when the
 * entry is already in force. Two flags guard the signals: settingControls_ while code fills the
 * controls, checking_ while a check and its error box run. The method label is published through
 * the project and a signal whenever the method, a parameter or the captions may have changed it.
 */
#include "ui/integration/IntegrationSettingsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "engine/inputs/IntegrationSettingsEdits.h"
#include "model/Project.h"
#include "settings/SettingsFile.h"
#include "settings/WindowSettings.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/integration/NumberKeyFilter.h"

namespace ferrolyt::ui {
namespace {

// Texts count as well as numbers, so "10" and "010" are different settings although both mean ten.
// A member added to IntegrationSettings has to be compared here too, or TakeOver would ignore a
// change to it alone.
bool SameSettings(const IntegrationSettings& a, const IntegrationSettings& b) {
    return a.method == b.method && a.subintervalsText == b.subintervalsText &&
           a.subintervals == b.subintervals && a.rombergLevelsText == b.rombergLevelsText &&
           a.rombergLevels == b.rombergLevels && a.toleranceText == b.toleranceText &&
           a.tolerance == b.tolerance && a.refined == b.refined;
}

// The captions are quoted in messages as they stand, so the mnemonic is added on screen only:
// before the last word of the caption.
QString WithMnemonic(const QString& caption) {
    // A caption that already has an "&" comes back unchanged, so running this again on a label's
    // own text adds no second one.
    const QString trimmed = caption.trimmed();
    if (trimmed.isEmpty() || caption.contains(QLatin1Char('&'))) return caption;
    const qsizetype start = caption.indexOf(trimmed);
    const qsizetype blank = trimmed.lastIndexOf(QLatin1Char(' '));
    QString text = caption;
    // `start` puts back the leading blanks that trimming removed. In "Parametr n" the last blank
    // is at 8, so the mark goes in at 9 and gives "Parametr &n"; "N-Integrace" has no blank and
    // becomes "&N-Integrace".
    text.insert(start + (blank < 0 ? 0 : blank + 1), QLatin1Char('&'));
    return text;
}

// The key filter judges single typed characters only. Pasted text does not pass through it, so the
// checks on leaving a field are still needed.
QLineEdit* MakeParameterEdit(QWidget& window, const char* name, NumberKeyFilter::Kind kind) {
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(140);
    edit->setAlignment(Qt::AlignRight);
    NumberKeyFilter::Install(*edit, kind);
    return edit;
}

}  // namespace

IntegrationSettingsWindow::IntegrationSettingsWindow(WindowContext& context, QWidget* parent)
    : SecondaryWindow(context, kIntegrationWindowPosition, CaptionWindow::IntegrationSettings,
                      parent) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    BuildControls();
    // Fills the controls, so it has to come after BuildControls.
    ReadSettings();
    Initialise();
}

void IntegrationSettingsWindow::BuildControls() {
    setMinimumSize(375, 170);
    auto* layout = new QVBoxLayout(this);

    methodLabel_ = new QLabel(QStringLiteral("Metoda integrace"), this);
    methodLabel_->setObjectName(QStringLiteral("Label1"));
    methodLabel_->setAlignment(Qt::AlignHCenter);
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("CBMetoda"));
    // Rows are added in index order, so a row number can go straight to IntegrationMethodFromIndex
    // and a method cast to int selects its row. The dereference relies on each index below the
    // count naming a method.
    for (int index = 0; index < kIntegrationMethodCount; ++index) {
        method_->addItem(ToQString(
            IntegrationMethodName(*IntegrationMethodFromIndex(index), Context().project.language)));
    }
    // The mnemonic in a label's caption moves the focus to its buddy; without one the key would do
    // nothing.
    methodLabel_->setBuddy(method_);
    layout->addWidget(methodLabel_);
    layout->addWidget(method_);

    // The label comes in as a reference to the member pointer, so the call fills the member
    // itself. The three pairs share one column, and ShowParameterOfMethod leaves at most one of
    // them visible.
    const auto addParameter = [&](QLabel*& label, const char* labelName, const char* caption,
                                  QLineEdit* edit) {
        label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setAlignment(Qt::AlignHCenter);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit, 0, Qt::AlignHCenter);
    };
    subintervals_ = MakeParameterEdit(*this, "EdNintegrace", NumberKeyFilter::Kind::Integer);
    romberg_ = MakeParameterEdit(*this, "EdN", NumberKeyFilter::Kind::Integer);
    tolerance_ = MakeParameterEdit(*this, "EdTol0", NumberKeyFilter::Kind::Real);
    addParameter(subintervalsLabel_, "Label4", "N-Integrace", subintervals_);
    addParameter(rombergLabel_, "Label2", "Parametr n", romberg_);
    addParameter(toleranceLabel_, "Label3", "Parametr tol0", tolerance_);

    refined_ = new QCheckBox(this);
    refined_->setObjectName(QStringLiteral("ChBRefined"));
    layout->addWidget(refined_);
    layout->addStretch(1);

    close_ = new QPushButton(QStringLiteral("&Exit"), this);
    close_->setObjectName(QStringLiteral("BKonec"));
    // In a dialog, Enter typed in a parameter field could otherwise press this button and close
    // the window.
    close_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    // Connected only after the rows are in: QComboBox selects its first row by itself when it is
    // filled, and that must not count as a choice.
    connect(method_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!settingControls_) MethodChosen(index);
    });
    for (QLineEdit* edit : {subintervals_, romberg_, tolerance_}) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (!settingControls_) ParameterLeft(*edit);
        });
    }
    connect(refined_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!settingControls_) RefinedToggled(checked);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void IntegrationSettingsWindow::ReadSettings() {
    Project& project = Context().project;
    // The read changes project.integration in place, so the old values are kept for the comparison
    // at the end. TakeOver could not do this, as it would compare the new settings with
    // themselves.
    const IntegrationSettings before = project.integration;
    const IntegrationWindowRead read =
        ReadIntegrationWindowSettings(Context().settings, project.integration);
    settingControls_ = true;
    subintervals_->setText(ToQString(project.integration.subintervalsText));
    romberg_->setText(ToQString(project.integration.rombergLevelsText));
    tolerance_->setText(ToQString(project.integration.toleranceText));
    // An index that names no method clears the selection with -1, instead of showing a method the
    // file did not name.
    method_->setCurrentIndex(IntegrationMethodFromIndex(read.methodIndex) ? read.methodIndex : -1);
    refined_->setChecked(project.integration.refined);
    settingControls_ = false;
    if (read.conversionError) project.ShowError(*read.conversionError);
    // Histograms formed before the window read its file were formed with other settings.
    if (!SameSettings(before, project.integration)) AcceptIntegrationSettingsChange(project);
}

void IntegrationSettingsWindow::RestoreDefaults() {
    IntegrationSettings defaults;
    defaults.refined = Context().project.integration.refined;
    // Without the flag, setCurrentIndex would run MethodChosen while the old parameters are still
    // in force. Now TakeOver sees the defaults as one change, and none at all if they were already
    // set.
    settingControls_ = true;
    subintervals_->setText(ToQString(defaults.subintervalsText));
    romberg_->setText(ToQString(defaults.rombergLevelsText));
    tolerance_->setText(ToQString(defaults.toleranceText));
    method_->setCurrentIndex(static_cast<int>(defaults.method));
    settingControls_ = false;
    TakeOver(defaults);
    ShowParameterOfMethod();
    PublishMethodLabel();
}

void IntegrationSettingsWindow::ShowSettingsInForce() {
    const IntegrationSettings& settings = Context().project.integration;
    settingControls_ = true;
    subintervals_->setText(ToQString(settings.subintervalsText));
    romberg_->setText(ToQString(settings.rombergLevelsText));
    tolerance_->setText(ToQString(settings.toleranceText));
    method_->setCurrentIndex(static_cast<int>(settings.method));
    refined_->setChecked(settings.refined);
    settingControls_ = false;
    ShowParameterOfMethod();
    PublishMethodLabel();
}

// Looks the caption up instead of reading the label, whose text carries the "&" added for the
// screen.
std::string IntegrationSettingsWindow::LabelCaption(const char* label) {
    return Caption(CaptionWindow::IntegrationSettings, label, Context().project.language);
}

void IntegrationSettingsWindow::MethodChosen(int index) {
    const std::optional<IntegrationMethod> method = IntegrationMethodFromIndex(index);
    // A cleared selection (-1) ends here and leaves the settings in force as they are.
    if (!method) return;
    // Covers more than the error box: hiding a field that has the focus can also end its editing,
    // and ParameterLeft ignores that while this is set.
    const QScopedValueRollback<bool> checking(checking_, true);
    Project& project = Context().project;
    IntegrationSettings changed = project.integration;
    std::optional<std::string> refusal = SelectIntegrationMethod(changed, *method);
    if (!refusal) {
        // A parameter typed before its method was chosen (an odd n_int before Simpson's rule)
        // is held to that method's check as well.
        const IntegrationParameterCaptions captions{LabelCaption("Label4"), LabelCaption("Label2"),
                                                    LabelCaption("Label3")};
        refusal = CheckSelectedMethodParameter(changed, captions, project.language);
    }
    TakeOver(changed);
    // Must come before Refuse, which focuses only a visible field. On a change from Simpson to
    // Romberg, romberg_ is still hidden until this call.
    ShowParameterOfMethod();
    PublishMethodLabel();
    if (!refusal) return;
    QWidget* field = *method == IntegrationMethod::Romberg    ? static_cast<QWidget*>(romberg_)
                     : *method == IntegrationMethod::Adaptive ? tolerance_
                                                              : subintervals_;
    Refuse(*refusal, field);
}

void IntegrationSettingsWindow::ParameterLeft(QLineEdit& edit) {
    // The error box takes the focus from the field, which must not count as leaving it again.
    if (checking_) return;
    const QScopedValueRollback<bool> checking(checking_, true);
    Project& project = Context().project;
    // The checks write into this copy, so project.integration keeps the old values that TakeOver
    // compares with.
    IntegrationSettings changed = project.integration;
    const std::string text = ToStdString(edit.text());
    std::optional<std::string> refusal;
    if (&edit == subintervals_) {
        refusal = CheckSubintervalsEntry(changed, text, LabelCaption("Label4"), project.language);
    } else if (&edit == romberg_) {
        refusal = CheckRombergLevelsEntry(changed, text, LabelCaption("Label2"));
    } else {
        refusal = CheckToleranceEntry(changed, text, LabelCaption("Label3"));
    }
    TakeOver(changed);
    PublishMethodLabel();
    if (refusal) Refuse(*refusal, &edit);
}

void IntegrationSettingsWindow::RefinedToggled(bool refined) {
    IntegrationSettings changed = Context().project.integration;
    changed.refined = refined;
    TakeOver(changed);
}

void IntegrationSettingsWindow::TakeOver(const IntegrationSettings& changed) {
    Project& project = Context().project;
    // Leaving a field without editing it also ends up here; without this test, merely tabbing
    // through the window would invalidate the histograms.
    if (SameSettings(changed, project.integration)) return;
    project.integration = changed;
    AcceptIntegrationSettingsChange(project);
}

void IntegrationSettingsWindow::Refuse(const std::string& text, QWidget* field) {
    Context().project.ShowError(text);
    if (field == nullptr || !field->isVisible()) return;
    // Set after the message, since the box takes the focus away. The selected text lets the next
    // typed key replace the refused entry.
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void IntegrationSettingsWindow::ShowParameterOfMethod() {
    // Goes by the list's row, not by the settings in force, so with no selection all three fields
    // are hidden. Gaussian quadrature hides them too; hidden fields keep their text.
    const std::optional<IntegrationMethod> method =
        IntegrationMethodFromIndex(method_->currentIndex());
    const bool subintervals =
        method == IntegrationMethod::Trapezoid || method == IntegrationMethod::Simpson;
    const bool romberg = method == IntegrationMethod::Romberg;
    const bool tolerance = method == IntegrationMethod::Adaptive;
    subintervalsLabel_->setVisible(subintervals);
    subintervals_->setVisible(subintervals);
    rombergLabel_->setVisible(romberg);
    romberg_->setVisible(romberg);
    toleranceLabel_->setVisible(tolerance);
    tolerance_->setVisible(tolerance);
}

QString IntegrationSettingsWindow::MethodLabel() {
    const Project& project = Context().project;
    return ToQString(
        IntegrationMethodLabel(project.integration, LabelCaption("Label1"), project.language));
}

void IntegrationSettingsWindow::PublishMethodLabel() {
    const QString label = MethodLabel();
    // Stored before the signal, so a slot that reads the project finds the new label there.
    Context().project.run.methodLabel = ToStdString(label);
    emit MethodLabelChanged(label);
}

void IntegrationSettingsWindow::ArrangeCaptions() {
    for (QLabel* label : {methodLabel_, subintervalsLabel_, rombergLabel_, toleranceLabel_}) {
        label->setText(WithMnemonic(label->text()));
    }
    ShowParameterOfMethod();
    // The label is built from a caption in the current language, so new captions mean publishing
    // it again.
    PublishMethodLabel();
}

bool IntegrationSettingsWindow::WriteSettings() {
    // The row is passed separately because the list can be without a selection while the settings
    // still hold a method.
    const FileWriteResult written = WriteIntegrationWindowSettings(
        Context().settings, CurrentPlace(), Context().project.integration, method_->currentIndex());
    if (written) return true;
    ReportSettingsWriteFailure();
    return false;
}

void IntegrationSettingsWindow::closeEvent(QCloseEvent* event) {
    // A parameter typed but not yet left (the window closed from its title bar) is taken with
    // its check, as leaving the field would have taken it.
    const IntegrationSettings& held = Context().project.integration;
    const auto pending = [](const QLineEdit* edit, const std::string& heldText) {
        return ToStdString(edit->text()) != heldText;
    };
    // `held` is a reference, so each comparison sees what the previous call took over. Hidden
    // fields are compared as well. All this precedes the base class's handling of the close, which
    // then finds the entries in force.
    if (pending(subintervals_, held.subintervalsText)) ParameterLeft(*subintervals_);
    if (pending(romberg_, held.rombergLevelsText)) ParameterLeft(*romberg_);
    if (pending(tolerance_, held.toleranceText)) ParameterLeft(*tolerance_);
    SecondaryWindow::closeEvent(event);
}

void IntegrationSettingsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // close() sends a close event, so Escape takes a pending entry just as the title bar does.
        close();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

}  // namespace ferrolyt::ui
