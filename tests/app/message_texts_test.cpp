/*
 * Checks the program's message table, looked up by number through TextCis, and FormatMessage,
 * which fills the %s places of such a text. The lookup takes a Language, which carries the
 * language flag and the load caption that message 42 quotes, so the tests change a copy of it and
 * look up again. One group of tests fixes which numbers have a text at all, another compares
 * chosen texts byte for byte, and the rest cover texts composed from other entries or shared by
 * two uses. The folders box goes through both functions: the table's text is fetched first and
 * then filled with paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "texts/MessageTexts.h"
#include "testing/Languages.h"

namespace ferrolyt {
namespace {

using testing::Czech;
using testing::English;

// A number without an entry yields a text that opens with "TextCis[" in either language, so this
// prefix alone tells a gap from a real text. It would misjudge an entry that itself began this
// way.
bool IsMissingText(const std::string& text) {
    return text.starts_with("TextCis[");
}

// Breaks are counted only as the pair CR LF; a lone line feed stays inside its line. The result
// has one element more than there are breaks, so "a\r\nb\r\n" gives "a", "b" and an empty last
// line, and an empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The next search starts two characters on, past both characters of the break, so two breaks
    // in a row produce an empty line between them.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // What follows the last break is a line too, even when it is empty.
    lines.push_back(text.substr(start));
    return lines;
}

struct MissingCase {
    int number;
    const char* czech;
    const char* english;
};

// The gaps tried lie below the table, inside it (7 and 281) and above it. INT_MIN and INT_MAX show
// that the number is written out in full with its sign, and that an extreme value is answered like
// any other gap.
TEST(TextCisTest, NumbersWithoutEntryNameThemselves) {
    const MissingCase cases[] = {
        {510, "TextCis[510] neexistuje !", "TextCis[510] no exist !"},
        {-1, "TextCis[-1] neexistuje !", "TextCis[-1] no exist !"},
        {0, "TextCis[0] neexistuje !", "TextCis[0] no exist !"},
        {7, "TextCis[7] neexistuje !", "TextCis[7] no exist !"},
        {281, "TextCis[281] neexistuje !", "TextCis[281] no exist !"},
        {INT_MIN, "TextCis[-2147483648] neexistuje !", "TextCis[-2147483648] no exist !"},
        {INT_MAX, "TextCis[2147483647] neexistuje !", "TextCis[2147483647] no exist !"},
    };
    for (const MissingCase& c : cases) {
        EXPECT_EQ(TextCis(Czech(), c.number), c.czech) << c.number;
        EXPECT_EQ(TextCis(English(), c.number), c.english) << c.number;
    }
}

// Every number the program asks for, including the composed 42, 46 and 238.
constexpr int kNumbersInUse[] = {
    1,   2,   3,   4,   5,   6,   8,   9,   10,  21,  24,  27,  29,  30,  31,  32,  33,  38,  39,
    41,  42,  43,  44,  46,  47,  48,  50,  51,  53,  57,  63,  65,  66,  67,  68,  69,  70,  71,
    72,  73,  74,  75,  76,  78,  79,  81,  88,  89,  90,  91,  92,  93,  94,  95,  97,  98,  100,
    101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 130,
    135, 147, 148, 149, 160, 161, 209, 210, 211, 212, 214, 215, 216, 217, 218, 219, 220, 221, 222,
    223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 238, 239, 240, 242, 243, 244,
    245, 246, 247, 251, 252, 254, 255, 256, 257, 258, 259, 260, 261, 264, 265, 266, 267, 268, 269,
    270, 271, 272, 273, 275, 276, 277, 278, 280, 501, 502, 503, 504, 505, 506, 507, 508, 509,
};

// A dropped row shows as a missing text, a mistyped number as a text where none belongs.
TEST(TextCisTest, ExactlyTheNumbersInUseHaveTextsInBothLanguages) {
    // The count guards the list itself: a number deleted from it by accident fails here with a
    // clear cause, before the loop below reports the same number as an unexpected text. Whoever
    // adds a message must change the list and this count together.
    EXPECT_EQ(std::size(kNumbersInUse), 151u);
    // The range runs past the list's ends, 1 and 509, on both sides, so an entry added just
    // outside them is noticed as well.
    for (int number = -2; number <= 512; ++number) {
        const bool inUse = std::ranges::find(kNumbersInUse, number) != std::end(kNumbersInUse);
        for (const Language& language : {Czech(), English()}) {
            const std::string text = TextCis(language, number);
            // One comparison covers both directions: a number in use must have a text, and a
            // number not in use must have none.
            EXPECT_EQ(IsMissingText(text), !inUse) << number << " czech=" << language.czech;
            if (inUse) {
                // An entry that exists but is blank would pass the prefix check above, so it is
                // refused separately.
                EXPECT_FALSE(text.empty()) << number;
            }
        }
    }
}

struct EntryCase {
    int number;
    std::string_view czech;
    std::string_view english;
};

// Spaced-out words, runs of blanks, tabs, line breaks, quotes and open fragments are shown as
// they stand, so they are compared byte for byte. U+051E is spelt as its UTF-8 bytes D4 9E.
TEST(TextCisTest, SelectedEntriesAreByteExact) {
    // The texts are taken straight from the table, before any filling, so a %s is still in its
    // place, as in 6, 98 and 116. Blanks at either end count: 29 is " až " because it is joined to
    // other text, and 71 ends in ".." in Czech but in ".. " in English.
    const EntryCase cases[] = {
        {1, "P o t v r z e n í", "C o n f i r m a t i o n"},
        {4, "U p o z o r n ě n í", "W a r n i n g"},
        {6, "Soubor \r\n\r\n    %s\r\n\r\njiž existuje ! Přepsat ?",
         "File \r\n\r\n\t%s\r\n\r\n\t\t\t\t exists.  O v e r w r i t e ?"},
        {24, " ! Výpočet (procedure VypocetDsNt) nelze provést!",
         "! Calculation using VypocetDsNt procedure is not possible to proceed!"},
        {29, " až ", " to "},
        {44, "Nebyl zadán histogram \"Celkový počet rozkmitů za 1 rok\"",
         "Histogram \"Total number of oscillation of stress peaks per year\" was not specified!"},
        {50, "Chcete přejít k výchozím hodnotám vstupních dat ?",
         "Do you want to set the default values ??of input data?"},
        {71, "Počet intervalů není v rozsahu 3 ..", "Number of intervals is not in range 3 .. "},
        {79, "     C h a r a k t e r i s t i k y", "     C h a r a c t e r i s t i c s"},
        {98, "Program dovoluje :\r\n\r\n\tEps pro Min f(x) v intervalu :   ( %s , 1 )   !",
         "Program allowes:\r\n\r\n\tEps for Min f(x) in range: ( %s , 1 ) !"},
        {101, "D ě l e n í   nulou !", "D i v i s i o n  by zero !"},
        {116,
         "     Doporučení podle Sturgesova pravidla [ Nint = 1 + 3.3 * log (Ndat) ] :\r\n\r\n"
         "Pro datový soubor s počtem četností : \t\t\t\tNdat  = %s\r\n"
         "je minimálně nutný počet intervalů parametrického histogramu : \tNint   = ",
         "     Advice according Sturgesov rule [ Nint = 1 + 3.3 * log (Ndat) ] :\r\n\r\n"
         "For data file with frequency number: \t\t\t\t\t\t\tNdat = %s\r\n"
         "is necessary to have interval number of parametric distribution histogram minimally: "
         "\tNint  = "},
        {160,
         "\tParametry histogramu, vytvořeného z prvotních dat :\r\n\r\nMi\t\tPrůměr \r\n"
         "Sigma\t\tSměrodatná odchylka\r\nŠikmost\t\tkoeficient nesymetrie (Skewness)",
         "\tParameters of histogram from the raw datas :\r\n\r\nMi\t\t\tAverage\r\n"
         "Sigma\t\t\tStandard deviation\r\nSkewness\t\tCoefficient of non-symmetry"},
        {222, "Nebyl zadán histogram zatížení (n, M, F3PB, F4PB)",
         "Histogram \"Loads  (n, M, F3PB, F4PB\" was not specified!"},
        {259, "  Rok", " Year"},
        {271, "Výpočet (procedure ZjistiMezeRad) nelze provést!\r\n\xD4\x9E\tMinRad=0 and MaxRad=0",
         "Calculation using ZjistiMezeRad procedure is not possible to proceed!\r\n"
         "\xD4\x9E\tMinRad=0 and MaxRad=0"},
        {272,
         "Výpočet (procedure ZjistiMezeRaac) nelze provést!\r\n\xD4\x9E\tMinRaac=0 and "
         "MaxRaac=0",
         "Calculation using ZjistiMezeRaac procedure is not possible to proceed!\r\n"
         "\xD4\x9E\tMinRaac=0 and MaxRaac=0"},
        {273, "Pro volbu \"krok>1\" bude počítána pouze doba 1.prohlídky !",
         "For choosing \"step>1\" will be counted only the time 1.inspection !"},
        {509, "Není splněna podmínka ", "Condition not met "},
    };
    for (const EntryCase& c : cases) {
        EXPECT_EQ(TextCis(Czech(), c.number), c.czech) << c.number;
        EXPECT_EQ(TextCis(English(), c.number), c.english) << c.number;
    }
}

// The labels stand in the same order as the folders passed to FormatMessage, so label i belongs to
// path i.
struct FoldersCase {
    Language language;
    std::string_view heading;
    std::vector<std::string_view> labels;
};

// The folders box: a spaced heading, three line breaks, then one line per folder with its label,
// a tab and the path.
TEST(TextCisTest, FoldersBoxLaysOutOneLinePerFolder) {
    // The second path begins with the whole of the first, and two paths hold accented letters. A
    // line is therefore matched by its complete end, not by searching for a path somewhere in the
    // box.
    const std::vector<std::string_view> folders = {"/home/ing/Ferrolyt", "/home/ing/Ferrolyt/Grafy",
                                                   "/data/prvotní", "/home/ing/Výsledky"};
    const FoldersCase cases[] = {
        {Czech(),
         "A  d  r  e  s  á  ř  e  :",
         {"Ferrolyt", "Grafy a Tisky", "Prvotních dat", "Výsledků"}},
        {English(),
         "D i r e c t o r i e s  :",
         {"Ferrolyt", "Graphs and Prints", "Raw data", "Results"}},
    };
    for (const FoldersCase& c : cases) {
        // The paths fill the placeholders from left to right, so their order here decides which
        // label each one lands beside.
        const std::string box =
            FormatMessage(TextCis(c.language, 5), {folders[0], folders[1], folders[2], folders[3]});
        ASSERT_TRUE(box.starts_with(std::string(c.heading) + "\r\n\r\n\r\n")) << box;
        ASSERT_TRUE(box.ends_with("\r\n")) << box;

        std::vector<std::string> folderLines;
        for (const std::string& line : SplitLines(box)) {
            // Blank lines and the heading are dropped; anything else counts as a folder line, so a
            // stray line makes the count below wrong.
            if (!line.empty() && line != c.heading) folderLines.push_back(line);
        }
        // The sizes must agree before the loop indexes folderLines by the folder's number; a fatal
        // check stops the test here instead of reading past the end.
        ASSERT_EQ(folderLines.size(), folders.size()) << box;
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const std::string& line = folderLines[i];
            const std::size_t tab = line.find('\t');
            // Without a tab, find returns npos and the part taken as the label would be the whole
            // line.
            ASSERT_NE(tab, std::string::npos) << line;
            const std::string_view label = std::string_view(line).substr(0, tab);
            EXPECT_TRUE(label.starts_with(c.labels[i])) << line;
            // Between the label and the tab only padding blanks may stand. The prefix check alone
            // would also accept a longer label, such as "Results" followed by another word.
            EXPECT_EQ(label.find_first_not_of(' ', c.labels[i].size()), std::string_view::npos)
                << line;
            // The label part holds no colon, so the colon comes after the tab, followed by three
            // blanks and the path, which must end the line.
            EXPECT_TRUE(line.ends_with(":   " + std::string(folders[i]))) << line;
        }
    }
}

// The main window switches the load label with the load type; message 42 follows it.
TEST(TextCisTest, MissingLoadMessageQuotesTheCurrentLoadCaption) {
    // Message 42 has no fixed caption: it quotes whatever loadLabelCaption holds at the moment of
    // the lookup. The caption must therefore be set first, and a text fetched earlier does not
    // follow a later change.
    Language language = Czech();
    language.loadLabelCaption = TextCis(language, 265);
    EXPECT_EQ(TextCis(language, 42), "Nebyl zadán histogram \"Zatížení (Tah) N [ kN ]\"");
    language.loadLabelCaption = TextCis(language, 266);
    EXPECT_EQ(TextCis(language, 42),
              "Nebyl zadán histogram \"Zatěžovací moment (Čistý ohyb) FMB [ kNm ]\"");

    // The caption is a stored text, so it is looked up again after the language changes; otherwise
    // an English sentence would quote a Czech caption.
    language.czech = false;
    language.loadLabelCaption = TextCis(language, 268);
    EXPECT_EQ(TextCis(language, 42),
              "Histogram \"Loading force in four-point bending  F4PB [ kN ]\" was not specified!");
}

// Message 46 is composed as message 238 plus the opening of the version note, so a change to the
// title must reach both. The expected text is built from 238 itself and need not be edited when
// the title is.
TEST(TextCisTest, WindowTitleBeginsWithTheDescriptiveTitle) {
    struct TitleCase {
        Language language;
        std::string_view versionOpening;
    };
    for (const TitleCase& c :
         {TitleCase{Czech(), " (Verze "}, TitleCase{English(), " (Version "}}) {
        const std::string title = TextCis(c.language, 238);
        EXPECT_TRUE(title.starts_with("Ferrolyt – ")) << title;
        EXPECT_EQ(TextCis(c.language, 46), title + std::string(c.versionOpening));
    }
    // Both titles share the opening "Ferrolyt – "; this makes sure that the part after it is
    // translated.
    EXPECT_NE(TextCis(Czech(), 238), TextCis(English(), 238));
}

// The flag is read at each lookup, so switching there and back on the same object needs no
// reloading.
TEST(TextCisTest, LanguageSwitchAppliesToTheNextLookup) {
    Language language = Czech();
    language.czech = false;
    EXPECT_EQ(TextCis(language, 3), "E r r o r");
    language.czech = true;
    EXPECT_EQ(TextCis(language, 3), "C h y b a");
}

// One number, two users: each gets the table's text in the language it fits and its own text in
// the other.
TEST(TextCisTest, Message106ServesTheFaultAndTheRawDataChart) {
    // The table's own entry is the fault text in Czech but the chart title in English. Each helper
    // below therefore agrees with TextCis in one language and departs from it in the other.
    EXPECT_EQ(TextCis(Czech(), 106), "N e d e f i n o v a n á  operace !");
    EXPECT_EQ(TextCis(English(), 106), "Raw datas histogram");

    EXPECT_EQ(ArithmeticFaultText106(Czech()), "N e d e f i n o v a n á  operace !");
    EXPECT_EQ(ArithmeticFaultText106(English()), "U n d e f i n e d  operation !");
    EXPECT_EQ(RawDataChartTitle106(Czech()), "Histogram prvotních dat");
    EXPECT_EQ(RawDataChartTitle106(English()), "Raw datas histogram");
}

TEST(FormatMessageTest, FillsPlaceholdersInOrder) {
    EXPECT_EQ(FormatMessage("Soubor %s a %s", {"a.Vys", "b.txt"}), "Soubor a.Vys a b.txt");
    // Only %s takes an argument. A doubled percent sign becomes a single one, while %d and a
    // percent sign at the very end are copied as they stand.
    EXPECT_EQ(FormatMessage("%s %% %d %", {"50"}), "50 % %d %");
    // Surplus arguments are ignored.
    EXPECT_EQ(FormatMessage("Ndat = %s", {"12", "unused"}), "Ndat = 12");
    EXPECT_EQ(FormatMessage("bez zástupců", {}), "bez zástupců");
}

// A folder name may itself contain "%s": it is inserted verbatim, never scanned again.
TEST(FormatMessageTest, ArgumentsAreNotSubstitutedAgain) {
    // The first argument brings its own %s into the result. Were the result scanned again, "x"
    // would land inside the folder name; instead it goes to the template's second place.
    EXPECT_EQ(FormatMessage("%s|%s", {"/home/100%s", "x"}), "/home/100%s|x");
}

// A missing argument stays visible rather than leaving a silent hole.
TEST(FormatMessageTest, PlaceholderWithoutArgumentStays) {
    EXPECT_EQ(FormatMessage("( %s , %s )", {"1E-6"}), "( 1E-6 , %s )");
}

}  // namespace
}  // namespace ferrolyt
