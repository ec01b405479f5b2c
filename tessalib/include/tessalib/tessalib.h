/* Tessalib: number layouts, text-to-number conversion, histogram statistics and the message
 * dialog, exported by name with C linkage.
 *
 * Conventions at the boundary:
 *  - texts are UTF-8; a returned text is allocated by the library and released by the caller
 *    with free();
 *  - Double = double, Extended = long double, Int64 = int64_t, Integer = int32_t, Boolean = bool;
 *  - a histogram is a read-only array of class probabilities, class k at position k;
 *  - arithmetic faults (a division by zero) are left in the floating-point exception flags
 *    (<fenv.h>) for the caller to test. */
#ifndef TESSALIB_TESSALIB_H
#define TESSALIB_TESSALIB_H

#include <stdbool.h>
#include <stdint.h>

#if defined(TESSALIB_BUILDING)
#define TESSALIB_API __attribute__((visibility("default")))
#else
#define TESSALIB_API
#endif

#ifdef __cplusplus
class QLabel;
typedef QLabel TessalibLabel;
extern "C" {
#else
typedef void TessalibLabel;
#endif

/* Dialog type (one byte). */
enum {
    TessalibDlgWarning = 0,
    TessalibDlgError = 1,
    TessalibDlgInformation = 2,
    TessalibDlgConfirmation = 3,
    TessalibDlgCustom = 4
};

/* Button set (a 16-bit bit set). */
enum {
    TessalibBtnYes = 1 << 0,
    TessalibBtnNo = 1 << 1,
    TessalibBtnOK = 1 << 2,
    TessalibBtnCancel = 1 << 3,
    TessalibBtnAbort = 1 << 4,
    TessalibBtnRetry = 1 << 5,
    TessalibBtnIgnore = 1 << 6,
    TessalibBtnAll = 1 << 7,
    TessalibBtnNoToAll = 1 << 8,
    TessalibBtnYesToAll = 1 << 9,
    TessalibBtnHelp = 1 << 10,
    TessalibBtnClose = 1 << 11
};

/* Modal results: the value of the button that closed a message box. */
enum {
    TessalibResultNone = 0,
    TessalibResultOK = 1,
    TessalibResultCancel = 2,
    TessalibResultAbort = 3,
    TessalibResultRetry = 4,
    TessalibResultIgnore = 5,
    TessalibResultYes = 6,
    TessalibResultNo = 7,
    TessalibResultClose = 8,
    TessalibResultHelp = 9,
    TessalibResultAll = 12,
    TessalibResultNoToAll = 13,
    TessalibResultYesToAll = 14
};

/* ---- histogram statistics ---- */
TESSALIB_API double PrumerX(const double* Pole, double min, double max, int32_t n);
TESSALIB_API double StrHodX(const double* Pole, double min, double max, double PrumerX,
                            int32_t n);
TESSALIB_API double RozptylX(const double* Pole, double min, double max, double PrumerX,
                             int32_t n);
TESSALIB_API double Skewness(const double* Pole, double min, double max, double PrumerX,
                             double SumaCetn, int32_t n);
TESSALIB_API double Kurtosis(const double* Pole, double min, double max, double PrumerX,
                             double SumaCetn, int32_t n);
TESSALIB_API double KoefVariX(double PrumerX, double SigmaX);
TESSALIB_API char* VypMedian(bool TypHist, const double* PoleA2, double min, double max,
                             int32_t n);
TESSALIB_API char* VypMode(const double* Pole, double min, double max, int32_t n);
TESSALIB_API double PrumerY(const double* Pole, int32_t n);
TESSALIB_API double RozptylY(const double* Pole, double MiY, int32_t n);
TESSALIB_API char* KoefVariY(double MiY, double SigmaY);
TESSALIB_API double PrumerXY(const double* Pole, double min, double max, double MiX, double MiY,
                             int32_t n);
TESSALIB_API char* KoefKorel(double SigmaX, double SigmaY, double SigmaXY);
TESSALIB_API char* KoefRegreseX(double SigmaX, double SigmaX2, double SigmaXY);
TESSALIB_API char* KoefRegreseY(double SigmaY, double SigmaY2, double SigmaXY);
TESSALIB_API double VypocetCharTesnosti(int32_t n, const double* Pole, const double* polePD,
                                        double PrumerMY, double SigmaMY2, double SigmaVY2);

/* ---- message dialog and utilities ---- */
TESSALIB_API void DodejDoMessage(bool Bol);
TESSALIB_API int32_t DefMessageDlg(const char* Title, const char* Msg, uint8_t DlgType,
                                   uint16_t Buttons, int32_t DefButton, int32_t HelpCtx);
TESSALIB_API char* Verze(const char* Filename);
TESSALIB_API char* OperSystem(void);
TESSALIB_API char* DobaTime(int64_t i);
TESSALIB_API void Centr(TessalibLabel* Lab, int32_t L, int32_t W);

/* ---- text to number ---- */
TESSALIB_API bool prevod_doub(const char* ret, double* prev, const char* txt);
TESSALIB_API bool prevod_long(const char* ret, int32_t* prev, const char* txt);
TESSALIB_API bool prevod_extended(const char* ret, long double* prev, const char* txt);

/* ---- number layouts ---- */
TESSALIB_API char* StrBottomGraf(double X);
TESSALIB_API char* TiskPrv(long double X);
TESSALIB_API char* StrNaCarku(double X);
TESSALIB_API char* StrNaCarku1(double X);
TESSALIB_API char* StrNaCarku2(double X);
TESSALIB_API char* StrNaCarku3(double X);
TESSALIB_API char* StrNaCarku4(double X);
TESSALIB_API char* StrNaCarku5(double X);
TESSALIB_API char* StrNaCarku6(double X);
TESSALIB_API char* StrNaInt(int64_t X);
TESSALIB_API char* StrNaInt1(int64_t X);
TESSALIB_API char* StrNaInt2(int32_t i);
TESSALIB_API char* StrNa10(const char* s);
TESSALIB_API char* StrNa5(double s);
TESSALIB_API char* TCetnost(int32_t Mist, double SumaCetn);

#ifdef __cplusplus
}
#endif

#endif
