#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/common/SecondaryWindow.h"
#include "ui/histogram/SaveFileChooser.h"
#include "ui/histogram/ShownHistogram.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace ferrolyt::ui {

class HistogramChartView;
class HistogramDescriptionTable;

// The histogram window (`TForm2`): one histogram at a time as a bar chart with a two-line title,
// its description table and its summary, with the actions to save it as a histogram file, show its
// characteristics, copy the window's image to the clipboard, save the chart as a PNG or SVG image,
// and close. The graph buttons of the main window fill it (GraphButtonBinding). It stays on top
// while shown and closes as soon as another window of the program becomes active.
class HistogramWindow : public SecondaryWindow {
    Q_OBJECT

  public:
    explicit HistogramWindow(WindowContext& context, QWidget* parent = nullptr);

    // Draws `shown` with the chart, both tables and the current label mode.
    void Show(const ShownHistogram& shown);
    // Shows the window in front, active. Unlike the other secondary windows it leaves the main
    // window usable: activating the main window is how the person closes it.
    void Present();
    // Empties the chart and the tables (nothing to save or describe).
    void ClearView();
    const std::optional<ShownHistogram>& Shown() const { return shown_; }

    // The menu "Colour highlighting of the histograms" of the main window.
    void SetColouring(bool on);
    // The labels on the bottom axis: the item index of `CBValInd`, 0 index, 1 value.
    int LabelMode() const;

    // The save dialogs of the histogram file and the images; the platform's dialog by default.
    void SetFileChooser(SaveFileChooser chooser) { chooseFile_ = std::move(chooser); }

  public slots:
    // The main window's menu "Labels on Bottom axis" picked an item: 0 index, 1 value.
    void SetLabelMode(int index);

  signals:
    // The person picked a label mode in this window: the main window's menu follows.
    void LabelModeChanged(int index);

  protected:
    void ArrangeCaptions() override;
    bool ApplySpecialCaption(const CaptionEntry& entry, const QString& text) override;

  private:
    enum class ImageKind { Png, Svg };

    void BuildControls();
    void Redraw();
    void SaveHistogramFileAction();
    void ShowCharacteristicsAction();
    void CopyWindowImageAction();
    void SaveChartImageAction(ImageKind kind);
    void ActiveWindowChanged();
    void CloseWhenAnotherWindowIsActive();
    std::optional<std::filesystem::path> ChooseFile(const SaveFileRequest& request);
    std::filesystem::path DialogFolder();
    std::string CaptionMessage(std::string_view name);

    HistogramChartView* chart_ = nullptr;
    HistogramDescriptionTable* description_ = nullptr;
    QTableWidget* summary_ = nullptr;
    QComboBox* labelMode_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* characteristics_ = nullptr;
    QPushButton* copyWindow_ = nullptr;
    QPushButton* savePng_ = nullptr;
    QPushButton* saveSvg_ = nullptr;
    QPushButton* exit_ = nullptr;

    std::optional<ShownHistogram> shown_;
    std::string titleLine2_;  // as last drawn; the characteristics are headed by it
    std::array<std::string, 5> summaryTexts_{};  // as last shown; the characteristics read them
    SaveFileChooser chooseFile_;
    // While the window asks the person something (a dialog, a message box), losing the activation
    // to that box does not close it.
    int askingPerson_ = 0;
};

}  // namespace ferrolyt::ui
