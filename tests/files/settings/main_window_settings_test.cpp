// The main window's keys: a first start without a file, hand-edited values, the round trip
// through the file with its exact lines, and a file of the Windows version.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "engine/inputs/InputEdits.h"
#include "engine/inputs/InputFields.h"
#include "model/Project.h"
#include "settings/MainWindowKeys.h"
#include "settings/MainWindowSettings.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"
#include "texts/MessageTexts.h"

namespace ferrolyt {
namespace {

using testing::ReadBytes;
using testing::ScriptedUserPort;
using testing::TemporaryFolder;
using testing::WriteBytes;

constexpr int kThreePointBendingLabel = 267;

class MainWindowSettingsTest : public ::testing::Test {
  protected:
    // Reads the main window's keys from a file holding `bytes` into the project.
    MainWindowView ReadFrom(std::string_view bytes) {
        WriteBytes(folder_ / "ferrolyt.INI", bytes);
        return ReadMainWindowSettings(SettingsFile(folder_ / "ferrolyt.INI"), project_);
    }

    TemporaryFolder folder_;
    ScriptedUserPort port_;
    Project project_{port_};
};

TEST_F(MainWindowSettingsTest, FirstStartWithoutAFile) {
    const MainWindowView view =
        ReadMainWindowSettings(SettingsFile(folder_ / "missing.INI"), project_);
    const Inputs& inputs = project_.inputs;
    EXPECT_EQ(inputs, FirstStartInputs());
    EXPECT_EQ(inputs.loadType, kThreePointBending);
    EXPECT_EQ(inputs.intervalCountText, "64");
    EXPECT_EQ(inputs.epsilonText, "1E-8");
    EXPECT_EQ(inputs.endYearText, "80");
    EXPECT_FALSE(inputs.ControlPrintOn());
    EXPECT_TRUE(inputs.LaterInspectionsFromLowerBound());

    // English: the English item defaults to checked and the Czech one not.
    EXPECT_FALSE(project_.language.czech);
    EXPECT_EQ(view.menu.language, (MenuRadioPair{false, true}));
    EXPECT_EQ(view.menu.colourHighlighting, (MenuRadioPair{true, false}));
    EXPECT_EQ(view.menu.axisLabels, (MenuRadioPair{false, true}));
    EXPECT_EQ(view.geometry, (WindowGeometry{0, 0, 800, 534}));
    EXPECT_EQ(project_.language.loadLabelCaption,
              TextCis(Language{false}, kThreePointBendingLabel));
    EXPECT_TRUE(port_.Messages().empty());  // reading never reports anything
}

TEST_F(MainWindowSettingsTest, HandEditedValues) {
    ReadFrom(
        "[--  Position  --]\n"
        "Ferrolyt-Form1width=abc\n"
        "Ferrolyt-Form1left=-15\n"
        "[--  Component  --]\n"
        "Ferrolyt-Form1EdRokKon=abc\n"
        "Ferrolyt-Form1CBTypNamahani=abc\n"
        "Ferrolyt-Form1EdSirkaB=abc\n"
        "Ferrolyt-Form1EdVyskaH=250\n"
        "Ferrolyt-Form1Kont.Tisk Ano=abc\n"
        "Ferrolyt-Form1CBTypZat=7\n"
        "Ferrolyt-Form1CBNejRozZad=1\n"
        "Ferrolyt-Form1EdKonstCCoV=-0.3\n"
        "Ferrolyt-Form1EdModelBCoV=0.2\n");
    const Inputs& inputs = project_.inputs;
    // A spread its field refuses stays exact until the person corrects it; the run refuses it.
    EXPECT_EQ(inputs.materialConstantCoVText, "-0.3");
    EXPECT_EQ(inputs.materialConstantCoV, 0.0);
    EXPECT_EQ(inputs.modelFactorCoV, 0.2);
    // A text key takes whatever the file holds; the field's check reports it later.
    EXPECT_EQ(inputs.endYearText, "abc");
    EXPECT_EQ(inputs.widthText, "abc");
    EXPECT_EQ(inputs.width, 10.0);  // the value stays: "abc" is no number
    EXPECT_EQ(inputs.heightText, "250");
    EXPECT_EQ(inputs.height, 250.0);
    // An integer or Boolean key that is no number takes the default.
    EXPECT_EQ(inputs.loadType, kThreePointBending);
    EXPECT_FALSE(inputs.controlPrint.firstChecked);
    // An index outside its list is taken as it is; choosing a source runs no binding.
    EXPECT_EQ(inputs.Quantity(kZatSlot).type, 7);
    EXPECT_EQ(inputs.Quantity(kNejRozSlot).source, kRawDataSource);
    EXPECT_TRUE(inputs.Quantity(kNejRozSlot).parametersEnabled);
}

TEST_F(MainWindowSettingsTest, BothLanguageItemsCheckedMeansCzech) {
    const MainWindowView view = ReadFrom(
        "[--  Component  --]\n"
        "Ferrolyt-Form1jazyk cesky=1\n"
        "Ferrolyt-Form1jazyk anglicky=1\n"
        "Ferrolyt-Form1CBTypNamahani=2\n");
    EXPECT_EQ(view.menu.language, (MenuRadioPair{true, true}));
    EXPECT_TRUE(project_.language.czech);
    // The load label is set after the language, so it is in Czech too.
    EXPECT_EQ(project_.language.loadLabelCaption, "Zatěžovací síla (Tříbodový ohyb) F3PB [ kN ]");
}

// A changed edit text gets the edit's change reaction; an unchanged one none.
TEST_F(MainWindowSettingsTest, ChangedTextsReactAsIfTyped) {
    project_.loadEffects = {true, true, true};
    ReadFrom("");
    EXPECT_EQ(project_.loadEffects, (LoadEffectMarkers{true, true, true}));

    ReadFrom(
        "[--  Component  --]\n"
        "Ferrolyt-Form1EdMocM=4\n"
        "Ferrolyt-Form1EdRokKon=90\n");
    EXPECT_EQ(project_.loadEffects, (LoadEffectMarkers{false, false, true}));
    EXPECT_EQ(project_.inputs.exponent, 4.0);
}

// Every key written with a value other than its default and read back into a fresh project.
TEST_F(MainWindowSettingsTest, RoundTripOfEveryKey) {
    Inputs& in = project_.inputs;
    in.loadType = kFourPointBending;
    in.epsilonText = "1E-6";
    in.intervalCountText = "128";
    in.materialConstantText = "3.1E-12";
    in.exponentText = "2.5", in.exponent = 2.5;
    in.materialConstantCoVText = "0.35", in.materialConstantCoV = 0.35;
    in.modelFactorCoVText = "1E-1", in.modelFactorCoV = 0.1;
    in.startYearText = "5";
    in.yearStepText = "2";
    in.endYearText = "120";
    in.widthText = "12", in.width = 12;
    in.heightText = "150", in.height = 150;
    in.spanText = "900", in.span = 900;
    in.controlPrint = {true, false};
    in.laterInspectionBound = {false, true};
    for (int slot = kPocKmitSlot; slot <= kNejRozSlot; ++slot) {
        QuantityInputs& quantity = in.Quantity(slot);
        const std::string tag = std::to_string(slot);
        quantity = {kRawDataSource, 3, "1" + tag, "0." + tag, "4" + tag, true};
    }
    MainWindowView view;
    view.geometry = {-8, 21, 1024, 700};
    view.menu = {{true, false}, {false, true}, {true, false}};

    SettingsFile settings(folder_ / "ferrolyt.INI");
    ASSERT_TRUE(WriteMainWindowSettings(project_, view, settings));

    ScriptedUserPort port;
    Project fresh(port);
    const MainWindowView read = ReadMainWindowSettings(SettingsFile(settings.Path()), fresh);
    EXPECT_EQ(fresh.inputs, project_.inputs);
    EXPECT_EQ(read.geometry, view.geometry);
    EXPECT_EQ(read.menu.language, view.menu.language);
    EXPECT_EQ(read.menu.colourHighlighting, view.menu.colourHighlighting);
    EXPECT_EQ(read.menu.axisLabels, view.menu.axisLabels);
    EXPECT_TRUE(fresh.language.czech);

    // The lines as the file holds them: sections in the order first written, names with every
    // blank, integers in decimal, Booleans as 1 and 0.
    const std::string bytes = ReadBytes(settings.Path());
    EXPECT_TRUE(
        bytes.starts_with("[--  Position  --]\n"
                          "Ferrolyt-Form1left=-8\n"
                          "Ferrolyt-Form1top=21\n"
                          "Ferrolyt-Form1width=1024\n"
                          "Ferrolyt-Form1height=700\n"
                          "\n"
                          "[--  Component  --]\n"
                          "Ferrolyt-Form1CBTypNamahani=3\n"
                          "Ferrolyt-Form1EdEps=1E-6\n"))
        << bytes;
    EXPECT_TRUE(
        bytes.ends_with("Ferrolyt-Form1CBTypNejRoz=3\n"
                        "\n"
                        "[--  Setting  --]\n"
                        "Barevné zvýraznění Ano=0\n"
                        "Barevné zvýraznění Ne=1\n"))
        << bytes;
    for (const char* line :
         {"\nFerrolyt-Form1jazyk cesky=1\n", "\nFerrolyt-Form1jazyk anglicky=0\n",
          "\nFerrolyt-Form1Kont.Tisk Ano=1\n", "\nFerrolyt-Form1Horni Mez=1\n",
          "\nFerrolyt-Form1EdRokKon=120\n", "\nFerrolyt-Form1EdZatSigma=0.4\n",
          "\nFerrolyt-Form1CBCelKmitZad=1\n", "\nFerrolyt-Form1EdKonstCCoV=0.35\n",
          "\nFerrolyt-Form1EdModelBCoV=1E-1\n"}) {
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    }
    // Pd and the project text are not kept.
    EXPECT_EQ(bytes.find("NavPravd"), std::string::npos);
    EXPECT_EQ(bytes.find("Projekt"), std::string::npos);
}

// A file of the Windows version: Windows-1250 with CR LF line endings.
TEST_F(MainWindowSettingsTest, WindowsFile) {
    const MainWindowView view = ReadFrom(
        "[--  Position  --]\r\n"
        "Ferrolyt-Form1width=1000\r\n"
        "[--  Component  --]\r\n"
        "Ferrolyt-Form1EdRokKon=120\r\n"
        "Ferrolyt-Form1EdZatSigma=0.7\r\n"
        "Ferrolyt-Form1jazyk cesky=1\r\n"
        "Ferrolyt-Form1jazyk anglicky=0\r\n"
        "[--  Setting  --]\r\n"
        "Barevn\xE9 zv\xFDrazn\xECn\xED Ano=0\r\n"
        "Barevn\xE9 zv\xFDrazn\xECn\xED Ne=1\r\n");
    EXPECT_EQ(view.geometry.width, 1000);
    EXPECT_EQ(project_.inputs.endYearText, "120");
    EXPECT_EQ(project_.inputs.Quantity(kZatSlot).deviationText, "0.7");
    EXPECT_TRUE(project_.language.czech);
    EXPECT_EQ(view.menu.colourHighlighting, (MenuRadioPair{false, true}));
}

}  // namespace
}  // namespace ferrolyt

