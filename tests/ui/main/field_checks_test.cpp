// Leaving a field checks it: a refused text shows the one error box its field words and keeps the
// focus there (but for C = 0); an accepted text lets the focus go on along the chain.
#include <gtest/gtest.h>

#include <QToolButton>

#include "MainWindowFixture.h"

namespace ferrolyt::ui {
namespace {

// Drives a main window by keyboard: a field gets the focus, a text is typed, Tab or Return leaves
// it, and the recorded boxes and the focused control are compared with what is expected. The
// window has to be shown and active before a field can take the focus, and Settle has to run
// before the focus is read, because focus moves are deferred. The table takes fields through one
// refusal and one acceptance; the other tests cover a remark that lets the focus go, a check over
// two fields, values passed on to other controls, and two refused fields in a row.
struct FieldCase {
    const char* control;
    const char* refused;
    int message;
    const char* after;  // what follows the refused text in the box
    bool withText;      // the box quotes the refused text
    const char* accepted;
    const char* next;  // where the focus goes after an accepted text
};

// The texts are typed key by key, so they are made only of keys the field's filter lets through.
constexpr FieldCase kFieldCases[] = {
    {"EdKonstC", "1..2", 8, ")", true, "3E-13", "EdKonstCCoV"},
    {"EdKonstCCoV", "-0.1", 660, ")", true, "0.35", "EdModelBCoV"},
    {"EdKonstCCoV", "2", 660, ")", true, "1.99", "EdModelBCoV"},
    {"EdKonstCCoV", "1..2", 660, ")", true, "0", "EdModelBCoV"},
    {"EdModelBCoV", "2E0", 661, ")", true, "0.1", "EdMocM"},
    {"EdModelBCoV", "", 661, ")", true, "0", "EdMocM"},
    {"EdMocM", "0", 51, ") < 0", true, "3.5", "CBCelKmitZad"},
    {"EdMocM", "1..2", 41, ")", true, "3", "CBCelKmitZad"},
    {"EdRozpetiS", "E", 264, ")", true, "400", "EdVyskaH"},
    {"EdVyskaH", "E", 217, ")", true, "100", "EdSirkaB"},
    {"EdSirkaB", "E", 76, ")", true, "10", "EdNavPravd"},
    {"EdNavPravd", "1.0001", 74, ")", true, "1", "EdKonstC"},
    {"EdNavPravd", "-0.1", 74, ")", true, "0", "EdKonstC"},
    {"EdEps", "1..2", 72, ")", true, "1E-7", "EdPocetIntervalu"},
    {"EdPocetIntervalu", "2", 71, "256 :", false, "256", "EdRozpetiS"},
    {"EdRokT", "301", 75, "300", false, "300", "EdRokKrok"},
    {"EdRokKrok", "E", 246, ")", true, "0", "EdRokKon"},
    {"EdRokKon", "301", 75, "300", false, "300", "EdEps"},
    {"EdPocKmitMi", "1..2", 65, ")", true, "2E6", "EdPocKmitSigma"},
    {"EdZatSigma", "1..2", 65, ")", true, "0.5", "EdZatN"},
    {"EdNejRozN", "2", 63, ")", true, "40", "BPocitej"},
};

TEST(FieldChecks, ARefusedTextShowsItsMessageAndKeepsTheFocusAnAcceptedOneMovesOn) {
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.control) + " refusing " + c.refused);
        // A new window for each row starts with no recorded boxes and the default inputs, so the
        // counts below belong to this row alone.
        MainWindowFixture f;
        f.ShowActive();
        f.FocusOn(c.control);
        // Retype clears the field first, so the row with an empty refused text leaves it blank.
        f.Retype(c.control, c.refused);
        QTest::keyClick(f.Find<QWidget>(c.control), Qt::Key_Tab);
        MainWindowFixture::Settle();

        // For EdEps this gives text 72, then "1..2" and ")". For EdRokT it gives text 75 and
        // "300", the limit instead of the typed 301.
        const std::string expected =
            f.Text(c.message) + (c.withText ? std::string(c.refused) : "") + c.after;
        ASSERT_EQ(f.MessageTexts(), std::vector<std::string>{expected});
        EXPECT_EQ(f.port.Messages().front().type, DialogType::Error);
        EXPECT_EQ(f.FocusName(), c.control);
        EXPECT_EQ(f.Edit(c.control)->text(), c.refused);

