// A program without windows starts and shows its messages without the window libraries: the
// library loads its Qt message box only where a box can be shown.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tessalib/tessalib.h"
#include "tessalib/test_hooks.h"

namespace {

bool WindowLibrariesLoaded() {
    void* widgets = dlopen(TESSALIB_QT_WIDGETS_SONAME, RTLD_LAZY | RTLD_NOLOAD);
    if (widgets == nullptr) return false;
    dlclose(widgets);
    return true;
}

int32_t RecordTitle(const char* title, const char*, uint8_t, uint16_t, int32_t, void* seen) {
    static_cast<std::vector<std::string>*>(seen)->push_back(title);
    return TessalibResultNo;
}

TEST(WindowLibraries, AProgramWithoutWindowsNeverLoadsThem) {
    // This test program links the library and nothing of Qt.
    EXPECT_FALSE(WindowLibrariesLoaded());
    std::vector<std::string> seen;
    tessalib_set_headless_message_handler(&RecordTitle, &seen);
    EXPECT_EQ(DefMessageDlg("Question", "Go on?", TessalibDlgConfirmation,
                            TessalibBtnYes | TessalibBtnNo, TessalibResultYes, 0),
              TessalibResultNo);
    tessalib_set_headless_message_handler(nullptr, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"Question"});
    // Showing the message headless loaded nothing either.
    EXPECT_FALSE(WindowLibrariesLoaded());
}

}  // namespace
