#pragma once

#include "platform/automation/binding.hpp"
#include "platform/base/clock.hpp"
#include "support/books/books.hpp"

#include <gmock/gmock.h>

namespace talvoren {

/// What a scenario knows as Db.
class Stage : public Object {
public:
    const Class& objectClass() const override {
        static const Class table =
            Class::of<Stage>("IStage")
                .method(
                    "Run", [](Stage& self, std::string_view text) { self.company_.execute(text); }, "Sql", "")
                .method(
                    "Row", [](Stage& self, std::string_view text) { return self.company_.row(text); }, "Sql", "")
                .method(
                    "Rows", [](Stage& self, std::string_view text) { return join(self.company_.rows(text), "; "); },
                    "Sql", "")
                .method(
                    "AddSample", [](Stage& self) { self.company_.addSample(); }, "")
                .method("Setting", &Stage::setSetting, "Key, Name, Value", "")
                .property(
                    "Clock", nullptr, [](Stage& self, DateTime time) { self.clock_.set(time); }, "")
                .method("CheckBooks", &Stage::checkBooks, "")
                .build();
        return table;
    }

    void checkBooks() { EXPECT_THAT(test::faultsInBooks(company_), testing::IsEmpty()); }
    test::TestCompany& company() { return company_; }

private:
    void setSetting(std::string_view key, std::string_view name, const Variant& value) {
        using Value = Settings::Value;
        company_.setSetting(key, name,
                            value.type() == VarType::Boolean ? Value{value.toBool()}
                            : value.isInteger()              ? Value{value.toInt64()}
                                                             : Value{value.toText()});
    }

    test::TestCompany company_;
    FixedClock clock_{DateTime::of(2026, 6, 15, {10})};
};

} // namespace talvoren
