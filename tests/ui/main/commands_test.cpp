// The commands the main window carries out itself: the defaults, the language switch, the exit
// question, the folders box, and the requests it hands on to the other windows.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "engine/inputs/FoldersText.h"
#include "texts/WindowCaptions.h"

namespace ferrolyt::ui {
namespace {

// Decodes the literal as UTF-8, so that accented captions such as "Typ namáhání" are compared as
// characters and not as bytes.
QString Czech(const char* text) {
    return QString::fromUtf8(text);
}

// The language, the end year, one row's flag and two menu pairs are moved off their defaults
// first, so the checks on them cannot pass merely because nothing had changed.
TEST(DefaultsCommand, AfterAYesTheInputsAreTheDefaultsAndTheLanguageIsEnglish) {
    MainWindowFixture f;
    f.Item("Cestina")->trigger();
    ASSERT_TRUE(f.project.language.czech);
    f.Edit("EdRokKon")->setText("40");
    // QLineEdit::setText does not emit textEdited as typing does, so the model's text is set by
    // hand to agree with the field.
    f.project.inputs.endYearText = "40";
    f.project.inputs.Quantity(kZatSlot).parametersEnabled = false;
    f.Item("Ne1")->trigger();
    f.Item("HorMez")->trigger();
    QSignalSpy others(f.window.get(), &MainWindow::windowDefaultsRequested);

    // The answer is queued before the click, because the question is asked and answered while the
    // click is still being handled.
    f.port.Answer(ModalResult::Yes);
    f.Find<QToolButton>("BDefHodn")->click();

    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].type, DialogType::Confirmation);
    // By now the project's language is English again, so the expected text is looked up with a
    // default Language and not with the project's own.
    EXPECT_EQ(f.port.Messages()[0].text, TextCis(Language{}, 50));  // asked in Czech
    EXPECT_FALSE(f.project.language.czech);
    EXPECT_TRUE(f.Item("Anglictina")->isChecked());
    EXPECT_FALSE(f.Item("Cestina")->isChecked());
    EXPECT_EQ(f.Edit("EdRokKon")->text(), "80");
    EXPECT_EQ(f.Edit("EdPocetIntervalu")->text(), "64");
    EXPECT_EQ(f.Edit("EdZatN")->text(), "64");
    EXPECT_EQ(f.Edit("EdZatMi")->text(), "6");
    EXPECT_EQ(f.Combo("CBTypNamahani")->currentIndex(), kThreePointBending);
    EXPECT_TRUE(f.Edit("EdZatMi")->isEnabled());
    EXPECT_TRUE(f.Item("Ano1")->isChecked());
    EXPECT_FALSE(f.Item("Ne1")->isChecked());
    EXPECT_TRUE(f.Item("DolMez")->isChecked());
    EXPECT_FALSE(f.Item("HorMez")->isChecked());
    EXPECT_TRUE(f.Item("Ne2")->isChecked());
    // This caption follows the load type as well as the language: text 267 belongs to three-point
    // bending, while choosing pure bending puts text 266 here.
    EXPECT_EQ(f.Find<QLabel>("Label12")->text(),
              QString::fromStdString(TextCis(f.project.language, 267)));
    // The window resets its own inputs and passes the command on by this signal, once for each
    // confirmed question.
    EXPECT_EQ(others.count(), 1);
    EXPECT_EQ(f.window->width(), 800);  // the designed 740 is below the minimum width
}

// The command is reached from the menu here and from the tool button in the test above. The one
// message proves that it ran and asked, so the 40 is kept because of the No and not because
// nothing happened.
TEST(DefaultsCommand, ANoChangesNothing) {
    MainWindowFixture f;
    f.Edit("EdRokKon")->setText("40");
    f.project.inputs.endYearText = "40";
    f.port.Answer(ModalResult::No);
    f.Item("Pedvolenhodnoty1")->trigger();
    EXPECT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.Edit("EdRokKon")->text(), "40");
}

