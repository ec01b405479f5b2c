// Reading a histogram file back: the program writes it for other programs, and what it writes it
// must be able to read, line by line, to the same bytes.
#include <charconv>
#include <limits>

#include "histview/HistogramFile.h"
#include "texts/MessageFormat.h"
#include "texts/MessageTexts.h"
#include "texts/NumberText.h"

namespace ferrolyt {
namespace {

using Reason = HistogramFileProblem::Reason;

constexpr std::string_view kLineEnd = "\r\n";

// The lines of the text, each without its CR LF; the text of a whole file ends in one.
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}

    // The next line, or nothing at the end of the text.
    std::optional<std::string_view> Next() {
        if (text_.empty()) return std::nullopt;
        ++number_;
        // An empty line comes back as an empty view, which callers can tell from the end of the
        // text. Without a further CR LF the rest is the last line: "a\r\nb" gives "a", then "b",
        // then nothing.
        const std::size_t end = text_.find(kLineEnd);
        const std::string_view line = text_.substr(0, end);
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + kLineEnd.size());
        return line;
    }
    int Number() const { return number_; }
    bool AtEnd() const { return text_.empty(); }

  private:
    // The part not yet read. It is a view, as are the lines handed out, so the caller's text must
    // outlive them all.
    std::string_view text_;
    // Number of the line last handed out, 0 before the first. It stays put at the end of the text,
    // so a missing line is reported as this number plus one.
    int number_ = 0;
};

// The number must fill the whole text: "12 " and "+12" give nothing, as do an empty text and a
// value beyond 64 bits. A minus sign is accepted, so callers check the range themselves.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::variant<HistogramFileContents, HistogramFileProblem> ParseHistogramFile(
    std::string_view text) {
    Lines lines(text);
    HistogramFileContents contents;
    std::optional<HistogramFileProblem> problem;
    // Keeps the first problem only, placed at the line last read; later calls change nothing.
    const auto refuse = [&](Reason reason, std::string_view line, std::string expected = {}) {
        if (!problem)
            problem = HistogramFileProblem{reason, lines.Number(), std::string(line),
                                           std::move(expected)};
    };
    // The next line, which must be `fixed`, or start with `key` (whose value is returned).
    const auto line = [&](std::string_view fixed, bool isKey) -> std::optional<std::string_view> {
        // After a problem no further line is read, so the calls below can follow one another
        // unchecked.
        if (problem) return std::nullopt;
        const std::optional<std::string_view> next = lines.Next();
        if (!next) {
            problem = HistogramFileProblem{
                Reason::Missing, lines.Number() + 1, {}, std::string(fixed) + (isKey ? "..." : "")};
            return std::nullopt;
        }
        if (isKey ? !next->starts_with(fixed) : *next != fixed) {
            refuse(Reason::WrongLine, *next, std::string(fixed) + (isKey ? "..." : ""));
            return std::nullopt;
        }
        // A matched fixed line gives an empty view, a key line the text after the key, which may
        // also be empty.
        return next->substr(isKey ? fixed.size() : next->size());
    };
    line("[Description]", false);
    if (const auto value = line("Identification=", true)) contents.identification = *value;
    for (std::string_view fixed : {"Type=Discrete", "Form=Frequency", "", "[Parameters]"}) {
        line(fixed, false);
    }
    std::optional<double> min;
    std::optional<double> max;
    if (const auto value = line("Min=", true)) {
        contents.minText = *value;
        min = ParseRealText(*value, {.firstCommaIsPoint = true});
        if (!min) refuse(Reason::NoNumber, *value);
    }
    if (const auto value = line("Max=", true)) {
        contents.maxText = *value;
        max = ParseRealText(*value, {.firstCommaIsPoint = true});
        if (!max) refuse(Reason::NoNumber, *value);
        // Equal limits are refused too. The test needs both numbers, and it is the Max line that
        // gets reported.
        if (min && max && !(*min < *max)) refuse(Reason::MinNotBelowMax, *value);
    }
    std::int64_t bins = 0;
    if (const auto value = line("Bins=", true)) {
        const std::optional<std::int64_t> count = WholeNumber(*value);
        if (!count) refuse(Reason::NoWholeNumber, *value);
        // With a capacity of 256, both 0 and 257 are refused. This bounds the loop over the counts
        // before it starts.
        if (count && (*count < 1 || *count > kHistogramCapacity)) {
            refuse(Reason::BinsOutOfRange, *value);
        }
        bins = count.value_or(0);
    }
    std::string totalText;
    int totalLine = 0;
    if (const auto value = line("Total=", true)) {
        totalText = *value;
        totalLine = lines.Number();
        const std::optional<std::int64_t> total = WholeNumber(*value);
        if (!total) refuse(Reason::NoWholeNumber, *value);
        contents.total = total.value_or(0);
    }
    line("", false);
    line("[Bins]", false);
    std::int64_t sum = 0;
    bool sumFits = true;
    for (std::int64_t bin = 0; bin < bins && !problem; ++bin) {
        const std::optional<std::string_view> next = lines.Next();
        if (!next) {
            problem = HistogramFileProblem{Reason::Missing, lines.Number() + 1, {}, {}};
            break;
        }
        const std::optional<std::int64_t> count = WholeNumber(*next);
        if (!count) refuse(Reason::NoWholeNumber, *next);
        contents.counts.push_back(count.value_or(0));
        // After the first overflow the short circuit leaves the sum alone and the flag stays
        // false, so a wrapped sum can't pass for a matching total.
        sumFits = sumFits && !__builtin_add_overflow(sum, count.value_or(0), &sum);
    }
    if (!problem && !lines.AtEnd()) {
        const std::optional<std::string_view> next = lines.Next();
        refuse(Reason::DataLeftOver, next.value_or(std::string_view()));
    }
    // Compared only when everything else was accepted. Counts 3 and 4 under a total of 10 report
    // "7" as expected; an overflowed sum has no usable value and shows "?".
    if (!problem && (!sumFits || sum != contents.total)) {
        problem = HistogramFileProblem{Reason::TotalDiffers, totalLine, totalText,
                                       sumFits ? std::to_string(sum) : std::string("?")};
    }
    if (problem) return *problem;
    return contents;
}

// Builds the reason first, then sets it into message 648 together with the line number and the
// line's text. Only two reasons carry the expected text: the wrong line, in quotes, and the
// differing total, as the sum found.
std::string HistogramFileProblemText(const Language& language,
                                     const HistogramFileProblem& problem) {
    const auto text = [&](int number) { return TextCis(language, number); };
    std::string reason;
    switch (problem.reason) {
        case Reason::Missing:
            reason = text(655);
            break;
        case Reason::WrongLine:
            reason = FormatMessage(text(649), {"\"" + problem.expected + "\""});
            break;
        case Reason::NoWholeNumber:
            reason = text(650);
            break;
        case Reason::NoNumber:
            reason = text(651);
            break;
        case Reason::BinsOutOfRange:
            reason = text(652);
            break;
        case Reason::MinNotBelowMax:
            reason = text(653);
            break;
        case Reason::TotalDiffers:
            reason = FormatMessage(text(654), {problem.expected});
            break;
        case Reason::DataLeftOver:
            reason = text(656);
            break;
    }
    return FormatMessage(text(648), {std::to_string(problem.line), problem.text, reason});
}

}  // namespace ferrolyt
