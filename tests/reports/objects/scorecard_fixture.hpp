#pragma once

#include "support/company/test_company.hpp"

#include <fmt/core.h>

#include <string>

namespace talvoren::test {

/// Writes a scorecard row by row; each member answers the key of the row that it wrote.
class ScorecardWriter {
public:
    explicit ScorecardWriter(TestCompany& company) : company_{company} {}

    std::string model(std::string_view code, std::string_view name) {
        return insert("BSCMODELMAS", fmt::format("(MODELKOD, ACIKLAMA) VALUES ('{}', '{}')", code, name));
    }
    std::string perspective(const std::string& model, std::string_view code, std::string_view name) {
        return insert(
            "BSCPERSPEKTIFMAS",
            fmt::format("(MODELINCKEYNO, PERSPEKTIFKOD, ACIKLAMA) VALUES ({}, '{}', '{}')", model, code, name));
    }
    /// Pictures named after the colour: "web/COLOUR.png" and "win\COLOUR.bmp", without the #.
    std::string level(const std::string& perspective, std::string_view colour) {
        const auto name = colour.substr(1);
        return insert("BSCPERSPEKTIFTRA",
                      fmt::format("(PERSPEKTIFINCKEYNO, HEDEFRENK, WEBPATH, WINPATH) VALUES ({}, '{}', 'web/{}.png', "
                                  "'win\\{}.bmp')",
                                  perspective, colour, name, name));
    }
    std::string goal(const std::string& perspective, std::string_view code, std::string_view name) {
        return insert("BSCAMACMAS", fmt::format("(PERSPEKTIFMASINCKEYNO, AMACKOD, ACIKLAMA) VALUES ({}, '{}', '{}')",
                                                perspective, code, name));
    }
    std::string measure(const std::string& goal, std::string_view code, std::string_view name, double previous,
                        double current, int period = 2) {
        return insert("BSCOLCUMMAS",
                      fmt::format("(AMACINCKEYNO, OLCUMKOD, ACIKLAMA, ONCEKIDEGER, SIMDIKIDEGER, SONCALISMATARIHI, "
                                  "PERIYODTIPI) VALUES ({}, '{}', '{}', {}, {}, '2026-06-01', {})",
                                  goal, code, name, previous, current, period));
    }
    void range(const std::string& measure, const std::string& level, double lower, double upper) {
        insert("BSCOLCUMTRA", fmt::format("(OLCUMINCKEYNO, PERSPEKTIFTRAINCKEYNO, ALT, UST) VALUES ({}, {}, {}, {})",
                                          measure, level, lower, upper));
    }

    /// Markup that a page must show as text.
    static constexpr std::string_view hostile = R"(<script>alert("x")</script>)";
    /// Model "H" whose names are `hostile`, with perspective "<P>", goal "<G>" and measure "<M>" under a colour that
    /// would break out of its attribute.
    void hostileModel() {
        const auto under = perspective(model("H", hostile), "<P>", hostile);
        range(measure(goal(under, "<G>", hostile), "<M>", hostile, 1, 2), level(under, R"(#FF0000" onclick="x)"), 0, 5);
    }

private:
    std::string insert(std::string_view table, const std::string& values) {
        company_.execute(fmt::format("INSERT INTO {} {}", table, values));
        return company_.row(fmt::format("SELECT MAX(INCKEYNO) FROM {}", table));
    }

    TestCompany& company_;
};

} // namespace talvoren::test