TEST(LanguageSwitch, CaptionsFollowBothWaysAndCombosKeepTheirChoice) {
    MainWindowFixture f;
    const auto label = [&](const char* name) { return f.Find<QLabel>(name)->text(); };
    // The choice is made before the switch, since translating a list replaces its item texts: the
    // index has to survive that, whatever the items are called afterwards.
    f.Combo("CBTypPoNaTr")->setCurrentIndex(2);
    EXPECT_EQ(label("Label39"), "Type of strains");
    EXPECT_EQ(f.Combo("CBTypNamahani")->currentText(), "3 point bending");
    // The version is appended to the caption text and the bracket closed after it, so a translated
    // title has to be put together again and not just looked up.
    EXPECT_EQ(f.window->windowTitle(),
              QString::fromStdString(TextCis(f.project.language, 46)) + "1.2.3 )");

    f.Item("Cestina")->trigger();
    EXPECT_TRUE(f.project.language.czech);
    EXPECT_EQ(label("Label39"), Czech("Typ namáhání"));
    EXPECT_EQ(label("Label12"), QString::fromStdString(TextCis(f.project.language, 267)));
    EXPECT_EQ(f.Combo("CBTypNamahani")->currentText(), Czech("Tříbodový ohyb"));
    EXPECT_EQ(f.Combo("CBTypNamahani")->currentIndex(), kThreePointBending);
    EXPECT_EQ(f.Combo("CBTypPoNaTr")->currentIndex(), 2);
    EXPECT_EQ(f.Combo("CBTypZat")->itemText(0), Czech("Normální"));
    EXPECT_EQ(f.Find<QAbstractButton>("BPocitej")->text(), Czech("&Vypočet"));
    EXPECT_EQ(f.Find<QMenu>("N3")->title(), "&Funkce");
    // This label is composed from the load type's caption, its chosen item and the years; the 80
    // is the default end year in EdRokKon. Only the beginning is compared, so whatever follows the
    // years is left open.
    EXPECT_TRUE(
        label("Label15").startsWith(Czech("Typ namáhání : Tříbodový ohyb  ( 0 / 1 / 80 )")));

    // The way back is checked too, because a caption that is set only when Czech is chosen would
    // pass everything above.
    f.Item("Anglictina")->trigger();
    EXPECT_EQ(label("Label39"), "Type of strains");
    EXPECT_EQ(f.Combo("CBTypZat")->itemText(0), "Normal");
    EXPECT_EQ(f.Find<QMenu>("N3")->title(), "&Function");
    EXPECT_EQ(f.Combo("CBTypPoNaTr")->currentIndex(), 2);
}

TEST(LanguageSwitch, ClickingTheCheckedLanguageDoesNothing) {
    MainWindowFixture f;
    // No caption reads "marker", so applying the captions again would overwrite it and show up in
    // the last check.
    f.Find<QLabel>("Label39")->setText("marker");
    f.Item("Anglictina")->trigger();
    // A checkable action standing alone loses its check when triggered a second time; the language
    // in use must keep it.
    EXPECT_TRUE(f.Item("Anglictina")->isChecked());
    EXPECT_FALSE(f.Item("Cestina")->isChecked());
    EXPECT_EQ(f.Find<QLabel>("Label39")->text(), "marker");  // no captions applied
}

TEST(MenuPairs, AClickChecksTheItemAndClearsItsPartner) {
    MainWindowFixture f;
    f.Item("Ano2")->trigger();
    // The choice is read both from the model and through the window, since the two must agree.
    EXPECT_TRUE(f.project.inputs.ControlPrintOn());
    EXPECT_TRUE(f.window->ControlPrint());
    EXPECT_FALSE(f.Item("Ne2")->isChecked());

    QSignalSpy labelMode(f.window.get(), &MainWindow::labelModeChanged);
    f.Item("index1")->trigger();
    EXPECT_TRUE(f.window->IndexLabels());
    EXPECT_FALSE(f.Item("NonIndex")->isChecked());
    f.Item("index1")->trigger();  // already checked: nothing
    EXPECT_TRUE(f.Item("index1")->isChecked());
    // The spy was there for both clicks on index1, so a count of one shows that the second click
    // announced nothing.
    ASSERT_EQ(labelMode.count(), 1);
    EXPECT_EQ(labelMode.front().front().toInt(), 0);

    f.Item("TcharCom")->trigger();
    EXPECT_FALSE(f.window->ChartToolBarVisible());
}

// The button gets the No and the menu item the Yes. Two messages at the end show that both ways
// out ask, and the single closed signal shows that the refused exit sent none.
TEST(ExitCommand, AsksFirstAndClosesOnlyOnYes) {
    MainWindowFixture f;
    f.window->show();
    QSignalSpy closed(f.window.get(), &MainWindow::closed);
    f.port.Answer(ModalResult::No);
    f.Find<QToolButton>("BKonec")->click();
    EXPECT_TRUE(f.window->isVisible());
    f.port.Answer(ModalResult::Yes);
    f.Item("Konec1")->trigger();
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(f.port.Messages().size(), 2u);
    EXPECT_EQ(f.port.Messages()[0].text, f.Text(10));
}

TEST(FoldersBox, ShowsTheFoldersInAnInformationBox) {
    MainWindowFixture f;
    // Fixed folders keep the box's text independent of the machine the test runs on.
    f.project.folders = WorkingFolders::AtStart("/home/someone/Documents", "/tmp/start");
    f.Find<QToolButton>("OAdresach")->click();
    ASSERT_EQ(f.port.Messages().size(), 1u);
    EXPECT_EQ(f.port.Messages()[0].type, DialogType::Information);
    // The expected text comes from the same function the engine offers, so this checks that the
    // box shows it and leaves the wording itself untested.
    EXPECT_EQ(f.port.Messages()[0].text, FoldersBoxText(f.project));
}

