// The notices a window binds to: every change the model makes to a field the person did not type
// there reaches the observers, and a change that leaves a field as it was does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/inputs/InputChecks.h"
#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "engine/inputs/InputKeys.h"
#include "engine/inputs/IntegrationSettingsEdits.h"
#include "testing/NoticeRecorder.h"
#include "testing/ScriptedUserPort.h"

namespace ferrolyt {
namespace {

using testing::NoticeRecorder;
using testing::ScriptedUserPort;

// The order matters: the recorder's list is compared whole, so the cases that fill the five counts
// must tell them in this sequence.
const std::vector<std::string> kFiveIntervalCounts = {
    "input EdPocKmitN", "input EdMezKluN", "input EdZatN", "input EdPoNaTrN", "input EdNejRozN"};

// Takes the first list by value, so the append works on a copy and a caller can pass a braced
// list.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs each change on a project of its own and compares the full list of notices. A missing,
// repeated or reordered notice fails the case just as a wrong one does, and an empty list demands
// silence.
TEST(ModelNotices, EachChangeTellsTheFieldsItChanged) {
    struct Case {
        const char* name;
        std::function<void(Project&)> change;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"the load type resets the load's Mi and Sigma",
         [](Project& p) { SetInputByKey(p, "CBTypNamahani", "0"); },
         {"input CBTypNamahani", "input EdZatMi", "input EdZatSigma"}},
        {"leaving the interval count fills the five N",
         [](Project& p) {
             p.inputs.intervalCountText = "40";
             LeaveField(p, "EdPocetIntervalu");
         },
         kFiveIntervalCounts},
        {"the interval count set by key",
         [](Project& p) { SetInputByKey(p, "EdPocetIntervalu", "40"); },
         Join({"input EdPocetIntervalu"}, kFiveIntervalCounts)},
        {"a refused value changes nothing",
         [](Project& p) { SetInputByKey(p, "EdPocetIntervalu", "2"); },
         {}},
        {"a start year goes to the year selector",
         [](Project& p) { SetInputByKey(p, "EdRokT", "7"); },
         {"input EdRokT", "input CBVyber"}},
        {"a menu pair by key",
         [](Project& p) { SetInputByKey(p, "Kont.Tisk Ano", "1"); },
         {"input Ano2", "input Ne2"}},
        {"a source combo by key",
         [](Project& p) { SetInputByKey(p, "CBMezKluZad", "1"); },
         {"input CBMezKluZad"}},
        {"the defaults command",
         [](Project& p) {
             // Written straight to the member, which tells no observer. The one EdZatMi notice
             // expected below therefore comes from the command putting the mean back.
             p.inputs.Quantity(kZatSlot).meanText = "9";
             ApplyDefaultCommandInputs(p);
         },
         Join({"input EdZatMi"}, kFiveIntervalCounts)},
        {"the language", [](Project& p) { p.SetLanguage(false); }, {"language english"}},
        {"the same language again", [](Project& p) { p.SetLanguage(true); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUserPort port;
        Project project(port);
        // Attached before the change and after the project is built, so the list holds what the
        // change itself causes.
        NoticeRecorder recorder(project);
        c.change(project);
        EXPECT_EQ(recorder.notices, c.notices);
    }
}

// Sends the notice directly without storing a histogram, so what is pinned is how the slot reaches
// an observer: kMezKluSlot arrives as "histogram 3".
TEST(ModelNotices, StoringAnInputHistogramIsTold) {
    ScriptedUserPort port;
    Project project(port);
    NoticeRecorder recorder(project);
    project.NotifyHistogramStored(kMezKluSlot);
    EXPECT_EQ(recorder.notices, (std::vector<std::string>{"histogram 3"}));
}

// The steps build on one another in a single project: a refused n, a method choice that fails
// because of it, then an accepted n that lets the same choice through.
TEST(IntegrationSettingsEdits, AnAcceptedChangeMakesTheInputsInvalidAndARefusedOneDoesNot) {
    ScriptedUserPort port;
    Project project(port);
    // The marks are set by hand first. Without that, finding them cleared at the end would prove
    // nothing about the accepted change.
    for (CacheMark mark : {CacheMark::PocKmit, CacheMark::ResistanceAd}) {
        project.SetCacheMark(mark, true);
    }
    // The range message opens with the caption of the field's label.
    const KeyedInputResult refused = SetIntegrationSettingByKey(project, "EdN", "11");
    EXPECT_EQ(refused.status, KeyedInputResult::Status::Refused);
    EXPECT_TRUE(refused.message.starts_with("Parametr n")) << refused.message;
    EXPECT_TRUE(project.IsValid(CacheMark::PocKmit));

    // The refused text stays in the edit, so choosing the method that reads it is refused too.
    EXPECT_EQ(SetIntegrationSettingByKey(project, "cbmetoda", "2").status,
              KeyedInputResult::Status::Refused);
    EXPECT_TRUE(project.IsValid(CacheMark::PocKmit));

    // An accepted n replaces the refused "11" in the edit, which is what lets the same method
    // choice succeed next.
    EXPECT_EQ(SetIntegrationSettingByKey(project, "EdN", "6").status,
              KeyedInputResult::Status::Applied);
    EXPECT_EQ(SetIntegrationSettingByKey(project, "cbmetoda", "2").status,
              KeyedInputResult::Status::Applied);
    // Item 2 of the method combo stands for Romberg. The two marks below are looked at only after
    // both accepted changes, so the test does not say which of them cleared the marks.
    EXPECT_EQ(project.integration.method, IntegrationMethod::Romberg);
    EXPECT_FALSE(project.IsValid(CacheMark::PocKmit));
    EXPECT_FALSE(project.IsValid(CacheMark::ResistanceAd));
    // EdRokT is a key SetInputByKey accepts, but it is no integration setting, so this function
    // reports it as unknown instead of passing it on.
    EXPECT_EQ(SetIntegrationSettingByKey(project, "EdRokT", "1").status,
              KeyedInputResult::Status::UnknownKey);
}

TEST(InputFields, EveryKeyReachesTheMemberItsControlShows) {
    // The batch tool's KEY=VALUE and the table's member agree for every field with a key: a
    // value set by key is what the field's member holds afterwards.
    for (const InputField& field : InputFields()) {
        // A field without a key cannot be set by SetInputByKey, so there is nothing to compare.
        if (field.settingsKey.empty()) continue;
        SCOPED_TRACE(field.control);
        ScriptedUserPort port;
        Project project(port);
        const bool number =
            field.kind == InputFieldKind::Integer || field.kind == InputFieldKind::Real;
        // Valid for every field of its kind (Pd lies in 0..1), and no field's default.
        const char* value = field.kind == InputFieldKind::Real ? "0.5" : number ? "5" : "1";
        // Stops here on a refusal, since the member would then still hold its old content and the
        // checks below would mislead.
        ASSERT_EQ(SetInputByKey(project, field.settingsKey, value).status,
                  KeyedInputResult::Status::Applied);
        // The variant holds a pointer into this project's inputs, and its type follows the field's
        // kind. A table entry whose member type does not fit its kind makes std::get throw, which
        // fails the test.
        const InputFieldValue member = field.value(project.inputs);
        if (number) {
            // Number fields keep the text as typed, so "0.5" is compared as characters and not as
            // a parsed value.
            EXPECT_EQ(*std::get<std::string*>(member), value);
        } else if (field.kind == InputFieldKind::ItemIndex) {
            EXPECT_EQ(*std::get<int*>(member), 1);
        } else {
            EXPECT_TRUE(*std::get<bool*>(member));
        }
        // Compares addresses, not contents: if two entries shared a key, the lookup could return
        // just one of them and the other would fail here.
        EXPECT_EQ(FindInputFieldByKey(field.settingsKey), &field);
    }
}

// Holds the table to its own rules: a check function and a number edit kind exist for Integer and
// Real fields and for no other kind.
TEST(InputFields, NumberEditsAreCheckedAndFilteredByTheirKind) {
    for (const InputField& field : InputFields()) {
        SCOPED_TRACE(field.control);
        const bool number =
            field.kind == InputFieldKind::Integer || field.kind == InputFieldKind::Real;
        EXPECT_EQ(number, field.check != nullptr);
        EXPECT_EQ(number, NumberEditKindOf(field.control).has_value());
        EXPECT_EQ(FindInputField(field.control), &field);
        if (field.kind == InputFieldKind::MenuCheck) {
            // Menu checks come in pairs that name each other, like Ano2 and Ne2 in the notices
            // above. The link must lead back, so a partner renamed on one side alone is caught.
            const InputField* partner = FindInputField(field.partner);
            ASSERT_NE(partner, nullptr);
            EXPECT_EQ(partner->partner, field.control);
        }
    }
}

}  // namespace
}  // namespace ferrolyt
