// Centr: places a label over a known strip of its window and centres its text there.
#include <QLabel>

#include "tessalib/tessalib.h"

extern "C" void Centr(QLabel* Lab, int32_t L, int32_t W) {
    if (Lab == nullptr) return;
    Lab->move(L, Lab->y());
    Lab->resize(W, Lab->height());
    Lab->setAlignment(Qt::AlignHCenter | (Lab->alignment() & Qt::AlignVertical_Mask));
}