TEST(Requests, ToolButtonsAndMenuItemsAskForTheirWindows) {
    MainWindowFixture f;
    QSignalSpy charts(f.window.get(), &MainWindow::resultChartsRequested);
    QSignalSpy about(f.window.get(), &MainWindow::aboutRequested);
    QSignalSpy compute(f.window.get(), &MainWindow::computeRequested);
    QSignalSpy rawData(f.window.get(), &MainWindow::rawDataRequested);
    f.Item("Graf11")->trigger();
    f.Item("Graf21")->trigger();
    f.Item("Graf31")->trigger();
    f.Find<QToolButton>("OVerzi")->click();
    f.Find<QAbstractButton>("BPocitej")->click();
    ASSERT_EQ(charts.count(), 3);
    // One signal serves all three charts and carries the chart's number: the third request, from
    // Graf31, brings 3.
    EXPECT_EQ(charts[2].front().toInt(), 3);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(compute.count(), 1);

    // A quantity switched to raw data asks for the raw-data window and leaves its row to it.
    QComboBox* source = f.Combo("CBZatZad");
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the person, so
    // the test emits it itself.
    source->setCurrentIndex(kRawDataSource);
    emit source->activated(kRawDataSource);
    ASSERT_EQ(rawData.count(), 1);
    // The argument is the slot of the quantity, which tells the receiver whose raw data is wanted.
    EXPECT_EQ(rawData.front().front().toInt(), kZatSlot);
    EXPECT_FALSE(f.Edit("EdZatMi")->isEnabled());
    EXPECT_FALSE(f.Combo("CBTypZat")->isEnabled());
}

TEST(Requests, AnEditedPdRedrawsThePdLineOfShownResults) {
    MainWindowFixture f;
    std::vector<DesignProbabilityLine> drawn;
    // The lines are kept as copies in a typed vector, so that title and points can be read after
    // the signal has passed.
    QObject::connect(f.window.get(), &MainWindow::designProbabilityLineChanged,
                     [&](const DesignProbabilityLine& line) { drawn.push_back(line); });
    f.ShowActive();
    f.FocusOn("EdNavPravd");
    QTest::keyClick(f.Edit("EdNavPravd"), Qt::Key_End);
    QTest::keyClick(f.Edit("EdNavPravd"), Qt::Key_1);
    EXPECT_TRUE(drawn.empty());  // no results, no line

    RunDisplay shown;
    shown.resultsChartEnabled = true;
    f.project.SetDisplay(shown);
    // Backspace takes away the 1 typed above, so the line is drawn for the probability the field
    // started with.
    QTest::keyClick(f.Edit("EdNavPravd"), Qt::Key_Backspace);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].title, f.Text(73) + "2.277E-2 )");
    EXPECT_EQ(drawn[0].points.size(), 81u);  // years 0 to 80
}

TEST(StatusBar, ShowsTheLongPartOfAHintBesideTheClock) {
    MainWindowFixture f;
    auto* button = f.Find<QToolButton>("BKonec");
    EXPECT_EQ(button->toolTip(), "Exit");
    EXPECT_EQ(button->statusTip(), "End the program");
    // Qt sends this event when the pointer enters a widget that has a status tip; sending it
    // directly spares the test from moving a real pointer. It travels up the parents from the
    // button.
    QStatusTipEvent tip(button->statusTip());
    QApplication::sendEvent(button, &tip);
    EXPECT_EQ(f.Find<QLabel>("StatusHint")->text(), "End the program");
}

// A button showing only a picture has no text for a screen reader to fall back on, so the
// accessible name has to be set. A new picture button belongs in this list.
TEST(ToolButtons, EveryButtonWithAPictureOnlyHasAName) {
    MainWindowFixture f;
    for (const char* name :
         {"BGrafVysl", "BExcel",    "OpenProjekt", "SaveProjekt", "BNastav", "BDefHodn",
          "OAdresach", "OVerzi",    "BKonec",      "BitBtn2",     "BitBtn3", "BitBtn4",
          "BitBtn5",   "BitBtn6",   "BDeltaSigma", "BGN",         "BGV",     "BJevU",
          "BJevF",     "BjevuUmSn", "BjevuFmSn"}) {
        EXPECT_FALSE(f.Find<QToolButton>(name)->accessibleName().isEmpty()) << name;
    }
    // One name is compared in full, so that a filler given to every button would not be enough.
    EXPECT_EQ(f.Find<QToolButton>("BJevU")->accessibleName(),
              QString::fromStdString(TextCis(f.project.language, 269)));
}

}  // namespace
}  // namespace ferrolyt::ui
