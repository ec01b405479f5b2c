#pragma once

#include <string_view>

#include "model/CacheMarks.h"
#include "model/RunDisplay.h"
#include "texts/Language.h"

namespace ferrolyt {

// Windows that mirror the model implement this and register with the Project. Each call comes
// once per routine that changed something, after the change.
class ProjectObserver {
  public:
    virtual ~ProjectObserver() = default;

    // The graph buttons follow the marks.
    virtual void CacheMarksChanged(const CacheMarks& /*marks*/) {}
    // Panels, menus, the interrupt button, the gauge and the result displays follow this.
    virtual void RunDisplayChanged(const RunDisplay& /*display*/) {}
    // Derived results were thrown away: the year summary shows its bare row labels
    // "p ( U )", "p ( D )", "p ( F )" again.
    virtual void DerivedResultsInvalidated() {}
    // A failed run sends the person back to the input tab.
    virtual void InputTabRequested() {}
    // The model changed the field of `control` (the control names of InputFields, and `CBVyber`
    // for the year selector) without the person typing it there: a check that fills other
    // fields, the load type resetting the load's Mi and Sigma, a binding writing back N, a
    // single-year run setting the step, the raw-data window, a settings or results file.
    virtual void InputChanged(std::string_view /*control*/) {}
    // Messages and captions are to follow `language` now: apply every window's caption table.
    virtual void LanguageChanged(const Language& /*language*/) {}
    // A new histogram is in input slot `slot` (1..6): a view that shows that slot draws it again.
    virtual void HistogramStored(int /*slot*/) {}
};

}  // namespace ferrolyt
