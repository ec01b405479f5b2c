/*
 * Looks up two error-box texts by caption name in the given language, both as the message part of
 * the raw-data window's captions.
 */
#include "RawDataWording.h"

#include "texts/WindowCaptions.h"

namespace ferrolyt::rawdata_wording {

std::string NoRangeInFile(const Language& language) {
    return Caption(CaptionWindow::RawData, "NoRangeInFile", language, CaptionPart::Message);
}

std::string RangeTooLarge(const Language& language) {
    return Caption(CaptionWindow::RawData, "RangeTooLarge", language, CaptionPart::Message);
}

}  // namespace ferrolyt::rawdata_wording
