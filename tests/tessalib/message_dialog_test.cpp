// DefMessageDlg on real (offscreen) widgets: what the box shows and what it answers.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tessalib/tessalib.h"
#include "tessalib/test_hooks.h"

namespace {

// Drives DefMessageDlg through real Qt message boxes and checks both what the box shows and which
// result code comes back. Answerer::show installs a hook, makes the call and removes the hook; the
// hook copies the box's state into a SeenBox, then clicks a button or rejects the box. The tests
// compare that copy after the call has returned. The caption language outlives a call, so the
// fixture switches it back after each test. The closing test checks how Centr moves and aligns a
// QLabel.
struct SeenButton {
    std::string caption;
    bool isDefault = false;
    bool hasFocus = false;
    bool handCursor = false;
};

struct SeenBox {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string fontFamily;
    double fontPoints = 0;
    // Stays -1 if the hook never ran; a box without the property would give 0, because toInt() of
    // an invalid QVariant is 0.
    int helpContext = -1;
    std::vector<SeenButton> buttons;
};

// Records the box, then clicks the button with the given caption.
struct Answerer {
    std::string clickCaption;
    SeenBox seen;

    // Static, because the hook is passed as a plain function pointer; self carries the Answerer
    // that show() registered. Everything is recorded before the box is answered, while default
    // button and focus are still those the user would meet.
    static void hook(QMessageBox* box, void* self) {
        auto& answerer = *static_cast<Answerer*>(self);
        SeenBox& seen = answerer.seen;
        seen.title = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.icon = box->icon();
        seen.fontFamily = box->font().family().toStdString();
        // pointSizeF() gives -1 for a font sized in pixels, so a match with 8.0 also shows that
        // the size was set in points.
        seen.fontPoints = box->font().pointSizeF();
        seen.helpContext = box->property("helpContext").toInt();
        // The click waits until the loop is over, so that all buttons are recorded before the box
        // is answered.
        QAbstractButton* toClick = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            // Only QPushButton has isDefault(). For another kind of button the cast gives null,
            // and the && below records false instead of dereferencing it.
            auto* push = qobject_cast<QPushButton*>(button);
            // Buttons are appended, not replaced, so one Answerer serves one show(); the tests
            // create a new one for each box.
            seen.buttons.push_back({button->text().toStdString(), push && push->isDefault(),
                                    box->focusWidget() == button,
                                    button->cursor().shape() == Qt::PointingHandCursor});
            // The caption must match exactly, mnemonic included: "&Yes" finds the button, "Yes"
            // does not.
            if (button->text().toStdString() == answerer.clickCaption) toClick = button;
        }
        if (toClick != nullptr) {
            toClick->click();
        } else {
            // With no matching caption the box must still be closed, or a modal box would wait for
            // an answer that nobody gives.
            box->reject();
        }
    }

    int32_t show(const char* title, const char* text, uint8_t type, uint16_t buttons,
                 int32_t defButton, int32_t helpCtx = 0) {
        tessalib_set_message_box_hook(&Answerer::hook, this);
        const int32_t result = DefMessageDlg(title, text, type, buttons, defButton, helpCtx);
        // The registered pointer refers to an Answerer that is local to a test, so it must not
        // stay behind after the call.
        tessalib_set_message_box_hook(nullptr, nullptr);
        return result;
    }

    // Keeps the order in which box->buttons() listed them, which need not be the order on screen.
    std::vector<std::string> captions() const {
        std::vector<std::string> result;
        for (const auto& b : seen.buttons) result.push_back(b.caption);
        return result;
    }
    // Returns nullptr when no caption matches. The pointer leads into seen.buttons and holds only
    // as long as that vector is unchanged.
    const SeenButton* button(const std::string& caption) const {
        for (const auto& b : seen.buttons) {
            if (b.caption == caption) return &b;
        }
        return nullptr;
    }
};

class MessageDialog : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so Czech captions cannot leak into the next
    // test.
    void TearDown() override { DodejDoMessage(false); }
};

TEST_F(MessageDialog, ErrorBoxShowsTitleTextIconFontAndReturnsOk) {
    Answerer answerer{"OK", {}};
    // Help context 17 differs from the default 0 of show(), so the check below proves that the
    // number was passed on.
    const int32_t result = answerer.show("E r r o r", "Number entry is not correct (C=x)",
                                         TessalibDlgError, TessalibBtnOK, TessalibResultOK, 17);
    EXPECT_EQ(result, TessalibResultOK);
    EXPECT_EQ(answerer.seen.title, "E r r o r");
    EXPECT_EQ(answerer.seen.text, "Number entry is not correct (C=x)");
    EXPECT_EQ(answerer.seen.icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.seen.fontFamily, "Arial");
    EXPECT_DOUBLE_EQ(answerer.seen.fontPoints, 8.0);
    EXPECT_EQ(answerer.seen.helpContext, 17);
    // ASSERT rather than EXPECT, because the next lines read buttons[0], which an empty list does
    // not have.
    ASSERT_EQ(answerer.captions(), std::vector<std::string>{"OK"});
    EXPECT_TRUE(answerer.seen.buttons[0].isDefault);
    EXPECT_TRUE(answerer.seen.buttons[0].hasFocus);
    EXPECT_TRUE(answerer.seen.buttons[0].handCursor);
}

TEST_F(MessageDialog, IconFollowsDialogType) {
    const std::vector<std::pair<uint8_t, QMessageBox::Icon>> cases = {
        {TessalibDlgWarning, QMessageBox::Warning},
        {TessalibDlgError, QMessageBox::Critical},
        {TessalibDlgInformation, QMessageBox::Information},
        {TessalibDlgConfirmation, QMessageBox::Question},
        {TessalibDlgCustom, QMessageBox::NoIcon},
    };
    for (const auto& [type, icon] : cases) {
        Answerer answerer{"OK", {}};
        answerer.show("t", "m", type, TessalibBtnOK, TessalibResultOK);
        EXPECT_EQ(answerer.seen.icon, icon) << "dialog type " << int(type);
    }
}

