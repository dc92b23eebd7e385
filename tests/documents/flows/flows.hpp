#pragma once

#include "documents/flows/conversion/dispatch_billing.hpp"
#include "documents/flows/conversion/order_delivery.hpp"
#include "documents/flows/deletion/deletion.hpp"
#include "documents/flows/moving/copy.hpp"
#include "documents/flows/moving/key_change.hpp"
#include "documents/save/saving.hpp"

namespace talvoren::test {

using Rows = std::vector<std::string>;

/// Padded as it is stored.
std::string number(int serial);

/// What the ports were asked, and what they answer.
struct Neighbours {
    Rows questions;
    bool consents = false;
    HeaderTerms general;
    Numbered<double, 3> generalRates;
    LineTerms line;
    Rows collectionCalls;
};

/// Drives each flow as an invoice object does.
struct Flows : Saving {
    Flows() : Flows{std::make_shared<Neighbours>()} {}

    /// Saves and loads two of K001 at 100 and four of K002 at 25: 300 and 60 of VAT.
    static testing::AssertionResult savesUsual(TestDocument& document);

    static testing::AssertionResult deletes(TestDocument& document, const DeletionRequest& request = {});
    /// Saves the copy too.
    static testing::AssertionResult copies(TestDocument& document, CopyRequest request);
    /// Reads the document again.
    static testing::AssertionResult changesKey(TestDocument& document, const KeyChange& change);
    static testing::AssertionResult bills(TestDocument& note, int invoiceNumber, int daysLater = 0);
    /// Saves the new document, and reads the order again.
    /// Reloads the order afterwards unless told not to.
    static testing::AssertionResult delivers(TestDocument& order, DocumentKind kind, int newNumber, int daysLater = 0,
                                             bool reload = true);

    /// Sets switches of both sides: "IRS_CARI = 'E'".
    void setParameters(const std::string& assignments);
    /// Code, last digits of the number, account and total of each header.
    Rows headers(const std::string& table = "TBLFATUIRS");
    /// Every row that a flow may write.
    Rows everything();
    /// Fails each statement of the action in turn. Every failure must be reported and leave nothing.
    void expectAllOrNothing(const std::function<bool()>& action);

    std::shared_ptr<Neighbours> neighbours;

private:
    explicit Flows(std::shared_ptr<Neighbours> shared);
};

} // namespace talvoren::test
