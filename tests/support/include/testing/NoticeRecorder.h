#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/Project.h"

namespace ferrolyt::testing {

// Records the notices of the model that a window binds to, as short texts in the order they came:
// "input EdZatMi", "language czech", "histogram 3". Registers itself with the project it is given.
class NoticeRecorder : public ProjectObserver {
  public:
    explicit NoticeRecorder(Project& project) : project_(project) { project_.AddObserver(*this); }
    ~NoticeRecorder() override { project_.RemoveObserver(*this); }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    void InputChanged(std::string_view control) override {
        notices.push_back("input " + std::string(control));
    }
    void LanguageChanged(const Language& language) override {
        notices.push_back(language.czech ? "language czech" : "language english");
    }
    void HistogramStored(int slot) override {
        notices.push_back("histogram " + std::to_string(slot));
    }

    bool Has(std::string_view notice) const {
        return std::find(notices.begin(), notices.end(), notice) != notices.end();
    }

    std::vector<std::string> notices;

  private:
    Project& project_;
};

}  // namespace ferrolyt::testing
