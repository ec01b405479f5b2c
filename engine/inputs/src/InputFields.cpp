/*
 * Holds the table that ties each input control to its kind, check, reaction to an edit, settings
 * key and place in Inputs, and searches it by control name or by key. The checks, the edit
 * reactions and the batch tool's KEY=VALUE setting all go through these lookups, so a new field
 * mostly takes effect by getting an entry here. NotifyChangedInputs walks the same table to find
 * out which fields differ between two states of the inputs.
 */
#include "engine/inputs/InputFields.h"

#include <algorithm>
#include <cassert>

#include "model/Project.h"

namespace ferrolyt {
namespace {

using enum InputFieldKind;
using enum EditReaction;

using FieldCheck = FieldCheckResult (*)(const Language&, Inputs&);
using FieldAccess = InputFieldValue (*)(Inputs&);

// The member of Inputs behind a field, and the members of a quantity row by slot: a table entry
// holds plain function pointers.
template <auto Member>
InputFieldValue Of(Inputs& inputs) {
    // The result points into the Inputs passed in, so it must not outlive that object. The
    // member's type decides which pointer the variant holds, and callers have to ask for that same
    // type.
    return &(inputs.*Member);
}
template <auto Pair, auto Check>
InputFieldValue CheckOf(Inputs& inputs) {
    // Reads from left to right: first the radio pair inside Inputs, then one of the two flags
    // inside that pair.
    return &(inputs.*Pair.*Check);
}
template <int Slot, auto Member>
InputFieldValue RowOf(Inputs& inputs) {
    return &(inputs.Quantity(Slot).*Member);
}

// The slot is a template argument because a FieldCheck takes only the language and the inputs:
// each slot needs a function of its own to carry its number.
template <int Slot>
FieldCheckResult CheckMean(const Language& language, Inputs& inputs) {
    return CheckQuantityParameter(language, inputs, Slot, QuantityParameter::Mean);
}
template <int Slot>
FieldCheckResult CheckDeviation(const Language& language, Inputs& inputs) {
    return CheckQuantityParameter(language, inputs, Slot, QuantityParameter::Deviation);
}
template <int Slot>
FieldCheckResult CheckIntervals(const Language& language, Inputs& inputs) {
    return CheckQuantityIntervalCount(language, inputs, Slot);
}

// A number edit of the deterministic inputs, kept under its own name.
constexpr InputField Edit(std::string_view control, InputFieldKind kind, FieldCheck check,
                          EditReaction reaction, FieldAccess value) {
    // The control name appears twice, the second time as the settings key. The zeros are the slot
    // and the item count, which a plain edit does not use.
    return {control, kind, check, reaction, control, 0, 0, {}, value};
}
// One item of a menu radio pair.
constexpr InputField MenuItem(std::string_view control, std::string_view key,
                              std::string_view partner, FieldAccess value) {
    // ClickMenuItem looks the partner up by its control name and uses the result without a test,
    // so both items of a pair must be in the table and name each other.
    return {control, MenuCheck, nullptr, MenuChoice, key, 0, 0, partner, value};
}
template <int Slot>
constexpr InputField MeanEdit(std::string_view control) {
    // The reaction is None because the check itself reports the slot to rebind: a changed mean
    // costs this quantity's histogram and the derived results, not the other quantities'
    // histograms.
    return {control, Real,    CheckMean<Slot>,
            None,    control, Slot,
            0,       {},      RowOf<Slot, &QuantityInputs::meanText>};
}
template <int Slot>
constexpr InputField DeviationEdit(std::string_view control) {
    return {control, Real,    CheckDeviation<Slot>,
            None,    control, Slot,
            0,       {},      RowOf<Slot, &QuantityInputs::deviationText>};
}
template <int Slot>
constexpr InputField IntervalCountEdit(std::string_view control) {
    return {control, Integer, CheckIntervals<Slot>,
            None,    control, Slot,
            0,       {},      RowOf<Slot, &QuantityInputs::intervalCountText>};
}
template <int Slot>
constexpr InputField SourceCombo(std::string_view control) {
    // There is no check function; SetChoice compares the index with the item count given here. The
    // QuantitySource reaction also makes it switch the row's parametersEnabled, which is true just
    // for kParametricSource.
    return {control,
            ItemIndex,
            nullptr,
            QuantitySource,
            control,
            Slot,
            kQuantitySourceCount,
            {},
            RowOf<Slot, &QuantityInputs::source>};
}
template <int Slot>
constexpr InputField TypeCombo(std::string_view control) {
    // Handled like the source combo, except that a new type leaves parametersEnabled alone.
    return {control,
            ItemIndex,
            nullptr,
            QuantityType,
            control,
            Slot,
            kQuantityTypeCount,
            {},
            RowOf<Slot, &QuantityInputs::type>};
}

// clang-format off
constexpr InputField kFields[] = {
    {"CBTypNamahani", ItemIndex, nullptr, LoadType, "CBTypNamahani", 0, kLoadTypeCount, {},
     Of<&Inputs::loadType>},
    Edit("EdEps", Real, CheckEpsilon, HistogramGrid, Of<&Inputs::epsilonText>),
    Edit("EdPocetIntervalu", Integer, CheckIntervalCount, HistogramGrid,
         Of<&Inputs::intervalCountText>),
    Edit("EdKonstC", Real, CheckMaterialConstant, MaterialOrSection,
         Of<&Inputs::materialConstantText>),
    Edit("EdMocM", Real, CheckExponent, MaterialOrSection, Of<&Inputs::exponentText>),
    Edit("EdKonstCCoV", Real, CheckMaterialConstantCoV, Spread,
         Of<&Inputs::materialConstantCoVText>),
    Edit("EdModelBCoV", Real, CheckModelFactorCoV, Spread, Of<&Inputs::modelFactorCoVText>),
    Edit("EdRokT", Integer, CheckStartYear, Years, Of<&Inputs::startYearText>),
    Edit("EdRokKrok", Integer, CheckYearStep, Years, Of<&Inputs::yearStepText>),
    Edit("EdRokKon", Integer, CheckEndYear, Years, Of<&Inputs::endYearText>),
    // Span, height and width take integer keys although their checks read a real.
    Edit("EdSirkaB", Integer, CheckWidth, MaterialOrSection, Of<&Inputs::widthText>),
    Edit("EdVyskaH", Integer, CheckHeight, MaterialOrSection, Of<&Inputs::heightText>),
    Edit("EdRozpetiS", Integer, CheckSpan, MaterialOrSection, Of<&Inputs::spanText>),
    // The menu pairs the run reads; their keys are not the items' names.
    MenuItem("Ano2", "Kont.Tisk Ano", "Ne2",
             CheckOf<&Inputs::controlPrint, &MenuRadioPair::firstChecked>),
    MenuItem("Ne2", "Kont.Tisk Ne", "Ano2",
             CheckOf<&Inputs::controlPrint, &MenuRadioPair::secondChecked>),
    MenuItem("DolMez", "Dolni mez", "HorMez",
             CheckOf<&Inputs::laterInspectionBound, &MenuRadioPair::firstChecked>),
    MenuItem("HorMez", "Horni Mez", "DolMez",
             CheckOf<&Inputs::laterInspectionBound, &MenuRadioPair::secondChecked>),

    MeanEdit<2>("EdPocKmitMi"), MeanEdit<3>("EdMezKluMi"), MeanEdit<4>("EdZatMi"),
    MeanEdit<5>("EdPoNaTrMi"), MeanEdit<6>("EdNejRozMi"),
    DeviationEdit<2>("EdPocKmitSigma"), DeviationEdit<3>("EdMezKluSigma"),
    DeviationEdit<4>("EdZatSigma"), DeviationEdit<5>("EdPoNaTrSigma"),
    DeviationEdit<6>("EdNejRozSigma"),
    IntervalCountEdit<2>("EdPocKmitN"), IntervalCountEdit<3>("EdMezKluN"),
    IntervalCountEdit<4>("EdZatN"), IntervalCountEdit<5>("EdPoNaTrN"),
    IntervalCountEdit<6>("EdNejRozN"),
    SourceCombo<2>("CBCelKmitZad"), SourceCombo<3>("CBMezKluZad"), SourceCombo<4>("CBZatZad"),
    SourceCombo<5>("CBPoNaTrZad"), SourceCombo<6>("CBNejRozZad"),
    TypeCombo<2>("CBTypPocKmit"), TypeCombo<3>("CBTypMezKlu"), TypeCombo<4>("CBTypZat"),
    TypeCombo<5>("CBTypPoNaTr"), TypeCombo<6>("CBTypNejRoz"),

    // Pd is checked like the others and set by the batch tool under its name, but the settings
    // file never keeps it; nor the project text, which has no key at all.
    {"EdNavPravd", Real, CheckDesignProbability, DesignProbability, "EdNavPravd", 0, 0, {},
     Of<&Inputs::designProbabilityText>, false},
    {"EdProjekt", Text, nullptr, None, {}, 0, 0, {}, Of<&Inputs::projectText>, false},
};
// clang-format on

char LowerAscii(char c) {
    // Changes plain ASCII capitals only, independent of the locale: 'K' is 10 past 'A' and becomes
    // 'k', 10 past 'a'.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameKey(std::string_view a, std::string_view b) {
    // The sizes have to be compared first, because std::equal reads as many characters from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

}  // namespace

std::span<const InputField> InputFields() {
    return kFields;
}

// Control names must match exactly, case included. The pointer leads into the constant table and
// stays valid for the whole run; an unknown name gives null.
const InputField* FindInputField(std::string_view control) {
    const auto* found =
        std::find_if(std::begin(kFields), std::end(kFields),
                     [control](const InputField& f) { return f.control == control; });
    return found == std::end(kFields) ? nullptr : found;
}

const InputField* FindInputFieldByKey(std::string_view key) {
    // Without this test an empty key would match EdProjekt, whose settings key is empty, and the
    // project text would look like a field that can be set by key.
    if (key.empty()) return nullptr;
    // Case does not matter here, so "kont.tisk ano" finds the entry of Ano2, whose key differs
    // from its control name.
    const auto* found =
        std::find_if(std::begin(kFields), std::end(kFields),
                     [key](const InputField& f) { return SameKey(f.settingsKey, key); });
    return found == std::end(kFields) ? nullptr : found;
}

// The caller has to copy the inputs before it changes them and call this afterwards; fields with
// equal values are not reported.
void NotifyChangedInputs(Project& project, const Inputs& before) {
    Inputs old = before;  // the accessors hand out members of a non-const Inputs
    for (const InputField& field : kFields) {
        // Both states go through the same accessor, so both variants hold the same pointer type
        // and the get cannot fail. The values behind the pointers are compared, not the addresses.
        const bool same = std::visit(
            [&](auto* now) { return *now == *std::get<decltype(now)>(field.value(old)); },
            field.value(project.inputs));
        if (!same) project.NotifyInputChanged(field.control);
    }
    // The year selector has no entry in the table, so the loop cannot see it change, for example
    // when CheckStartYear fills it.
    if (old.yearSelectorText != project.inputs.yearSelectorText) {
        project.NotifyInputChanged("CBVyber");
    }
}

}  // namespace ferrolyt
