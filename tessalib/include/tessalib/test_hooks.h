/* Test seam of Tessalib: lets a test (or a headless tool) see and answer every message box
 * without a person. Not part of the library's 40 functions. */
#ifndef TESSALIB_TEST_HOOKS_H
#define TESSALIB_TEST_HOOKS_H

#include "tessalib/tessalib.h"

#ifdef __cplusplus
class QMessageBox;
typedef QMessageBox TessalibMessageBox;
extern "C" {
#else
typedef void TessalibMessageBox;
#endif

/* Called once a message box built by DefMessageDlg is shown and running its modal loop.
 * The hook inspects the box and closes it, normally by clicking one of its buttons
 * (QAbstractButton::click()); DefMessageDlg then returns that button's modal result. */
typedef void (*TessalibMessageBoxHook)(TessalibMessageBox* box, void* user_data);

/* Installs the hook (null removes it). Returns nothing; the previous hook is replaced. */
TESSALIB_API void tessalib_set_message_box_hook(TessalibMessageBoxHook hook, void* user_data);

/* Called instead of showing anything when no application object exists (a headless program):
 * receives the box's contents and returns the modal result. Without it, a headless
 * DefMessageDlg writes the title and text to standard error and returns DefButton. */
typedef int32_t (*TessalibHeadlessMessageHandler)(const char* title, const char* text,
                                                  uint8_t dlg_type, uint16_t buttons,
                                                  int32_t def_button, void* user_data);
TESSALIB_API void tessalib_set_headless_message_handler(TessalibHeadlessMessageHandler handler,
                                                        void* user_data);

#ifdef __cplusplus
}
#endif

#endif
