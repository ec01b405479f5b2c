#pragma once

#include <QString>
#include <optional>
#include <string>

#include "model/IntegrationSettings.h"
#include "ui/common/SecondaryWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ferrolyt::ui {

// The integration settings window (TForm9): the method of the crack-growth integral with the one
// parameter that method reads, and the choice of the refined computation. Whatever changes the
// settings in force makes the histograms formed with the old ones invalid, so the next run forms
// them again. It keeps its place and its choices in the settings file.
class IntegrationSettingsWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    explicit IntegrationSettingsWindow(WindowContext& context, QWidget* parent = nullptr);

    // The defaults command: n_int 1000, n 10, tol0 0.0001 and Gaussian quadrature, then the
    // method reaction. The choice of the refined computation stays.
    void RestoreDefaults();

    // The settings in force were replaced from outside (a results file was opened): the controls
    // show them, without taking anything over, and the method label follows.
    void ShowSettingsInForce();

    // The main window's method label for the settings in force (`Label24`).
    QString MethodLabel();

  signals:
    // The method or its parameter changed: the main window shows the new label.
    void MethodLabelChanged(const QString& label);

  protected:
    void ArrangeCaptions() override;
    bool WriteSettings() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void BuildControls();
    void ReadSettings();
    // The method list's reaction: the method's own parameter is read and checked, its field is
    // shown and the others hidden.
    void MethodChosen(int index);
    // The check on leaving a parameter field.
    void ParameterLeft(QLineEdit& edit);
    void RefinedToggled(bool refined);
    // Takes over `changed` when it differs from the settings in force and drops what was formed
    // with the old ones. A refused value is in force too (the checks only warn), so it counts.
    void TakeOver(const IntegrationSettings& changed);
    void ShowParameterOfMethod();
    void PublishMethodLabel();
    // Reports a refused entry and puts the person back into `field`.
    void Refuse(const std::string& text, QWidget* field);
    std::string LabelCaption(const char* label);

    QLabel* methodLabel_ = nullptr;
    QComboBox* method_ = nullptr;
    QLabel* subintervalsLabel_ = nullptr;
    QLineEdit* subintervals_ = nullptr;
    QLabel* rombergLabel_ = nullptr;
    QLineEdit* romberg_ = nullptr;
    QLabel* toleranceLabel_ = nullptr;
    QLineEdit* tolerance_ = nullptr;
    QCheckBox* refined_ = nullptr;
    QPushButton* close_ = nullptr;
    // Set while the window itself sets its controls, so that their change signals are not taken
    // for the person's choices.
    bool settingControls_ = false;
    // Set while a check runs and may show its box.
    bool checking_ = false;
};

}  // namespace ferrolyt::ui
