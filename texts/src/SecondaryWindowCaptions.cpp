// The captions of the windows other than the main window, in both languages.
#include "WindowCaptionTables.h"

namespace ferrolyt {
namespace {

using enum CaptionPart;

// Captions of the histogram window. The empty English text of `CBValInd` item 1 leaves that item
// as designed when English is applied, so it is not the same as a row that repeats the Czech
// wording. `BarHint` has five "%s" that are filled by position: the arguments 3, 10, 12, 11 and
// 0.2 give "Interval 3 :   10  to  12", then "Value x = 11", then "P(x) = 0.2" on lines of their
// own. Both languages must keep that order and number. The hint of `Chart1` starts with "|", so
// its short part is empty and only the status bar part has text.
constexpr CaptionEntry kHistogramView[] = {
    {"", Text, 0, 0, "Ferrolyt : zobrazení histogramu ",
     "Ferrolyt : Graph of histogram, reliability"},
    {"Chart1.LeftAxis", Text, 0, 0, {}, {}, 260},
    {"StringGrid3", Cell, 0, 0, "Počet intervalů", "Number of intervals"},
    {"StringGrid3", Cell, 0, 1, "Min", "Min"},
    {"StringGrid3", Cell, 0, 2, "Max", "Max"},
    {"StringGrid3", Cell, 0, 3, "Suma pravděpodobností", "Probability summation"},
    {"StringGrid3", Cell, 0, 4, "Suma četností", "Frequency"},
    // The English routine leaves the label-mode item as it stands.
    {"CBValInd", Item, 1, 0, "Hodnota x", {}},
    {"BUlozit", Hint, 0, 0,
     "Uložit histogram ( Ctrl+S ) | Uloží popis histogramu do datového souboru <.dis>",
     "Save the histogram ( Ctrl+S ) | Saves the description of the histogram into a data file "
     "<.dis>"},
    {"CBValInd", Item, 0, 0, "Index x", "Index x"},
    {"LabelValInd", Text, 0, 0, "Popisky &osy", "Axis &labels"},
    {"BUlozit", Text, 0, 0, "&Uložit", "&Save"},
    {"BChar", Text, 0, 0, "Char", "Char"},
    {"BChar", Hint, 0, 0,
     "Charakteristiky histogramu | Základní statistické charakteristiky zobrazeného histogramu",
     "Characteristics of the histogram | The basic statistical characteristics of the histogram "
     "shown"},
    {"UlozOkno", Text, 0, 0, "Do s&chránky", "To &clipboard"},
    {"UlozOkno", Hint, 0, 0, "Uložit okno do schránky | Zkopíruje obraz okna do schránky",
     "Save the window to the clipboard | Copies the image of the window to the clipboard"},
    {"BSavePng", Text, 0, 0, "Obrázek &PNG", "&PNG image"},
    {"BSavePng", Hint, 0, 0,
     "Uložit graf jako obrázek PNG | Uloží graf histogramu do souboru <.png>",
     "Save the chart as a PNG image | Saves the chart of the histogram into a file <.png>"},
    {"BSaveSvg", Text, 0, 0, "Obrázek S&VG", "S&VG image"},
    {"BSaveSvg", Hint, 0, 0,
     "Uložit graf jako vektorový obrázek SVG | Uloží graf histogramu do souboru <.svg>",
     "Save the chart as an SVG vector image | Saves the chart of the histogram into a file <.svg>"},
    {"ExitBtn", Text, 0, 0, "&Zavřít", "Cl&ose"},
    {"ExitBtn", Hint, 0, 0, "Zavřít okno | Zavře okno histogramu",
     "Close the window | Closes the histogram window"},
    {"Chart1", Hint, 0, 0,
     "| Najetím na sloupec se zobrazí jeho interval, hodnota a pravděpodobnost",
     "| Hovering over a bar shows its interval, value and probability"},
    // What hovering a bar shows: the interval number, its lower and upper edge, its value and its
    // probability, in this order.
    {"BarHint", Message, 0, 0, "Interval %s :   %s  až  %s\nHodnota x = %s\nP(x) = %s",
     "Interval %s :   %s  to  %s\nValue x = %s\nP(x) = %s"},
    // The heading of the characteristics box, followed by title line 2 of the chart.
    {"CharacteristicsHeading", Message, 0, 0, "Histogram : ", "Histogram : "},
    {"SaveHistogramDialog", Message, 0, 0, "Uložit histogram", "Save the histogram"},
    {"SaveImageDialog", Message, 0, 0, "Uložit graf histogramu", "Save the chart of the histogram"},
    {"PngFilter", Message, 0, 0, "Obrázky PNG (*.png)|*.png|Všechny soubory (*.*)|*.*",
     "PNG images (*.png)|*.png|All files (*.*)|*.*"},
    {"SvgFilter", Message, 0, 0, "Obrázky SVG (*.svg)|*.svg|Všechny soubory (*.*)|*.*",
     "SVG images (*.svg)|*.svg|All files (*.*)|*.*"},
};

// Captions of the raw data window. Control names are unique only within a window: `StringGrid3`
// and `CBValInd` also occur in the histogram window, with other texts, so a lookup needs the
// window as well as the name. The indices of `CBKriterium` (0 to 4) and `CBMarks` (0 to 4) are
// item positions, and moving a text to another index renames a different choice. A dotted name
// such as `QuantilePlot.LeftAxis` stands for a part of a chart and has to be spelled the same
// where it is looked up. `NoRangeInFile` and `RangeTooLarge` are message names, not controls.
constexpr CaptionEntry kRawData[] = {
    {"", Text, 0, 0, "  Ferrolyt :   Prvotní data", "  Ferrolyt : Raw data"},
    {"Label1", Text, 0, 0, "Název souboru", "Data file name"},
    {"Label3", Text, 0, 0, "Úhel natočení", "Angle of marks"},
    {"Label2", Text, 0, 0, "     popisků", "     rotation"},
    {"GroupBox6", Text, 0, 0, " Parametrický histogram ", " Parametric histogram "},
    {"StringGrid4", Cell, 0, 0, "Těsnost", "Closeness"},
    {"Chart1.LeftAxis", Text, 0, 0, {}, {}, 257},
    {"Chart1.BottomAxis", Text, 0, 0, {}, {}, 258},
    {"NoRangeInFile", Message, 0, 0,
     "Hodnoty v souboru se neliší v prvních šesti platných číslicích, histogram z nich nelze "
     "sestavit !",
     "The values of the file do not differ in their first six significant digits, no histogram "
     "can be built from them !"},
    {"RangeTooLarge", Message, 0, 0,
     "Rozsah hodnot je příliš velký, histogram z něj nelze sestavit !",
     "The range of the values is too large, no histogram can be built from it !"},
    {"OpenData", Text, 0, 0, "&Otevřít", "&Open"},
    {"OpenData", Hint, 0, 0, "Otevřít datový soubor ( *.txt )", "Open a data file ( *.txt )"},
    {"BNovy", Text, 0, 0, "&Nový", "&New"},
    {"BNovy", Hint, 0, 0, "Nový datový soubor", "New data file"},
    {"ChB_TypHist", Text, 0, 0, "Pure Discrete", "Pure Discrete"},
    {"BChar", Text, 0, 0, "Char", "Char"},
    {"BChar", Hint, 0, 0, "Charakteristiky histogramu", "Characteristics of the histogram"},
    {"UlozGraf", Text, 0, 0, "Uložit &graf", "Save &chart"},
    {"PopupMenu1", Text, 0, 0, "&Graf do", "&Chart to"},
    {"Schranka", Text, 0, 0, "&Schránky", "&Clipboard"},
    {"Bitmapa", Text, 0, 0, "&Bitmapy (PNG)", "&Bitmap (PNG)"},
    {"Metafile", Text, 0, 0, "&MetaFile (SVG)", "&MetaFile (SVG)"},
    {"JPGFile", Text, 0, 0, "&JPGFile", "&JPGFile"},
    {"SpeedButton1", Text, 0, 0, "Kopie okna", "Window copy"},
    {"SpeedButton1", Hint, 0, 0, "Kopie okna do schránky", "Copy of the window to the clipboard"},
    {"BitBtn1", Text, 0, 0, "&Zavřít", "&Close"},
    {"GroupBox2", Text, 0, 0, "  Datový soubor  ", "  Data file  "},
    {"LabelMin", Text, 0, 0, "M&in", "M&in"},
    {"LabelMax", Text, 0, 0, "M&ax", "M&ax"},
    {"GroupBox5", Text, 0, 0, "  Prvotní data  ", "  Raw data  "},
    {"Button2", Text, 0, 0, "NeParam", "NotParam"},
    {"StringGrid3", Cell, 0, 0, "Počet dat", "Number of values"},
    {"StringGrid3", Cell, 0, 1, "Střední hodnota", "Střední hodnota"},
    {"StringGrid3", Cell, 0, 2, "Směr.odchylka", "Směr.odchylka"},
    {"StringGrid3", Cell, 0, 3, "Šikmost", "Skewness"},
    {"LabelIntervalu", Text, 0, 0, "&Intervalů", "&Intervals"},
    {"LabelTypPara", Text, 0, 0, "&Typ ( podle těsnosti )", "&Type (according to closeness)"},
    {"BuParam", Text, 0, 0, "&Param", "&Param"},
    {"LabelEps", Text, 0, 0, "&Eps P(Xmin)", "&Eps P(Xmin)"},
    {"LabelKriterium", Text, 0, 0, "Pořa&dí podle", "&Rank by"},
    {"CBKriterium", Item, 0, 0, "těsnosti", "tightness"},
    {"CBKriterium", Item, 1, 0, "AIC", "AIC"},
    {"CBKriterium", Item, 2, 0, "BIC", "BIC"},
    {"CBKriterium", Item, 3, 0, "Kolmogorov–Smirnov", "Kolmogorov–Smirnov"},
    {"CBKriterium", Item, 4, 0, "Anderson–Darling", "Anderson–Darling"},
    {"BTabChar", Text, 0, 0, "TAB", "TAB"},
    {"CBMarks", Item, 0, 0, "P(x)", "P(x)"},
    {"CBMarks", Item, 1, 0, "x", "x"},
    {"CBMarks", Item, 2, 0, "x & P(x)", "x & P(x)"},
    {"CBMarks", Item, 3, 0, "INT ... x", "INT ... x"},
    {"CBMarks", Item, 4, 0, "INT & P(x)", "INT & P(x)"},
    {"CheckBox1", Text, 0, 0, "P&opisky dat", "Data &labels"},
    {"CBValInd", Item, 0, 0, "Index x", "Index x"},
    {"CBValInd", Item, 1, 0, "Hodnota x", "Value x"},
    {"StringGrid1", Cell, 0, 0, "Xmin", "Xmin"},
    {"StringGrid1", Cell, 0, 1, "Xmax", "Xmax"},
    {"StringGrid1", Cell, 0, 2, "Median", "Median"},
    {"StringGrid1", Cell, 0, 3, "Mode", "Mode"},
    {"StringGrid6", Cell, 0, 0, "Střední hodnota", "Střední hodnota"},
    {"StringGrid6", Cell, 0, 1, "Směr.odchylka", "Směr.odchylka"},
    {"StringGrid6", Cell, 0, 2, "Šikmost", "Skewness"},
    {"GroupBox3", Text, 0, 0, "Prvotní data", "Raw data"},
    {"StringGrid5", Cell, 0, 0, "Počet dat", "Number of values"},
    {"StringGrid5", Cell, 0, 1, "index", "index"},
    {"BSave", Text, 0, 0, "&Save  ", "&Save  "},
    {"Bcancel", Text, 0, 0, "C&ancel", "C&ancel"},
    {"TabHistogram", Text, 0, 0, "&Histogram", "&Histogram"},
    {"TabQuantiles", Text, 0, 0, "Graf &Q-Q", "&Q-Q plot"},
    {"QuantilePlot.BottomAxis", Text, 0, 0, "Kvantily zobrazeného histogramu",
     "Quantiles of the shown histogram"},
    {"QuantilePlot.LeftAxis", Text, 0, 0, "Naměřené hodnoty", "Measured values"},
    {"TabProbabilities", Text, 0, 0, "Graf &P-P", "&P-P plot"},
    {"ProbabilityPlot.BottomAxis", Text, 0, 0, "Pravděpodobnost zobrazeného histogramu",
     "Probability of the shown histogram"},
    {"ProbabilityPlot.LeftAxis", Text, 0, 0, "Empirická pravděpodobnost", "Empirical probability"},
    {"TabFitOverData", Text, 0, 0, "&Fit nad daty", "&Fit over data"},
    {"FitOverData.BottomAxis", Text, 0, 0, "Hodnota x", "Value x"},
    {"FitOverData.LeftAxis", Text, 0, 0, "Pravděpodobnost třídy dat",
     "Probability of a data class"},
    {"FitOverData.Data", Text, 0, 0, "Data", "Data"},
    {"FitOverData.Fitted", Text, 0, 0, "Proložený", "Fitted"},
    {"FitOverData.Likelihood", Text, 0, 0, "Max. věrohodnost", "Max. likelihood"},
};

// Captions of the characteristics window. `CBTypVyberu` has no row for item 0, so a lookup of it
// gives an empty text. Its item numbers are not the column numbers of `SGChar`: items 1 to 9 name
// columns 2 to 10, one further on, but AIC is item 10 and column 13, BIC 11 and 14,
// Kolmogorov–Smirnov 12 and 15, Anderson–Darling 13 and 17. Code that goes from one to the other
// cannot just add one. `SGCharPD` and `SGChar` share the headings of columns 0 to 11, held twice,
// so a change of wording must be made in both.
constexpr CaptionEntry kCharacteristicsTable[] = {
    {"", Text, 0, 0,
     "  Ferrolyt : Tabulka vhodných histogramů s parametrickým rozdělením pravděpodobnosti",
     "  Ferrolyt : Table of applicable histograms with parametric probability distribution"},
    {"CBTypVyberu", Item, 1, 0, "Těsnost", "Closeness"},
    {"CBTypVyberu", Item, 2, 0, "Median", "Median"},
    {"CBTypVyberu", Item, 3, 0, "Mode", "Mode"},
    {"CBTypVyberu", Item, 4, 0, "Střední hodnota", "Average"},
    {"CBTypVyberu", Item, 5, 0, "Rozptyl", "Dispersion"},
    {"CBTypVyberu", Item, 6, 0, "Směrodatná odchylka", "Standard deviation"},
    {"CBTypVyberu", Item, 7, 0, "Variační koeficient [%]", "Variation [%]"},
    {"CBTypVyberu", Item, 8, 0, "Šikmost", "Skewness"},
    {"CBTypVyberu", Item, 9, 0, "Špičatost", "Kurtosis"},
    {"CBTypVyberu", Item, 10, 0, "AIC", "AIC"},
    {"CBTypVyberu", Item, 11, 0, "BIC", "BIC"},
    {"CBTypVyberu", Item, 12, 0, "Kolmogorov–Smirnov", "Kolmogorov–Smirnov"},
    {"CBTypVyberu", Item, 13, 0, "Anderson–Darling", "Anderson–Darling"},
    {"CBVyber", Item, 0, 0, "Prvotní data", "Raw data"},
    {"CBVyber", Item, 1, 0, "Histogram prvotních dat", "Histograms of RawData"},
    {"Label1", Text, 0, 0, "&Seřadit podle : ", "&Sort by : "},
    {"ChBVymazRadkuTab", Text, 0, 0, "Odstranit ?", "Remove ?"},
    {"BKonec", Text, 0, 0, "&Konec", "&Close"},
    {"SGCharPD", Cell, 0, 0, " i", " i"},
    {"SGCharPD", Cell, 1, 0, " Typ", " Type"},
    {"SGCharPD", Cell, 2, 0, " Těsnost", " Closeness"},
    {"SGCharPD", Cell, 3, 0, " Median", " Median"},
    {"SGCharPD", Cell, 4, 0, " Mode", " Mode"},
    {"SGCharPD", Cell, 5, 0, " Střední hodnota", " Average"},
    {"SGCharPD", Cell, 6, 0, " Rozptyl", " Dispersion"},
    {"SGCharPD", Cell, 7, 0, " Směrodatná odchylka", " Standard deviation"},
    {"SGCharPD", Cell, 8, 0, " Variační koeficient [%]", " Variation [%]"},
    {"SGCharPD", Cell, 9, 0, " Šikmost", " Skewness"},
    {"SGCharPD", Cell, 10, 0, " Špičatost", " Kurtosis"},
    {"SGCharPD", Cell, 11, 0, " Par.funkce - ", " Parametric distribution function - "},
    {"SGChar", Cell, 0, 0, " i", " i"},
    {"SGChar", Cell, 1, 0, " Typ", " Type"},
    {"SGChar", Cell, 2, 0, " Těsnost", " Closeness"},
    {"SGChar", Cell, 3, 0, " Median", " Median"},
    {"SGChar", Cell, 4, 0, " Mode", " Mode"},
    {"SGChar", Cell, 5, 0, " Střední hodnota", " Average"},
    {"SGChar", Cell, 6, 0, " Rozptyl", " Dispersion"},
    {"SGChar", Cell, 7, 0, " Směrodatná odchylka", " Standard deviation"},
    {"SGChar", Cell, 8, 0, " Variační koeficient [%]", " Variation [%]"},
    {"SGChar", Cell, 9, 0, " Šikmost", " Skewness"},
    {"SGChar", Cell, 10, 0, " Špičatost", " Kurtosis"},
    {"SGChar", Cell, 11, 0, " Par.funkce - ", " Parametric distribution function - "},
    {"SGChar", Cell, 12, 0, " ln L", " ln L"},
    {"SGChar", Cell, 13, 0, " AIC", " AIC"},
    {"SGChar", Cell, 14, 0, " BIC", " BIC"},
    {"SGChar", Cell, 15, 0, " KS", " KS"},
    {"SGChar", Cell, 16, 0, " KS p", " KS p"},
    {"SGChar", Cell, 17, 0, " AD", " AD"},
    {"SGCharPDZ", Cell, 0, 0, " Střední hodnota", " Average"},
    {"SGCharPDZ", Cell, 1, 0, " Směrodatná odchylka", " Standard deviation"},
    {"SGCharPDZ", Cell, 2, 0, " Šikmost", " Skewness"},
};

// The captions of the two mail buttons serve as data as well as labels, so they must stay bare
// addresses: an "&" accelerator or an extra blank would become part of the text the link is built
// from. Both languages hold the same address, which keeps the destination independent of the
// chosen language. Changing one column alone would make the button write to a different place
// after a language switch. `MailProgramFailed` is found with the part Message, since it belongs to
// no control.
constexpr CaptionEntry kAbout[] = {
    {"", Text, 0, 0, "Ferrolyt Logo", "Ferrolyt Logo"},
    // The contact addresses the mail buttons write to; the window builds their mailto: links
    // from these captions, so a button always writes to the address it shows.
    {"BitBtn2", Text, 0, 0, "info@ferrolyt.example.org", "info@ferrolyt.example.org"},
    {"BitBtn3", Text, 0, 0, "support@ferrolyt.example.org", "support@ferrolyt.example.org"},
    {"MailProgramFailed", Message, 0, 0, "Chyba při spuštění poštovního programu",
     "The mail program could not be started"},
};

// Captions of the result charts window. Its three bottom axes all take message 258, so one change
// to that message renames them together, along with the bottom axis of the raw data chart. Message
// 259 likewise heads `StringGrid2` here and two grids of the main window. The axis titles are Text
// rows with dotted names, while the main window keeps those of its own `Chart3` as items 0 and 1,
// so the two need different lookups. `PngFiles`, `SvgFiles` and `CsvFiles` hold a description
// without the "|*.png" style pattern that `PngFilter` of the histogram window carries, so they
// cannot replace each other.
constexpr CaptionEntry kResultCharts[] = {
    {"", Text, 0, 0, "Ferrolyt : Graf pravděpodobností  U, D, F",
     "Ferrolyt : Probability Charts U, D, F"},
    {"TabSheet1", Text, 0, 0, "Graf1", "Graph1"},
    {"TabSheet2", Text, 0, 0, "Graf2", "Graph2"},
    {"TabSheet3", Text, 0, 0, "Graf3", "Graph3"},
    {"TabSheet4", Text, 0, 0, {}, {}, 700},
    {"StringGrid2", Cell, 0, 0, {}, {}, 259},
    {"BKonec", Text, 0, 0, "&Konec", "&Exit"},
    {"BKonec", Hint, 0, 0, "Konec | Zavře okno grafů", "Exit | Closes the window of charts"},
    {"Chart1.LeftAxis", Text, 0, 0, "Pravděpodobnost  p", "Probability  p"},
    {"Chart1.BottomAxis", Text, 0, 0, {}, {}, 258},
    {"Chart2.LeftAxis", Text, 0, 0, "Pravděpodobnost  p", "Probability  p"},
    {"Chart2.BottomAxis", Text, 0, 0, {}, {}, 258},
    {"Chart3.LeftAxis", Text, 0, 0, "Pravděpodobnost  p", "Probability  p"},
    {"Chart3.BottomAxis", Text, 0, 0, {}, {}, 258},
    {"ActionCopyChart", Text, 0, 0, "&Kopírovat graf", "&Copy chart"},
    {"ActionSaveChartPng", Text, 0, 0, "Uložit graf jako &PNG...", "Save chart as &PNG..."},
    {"ActionSaveChartSvg", Text, 0, 0, "Uložit graf jako &SVG...", "Save chart as &SVG..."},
    {"ActionCopyGrid", Text, 0, 0, "&Kopírovat tabulku", "&Copy table"},
    {"ActionSaveGridCsv", Text, 0, 0, "Uložit tabulku jako &CSV...", "Save table as &CSV..."},
    {"PngFiles", Message, 0, 0, "Obrázek PNG (*.png)", "PNG image (*.png)"},
    {"SvgFiles", Message, 0, 0, "Obrázek SVG (*.svg)", "SVG image (*.svg)"},
    {"CsvFiles", Message, 0, 0, "Tabulka CSV (*.csv)", "CSV table (*.csv)"},
};

// Captions of the integration settings window, some of which are quoted outside it: rewording a
// label here also changes the main window's method label or a range message. The labels repeat one
// text in both columns instead of leaving them empty, because an empty entry gives a reader of the
// caption no text to quote. The index of a `CBMetoda` row ties a name to a method: index 2 gives
// "Rombergova metoda" or "Romberg's method" whatever the row's place in the table. A new method
// needs an index of its own, and renumbering the old ones would attach names to other methods.
constexpr CaptionEntry kIntegrationSettings[] = {
    {"", Text, 0, 0, "Nastavení vstupních parametrů pro num.integrování",
     "Set up input parameters for numerical integration"},
    // The labels keep their designed texts in both languages; the method heading and the
    // parameter labels are quoted by the main window's method label and by the range messages.
    {"Label1", Text, 0, 0, "Metoda integrace", "Metoda integrace"},
    {"Label4", Text, 0, 0, "N-Integrace", "N-Integrace"},
    {"Label2", Text, 0, 0, "Parametr n", "Parametr n"},
    {"Label3", Text, 0, 0, "Parametr tol0", "Parametr tol0"},
    {"CBMetoda", Item, 0, 0, "Lichoběžníková metoda", "Trapezoidal rule"},
    {"CBMetoda", Item, 1, 0, "Simpsonova metoda", "Simpson's rule"},
    {"CBMetoda", Item, 2, 0, "Rombergova metoda", "Romberg's method"},
    {"CBMetoda", Item, 3, 0, "Adaptivní integrace", "Adaptive integration"},
    {"CBMetoda", Item, 4, 0, "Gaussova kvadratura", "Gaussian quadrature"},
    {"ChBRefined", Text, 0, 0, "&Zpřesněný výpočet", "&Refined computation"},
    {"ChBRefined", Hint, 0, 0,
     "Zpřesněný výpočet | Každý interval vstupů počítán v jeho hodnotě místo histogramové "
     "aritmetiky",
     "Refined computation | Each input interval computed at its value instead of the histogram "
     "arithmetic"},
    {"BKonec", Hint, 0, 0, "Konec | Uloží nastavení a zavře okno",
     "Exit | Keeps the settings and closes the window"},
};

// Captions of the settings listing window. Here the index of an Item row means a column of the
// listing and not an entry in it: 0 is the key column and 1 the value column. The keys and values
// that are listed are not captions and have no rows here. The runs of blanks in the title belong
// to the text, as captions are stored exactly as shown.
constexpr CaptionEntry kSettingsListing[] = {
    {"", Text, 0, 0, "  Ferrolyt :      Výpis INI-souboru", "  Ferrolyt :      List of INI-file"},
    // The headings of the two columns of the listing.
    {"ValueListEditor1", Item, 0, 0, "Klíč", "Key"},
    {"ValueListEditor1", Item, 1, 0, "Hodnota", "Value"},
};

}  // namespace

// Selects the caption rows of one window other than the main one, by its number. The caller gets a
// view of a constant table with static storage duration, so it owns nothing, may keep the span and
// need not check for failure: a window without a table here gives an empty span. For example,
// window 4 (RawData) gives the rows of `kRawData`, whereas window 8, the splash window, has no
// enumerator and gives no rows.
std::span<const CaptionEntry> SecondaryWindowCaptionTable(CaptionWindow window) {
    // The switch lists every enumerator and has no default, so a compiler that warns about
    // unhandled enum values can point here when a window is added to CaptionWindow. A default
    // label would silence that, and the new window would quietly get no captions.
    switch (window) {
        case CaptionWindow::HistogramView:
            // Each array has its own length and therefore its own type. The conversion to a span
            // turns that length into a run-time size, which is what lets all the branches share
            // one return type.
            return kHistogramView;
        case CaptionWindow::RawData:
            return kRawData;
        case CaptionWindow::CharacteristicsTable:
            // This table covers several grids, so the caller gets all their rows in one span and
            // has to tell them apart by control name, then by column and row.
            return kCharacteristicsTable;
        case CaptionWindow::About:
            // The rows returned here include the addresses, so a caller that builds links reads
            // them through the same lookup as any other caption.
            return kAbout;
        case CaptionWindow::ResultCharts:
            return kResultCharts;
        case CaptionWindow::IntegrationSettings:
            // The rows returned here serve a second kind of reader besides the window itself: code
            // that quotes a method or parameter name can look it up without the window being open,
            // since the table does not depend on any window object.
            return kIntegrationSettings;
        case CaptionWindow::SettingsListing:
            return kSettingsListing;
        // Main is named although it has no table here, so that the switch stays complete. Its rows
        // come from MainWindowCaptionTable, and asking for them through this function gives an
        // empty span and no error.
        case CaptionWindow::Main:
            break;
    }
    // Reached for Main and for a number that matches no enumerator, which is possible because
    // CaptionWindow has the fixed underlying type int and can hold any int value, such as 3 or 8.
    // The empty span has size 0 and a null data pointer: a loop over it runs zero times, but code
    // must not read a first row without checking the size.
    return {};
}

}  // namespace ferrolyt
