// The TABLAS.DAT laid into the build's drive tree, read back through the lookup.
#include "common/buckling.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Works out the coefficient afresh, by one formula from 115 up and another below, rounded to the
// two decimals the file holds: 120^2 / 76.95^2 = 2.4319 gives 2.43, and 100 gives 1.8965, so 1.90.
double coefficient(int L) {
    const double l = L;
    const double w = L >= 115 ? l * l / (76.95 * 76.95)
                              : 0.99 + l / 728 + std::pow(l / 153, 2) + std::pow(l / 143, 3);
    return std::round(w * 100) / 100;
}

class Tablas : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("QUELTARO_BUILD");
        // A skip in SetUp also keeps the test body from running, so without a built drive these
        // tests neither pass nor fail.
        if (!build) GTEST_SKIP() << "QUELTARO_BUILD not set";
        drive_ = std::filesystem::path(build) / "C";
        if (!std::filesystem::exists(drive_ / "QUELTARO" / "TABLAS.DAT")) GTEST_SKIP() << "not built";
    }
    std::filesystem::path drive_;
};

TEST_F(Tablas, OneCrLfLinePerWholeSlendernessFrom100To150) {
    // Binary mode keeps each CR LF as it stands in the file.
    std::ifstream in(drive_ / "QUELTARO" / "TABLAS.DAT", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::string expected;
    for (int L = 100; L <= 150; ++L) {
        char line[32];
        std::snprintf(line, sizeof line, "%d,%.2f\r\n", L, coefficient(L));
        expected += line;
    }
    EXPECT_EQ(bytes, expected);
    EXPECT_NE(bytes.find("100,1.90\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("120,2.43\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("150,3.80\r\n"), std::string::npos);
}

TEST_F(Tablas, TheLookupReadsEveryCoefficientAsWritten) {
    ::setenv("QUELTARO_C", drive_.c_str(), 1);
    for (int L = 100; L <= 150; ++L) {
        common::SizingVariables v;
        v.LDA = L + 0.5f;
        common::lookupBucklingCoefficient(v);
        // EXPECT lets the loop go on after a mismatch; an ASSERT would return before QUELTARO_C is
        // unset.
        EXPECT_EQ(v.OML, static_cast<float>(coefficient(L))) << L;
    }
    ::unsetenv("QUELTARO_C");
}

} // namespace
