#pragma once

#include <optional>
#include <string>
#include <vector>

#include "texts/Language.h"

namespace ferrolyt::batch {

// What each column of a study's details file holds, read from its header.
struct StudyColumns {
    enum class Kind { Id, Settings, Project, History, Refined, Input };
    struct Column {
        Kind kind = Kind::Input;
        std::string key;  // the header cell: for an input, its --set key
    };
    std::vector<Column> columns;  // in the file's order
    std::size_t idColumn = 0;
};

// The columns of a header, or the message that refuses the file: an unknown column, one given
// twice or a file without id. Names compare without regard to case, as the --set keys do.
struct StudyColumnsRead {
    std::optional<StudyColumns> columns;
    std::string refusal;
};
StudyColumnsRead ReadStudyColumns(const std::vector<std::string>& header,
                                  const std::string& fileName, const Language& language);

}  // namespace ferrolyt::batch
