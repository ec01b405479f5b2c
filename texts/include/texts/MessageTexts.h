#pragma once

#include <string>

#include "texts/Language.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {

// The numbered bilingual texts of the program: every message box, and a number of captions and
// headings set at run time, take their wording from here by number. Callers append values or fill
// "%s" placeholders (FormatMessage) but never hold wording of their own.
//
// Returns the UTF-8 text of message `number` in the language chosen by `language.czech`. A number
// without a text gives "TextCis[<number>] neexistuje !" (Czech) or "TextCis[<number>] no exist !"
// (English), so a wrong number shows up on screen instead of failing.
//
// Composed texts: 42 quotes the current load label caption; 46 (the main window title, to which
// the caller appends the version and " )") and 238 (the heading of charts, reports and the
// spreadsheet) carry the program's descriptive title.
std::string TextCis(const Language& language, int number);

// Message 106 has one text per language that suits only one of its two users; these give each use
// a fitting text in both languages.
// The sixth arithmetic fault of the parametric generator, after 101-105 ("undefined operation").
std::string ArithmeticFaultText106(const Language& language);
// The chart title of the graph of an input quantity built from raw data.
std::string RawDataChartTitle106(const Language& language);

}  // namespace ferrolyt
