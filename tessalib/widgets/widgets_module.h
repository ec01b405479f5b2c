/* The part of Tessalib that needs the window libraries, in a module of its own
 * (libtessalib-widgets.so beside libtessalib.so). libtessalib.so loads it the first time a box is
 * to be shown in a program that has the window libraries loaded, so that a program without windows
 * (the batch runner) never loads them. Internal to the library: not part of its functions. */
#ifndef TESSALIB_WIDGETS_MODULE_H
#define TESSALIB_WIDGETS_MODULE_H

#include "tessalib/test_hooks.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The box of DefMessageDlg, when the program has an application object to show it in: returns
 * true and puts the button's modal result in *result. False when there is none (nothing shown). */
typedef bool (*TessalibWidgetsShowBox)(const char* title, const char* text, uint8_t dlg_type,
                                       uint16_t buttons, int32_t def_button, int32_t help_ctx,
                                       bool czech_captions, TessalibMessageBoxHook hook,
                                       void* hook_data, int32_t* result);
/* Centr on a label. */
typedef void (*TessalibWidgetsCentre)(TessalibLabel* label, int32_t left, int32_t width);

#define TESSALIB_WIDGETS_MODULE_FILE "libtessalib-widgets.so"
#define TESSALIB_WIDGETS_SHOW_BOX "tessalib_widgets_show_box"
#define TESSALIB_WIDGETS_CENTRE "tessalib_widgets_centre"

#ifdef __cplusplus
}
#endif

#endif