        f.Retype(c.control, c.accepted);
        QTest::keyClick(f.Find<QWidget>(c.control), Qt::Key_Tab);
        MainWindowFixture::Settle();
        // The box from the refusal is still recorded, so a count of 1 means the accepted text
        // added none.
        EXPECT_EQ(f.port.Messages().size(), 1u);
        EXPECT_EQ(f.FocusName(), c.next);
    }
}

TEST(FieldChecks, AZeroConstantIsRemarkedButTheFocusMovesOn) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdKonstC");
    f.Retype("EdKonstC", "0");
    // Return leaves the field as Tab does in the table above.
    QTest::keyClick(f.Edit("EdKonstC"), Qt::Key_Return);
    MainWindowFixture::Settle();
    EXPECT_EQ(f.MessageTexts(), std::vector<std::string>{f.Text(9)});
    EXPECT_EQ(f.FocusName(), "EdKonstCCoV");
}

TEST(FieldChecks, AnEndBeforeTheStartNamesBothYears) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdRokT");
    f.Retype("EdRokT", "20");
    // The start year 20 is accepted without a box. The pair is refused when the end field is left,
    // and the one message joins two texts around both years.
    QTest::keyClick(f.Edit("EdRokT"), Qt::Key_Tab);
    f.FocusOn("EdRokKon");
    f.Retype("EdRokKon", "10");
    QTest::keyClick(f.Edit("EdRokKon"), Qt::Key_Tab);
    MainWindowFixture::Settle();
    EXPECT_EQ(f.MessageTexts(),
              std::vector<std::string>{f.Text(244) + "20" + f.Text(245) + "10" + ")"});
    EXPECT_EQ(f.FocusName(), "EdRokKon");
}

TEST(FieldChecks, AcceptedValuesReachTheOtherFieldsTheyFeed) {
    MainWindowFixture f;
    f.ShowActive();
    f.FocusOn("EdPocetIntervalu");
    f.Retype("EdPocetIntervalu", "40");
    QTest::keyClick(f.Edit("EdPocetIntervalu"), Qt::Key_Tab);
    MainWindowFixture::Settle();
    // The common number of intervals is copied into the interval field of all five quantities.
    for (const char* n : {"EdPocKmitN", "EdMezKluN", "EdZatN", "EdPoNaTrN", "EdNejRozN"}) {
        EXPECT_EQ(f.Edit(n)->text(), "40") << n;
    }

    f.FocusOn("EdRokT");
    f.Retype("EdRokT", "300");
    QTest::keyClick(f.Edit("EdRokT"), Qt::Key_Tab);
    MainWindowFixture::Settle();
    EXPECT_EQ(f.Combo("CBVyber")->currentText(), "300");
    EXPECT_TRUE(f.port.Messages().empty());
}

TEST(FieldChecks, AnAcceptedMeanBindsItsQuantityAgain) {
    MainWindowFixture f;
    f.ShowActive();
    auto* graph = f.Find<QToolButton>("BitBtn3");
    // The graph button starts disabled, so finding it enabled below is the effect of the accepted
    // mean.
    EXPECT_FALSE(graph->isEnabled());
    f.FocusOn("EdMezKluMi");
    f.Retype("EdMezKluMi", "250");
    QTest::keyClick(f.Edit("EdMezKluMi"), Qt::Key_Tab);
    MainWindowFixture::Settle();
    EXPECT_TRUE(f.port.Messages().empty());
    EXPECT_TRUE(graph->isEnabled());
    EXPECT_TRUE(f.project.IsValid(CacheMark::MezKlu));
}

TEST(FieldChecks, ARefusedFieldIsNotCheckedAgainWhileTheFocusComesBack) {
    // Both the field left and the one the focus reached hold refused texts: only the first box.
    MainWindowFixture f;
    f.ShowActive();
    // setText sends no textEdited signal and does not leave the field, so no check runs here. The
    // model's copy is set by hand to match.
    f.Edit("EdRokKrok")->setText("E");
    f.project.inputs.yearStepText = "E";
    f.FocusOn("EdRokT");
    f.Retype("EdRokT", "301");
    // Tab moves to EdRokKrok, which holds "E". When the focus is sent back to EdRokT, EdRokKrok is
    // left in turn, and checking it then would add a second box with text 246.
    QTest::keyClick(f.Edit("EdRokT"), Qt::Key_Tab);
    MainWindowFixture::Settle();
    EXPECT_EQ(f.MessageTexts(), std::vector<std::string>{f.Text(75) + "300"});
    EXPECT_EQ(f.FocusName(), "EdRokT");
}

}  // namespace
}  // namespace ferrolyt::ui