TEST_F(MessageDialog, QuestionAnswersYesOrNoWithDefaultFocused) {
    // No is the default in both rounds, so the &Yes round shows that the clicked button decides
    // the result, not the default one.
    for (const auto& [click, expected] : std::vector<std::pair<std::string, int32_t>>{
             {"&Yes", TessalibResultYes}, {"&No", TessalibResultNo}}) {
        Answerer answerer{click, {}};
        const int32_t result = answerer.show("C o n f i r m a t i o n", "Continue?",
                                             TessalibDlgConfirmation,
                                             TessalibBtnYes | TessalibBtnNo, TessalibResultNo);
        EXPECT_EQ(result, expected) << click;
        ASSERT_NE(answerer.button("&No"), nullptr);
        EXPECT_TRUE(answerer.button("&No")->isDefault);
        EXPECT_TRUE(answerer.button("&No")->hasFocus);
        EXPECT_FALSE(answerer.button("&Yes")->isDefault);
        EXPECT_FALSE(answerer.button("&Yes")->hasFocus);
    }
}

TEST_F(MessageDialog, CzechCaptionsReplaceOnlyYesNoCancel) {
    DodejDoMessage(true);
    Answerer answerer{"&Ano", {}};
    const int32_t result =
        answerer.show("P o t v r z e n í", "Pokračovat?", TessalibDlgConfirmation,
                      TessalibBtnYes | TessalibBtnNo | TessalibBtnOK | TessalibBtnCancel,
                      TessalibResultYes);
    EXPECT_EQ(result, TessalibResultYes);
    auto captions = answerer.captions();
    // Sorting makes the comparison independent of button order. '&' sorts before 'O', which puts
    // "OK" last.
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(captions, (std::vector<std::string>{"&Ano", "&Ne", "&Storno", "OK"}));
    EXPECT_EQ(answerer.seen.title, "P o t v r z e n í");

    // Switching back within the same test shows that the language applies to the next box and is
    // not fixed by the first one.
    DodejDoMessage(false);
    Answerer english{"&Yes", {}};
    english.show("t", "m", TessalibDlgConfirmation, TessalibBtnYes | TessalibBtnNo,
                 TessalibResultYes);
    EXPECT_NE(english.button("&Yes"), nullptr);
    EXPECT_NE(english.button("&No"), nullptr);
}

TEST_F(MessageDialog, EveryButtonOfTheSetWithItsCaptionAndResult) {
    // The results are written as plain numbers, so changing the value of a result constant would
    // not go unnoticed here.
    struct Case {
        uint16_t bit;
        const char* caption;
        int32_t result;
    };
    const std::vector<Case> cases = {
        {TessalibBtnYes, "&Yes", 6},          {TessalibBtnNo, "&No", 7},
        {TessalibBtnOK, "OK", 1},             {TessalibBtnCancel, "Cancel", 2},
        {TessalibBtnAbort, "&Abort", 3},      {TessalibBtnRetry, "&Retry", 4},
        {TessalibBtnIgnore, "&Ignore", 5},    {TessalibBtnAll, "&All", 12},
        {TessalibBtnNoToAll, "N&o to All", 13}, {TessalibBtnYesToAll, "Yes to &All", 14},
        {TessalibBtnHelp, "&Help", 9},        {TessalibBtnClose, "&Close", 8},
    };
    // Each round shows the full set, so every click has to pick its own button out of twelve, and
    // the size check catches a bit that adds no button or more than one.
    uint16_t all = 0;
    for (const auto& c : cases) all |= c.bit;
    for (const auto& c : cases) {
        Answerer answerer{c.caption, {}};
        EXPECT_EQ(answerer.show("t", "m", TessalibDlgCustom, all, TessalibResultOK), c.result)
            << c.caption;
        EXPECT_EQ(answerer.seen.buttons.size(), cases.size());
        EXPECT_TRUE(answerer.button("OK")->isDefault);
        for (const auto& b : answerer.seen.buttons) EXPECT_TRUE(b.handCursor) << b.caption;
    }
}

TEST_F(MessageDialog, ClosedWithoutAButtonAnswersCancel) {
    Answerer answerer{"", {}};  // clicks nothing: the hook rejects the box
    // The default is Yes and the set has no Cancel button, yet the answer must be Cancel.
    EXPECT_EQ(answerer.show("t", "m", TessalibDlgConfirmation, TessalibBtnYes | TessalibBtnNo,
                            TessalibResultYes),
              TessalibResultCancel);
}

}  // namespace

namespace {

TEST(Centr, PlacesTheLabelOverItsStripAndCentresIt) {
    // The window is declared first so that the label is destroyed first and leaves its parent;
    // otherwise the window would delete an object that lives on the stack.
    QWidget window;
    QLabel label(QStringLiteral("Prohlídka"), &window);
    // The start position differs from the strip in x and width (5 and 100 against 216 and 550),
    // while y 40 and height 20 must survive the call.
    label.setGeometry(5, 40, 100, 20);
    Centr(&label, 216, 550);
    EXPECT_EQ(label.x(), 216);
    EXPECT_EQ(label.width(), 550);
    EXPECT_EQ(label.y(), 40);
    EXPECT_EQ(label.height(), 20);
    // Tests a single bit, because the alignment value can carry a vertical flag as well.
    EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
}

}  // namespace
