// Tessalib as any C program or script sees it: the library is opened by path and every export is
// looked up by its name, so a missing or renamed export fails here.
#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tessalib/tessalib.h"
#include "tessalib/test_hooks.h"

namespace {

// Both name tests share this list: one looks every name up, the other compares it with the symbol
// table. A std::set silently drops a repeated name, so the count of 40 checked below guards the
// list itself.
const std::set<std::string> kExports = {
    "PrumerX",      "StrHodX",      "RozptylX",     "Skewness",       "Kurtosis",
    "KoefVariX",    "VypMedian",    "VypMode",      "PrumerY",        "RozptylY",
    "KoefVariY",    "PrumerXY",     "KoefKorel",    "KoefRegreseX",   "KoefRegreseY",
    "VypocetCharTesnosti",          "DodejDoMessage", "DefMessageDlg", "Verze",
    "OperSystem",   "DobaTime",     "StrBottomGraf", "Centr",         "prevod_doub",
    "prevod_long",  "prevod_extended", "TiskPrv",   "StrNaCarku",     "StrNaCarku1",
    "StrNaCarku2",  "StrNaCarku3",  "StrNaCarku4",  "StrNaCarku5",    "StrNaCarku6",
    "StrNaInt",     "StrNaInt1",    "StrNaInt2",    "StrNa10",        "StrNa5",
    "TCetnost",
};

const std::set<std::string> kTestSeam = {"tessalib_set_message_box_hook",
                                         "tessalib_set_headless_message_handler"};

// Owns one dlopen handle for the length of a test. Pointers from get() must not be called after it
// is destroyed, since dlclose may unload the code behind them.
class Library {
public:
    // RTLD_NOW resolves references at once, so a library with an unresolved one fails here and not
    // in the middle of a test. RTLD_LOCAL keeps its names out of the global scope, which leaves
    // dlsym on this handle as the way to reach them.
    Library() : handle_(dlopen(TESSALIB_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    bool loaded() const { return handle_ != nullptr; }
    template <typename F>
    F* get(const char* name) const {
        // F is a plain function type such as double(double, double), and the result is a pointer
        // to it, or null for an unknown name. Nothing checks the cast: F must agree with the C
        // declaration, or the call is undefined.
        return reinterpret_cast<F*>(dlsym(handle_, name));
    }

private:
    void* handle_;
};

// Calls a text-returning export and frees its result as a C caller must.
template <typename F, typename... Args>
std::string text(const Library& lib, const char* name, Args... args) {
    // F is spelled out by the caller while Args are deduced, so the arguments convert to the
    // parameter types of F at the call. A missing export yields a readable text instead of a call
    // through null.
    auto* function = lib.get<F>(name);
    if (function == nullptr) return "<missing " + std::string(name) + ">";
    char* raw = function(args...);
    // Copied before the free, because raw is the only hold on the buffer; free accepts null as
    // well.
    std::string result = raw != nullptr ? raw : "<null>";
    std::free(raw);
    return result;
}

// Ignores what it is asked and returns 7, so a 7 coming back from DefMessageDlg shows that the box
// went through this handler.
int32_t answerNo(const char*, const char*, uint8_t, uint16_t, int32_t, void*) { return 7; }

TEST(TessalibExports, EveryFunctionIsFoundByItsName) {
    Library lib;
    // Stops the test here: in glibc a null handle means RTLD_DEFAULT, so later lookups would
    // search the whole process instead of this library.
    ASSERT_TRUE(lib.loaded()) << dlerror();
    for (const std::string& name : kExports) {
        EXPECT_NE(lib.get<void()>(name.c_str()), nullptr) << name;
    }
    EXPECT_EQ(kExports.size(), 40u);
}

TEST(TessalibExports, NothingElseIsExported) {
    std::unique_ptr<FILE, int (*)(FILE*)> nm(
        popen("nm -D --defined-only " TESSALIB_PATH, "r"), &pclose);
    ASSERT_NE(nm, nullptr);
    std::set<std::string> functions;
    char line[1024];
    while (std::fgets(line, sizeof line, nm.get()) != nullptr) {
        char type = 0;
        char name[900];
        // The address is skipped and not counted, so two fields mean success; 899 leaves room for
        // the terminating zero. A line ending in "T PrumerX" gives 'T' and "PrumerX". Only T, a
        // global symbol in the code section, is kept, which leaves out data and weak symbols.
        if (std::sscanf(line, "%*s %c %899s", &type, name) == 2 && type == 'T') {
            functions.insert(name);
        }
    }
    std::set<std::string> expected = kExports;
    expected.insert(kTestSeam.begin(), kTestSeam.end());
    // Set equality fails on a surplus name as well as a missing one, and on an empty listing
    // should nm not run.
    EXPECT_EQ(functions, expected);
}

TEST(TessalibExports, EachFunctionAnswersThroughItsCSignature) {
    Library lib;
    ASSERT_TRUE(lib.loaded()) << dlerror();

    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku", 12345.678)), " 1.23457E+04");
    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku1", -0.0025)), "-2.50000E-03");
    // 1.125 is exact in binary, so this is a true tie. The expected text rounds it up to 1.13,
    // where printf's %.2E in the default rounding mode gives 1.12.
    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku2", 1.125)), " 1.13E+00");
    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku3", 2.5)), " 2.5000000000");
    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku4", -2.5)), "-2.50000");
    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku5", 0.123456789012)), " 0.123456789");
    EXPECT_EQ((text<char*(double)>(lib, "StrNaCarku6", 12345.678)), " 1.2346E+04");
    EXPECT_EQ((text<char*(long double)>(lib, "TiskPrv", 1234.5L)), " 1.23450000000000000E+3");
    EXPECT_EQ((text<char*(double)>(lib, "StrBottomGraf", 12.3456)), "12.346");
    EXPECT_EQ((text<char*(int64_t)>(lib, "StrNaInt", int64_t{999999})), "      999999");
    EXPECT_EQ((text<char*(int64_t)>(lib, "StrNaInt1", int64_t{42})), "    42");
    EXPECT_EQ((text<char*(int32_t)>(lib, "StrNaInt2", 7)), "    7");
    EXPECT_EQ((text<char*(const char*)>(lib, "StrNa10", "abc")), "abc        ");
    EXPECT_EQ((text<char*(double)>(lib, "StrNa5", 2.5)), "   2.5 ");
    EXPECT_EQ((text<char*(int32_t, double)>(lib, "TCetnost", 4, 7.0)), "   7");
    EXPECT_EQ((text<char*(int64_t)>(lib, "DobaTime", int64_t{90000000})), "25:00:00");

    double d = 0;
    EXPECT_TRUE(lib.get<bool(const char*, double*, const char*)>("prevod_doub")("  3.5", &d, ""));
    EXPECT_EQ(d, 3.5);
    int32_t i = 0;
    // A leading $ marks hexadecimal: 1 · 16 + 15 = 31.
    EXPECT_TRUE(lib.get<bool(const char*, int32_t*, const char*)>("prevod_long")("$1F", &i, ""));
    EXPECT_EQ(i, 31);
    long double e = 0;
    EXPECT_TRUE(lib.get<bool(const char*, long double*, const char*)>("prevod_extended")(
        "-1.5E3", &e, ""));
    EXPECT_EQ(e, -1500.0L);

    const double pole[] = {0.25, 0.5, 0.25};
    const double other[] = {0.2, 0.6, 0.2};
    EXPECT_DOUBLE_EQ((lib.get<double(const double*, double, double, int32_t)>("PrumerX")(
                         pole, 1, 3, 3)),
                     2.0);
    using Moment = double(const double*, double, double, double, int32_t);
    EXPECT_DOUBLE_EQ(lib.get<Moment>("StrHodX")(pole, 1, 3, 2, 3), 0.5);
    EXPECT_DOUBLE_EQ(lib.get<Moment>("RozptylX")(pole, 1, 3, 2, 3), 0.5);
    using Shape = double(const double*, double, double, double, double, int32_t);
    EXPECT_NEAR(lib.get<Shape>("Skewness")(pole, 1, 3, 2, 100, 3), 0.0, 1e-15);
    EXPECT_NEAR(lib.get<Shape>("Kurtosis")(pole, 1, 3, 2, 100, 3), -1.0, 1e-15);
    EXPECT_DOUBLE_EQ(lib.get<double(double, double)>("KoefVariX")(-4, 2), 50.0);
    EXPECT_EQ((text<char*(bool, const double*, double, double, int32_t)>(lib, "VypMedian", true,
                                                                         pole, 1.0, 3.0, 3)),
              " 2.00000E+00");
    EXPECT_EQ((text<char*(const double*, double, double, int32_t)>(lib, "VypMode", pole, 1.0,
                                                                    3.0, 3)),
              " 2.00000E+00");
    EXPECT_NEAR(lib.get<double(const double*, int32_t)>("PrumerY")(pole, 3), 1.0 / 3, 1e-16);
    EXPECT_GT((lib.get<double(const double*, double, int32_t)>("RozptylY")(pole, 1.0 / 3, 3)), 0);
    EXPECT_EQ((text<char*(double, double)>(lib, "KoefVariY", 0.0, 1.0)), " ");
    EXPECT_NEAR((lib.get<double(const double*, double, double, double, double, int32_t)>(
                    "PrumerXY")(pole, 1, 3, 2, 1.0 / 3, 3)),
                0.0, 1e-12);
    EXPECT_EQ((text<char*(double, double, double)>(lib, "KoefKorel", 0.0, 1.0, 1.0)),
              " undefined");
    EXPECT_EQ((text<char*(double, double, double)>(lib, "KoefRegreseX", 2.0, 4.0, 0.0)),
              " 0.00000E+00");
    EXPECT_EQ((text<char*(double, double, double)>(lib, "KoefRegreseY", 0.0, 4.0, 1.0)),
              " undefined");
    using Tightness = double(int32_t, const double*, const double*, double, double, double);
    EXPECT_EQ(lib.get<Tightness>("VypocetCharTesnosti")(3, pole, pole, 0, 0.01, 0), 1.0);
    // q = 0.005, t = -0.04: 1 - ((2/3)(-0.04) + 0.005) / 0.01 = 19/6
    EXPECT_NEAR(lib.get<Tightness>("VypocetCharTesnosti")(3, other, pole, 0, 0.01, 0), 19.0 / 6,
                1e-12);

    // Dialog and utilities: no application object here, so the box goes to the headless handler.
    lib.get<void(TessalibHeadlessMessageHandler, void*)>("tessalib_set_headless_message_handler")(
        &answerNo, nullptr);
    lib.get<void(bool)>("DodejDoMessage")(true);
    EXPECT_EQ((lib.get<int32_t(const char*, const char*, uint8_t, uint16_t, int32_t, int32_t)>(
                  "DefMessageDlg")("t", "m", 3, 3, 6, 0)),
              7);
    // The switch and the handler are put back once the dialog check is over, so the calls that
    // follow do not run with them.
    lib.get<void(bool)>("DodejDoMessage")(false);
    lib.get<void(TessalibHeadlessMessageHandler, void*)>("tessalib_set_headless_message_handler")(
        nullptr, nullptr);
    lib.get<void(void*, int32_t, int32_t)>("Centr")(nullptr, 10, 20);  // no label: nothing to do
    EXPECT_EQ((text<char*(const char*)>(lib, "Verze", TESSALIB_PATH)),
              FERROLYT_EXPECTED_VERSION);
    EXPECT_FALSE((text<char*()>(lib, "OperSystem")).empty());
}

}  // namespace
