// DefMessageDlg: the one message box of the program, and DodejDoMessage, which sets the language
// of its button captions.
//
// The box itself is made of Qt widgets, which live in libtessalib-widgets.so. Loading the window
// libraries costs a program more time than everything else it does at its start, and a program
// without windows (the batch runner, a unit test) never shows a box, so the module is loaded the
// first time a box is to be shown in a program that has the window libraries loaded already: only
// such a program can have the application object a box needs.
#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "tessalib/tessalib.h"
#include "tessalib/test_hooks.h"
#include "widgets/widgets_module.h"

namespace {

// The library's only state: true makes the buttons speak Czech.
bool czechCaptions = false;

// Each callback is kept with the pointer handed back to it. Null, the initial state, means no
// callback.
TessalibMessageBoxHook messageBoxHook = nullptr;
void* messageBoxHookData = nullptr;
TessalibHeadlessMessageHandler headlessHandler = nullptr;
void* headlessHandlerData = nullptr;

struct WidgetsModule {
    TessalibWidgetsShowBox showBox = nullptr;
    TessalibWidgetsCentre centre = nullptr;
};

bool WindowLibrariesLoaded() {
    void* widgets = dlopen(TESSALIB_QT_WIDGETS_SONAME, RTLD_LAZY | RTLD_NOLOAD);
    if (widgets == nullptr) return false;
    dlclose(widgets);  // RTLD_NOLOAD counted one more reference
    return true;
}

// The module beside this library (in the build tree as in an installed one), once loaded; its
// functions stay null when it cannot be loaded, and the boxes then go the headless way.
const WidgetsModule& LoadedWidgetsModule() {
    static WidgetsModule module;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        Dl_info self{};
        if (dladdr(reinterpret_cast<void*>(&DefMessageDlg), &self) == 0 ||
            self.dli_fname == nullptr) {
            return;
        }
        std::string path = self.dli_fname;
        const std::string::size_type slash = path.rfind('/');
        path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
               TESSALIB_WIDGETS_MODULE_FILE;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            std::fprintf(stderr, "%s\n", dlerror());
            return;
        }
        module.showBox =
            reinterpret_cast<TessalibWidgetsShowBox>(dlsym(handle, TESSALIB_WIDGETS_SHOW_BOX));
        module.centre =
            reinterpret_cast<TessalibWidgetsCentre>(dlsym(handle, TESSALIB_WIDGETS_CENTRE));
    });
    return module;
}

// Answers in place of the box: the handler's return value goes back unchanged, and without a
// handler the text goes to stderr and defButton is the answer, whether or not it belongs to the
// button set.
int32_t showHeadless(const char* title, const char* text, uint8_t dlgType, uint16_t buttons,
                     int32_t defButton) {
    if (headlessHandler != nullptr) {
        return headlessHandler(title, text, dlgType, buttons, defButton, headlessHandlerData);
    }
    std::fprintf(stderr, "%s\n%s\n", title, text);
    return defButton;
}

}  // namespace

extern "C" {

void DodejDoMessage(bool Bol) {
    czechCaptions = Bol;
}

int32_t DefMessageDlg(const char* Title, const char* Msg, uint8_t DlgType, uint16_t Buttons,
                      int32_t DefButton, int32_t HelpCtx) {
    const char* title = Title != nullptr ? Title : "";
    const char* text = Msg != nullptr ? Msg : "";
    if (WindowLibrariesLoaded()) {
        const WidgetsModule& module = LoadedWidgetsModule();
        int32_t result = TessalibResultCancel;
        if (module.showBox != nullptr &&
            module.showBox(title, text, DlgType, Buttons, DefButton, HelpCtx, czechCaptions,
                           messageBoxHook, messageBoxHookData, &result)) {
            return result;
        }
    }
    return showHeadless(title, text, DlgType, Buttons, DefButton);
}

// Centr: places a label over a known strip of its window and centres its text there. Only a
// program with windows has a label to pass.
void Centr(TessalibLabel* Lab, int32_t L, int32_t W) {
    if (Lab == nullptr) return;
    const WidgetsModule& module = LoadedWidgetsModule();
    if (module.centre != nullptr) module.centre(Lab, L, W);
}

// Applies to boxes opened afterwards; a null hook switches it off. Only the pointer is kept, so
// user_data must stay valid as long as a box may still call the hook.
void tessalib_set_message_box_hook(TessalibMessageBoxHook hook, void* user_data) {
    messageBoxHook = hook;
    messageBoxHookData = user_data;
}

// Consulted only while no QApplication exists. A null handler brings back the stderr output, and
// user_data must outlive its registration.
void tessalib_set_headless_message_handler(TessalibHeadlessMessageHandler handler,
                                           void* user_data) {
    headlessHandler = handler;
    headlessHandlerData = user_data;
}

}  // extern "C"
