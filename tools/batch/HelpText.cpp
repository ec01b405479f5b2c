/*
 * Builds the help text as one string: a raw literal with the usage block and the sections of run,
 * histogram and study, then the text of FitHelpText joined on behind it. The literal is plain
 * prose that no compiler checks against the options, so it has to be kept in step by hand with the
 * code it describes. The thirteen file names under --dis, and their order, repeat the table that
 * WriteHistogramFiles walks. The column header under --history repeats the line that
 * ReadInspectionHistory compares with, character for character.
 */
#include "HelpText.h"

#include "FitCommand.h"

namespace ferrolyt::batch {

// The command fit is described in two places: its usage lines stand in the literal here, while its
// own section comes from FitHelpText, so a new or renamed option of fit has to be entered in both.
// Some values are likewise written out although other code holds them. The 0.5 mm for an empty
// deviation is fixed text here, whereas ReadInspectionHistory takes that number as an argument
// from its caller, and the words "written:", "not written:" and "skipped:" are those
// WriteHistogramFiles puts before each path. A change there needs the same change in this text.
std::string HelpText() {
    // In a raw literal each space and line break is printed as it stands, so the indentation below
    // is the layout the user sees and must not follow the code's own indentation. "Usage:" follows
    // the opening parenthesis directly, which avoids an empty first line, and the break before the
    // closing parenthesis lets the text of FitHelpText start on a line of its own. A closing
    // parenthesis followed directly by a double quote would end the literal early; help text that
    // needs that pair needs a delimiter on the literal first. The + works because FitHelpText
    // returns a std::string.
    return R"(Usage:
  ferrolyt-batch run [--settings FILE.INI] [--project FILE.Vys] [--set KEY=VALUE]...
                     [--data STEM=FILE]... [--fit TYPE|best|histogram] [--criterion C]
                     [--csv FILE] [--report FILE] [--save-project FILE.Vys] [--xlsx FILE]
                     [--dis DIR] [--accuracy FILE] [--sensitivity FILE] [--refined]
                     [--history FILE] [--no] [--threads N]
  ferrolyt-batch histogram --type T --mi X --sigma Y [--p3 Z] [--p4 W] --n N --eps E
  ferrolyt-batch fit FILE [--n N] [--eps E] [--min X] [--max X] [--discrete] [--characteristics]
                     [--criterion tightness|aic|bic|ks|ad]
  ferrolyt-batch study DETAILS.csv --out RESULTS.csv [--refined] [--threads N] [--shard I/N]
                       [--resume]
  ferrolyt-batch --help

run
  Computes the yearly probabilities of the events U (crack below the smallest measurable size),
  D (detectable) and F (failure) and the inspections. The inputs are first those of a first start
  of the program (three-point bending, years 0 / 1 / 80, 64 intervals, epsilon 1E-8,
  Pd = 2.277E-2, Gaussian quadrature, English); the sources below change them in this order,
  whatever the order on the command line.
  --settings FILE  reads a settings file of the program (*.INI) as the program does when it
                   starts: the inputs, the language and the menu checks of the main window, and
                   the method and parameters of the integration settings window. A key the file
                   does not hold keeps its value. Each field the file fills is checked as if
                   the person had left it. A file that cannot be read, a value in it that its
                   field check refuses, or an integration parameter that is no number ends the
                   tool with its message and exit status 2.
  --project FILE   opens a results file (*.Vys) as the program's open command does: the inputs,
                   the language, the integration settings and the histograms it keeps, so the run
                   reuses R(ad) and R(aac) and forms only the years. A file that is refused
                   (unreadable, truncated, damaged) prints its message and ends the tool with exit
                   status 2 before anything is run or written.
  --set KEY=VALUE  sets one input over the sources, in the order given. KEY is the settings-file
                   key of the main window's field without its window prefix, any case: EdRokT,
                   EdRokKrok, EdRokKon, EdEps, EdPocetIntervalu, EdRozpetiS, EdVyskaH, EdSirkaB,
                   EdKonstC, EdMocM, EdKonstCCoV and EdModelBCoV (the coefficients of variation
                   of C and of the stress-range model factor B, lognormal with the mean EdKonstC
                   and 1; 0 exact, below 2; only the refined computation takes them),
                   CBTypNamahani (0..3), EdNavPravd (Pd), the Mi, Sigma and N fields and the
                   source (0 parametric, 1 raw data) and type (0..3) lists of the five quantities (EdPocKmitMi ... EdNejRozN, CBCelKmitZad ... CBNejRozZad,
                   CBTypPocKmit ... CBTypNejRoz), "Kont.Tisk Ano", "Kont.Tisk Ne", "Dolni mez",
                   "Horni Mez" (0 or 1), and of the integration settings CBMetoda (0 trapezoid,
                   1 Simpson, 2 Romberg, 3 adaptive, 4 Gaussian), EdNintegrace, EdN, EdTol0.
                   A value the program's own field check refuses is refused with its message
                   (exit status 2). Like the compute button, the run first copies EdPocetIntervalu
                   into the five N fields, so the interval count is set with EdPocetIntervalu.
  --data STEM=FILE gives the row STEM (PocKmit, MezKlu, Zat, PoNaTr or NejRoz) the histogram of
                   the raw-data file FILE, after the --set values, as switching the row's source
                   to raw data and closing the raw-data window would: the data's histogram with
                   the main window's interval count (EdPocetIntervalu) between the data's
                   extremes, fitted with its epsilon (EdEps). A file that cannot be read, or an
                   unknown STEM, ends the tool with exit status 2.
  --fit CHOICE     what every --data row gets: histogram (the default) the data's own
                   histogram; best the first type of the fit's ranking; or a type by its index
                   0..23 or its name in either language (any case), which the fit must offer
                   (otherwise the offered types are listed, exit status 1).
  --criterion C    the ranking "best" takes the first of: tightness (the default), aic, bic, ks
                   or ad, as in the raw-data window's list.
  The outputs, in this order:
  --report FILE    turns the control print on; the run writes the U-D-F report to FILE at its end.
                   The report lists the inspections: a run that finds no first inspection writes
                   none and says why on standard error (exit status 1).
  --save-project FILE
                   saves the project as a results file (*.Vys), as the program's save command.
  --xlsx FILE      writes the inspection sheet of the program's spreadsheet export to FILE as an
                   .xlsx workbook, replacing a file that is there.
  --dis DIR        writes every input and intermediate histogram as a histogram file (*.dis) in
                   DIR, which is made when missing: input-PocKmit.dis, input-MezKlu.dis,
                   input-Zat.dis, input-PoNaTr.dis, input-NejRoz.dis, DeltaSigma.dis (the stress
                   range), DeltaSm.dis (DeltaS^m), R-ad.dis, R-aac.dis, Nn.dis, Sn.dis,
                   margin-U.dis (R(ad) - Sn) and margin-F.dis (R(aac) - Sn). Nn, Sn and the
                   margins are those of the last year computed. The stress range and DeltaS^m
                   keep no count scale; their frequencies count the smallest probability once.
                   A histogram the run has not formed, or an empty one (N = 0), is skipped with
                   a note.
  --accuracy FILE  writes the accuracy check year by year to FILE, a second CSV file beside the
                   probabilities (whose columns stay as they are): the header year,F,F_check and
                   one line per computed year with p(F) of the run and p(F) of its check, in full
                   precision. A classic run is checked against the refined computation of the same
                   inputs, a refined run against itself with half as many intervals of every input
                   but the annual counts. Whether or not the option is given, the check's line
                   ("Accuracy check, ...") goes to standard error after the inspections.
  --sensitivity FILE
                   after a run that ends normally, computes which input decides the inspection
                   year and writes the table to FILE as CSV (before --xlsx, whose workbook then
                   has a sheet of it): each quantity's Mi moved by -1 and +1 Sigma and its Sigma
                   multiplied by 0.5 and 1.5, and C, m, h, w and s by -10 % and +10 %, each move a
                   refined run of its own, exactly as --refined --set KEY=VALUE runs it. The header
                   input,parameter,base,low,high,first_year_low,first_year_high,pF_low,pF_high,
                   elasticity (one line), then one line per input, the most decisive first:
                   input is the settings key moved, parameter mean, sigma or value, low and high
                   the texts set, first_year_* the first year with p(F) >= Pd (empty: not
                   reached), pF_* p(F) in the first year of the refined run of the inputs as
                   given, elasticity d ln p(F) / d ln x from the two moves. A move that is
                   refused or does not run leaves its fields empty and is named on standard
                   error with the reason.
  --refined        computes with the refined computation instead of the classic histogram
                   arithmetic (as the settings key Nastaveni*Form9.ChBRefined=1 does): every input
                   interval at its value, the crack-growth integral to about 1e-12 whatever the
                   method, Nn as the exact sum of the annual counts and no re-rounding onto grids.
                   Later inspections are planned from its p(U), p(D), p(F) as in the classic run.
  --history FILE   plans with the refined computation (--refined is needed) from the inspection
                   history in FILE: the header year,outcome,size_mm,sd_mm and one record a line
                   in years that do not decrease, the outcome none (no crack found), crack (found
                   and measured: its size in mm and the standard deviation of the measurement,
                   0.5 mm when empty) or repaired (a new initial crack from that year on). Block 0
                   of the CSV then holds for each year the probabilities given the records up to
                   that year, the later blocks the inspections after the last record, each
                   assumed to find no crack, and the first-inspection line names the next
                   inspection after the history (or says that the last record's year already
                   reaches Pd). A malformed or unordered history is refused with its line
                   (status 2), as is a history without --refined.
  --csv FILE       writes the probabilities to FILE instead of standard output: the header
                   year,U0,D0,F0,U1,D1,F1,...,U10,D10,F10 and one line per computed year with
                   every block of the results table, each number in full precision.
  --no             answers No to the questions (the confirmation of the years, the overwriting
                   of an existing report, results file or histogram file); without it they are
                   answered Yes.
  --threads N      threads of the resistance integrals; 0 (the default) uses every core.
  An output is written only when the program's own command for it would be available after the
  run: the results file once the run has formed its results, the spreadsheet once it has found
  the first inspection, a histogram file once the histogram's graph button is enabled. Every
  file is written whole or not at all. For each of --save-project, --xlsx and --dis a line on
  standard error says "written: FILE", or "not written: FILE" or "skipped: FILE" with the reason.
  The first-inspection bracket and the inspection table go to standard output, or to standard
  error when the CSV goes to standard output. Every message box of the run goes to standard
  error with its title, each question followed by its answer; on a terminal a progress bar
  shows the resistance integrals and the years. Ctrl-C interrupts the run like the interrupt
  button (a second Ctrl-C before the run reacts ends the program).
  Exit status: 0 when every year was computed (whether or not an inspection was found) and every
  output asked for was written (or its overwriting declined); 1 when the run was refused,
  declined or stopped, or an output was not written; 130 when the run was interrupted; 2 for a
  wrong command line, a settings or results file that is refused, or a refused --set value.

histogram
  Prints the working histogram of a parametric distribution, as the generator builds it before
  its empty end intervals are trimmed: one line "i value probability" per interval (the value is
  the interval's midpoint), then the lines "Min", "Max" (outer edges), "dx", "N" and "Total",
  numbers only, in full precision.
  --type T         the distribution by its index 0..23 or its name (Normal, LogNormal_2P, ...)
  --mi, --sigma    the parameters p1 and p2 (for most types mean and standard deviation)
  --p3, --p4       the parameters p3 and p4 where the type has them (default 0)
  --n N            the number of intervals, 3..256
  --eps E          densities below E times the peak count as negligible
  A generation that fails prints its message and ends with exit status 1.

study
  Computes many details, each as its own run: one row of DETAILS.csv is one detail. The first
  line names the columns: id (required), any --set KEY of run (an empty cell keeps the value of
  a first start or of the detail's files), and optionally settings (a settings file, *.INI),
  project (a results file, *.Vys), history (an inspection-history file, as --history takes it)
  and refined (0 or 1; an empty cell or no such column takes --refined). File names are
  relative to the folder of DETAILS.csv. A detail is computed as `run --settings S --project P
  --set KEY=VALUE... --history H [--refined]` computes it, its questions answered Yes; with a
  history its brackets are the inspections after the history, and a last record already due
  says so in its status. An unknown column or one given twice refuses the file (exit status 2).
  RESULTS.csv gets one row per detail, in the order of DETAILS.csv, with the columns
    position     the detail's row among the details (1 for the first)
    id           its id
    first_from, first_to
                 the first-inspection bracket (empty when none is found)
    pF           p(F) in the year first_to, in full precision
    later        the later inspections' brackets, e.g. "47-48 49-50"
    check_from, check_to, check_shift
                 the accuracy check: the comparison's first-inspection bracket and the years by
                 which the detail's first inspection lies later (negative: earlier)
    status       ok, or the message that refused the detail (its other cells then stay empty)
  A refused detail never stops the study. The rows are written as they are done, each whole, so
  the output is valid at any moment.
  --refined        computes every detail without a refined cell of its own with the refined
                   computation.
  --threads N      details computed at once, each on one thread; 0 (the default) uses every
                   core.
  --shard I/N      computes only the details whose position modulo N is I (0 <= I < N), so that
                   N processes on any machines share a study: their outputs, put together with
                   one header and sorted by position, are the output of the whole study.
  --resume         keeps the rows RESULTS.csv already holds and computes only the details whose
                   ids it lacks (a last line cut short by a killed study is computed again). A
                   missing RESULTS.csv is started anew; without --resume a RESULTS.csv that
                   is there is replaced.
  On a terminal a progress bar shows the details done. Ctrl-C (or SIGTERM) stops the study after
  the details under way and leaves a valid output (exit status 130); --resume goes on from it.
  Exit status: 0 when every detail has its row (ok or refused); 1 when the output cannot be
  written; 2 for a wrong command line or a details file that is refused; 130 when stopped.
)" + FitHelpText();
}

}  // namespace ferrolyt::batch
