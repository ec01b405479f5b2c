// The captions of the main window in both languages.
#include <array>

#include "WindowCaptionTables.h"

namespace ferrolyt {
namespace {

using enum CaptionPart;

// Holds the main window's captions as constant rows that are applied in table order. A row gives
// control name, part, index, grid row, Czech text, English text and optionally a message number;
// when the number is left out it is 0 and the two texts count. A row such as `{"Label12", Item, 2,
// 0, {}, {}, 267}` has no wording of its own and takes message 267. The item indices of `Label12`
// must follow those of `CBTypNamahani`: index 2 is three-point bending there, so 267 must label
// that load. Translations need their "%s" in the same order, because FormatMessage fills them by
// position.
constexpr CaptionEntry kMainWindow[] = {
    // The window title: the window appends the version text and " )".
    {"", Text, 0, 0, {}, {}, 46},

    // ---- menus ----
    {"N3", Text, 0, 0, "&Funkce", "&Function"},
    {"GrafjevUDF1", Text, 0, 0, "&Graf pravděpodobností U, D, F",
     "&Probability Charts of Events U, D, F"},
    {"Graf11", Text, 0, 0, "Graf &1 ( U,D,F - liniový )", "Chart &1 ( U,D,F - Line Graph )"},
    {"Graf21", Text, 0, 0, "Graf &2 ( U,D,F - sloupcový )", "Chart &2 ( U,D,F - Bar Graph )"},
    {"Graf31", Text, 0, 0, "Graf &3 ( výsledná doba prohlídek )",
     "Chart &3 ( Time of Inspections )"},
    {"UlozExcel", Text, 0, 0, "Uložit vý&sledka do Excelu", "&Save the results to Excel"},
    {"Otevrit1", Text, 0, 0, "&Otevřít výsledky", "&Open results"},
    {"Ulozit1", Text, 0, 0, "&Uložit výsledky", "&Save results"},
    {"Konec1", Text, 0, 0, "&Konec", "&Exit"},
    {"N1", Text, 0, 0, "N&astavení", "&Set up"},
    {"VolbaIntegrace1", Text, 0, 0, "&Volba integrační metody",
     "Selection of &Integration Methods"},
    {"Pedvolenhodnoty1", Text, 0, 0, "Pře&dvolené hodnoty", "&Default values"},
    {"Jazyk1", Text, 0, 0, "&Jazyk", "&Language"},
    {"Cestina", Text, 0, 0, "&Čeština", "&Czech"},
    {"Cestina", Hint, 0, 0, "| ANO - čeština, NE - angličtina", "| YES - czech, NO - english"},
    {"Anglictina", Text, 0, 0, "&Angličtina", "&English"},
    {"BarZvy", Text, 0, 0, "Barevné zvýraznění popisu &histogramů",
     "The colour highlighting &histograms"},
    {"Ano1", Text, 0, 0, "&Ano", "Yes"},
    {"Ne1", Text, 0, 0, "&Ne", "No"},
    {"BottomAxis", Text, 0, 0, "&Labels na základní ose", "&Labels on Bottom axis"},
    {"KontrolniTisk1", Text, 0, 0, "&Kontrolní tisk prohlídek do souboru ???.txt",
     "&Checking the print inspections into the file ???.txt"},
    {"VypDalProhl", Text, 0, 0, "Volba výpočtu 2., 3., ... &prohlídky",
     "&Selection of the calculation 2th, 3th., ... inspection time"},
    {"DolMez", Text, 0, 0, "&Dolní mez 1. prohlídky", "&Lower bound 1th inspection time"},
    {"HorMez", Text, 0, 0, "&Horní mez 1. prohlídky", "&Upper bound 1th inspection time"},
    {"TcharCom", Text, 0, 0, "TeeChartCommander - zobrazit ?", "TeeChartCommander - visible ?"},
    {"VpisINIsouboru1", Text, 0, 0, "Výpis &INI-souboru", "INI-&file statement"},
    {"N2", Text, 0, 0, "&Nápověda", "&Help"},
    {"Npovda1", Text, 0, 0, "O &Verzi", "About &Version "},
    {"OAdresach1", Text, 0, 0, "O &Adresářích", "About &Directories"},

    // ---- tabs ----
    {"TabSheet1", Text, 0, 0, "Vstupní údaje", "Input data"},
    {"TabSheet2", Text, 0, 0, "Výsledky", "Results"},
    {"TabSheet3", Text, 0, 0, "Prohlídky", "Inspections"},

    // ---- the input tab ----
    {"Label39", Text, 0, 0, "Typ namáhání", "Type of strains"},
    {"CBTypNamahani", Item, 0, 0, "Tah", "Tension"},
    {"CBTypNamahani", Item, 1, 0, "Čistý ohyb", "Pure bending"},
    {"CBTypNamahani", Item, 2, 0, "Tříbodový ohyb", "3 point bending"},
    {"CBTypNamahani", Item, 3, 0, "Čtyřbodový ohyb", "4 point bending"},
    {"Label4", Text, 0, 0, "Počet roků n  zac / krok /: kon ",
     "Number of years n starting / step / end values :"},
    {"Label38", Text, 0, 0, "Návrhová pravděpodobnost Pd [ - ]",
     "Design value of the limit probability Pd [ - ]"},
    {"Label16", Text, 0, 0, "Šířka obdélnikového průřezu w [ mm ]",
     "Width of the rectangular cross-section w [ mm ]"},
    {"Label17", Text, 0, 0, "Výška obdélnikového průřezu h [ mm ]",
     "Height of the rectangular cross-section h [ mm ]"},
    {"Label40", Text, 0, 0, "Ropzpětí prvku s [ mm ]", "Span of the element s [ mm ]"},
    {"Label2", Text, 0, 0, "Materiálová konstanta C [ - ]", "Constant of material  C [ - ]"},
    {"LabelSpreads", Text, 0, 0, "Variační koeficienty C / modelového součinitele B [ - ]",
     "Coefficients of variation of C / of the model factor B [ - ]"},
    {"Label1", Text, 0, 0, "Materiálová konstanta m [ - ]", "Constant of material  m [ - ]"},
    {"Label5", Text, 0, 0, "Celkový počet rozkmitů za 1 rok [ - ]",
     "Total number of oscillation of stress peaks per year [ - ]"},
    {"Label11", Text, 0, 0, "Mez kluzu materiálu Fy [ MPa ]",
     "Yield stress of material Fy [ MPa ]"},
    {"Label6", Text, 0, 0, "Počáteční velikost trhliny a0 [ mm ]",
     "Initial size of the crack a0 [ mm ]"},
    {"Label13", Text, 0, 0, "Nejmenší měřitelný rozměr trhliny ad [ mm ]",
     "Detectable size of the crack ad [ mm ]"},
    // The load label list: the caption of the load row for each load type.
    {"Label12", Item, 0, 0, {}, {}, 265},
    {"Label12", Item, 1, 0, {}, {}, 266},
    {"Label12", Item, 2, 0, {}, {}, 267},
    {"Label12", Item, 3, 0, {}, {}, 268},
    {"Label10", Text, 0, 0, "Parametricky / Prvotní data", "Parametric / Raw data"},
    {"Label9", Text, 0, 0, "Parametrické rozdělení", "Parametric distribution"},
    {"Label29", Text, 0, 0, "Parametr epsilon pro omezení parametrického histogramu",
     "Parameter epsilon for bounded parametric histogram "},
    {"Label14", Text, 0, 0, "N Intervalů", "Number of intervals"},
    {"Label99", Text, 0, 0, "Projekt", "Project"},
    {"CBTypPocKmit", Item, 0, 0, "Normální", "Normal"},
    {"CBTypPocKmit", Item, 1, 0, "LogNormal_2P", "LogNormal_2P"},
    {"CBTypPocKmit", Item, 2, 0, "Gumbelovo_I", "Gumbelovo_I"},
    {"CBTypPocKmit", Item, 3, 0, "Gumbelovo_II", "Gumbelovo_II"},

    // ---- the results tab ----
    {"StringGrid1", Cell, 0, 1, "Doba výpočtu", "Execute time"},
    {"StringGrid1", Cell, 0, 2, "Zbývá ještě", "Remains"},
    {"Label3", Text, 0, 0, "Napětí DeltaSigma", "Stress range DeltaSigma"},
    {"Label19", Text, 0, 0, "Celkový počet rozkmitů Nn za n roků",
     "Total number of oscillation of stress peaks Nn per n years"},
    {"Label20", Text, 0, 0, "Akumulace účinků zatížení Sn = C * ( DeltaS^m ) * Nn",
     "Cumulated effect of Loads Sn = C * ( DeltaS^m ) * Nn"},
    {"Label25", Text, 0, 0, {}, {}, 269},
    {"Label26", Text, 0, 0, {}, {}, 270},
    {"Label27", Text, 0, 0, "Funkce spolehlivosti U ( RF = Rad - Sn )",
     "Reliability function U ( RF = Rad - Sn )"},
    {"Label28", Text, 0, 0, "Funkce spolehlivosti F ( RF = Raac - Sn )",
     "Reliability function F ( RF = Raac - Sn )"},
    {"GroupBox3", Text, 0, 0, "  Rok  ", "  Year  "},
    {"LVysledek", Text, 0, 0,
     "Doba první prohlídky na konstrukci :", "Time of the first inspection :"},
    {"BPocitej", Text, 0, 0, "&Vypočet", "&RUN"},
    {"BnUpresnit", Text, 0, 0, "&Upřesnit", "&Specification"},
    {"BPrerus", Text, 0, 0, "&Přerušení", "&Break"},
    // Czech keeps the designed hint.
    {"BPrerus",
     Hint,
     0,
     0,
     {},
     "Break calculation  ? | Break of resulting histogram calculation for interrupt"},

    // ---- the inspections tab ----
    {"Label18", Text, 0, 0, "Spolehlivosti U,D,F při výpočtu",
     "Probabilities of U,D,F events in calculation"},
    {"Label22", Text, 0, 0, "doby první prohlídky", "of the first inspection time"},
    {"Label21", Text, 0, 0, "Rok prohlídky", "Year of inspection"},
    {"Label30", Text, 0, 0, "Tabulka pravděpodobností U,D,F při",
     "Table of probabilities of D,F,Fi events in calculation"},
    {"Label23", Text, 0, 0, " výpočtu doby zvolené  ", " of the selected  "},
    {"Label31", Text, 0, 0, ".  prohlídky ( p(U)=0 )", " th  inspection time ( p(U)=0 )"},
    {"StringGrid5", Cell, 0, 0, "   Prohlídka", "  Inspection"},
    {"StringGrid5", Cell, 1, 0, "         mezi roky", "   between the years"},
    {"StringGrid3", Cell, 0, 0, {}, {}, 259},
    {"StringGrid4", Cell, 0, 0, {}, {}, 259},

    // ---- texts of its own, not of a control ----
    // Title line 2 of the graph of an input quantity from raw data. Message 106 carries this
    // title in English only (its Czech text is an arithmetic error), so both are held here.
    {"RawDataGraphTitle", Message, 0, 0, "Histogram prvotních dat", "Raw datas histogram"},

    // ---- designed captions the window shows in both languages ----
    {"index1", Text, 0, 0, "index  f (z)", "index  f (z)"},
    {"NonIndex", Text, 0, 0, "value  f (z)", "value  f (z)"},
    {"Ano2", Text, 0, 0, "&Ano", "Yes"},
    {"Ne2", Text, 0, 0, "&Ne", "No"},
    {"Label8", Text, 0, 0, "Mi", "Mi"},
    {"Label7", Text, 0, 0, "Sigma", "Sigma"},
    {"Label37", Text, 0, 0, "N int", "N int"},
    {"CBCelKmitZad", Item, 0, 0, "Parametricky", "Parametric"},
    {"CBCelKmitZad", Item, 1, 0, "RawData", "RawData"},
    {"StringGrid2", Cell, 0, 0, "p ( U )", "p ( U )"},
    {"StringGrid2", Cell, 0, 1, "p ( D )", "p ( D )"},
    {"StringGrid2", Cell, 0, 2, "p ( F )", "p ( F )"},
    {"StringGrid3", Cell, 1, 0, "    p ( U )", "    p ( U )"},
    {"StringGrid3", Cell, 2, 0, "    p ( D )", "    p ( D )"},
    {"StringGrid3", Cell, 3, 0, "    p ( F )", "    p ( F )"},
    {"StringGrid4", Cell, 1, 0, "    p ( U )", "    p ( U )"},
    {"StringGrid4", Cell, 2, 0, "    p ( F )", "    p ( F )"},
    {"StringGrid4", Cell, 3, 0, "    F", "    F"},
    // The axis titles of the results chart: item 0 the left axis, item 1 the bottom axis.
    {"Chart3", Item, 0, 0, "Pravděpodobnost  p", "Probability  p"},
    {"Chart3", Item, 1, 0, "R o k", "Y e a r"},

    // ---- hints: a short text for the tool tip, "|", the long text for the status bar ----
    {"BGrafVysl", Hint, 0, 0, "Grafy výsledků|Grafy pravděpodobností jevů U, D, F",
     "Result charts|Probability charts of the events U, D, F"},
    {"BExcel", Hint, 0, 0, "Excel|Uložení výsledků do sešitu tabulkového procesoru",
     "Spreadsheet|Save the results to a spreadsheet workbook"},
    {"OpenProjekt", Hint, 0, 0, "Otevřít výsledky|Načtení uložených výsledků ze souboru",
     "Open results|Read saved results from a file"},
    {"SaveProjekt", Hint, 0, 0, "Uložit výsledky|Uložení výsledků do souboru",
     "Save results|Save the results to a file"},
    {"BNastav", Hint, 0, 0, "Integrační metoda|Volba metody numerického integrování",
     "Integration method|Selection of the numerical integration method"},
    {"BDefHodn", Hint, 0, 0, "Předvolené hodnoty|Návrat všech vstupních údajů k předvoleným",
     "Default values|Return every input to its default value"},
    {"OAdresach", Hint, 0, 0, "O adresářích|Adresáře, se kterými program pracuje",
     "About directories|The folders the program works with"},
    {"OVerzi", Hint, 0, 0, "O verzi|Informace o verzi programu",
     "About version|Information about the program's version"},
    {"BKonec", Hint, 0, 0, "Konec|Ukončení programu", "Exit|End the program"},
    {"BPocitej", Hint, 0, 0, "Výpočet|Výpočet pravděpodobností jevů U, D, F a doby prohlídek",
     "Run|Compute the probabilities of U, D, F and the inspection times"},
    {"BnUpresnit", Hint, 0, 0, "Upřesnit|Upřesnění doby první prohlídky",
     "Refine|Refine the time of the first inspection"},
    {"BitBtn2", Hint, 0, 0, "Graf|Histogram celkového počtu rozkmitů za 1 rok",
     "Graph|Histogram of the total number of stress ranges per year"},
    {"BitBtn3", Hint, 0, 0, "Graf|Histogram meze kluzu materiálu",
     "Graph|Histogram of the yield stress of the material"},
    {"BitBtn4", Hint, 0, 0, "Graf|Histogram zatížení", "Graph|Histogram of the load"},
    {"BitBtn5", Hint, 0, 0, "Graf|Histogram počáteční velikosti trhliny",
     "Graph|Histogram of the initial size of the crack"},
    {"BitBtn6", Hint, 0, 0, "Graf|Histogram nejmenšího měřitelného rozměru trhliny",
     "Graph|Histogram of the detectable size of the crack"},
    {"EdKonstCCoV", Hint, 0, 0,
     "Variační koeficient C|Rozptyl materiálové konstanty C, lognormální se střední hodnotou C; "
     "0 je přesná hodnota. Bere ho jen zpřesněný výpočet.",
     "Coefficient of variation of C|Spread of the material constant C, lognormal with the mean "
     "C; 0 is exact. Only the refined computation takes it."},
    {"EdModelBCoV", Hint, 0, 0,
     "Variační koeficient B|Rozptyl modelového součinitele B rozkmitu napětí, lognormální se "
     "střední hodnotou 1; 0 je přesně 1. Bere ho jen zpřesněný výpočet.",
     "Coefficient of variation of B|Spread of the stress-range model factor B, lognormal with "
     "mean 1; 0 is exactly 1. Only the refined computation takes it."},
    {"CBVyber", Hint, 0, 0, "Rok|Volba roku, jehož pravděpodobnosti se zobrazí",
     "Year|Choose the year whose probabilities are shown"},

    // ---- the file dialogs of the results file, the workbook and the U-D-F report ----
    {"OpenResultsDialog", Message, 0, 0, "Otevřít výsledky", "Open results"},
    {"SaveResultsDialog", Message, 0, 0, "Uložit výsledky", "Save results"},
    // The results file has always been offered under this filter, whatever the language.
    {"ResultsFileFilter", Message, 0, 0, "Distributions Files (*.Vys)|*.Vys|All files (*.*)|*.*",
     "Distributions Files (*.Vys)|*.Vys|All files (*.*)|*.*"},
    {"SpreadsheetDialog", Message, 0, 0, "Uložit výsledky do sešitu",
     "Save the results to a workbook"},
    {"SpreadsheetFilter", Message, 0, 0, "Sešit (*.xlsx)|*.xlsx|Všechny soubory (*.*)|*.*",
     "Workbook (*.xlsx)|*.xlsx|All files (*.*)|*.*"},
    {"ReportDialog", Message, 0, 0, "Uložit kontrolní tisk U, D, F",
     "Save the check print of U, D, F"},

    // ---- which input decides the inspection year ----
    {"Citlivost1", Text, 0, 0, "&Citlivost vstupů", "Input sensiti&vity"},
    {"BCitlivost", Text, 0, 0, "Citlivost vstupů", "Input sensitivity"},
    {"BCitlivost", Hint, 0, 0,
     "Citlivost vstupů|Posune každý vstup dolů a nahoru, spočítá pro každý posun zpřesněný výpočet "
     "a ukáže, který vstup nejvíce hýbe rokem první prohlídky",
     "Input sensitivity|Moves each input down and up, runs the refined computation for each move "
     "and shows which input moves the year of the first inspection most"},

    // ---- the refined computation offered beside a classic answer that it moves ----
    {"BRefinedPlan", Text, 0, 0, "Naplánovat zpřesněným výpočtem",
     "Plan with the refined computation"},
    {"BRefinedPlan", Hint, 0, 0,
     "Zpřesněný výpočet|Přepne nastavení integrace na zpřesněný výpočet a spustí výpočet znovu",
     "Refined computation|Switches the integration settings to the refined computation and runs "
     "again"},
    // Before the refined first-inspection bracket, which stands beside the classic one (LProhl).
    {"RefinedBracket", Message, 0, 0, "zpřesněný výpočet : ", "refined computation : "},
    // %s: the years between the answers, the refined bracket, the classic bracket.
    {"RefinedEarlier", Message, 0, 0,
     "Zpřesněný výpočet dává první prohlídku o %s dříve: %s místo %s. Na rozdíl od klasického "
     "výpočtu konverguje, další intervaly jeho výsledek už nemění.",
     "The refined computation puts the first inspection %s earlier: %s instead of %s. Unlike the "
     "classic computation it converges: more intervals no longer move its answer."},
    {"RefinedLater", Message, 0, 0,
     "Zpřesněný výpočet dává první prohlídku o %s později: %s místo %s. Na rozdíl od klasického "
     "výpočtu konverguje, další intervaly jeho výsledek už nemění.",
     "The refined computation puts the first inspection %s later: %s instead of %s. Unlike the "
     "classic computation it converges: more intervals no longer move its answer."},
    // A number of years: 1, 2 to 4, and 0 or 5 and more (Czech declines them).
    {"YearsOne", Message, 0, 0, "rok", "year"},
    {"YearsFew", Message, 0, 0, "roky", "years"},
    {"YearsMany", Message, 0, 0, "let", "years"},
    // Asked after the warning about values outside 0 .. 1 in the blocks of the later inspections.
    {"DepartureRefinedPlan", Message, 0, 0,
     "Naplánovat prohlídky zpřesněným výpočtem, který dává pravděpodobnosti ve všech letech, a "
     "spustit výpočet znovu?",
     "Plan the inspections with the refined computation, which gives probabilities in every year, "
     "and run again?"},
    // The hint of a graph button whose histogram the refined computation does not form.
    {"RefinedNotFormed", Message, 0, 0,
     "Zpřesněný výpočet tento histogram netvoří: počítá přímo ze vstupních histogramů",
     "The refined computation does not form this histogram: it computes from the input "
     "histograms directly"},
    // The hint of a result cell that holds no probability.
    {"OutsideProbabilities", Message, 0, 0,
     "Hodnota mimo rozsah 0 .. 1: přepočet pro další prohlídky zde nedává pravděpodobnost",
     "A value outside 0 .. 1: the update for the later inspections gives no probability here"},

    // ---- the inspection history on the inspections tab ----
    {"LHistory", Text, 0, 0, "Historie prohlídek", "Inspection history"},
    {"HistoryYear", Message, 0, 0, "Rok", "Year"},
    {"HistoryOutcome", Message, 0, 0, "Výsledek", "Outcome"},
    {"HistorySize", Message, 0, 0, "Velikost [mm]", "Size [mm]"},
    {"HistoryDeviation", Message, 0, 0, "σ [mm]", "σ [mm]"},
    {"HistoryNoCrack", Message, 0, 0, "bez trhliny", "no crack"},
    {"HistoryCrack", Message, 0, 0, "nalezena trhlina", "crack found"},
    {"HistoryRepaired", Message, 0, 0, "opraveno", "repaired"},
    // The name a screen reader gives a field of the history. %s: the record's number, the column.
    {"HistoryFieldName", Message, 0, 0, "Historie prohlídek, záznam %s: %s",
     "Inspection history, record %s: %s"},
    {"BHistoryAdd", Text, 0, 0, "Přidat záznam", "Add record"},
    {"BHistoryAdd", Hint, 0, 0, "Přidat záznam|Přidá záznam prohlídky na konec historie",
     "Add record|Adds an inspection record at the end of the history"},
    {"BHistoryRemove", Text, 0, 0, "Odebrat záznam", "Remove record"},
    {"BHistoryRemove", Hint, 0, 0, "Odebrat záznam|Odebere vybraný záznam z historie",
     "Remove record|Removes the chosen record from the history"},
    {"BHistoryPlan", Text, 0, 0, "Plánovat z historie", "Plan from the history"},
    {"BHistoryPlan", Hint, 0, 0,
     "Plánovat z historie|Spustí zpřesněný výpočet a naplánuje další prohlídky podle historie "
     "prohlídek",
     "Plan from the history|Runs the refined computation and plans the next inspections from the "
     "inspection history"},
    // The legend of the records' marks on the results charts.
    {"HistoryMarks", Message, 0, 0, "Záznamy historie", "History records"},

    // ---- names for a screen reader of the fields that share the label of their row ----
    {"YearStartName", Message, 0, 0, "Počet roků: začátek", "Number of years: start"},
    {"YearStepName", Message, 0, 0, "Počet roků: krok", "Number of years: step"},
    {"YearEndName", Message, 0, 0, "Počet roků: konec", "Number of years: end"},
    {"ConstantCCoVName", Message, 0, 0, "Variační koeficient materiálové konstanty C",
     "Coefficient of variation of the material constant C"},
    {"ModelFactorCoVName", Message, 0, 0, "Variační koeficient modelového součinitele B",
     "Coefficient of variation of the model factor B"},
    // The buttons the window shows when it is too narrow for its tool buttons or its tabs.
    {"MoreToolsName", Message, 0, 0, "Další nástroje", "More tools"},
    {"TabsLeftName", Message, 0, 0, "Posunout karty vlevo", "Scroll the tabs left"},
    {"TabsRightName", Message, 0, 0, "Posunout karty vpravo", "Scroll the tabs right"},

    // ---- the results tab: the scale of the chart's probability axis ----
    {"LogOsa", Text, 0, 0, "Logaritmická osa pravděpodobnosti", "Logarithmic probability axis"},
};

}  // namespace

// Gives code outside this source file its way to the rows, since the array sits in an unnamed
// namespace and cannot be named from elsewhere. The main window has this function of its own:
// SecondaryWindowCaptionTable answers `CaptionWindow::Main` with an empty span, so a lookup by
// window number has to send Main here and the other windows there. The call takes no language,
// because each row carries both texts and the choice is made later, when `CaptionEntry::In` is
// given a Language. Switching the language therefore needs no second table and no reload.
std::span<const CaptionEntry> MainWindowCaptionTable() {
    // The array converts to a span that holds only a pointer and the row count, so nothing is
    // copied and the count follows the initializer by itself when a row is added or removed. The
    // array has static storage duration and its texts view string literals, so the caller may keep
    // the span, or a view of one text, for as long as the program runs. The rows are constant: a
    // caption that changes while the program runs, such as the one kept in
    // `Language::loadLabelCaption`, has to be stored elsewhere.
    return kMainWindow;
}

}  // namespace ferrolyt
