/*
 * Builds the two Language values tests use; Czech relies on Language's defaults.
 */
#pragma once

#include "texts/Language.h"

namespace ferrolyt::testing {

inline Language Czech() {
    return Language{};
}

inline Language English() {
    Language language;
    language.czech = false;
    return language;
}

}  // namespace ferrolyt::testing
