// Centr on Qt widgets: places a label over a known strip of its window and centres its text there.
#include <QLabel>

#include "widgets_module.h"

extern "C" __attribute__((visibility("default"))) void tessalib_widgets_centre(QLabel* Lab,
                                                                               int32_t L,
                                                                               int32_t W) {
    if (Lab == nullptr) return;
    Lab->move(L, Lab->y());
    Lab->resize(W, Lab->height());
    Lab->setAlignment(Qt::AlignHCenter | (Lab->alignment() & Qt::AlignVertical_Mask));
}
