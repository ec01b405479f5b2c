// The INI text itself: names kept byte for byte, the platform's lookup rules, and a rewrite that
// changes nothing but the values set.
#include <gtest/gtest.h>

#include "settings/IniDocument.h"

namespace ferrolyt {
namespace {

TEST(IniDocument, NewFileLayout) {
    IniDocument document;
    document.SetValue("--  Position  --", "Logo*Form6.left", "0");
    document.SetValue("--  Setting  --", "Barevné zvýraznění Ano", "1");
    document.SetValue("--  Position  --", "TabVypisIni-Form10.Width", "500");
    EXPECT_EQ(document.Serialize(),
              "[--  Position  --]\n"
              "Logo*Form6.left=0\n"
              "TabVypisIni-Form10.Width=500\n"
              "\n"
              "[--  Setting  --]\n"
              "Barevné zvýraznění Ano=1\n");
}

TEST(IniDocument, NamesMustMatchByteForByteExceptAsciiCase) {
    const IniDocument document = IniDocument::Parse(
        "[--  Position  --]\n"
        "Nastaveni*Form9.EdTol1=0.001\n"
        "ferrolyt-form1LEFT=12\n"
        "[--  Setting  --]\n"
        "Barevné zvýraznění Ne=1\n");
    EXPECT_EQ(document.Value("--  Position  --", "Nastaveni*Form9.EdTol1"), "0.001");
    // The Windows profile functions ignore the case of ASCII letters, and so do we.
    EXPECT_EQ(document.Value("--  POSITION  --", "Ferrolyt-Form1left"), "12");
    EXPECT_EQ(document.Value("--  Setting  --", "Barevné zvýraznění Ne"), "1");
    // One blank less, another separator, a letter without its accent: another name.
    EXPECT_EQ(document.Value("-- Position --", "Nastaveni*Form9.EdTol1"), std::nullopt);
    EXPECT_EQ(document.Value("--  Position  --", "Nastaveni-Form9.EdTol1"), std::nullopt);
    EXPECT_EQ(document.Value("--  Setting  --", "Barevne zvyrazneni Ne"), std::nullopt);
    // A key of another section is not found.
    EXPECT_EQ(document.Value("--  Setting  --", "Nastaveni*Form9.EdTol1"), std::nullopt);
}

TEST(IniDocument, LinesAsPeopleWriteThem) {
    const IniDocument document = IniDocument::Parse(
        "; written by hand\r\n"
        "  [ --  Component  -- ]  trailing words\r\n"
        "  Ferrolyt-Form1EdEps =  1E-9  \r\n"
        "Ferrolyt-Form1EdMocM=\"3.5\"\r\n"
        "Ferrolyt-Form1EdRokT='7\r\n"
        "Ferrolyt-Form1EdRokKon=\r\n"
        "Ferrolyt-Form1EdRokKrok=2\r\n"
        "Ferrolyt-Form1EdRokKrok=3\r\n"
        "=orphan\r\n"
        "no equals sign\r\n");
    const std::string_view c = "--  Component  --";
    EXPECT_EQ(document.Value(c, "Ferrolyt-Form1EdEps"), "1E-9");
    EXPECT_EQ(document.Value(c, "Ferrolyt-Form1EdMocM"), "3.5");   // quotes of a pair go
    EXPECT_EQ(document.Value(c, "Ferrolyt-Form1EdRokT"), "'7");    // a lone quote stays
    EXPECT_EQ(document.Value(c, "Ferrolyt-Form1EdRokKon"), "");    // present, but empty
    EXPECT_EQ(document.Value(c, "Ferrolyt-Form1EdRokKrok"), "2");  // the first one counts
    EXPECT_EQ(document.Value(c, ""), std::nullopt);
    EXPECT_EQ(document.Value(c, "no equals sign"), std::nullopt);
    EXPECT_TRUE(document.UsesCrLf());
}

TEST(IniDocument, RewriteChangesOnlyTheValuesSet) {
    const std::string original =
        "; kept\n"
        "[--  Position  --]\n"
        "Logo*Form6.left = 5\n"
        "Someone.Else=kept as it is\n"
        "\n"
        "[--  Component  --]\n"
        "ferrolyt-form1edeps=1E-8\n";
    IniDocument document = IniDocument::Parse(original);
    EXPECT_EQ(document.Serialize(), original);

    document.SetValue("--  Position  --", "Logo*Form6.left", "40");
    document.SetValue("--  Position  --", "Logo*Form6.top", "-3");
    document.SetValue("--  Component  --", "Ferrolyt-Form1EdEps", "1E-6");
    document.SetValue("--  Setting  --", "Barevné zvýraznění Ano", "0");
    EXPECT_EQ(document.Serialize(),
              "; kept\n"
              "[--  Position  --]\n"
              "Logo*Form6.left=40\n"
              "Someone.Else=kept as it is\n"
              "Logo*Form6.top=-3\n"  // after the section's last line, before its blank line
              "\n"
              "[--  Component  --]\n"
              "ferrolyt-form1edeps=1E-6\n"  // the file's spelling of the name stays
              "\n"
              "[--  Setting  --]\n"
              "Barevné zvýraznění Ano=0\n");
}

TEST(IniDocument, KeepsCrLfAndNeverSplitsAValue) {
    IniDocument document = IniDocument::Parse("[--  Component  --]\r\nFerrolyt-Form1EdMocM=3\r\n");
    document.SetValue("--  Component  --", "Ferrolyt-Form1EdRokKon", "80\r\n[evil]\nx=1");
    EXPECT_EQ(document.Serialize(),
              "[--  Component  --]\r\n"
              "Ferrolyt-Form1EdMocM=3\r\n"
              "Ferrolyt-Form1EdRokKon=80  [evil] x=1\r\n");
}

}  // namespace
}  // namespace ferrolyt
