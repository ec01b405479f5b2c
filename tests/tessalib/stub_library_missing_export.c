/* A stand-in for libtessalib.so that lacks one function the program imports (TCetnost).
 * The program must refuse to start against it. Only the names matter to the loader. */
#define STUB(name) \
    void name(void); \
    void name(void) {}

STUB(DodejDoMessage)
STUB(DefMessageDlg)
STUB(Verze)
STUB(StrBottomGraf)
STUB(Centr)
STUB(TiskPrv)
STUB(StrNaCarku)
STUB(StrNaCarku1)
STUB(PrumerX)
STUB(StrHodX)
STUB(RozptylX)
STUB(Skewness)
STUB(Kurtosis)
STUB(KoefVariX)
STUB(VypMedian)
STUB(VypMode)
STUB(PrumerY)
STUB(RozptylY)
STUB(KoefVariY)
STUB(PrumerXY)
STUB(KoefKorel)
STUB(KoefRegreseX)
STUB(KoefRegreseY)
STUB(VypocetCharTesnosti)
