// The captions the run names its steps and headings with, as the windows show them.
#include "engine/run/CalculationRun.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt {

RunCaptions DesignedRunCaptions(const Project& project) {
    const Language& language = project.language;
    const int loadType = project.inputs.loadType;
    RunCaptions captions;
    // A load type outside the list leaves the combo without a shown item.
    if (loadType >= 0 && loadType < kLoadTypeCount) {
        captions.loadTypeText =
            Caption(CaptionWindow::Main, "CBTypNamahani", language, CaptionPart::Item, loadType);
    }
    captions.loadTypeHeading = Caption(CaptionWindow::Main, "Label39", language);
    captions.marginHeading = Caption(CaptionWindow::Main, "Label27", language);
    captions.methodHeading = Caption(CaptionWindow::IntegrationSettings, "Label1", language);
    return captions;
}

}  // namespace ferrolyt