namespace ferrolyt {
namespace {

// The settings file and the batch tool's KEY=VALUE take their keys from the one field table: a
// value under a field's key in the file ends up where the same value set by key does.
TEST_F(MainWindowSettingsTest, FileKeysAndSetKeysReachTheSameField) {
    std::size_t savedFields = 0;
    for (const InputField& field : InputFields()) {
        if (field.settingsKey.empty() || !field.savedInSettings) continue;
        ++savedFields;
        SCOPED_TRACE(field.control);
        const auto key = std::find_if(
            MainWindowKeys().begin(), MainWindowKeys().end(),
            [&](const MainWindowKey& k) { return k.setting.control == field.control; });
        ASSERT_NE(key, MainWindowKeys().end());
        EXPECT_EQ(key->setting.key, "Ferrolyt-Form1" + std::string(field.settingsKey));

        // A value that differs from every default and suits every field of its kind (an item
        // index 1, a real 0.5, an integer 5, a checked menu item).
        const bool number =
            field.kind == InputFieldKind::Integer || field.kind == InputFieldKind::Real;
        const std::string value = field.kind == InputFieldKind::Real ? "0.5" : number ? "5" : "1";
        ScriptedUserPort port;
        Project byKey(port);
        ASSERT_EQ(SetInputByKey(byKey, field.settingsKey, value).status,
                  KeyedInputResult::Status::Applied);
        Project fromFile(port);
        WriteBytes(folder_ / "one.INI", "[" + std::string(key->setting.section) + "]\n" +
                                            std::string(key->setting.key) + "=" + value + "\n");
        ReadMainWindowSettings(SettingsFile(folder_ / "one.INI"), fromFile);
        std::visit(
            [&](auto* read) {
                EXPECT_EQ(*read, *std::get<decltype(read)>(field.value(byKey.inputs)));
            },
            field.value(fromFile.inputs));
    }
    // Every input key of the file is a field of the table.
    std::size_t inputKeys = 0;
    for (const MainWindowKey& key : MainWindowKeys()) {
        if (FindInputField(key.setting.control) != nullptr) ++inputKeys;
    }
    EXPECT_EQ(inputKeys, savedFields);
}

}  // namespace
}  // namespace ferrolyt
