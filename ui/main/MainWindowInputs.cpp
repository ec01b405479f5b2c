// The person's edits of the input tab reach the model here: each text change gets the model's
// reaction, each combo choice its handler, and a quantity whose description changed is bound again.
#include <QComboBox>
#include <QLineEdit>

#include "distributions/InputQuantities.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "model/Project.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ResultsTabView.h"

namespace ferrolyt::ui {

// Walks the table of input fields and connects the widget that bears each field's name, looked for
// as a line edit first and as a combo only after that. A field with neither is passed over. The
// handlers capture the name by value, since they run long after the loop has ended.
void MainWindow::ConnectInputs() {
    for (const InputField& field : InputFields()) {
        const QString name = ToQString(field.control);
        if (auto* edit = Control<QLineEdit>(field.control)) {
            // textEdited comes from typing and not from setText, so a value the program writes
            // into the field is not taken for an edit.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name](const QString& text) { OnTextEdited(name, text); });
        } else if (auto* combo = Control<QComboBox>(field.control)) {
            connect(combo, &QComboBox::activated, this,
                    [this, name](int index) { OnComboActivated(name, index); });
        }
    }
}

void MainWindow::OnTextEdited(const QString& control, const QString& text) {
    const std::string name = ToStdString(control);
    const InputField* field = FindInputField(name);
    if (field == nullptr) return;
    Project& project = context_.project;
    InputFieldValue value = field->value(project.inputs);
    // The variant holds a pointer to the text, so the assignment writes through it. That must come
    // before the reaction, which is given only the project and at most the field's name.
    auto* shown = std::get_if<std::string*>(&value);
    if (shown == nullptr) return;
    **shown = ToStdString(text);
    if (field->reaction == EditReaction::DesignProbability) {
        if (const auto line = OnDesignProbabilityEdited(project)) {
            resultsTab_->RedrawDesignProbabilityLine(*line);
            emit designProbabilityLineChanged(*line);
        }
    } else {
        ReactToEdit(project, name);
    }
    ClearFormedMarkers(name, project.loadEffects);
}

void MainWindow::OnComboActivated(const QString& control, int index) {
    const std::string name = ToStdString(control);
    const InputField* field = FindInputField(name);
    if (field == nullptr) return;
    Project& project = context_.project;
    if (field->reaction == EditReaction::LoadType) {
        // Choosing the shown type again changes nothing: the load's mean and deviation stay.
        if (project.inputs.loadType == index) return;
        project.inputs.loadType = index;
        ReactToEdit(project, name);
        ShowInput(name);
        return;
    }
    // Slot 0 stands for no quantity, so there is no row to change.
    if (field->slot == 0) return;
    QuantityInputs& row = project.inputs.Quantity(field->slot);
    if (field->reaction == EditReaction::QuantitySource) {
        row.source = index;
    } else if (field->reaction == EditReaction::QuantityType) {
        row.type = index;
    } else {
        return;
    }
    BindQuantity(field->slot);
}

void MainWindow::BindQuantity(int slot) {
    const QuantityBinding binding = BindInputQuantity(context_.project, slot);
    // The enabled states are brought up to date before the signal, so that a directly connected
    // receiver finds them already set.
    ShowQuantityEnabledStates();
    if (binding == QuantityBinding::RawDataRequested) emit rawDataRequested(slot);
}

}  // namespace ferrolyt::ui
