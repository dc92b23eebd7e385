#pragma once

#include "documents/model/document.hpp"
#include "documents/ports.hpp"
#include "platform/base/clock.hpp"
#include "support/company/test_session.hpp"

// Documents of the sample company (database/sample) in a few lines:
//
//     SampleCompany demo;
//     demo.change("UPDATE TBLSFATUPRM SET IRS_CARI = 'E'");
//     TestDocument invoice{DocumentKind::salesInvoice, "M001"};
//     invoice.add("K001", 2, 100).SatIsk[1] = 10;
//     ASSERT_TRUE(invoice.save()) << invoice.complaints();
//     EXPECT_EQ(invoice->Ust.GENELTOPLAM, 216);

namespace talvoren::test {

/// With a current session that has read its parameters, on 15 June 2026.
class SampleCompany : public TestCompany {
public:
    struct Setting {
        std::string key;
        std::string name;
        Settings::Value value;
    };

    explicit SampleCompany(Ports ports = builtInLibraries(), const std::vector<Setting>& settings = {});

    static DateTime date() { return DateTime::of(year, 6, 15); }

    /// Runs a script, and has the session read all parameters again. Documents that exist keep their own.
    void change(std::string_view script);
    /// Turns a feature switch on for good.
    void switchOn(std::string_view group, std::string_view key, std::string_view value = "");

private:
    void readParameters();
    /// Itself, with the settings written for the session that opens next.
    const TestHome& withSettings(const std::vector<Setting>& settings) const;

    FixedClock clock_{date()};
    TestSession session_;
};

/// An engine as an invoice object makes it, with its error collector. Unlike a client's, its prices exclude VAT.
class TestDocument {
public:
    static constexpr const char* firstNumber = "000000000000001";

    /// An empty account leaves the header without one.
    explicit TestDocument(DocumentKind kind, std::string_view account = "", std::string_view number = firstNumber);

    TGnlFat& operator*() { return engine_; }
    TGnlFat* operator->() { return &engine_; }

    /// Appends a line from the item's card; the price is the card's unless one is given.
    TGnlKalem& add(std::string_view item, double quantity, std::optional<double> price = {});
    /// Computes, saves, validates and commits, as an invoice object does. False, with nothing written, when refused.
    /// To change the document afterwards, load it first.
    bool save(std::vector<TTahsilatRec> collections = {});
    /// Reads the stored document of the header's kind, number and account, and takes the snapshot.
    bool load();

    /// The collector's warnings and errors, a line for each.
    std::string complaints() const;

private:
    THataForm collector_;
    TGnlFat engine_;
};

} // namespace talvoren::test
