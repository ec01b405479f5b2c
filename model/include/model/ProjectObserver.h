#pragma once

#include "model/CacheMarks.h"
#include "model/RunDisplay.h"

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
};

}  // namespace ferrolyt
