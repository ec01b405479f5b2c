#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "histview/GraphButtons.h"
#include "model/ProjectObserver.h"
#include "ui/histogram/ShownHistogram.h"

class QAbstractButton;
class QWidget;

namespace ferrolyt {
class Project;
}

namespace ferrolyt::ui {

class HistogramWindow;

// What a graph button shows: the histogram of its slot as it stands now, with the caption, title
// line 2 and summary of its row of the graph-button table. The year of Nn, Sn and the margins is
// the year last computed or picked in the year selector.
ShownHistogram GraphButtonView(const Project& project, const GraphButton& button);

// Binds the graph buttons of the main window, found by their object names, to the histogram
// window: each is enabled exactly while its histogram is valid (its cache mark), and a click shows
// its histogram. A button the main window does not have is left out.
class GraphButtonBinding : public QObject, public ProjectObserver {
    Q_OBJECT

  public:
    GraphButtonBinding(QWidget& mainWindow, Project& project, HistogramWindow& window);
    ~GraphButtonBinding() override;
    GraphButtonBinding(const GraphButtonBinding&) = delete;
    GraphButtonBinding& operator=(const GraphButtonBinding&) = delete;

    void CacheMarksChanged(const CacheMarks& marks) override;
    void LanguageChanged(const Language& language) override;

    // What a click on `button` does; false (and nothing shown) when its histogram is not valid.
    bool ShowGraph(const GraphButton& button);

  private:
    struct BoundButton {
        const GraphButton* button;
        QPointer<QAbstractButton> control;
        QString shownHint;  // the hint this binding put on the button, if any
        QString ownHint;    // the button's hint before that
    };

    Project& project_;
    HistogramWindow& window_;
    std::vector<BoundButton> bound_;
};

}  // namespace ferrolyt::ui
