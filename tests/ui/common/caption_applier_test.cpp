// Captions from the core's tables land on the controls that carry the named object names.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>

#include "testing/Languages.h"
#include "testing/QtPrinting.h"
#include "ui/common/CaptionApplier.h"

namespace ferrolyt::ui {
namespace {

// A few controls of the main window, named as the caption table names them.
struct MiniMainWindow {
    // Members are initialised in this order, so the window must come before the controls that take
    // it as parent, and `inputs` before the label and the combo box. The window then deletes its
    // children.
    QMainWindow window;
    QMenu* functions = new QMenu(&window);
    QAction* exit = new QAction(&window);
    QTabWidget* tabs = new QTabWidget(&window);
    QWidget* inputs = new QWidget;
    QLabel* span = new QLabel(inputs);
    QComboBox* loadType = new QComboBox(inputs);

    MiniMainWindow() {
        functions->setObjectName("N3");
        exit->setObjectName("Konec1");
        inputs->setObjectName("TabSheet1");
        // Adding the page makes it a descendant of the window, which is needed for a search from
        // the window to reach it and its controls. "designed" is a text the captions must replace.
        tabs->addTab(inputs, "designed");
        span->setObjectName("Label40");
        loadType->setObjectName("CBTypNamahani");
        loadType->addItems({"a", "b", "c", "d"});
        // Index 2 differs from the default selection of 0, so a selection lost while the item
        // texts are replaced shows up in the test.
        loadType->setCurrentIndex(2);
    }
};

TEST(CaptionApplier, PutsEachLanguagesTextsOnTheNamedControlsAndKeepsTheComboSelection) {
    MiniMainWindow mini;
    struct Case {
        Language language;
        const char *menu, *exit, *tab, *label, *item2;
    };
    // Both languages are applied to the same window in turn, so the Czech texts must overwrite the
    // English ones and not just fill untouched controls.
    for (const Case& c : {Case{testing::English(), "&Function", "&Exit", "Input data",
                               "Span of the element s [ mm ]", "3 point bending"},
                          Case{testing::Czech(), "&Funkce", "&Konec", "Vstupní údaje",
                               "Ropzpětí prvku s [ mm ]", "Tříbodový ohyb"}}) {
        ApplyWindowCaptions(mini.window, CaptionWindow::Main, c.language);
        EXPECT_EQ(mini.functions->title(), QString::fromUtf8(c.menu));
        EXPECT_EQ(mini.exit->text(), QString::fromUtf8(c.exit));
        EXPECT_EQ(mini.tabs->tabText(0), QString::fromUtf8(c.tab));
        EXPECT_EQ(mini.span->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(mini.loadType->itemText(2), QString::fromUtf8(c.item2));
        EXPECT_EQ(mini.loadType->currentIndex(), 2);
    }
}

// The bar separates the two parts and the spaces next to it are dropped, while the double space
// inside "calculation  ?" stays.
TEST(CaptionApplier, SplitsAHintIntoToolTipAndStatusTip) {
    QString shortPart;
    QString longPart;
    SplitHint("Break calculation  ? | Break of resulting histogram", shortPart, longPart);
    EXPECT_EQ(shortPart, "Break calculation  ?");
    EXPECT_EQ(longPart, "Break of resulting histogram");
    // The variables still hold the first result, so an empty part must be written out and not
    // merely skipped.
    SplitHint("| YES - czech, NO - english", shortPart, longPart);
    EXPECT_TRUE(shortPart.isEmpty());
    EXPECT_EQ(longPart, "YES - czech, NO - english");
}

// The hook returns true for an entry it has placed itself and false for one it leaves to the
// normal handling.
TEST(CaptionApplier, AHookTakesTheEntriesItPlaces) {
    QWidget window;
    QStringList placed;
    ApplyWindowCaptions(window, CaptionWindow::HistogramView, testing::English(),
                        [&](const CaptionEntry& entry, const QString& text) {
                            if (entry.control != "Chart1.LeftAxis") return false;
                            placed << text;
                            return true;
                        });
    // The window has no child called "Chart1.LeftAxis", so the hook must be offered the entry even
    // where no such control exists, and exactly once.
    ASSERT_EQ(placed.size(), 1);
    EXPECT_FALSE(placed.front().isEmpty());
    // The title is still set, although the hook placed nothing but the axis text.
    EXPECT_EQ(window.windowTitle(), "Ferrolyt : Graph of histogram, reliability");
}

}  // namespace
}  // namespace ferrolyt::ui
