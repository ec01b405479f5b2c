#include "ui/histogram/GraphButtonBinding.h"

#include <QAbstractButton>
#include <QWidget>

#include "model/Project.h"
#include "texts/WindowCaptions.h"
#include "ui/common/QtText.h"
#include "ui/histogram/HistogramWindow.h"

namespace ferrolyt::ui {
namespace {

double SumOfProbabilities(const Histogram& histogram) {
    double sum = 0.0;
    for (const double p : histogram.Meaningful()) sum += p;
    return sum;
}

}  // namespace

ShownHistogram GraphButtonView(const Project& project, const GraphButton& button) {
    const HistogramStore& store = project.histograms;
    ShownHistogram shown;
    shown.displayedHistogram = button.displayedHistogram;
    shown.shownSlot = button.slot;
    shown.summary = button.summary;
    shown.caption = GraphButtonCaption(project, button, project.run.year);
    switch (button.caption) {
        case GraphCaption::InputQuantity:
            shown.histogram = store.InputHist[button.slot];
            shown.subtitle = GraphButtonSubtitle(project, button);
            break;
        case GraphCaption::Resistance:
        case GraphCaption::Margin:
            shown.histogram = store.ResistHist[button.slot];
            break;
        case GraphCaption::StressRange:
            shown.histogram = store.InputHist[kDeltaSigmaSlot];
            break;
        case GraphCaption::CycleCount:
            shown.histogram = store.NnHist;
            break;
        case GraphCaption::Accumulation:
            // The engine leaves Sn in WorkHist too, but anything that builds a histogram writes
            // WorkHist; SnHist is Sn's own.
            shown.histogram = store.SnHist;
            break;
    }
    // The stress range's summary shows the sum of its probabilities in place of a count scale.
    shown.summaryTotal = button.caption == GraphCaption::StressRange
                             ? SumOfProbabilities(shown.histogram)
                             : static_cast<double>(shown.histogram.Total);
    return shown;
}

GraphButtonBinding::GraphButtonBinding(QWidget& mainWindow, Project& project,
                                       HistogramWindow& window)
    : QObject(&mainWindow), project_(project), window_(window) {
    for (const GraphButton& button : GraphButtons()) {
        auto* control = mainWindow.findChild<QAbstractButton*>(ToQString(button.control));
        if (control == nullptr) continue;
        bound_.push_back({&button, control, QString(), QString()});
        const GraphButton* shown = &button;
        connect(control, &QAbstractButton::clicked, this, [this, shown] { ShowGraph(*shown); });
    }
    CacheMarksChanged(project_.Marks());
    project_.AddObserver(*this);
}

GraphButtonBinding::~GraphButtonBinding() {
    project_.RemoveObserver(*this);
}

void GraphButtonBinding::CacheMarksChanged(const CacheMarks& marks) {
    // The refined computation forms none of the intermediate histograms: their buttons say so
    // rather than only staying grey. The input histograms it forms as the classic run does.
    const QString notFormed = project_.integration.refined
                                  ? ToQString(Caption(CaptionWindow::Main, "RefinedNotFormed",
                                                      project_.language, CaptionPart::Message))
                                  : QString();
    for (BoundButton& bound : bound_) {
        if (!bound.control) continue;
        const bool valid = marks[bound.button->mark];
        bound.control->setEnabled(valid);
        const bool intermediate = bound.button->mark >= CacheMark::DeltaSigma;
        const QString hint = valid || !intermediate ? QString() : notFormed;
        if (hint == bound.shownHint) continue;
        // The button's own hint, if it has one, comes back when the histogram does.
        if (bound.shownHint.isEmpty()) bound.ownHint = bound.control->toolTip();
        bound.control->setToolTip(hint.isEmpty() ? bound.ownHint : hint);
        bound.shownHint = hint;
    }
}

void GraphButtonBinding::LanguageChanged(const Language& /*language*/) {
    CacheMarksChanged(project_.Marks());
}

bool GraphButtonBinding::ShowGraph(const GraphButton& button) {
    if (!project_.IsValid(button.mark)) return false;
    window_.Show(GraphButtonView(project_, button));
    window_.Present();
    return true;
}

}  // namespace ferrolyt::ui
