#include "core/data/connection/session_connections.hpp"
#include "core/data/transaction.hpp"
#include "core/ports.hpp"
#include "documents/flows/flows.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/save.hpp"
#include "documents/totals/totals.hpp"
#include "support/faults/statement_faults.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::AssertionResult;

// Gives the same terms for every line, whatever the item, date or quantity.
struct FixedConditions : DocumentConditions {
    explicit FixedConditions(Neighbours& answers) : given{answers} {}
    bool KosullariHazirla(const std::string&) override { return true; }
    LineTerms KalemKosullariniBul(const TGnlKalem&, std::int16_t, DateTime, DateTime, int) override {
        return given.line;
    }
    Numbered<double, 6> KalemRangeIskontolari(const TGnlKalem&) override { return {}; }
    Ref<Object> lastTermsObject() const override { return {}; }
    HeaderTerms generalTerms() const override { return given.general; }
    Numbered<double, 3> BaslikKosullariniUygula() override { return given.generalRates; }
    // A reference and no share in ownership, so these conditions must not outlive the port that
    // created them.
    Neighbours& given;
};

// Notes postings and deletions as text and lets the other calls pass without effect.
struct NotedCollections : CollectionPosting {
    explicit NotedCollections(Rows& notes) : calls{notes} {}
    void ListeleriHazirla(TSourceObj source) override {
        // The amount is that of the first collection; at() throws if the source has none.
        calls.push_back(fmt::format("post {} {}", source.ENTEGREFKEY, source.collections.at(0).TUTAR));
    }
    void Kaydet(TBaseARProvider&, bool, bool) override {}
    void Entegre(const std::vector<std::int32_t>&) override {}
    void Sil(const std::string& key) override { calls.push_back("delete " + key); }
    void Temizle() override {}
    Rows& calls;
};

// Base of the ports that need answers. Sharing ownership keeps the Neighbours alive as long as a
// port is in use, even beyond the fixture.
template <typename Interface>
struct Answering : Interface {
    explicit Answering(std::shared_ptr<Neighbours> answers) : given{std::move(answers)} {}
    std::shared_ptr<Neighbours> given;
};

struct Prompts : Answering<PromptPort> {
    using Answering::Answering;
    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind) override {
        // The question is noted whatever the answer, so a test can also check that one was asked
        // and refused.
        given->questions.push_back(text);
        return given->consents ? MessageAnswer::yes : MessageAnswer::no;
    }
};

struct Conditions : Answering<ConditionsPort> {
    using Answering::Answering;
    std::unique_ptr<DocumentConditions> create(TGnlFat&) override { return std::make_unique<FixedConditions>(*given); }
};

struct Collections : Answering<CollectionPort> {
    using Answering::Answering;
    std::unique_ptr<CollectionPosting> create(bool) override {
        return std::make_unique<NotedCollections>(given->collectionCalls);
    }
};

/// The cashier takes the whole amount.
struct Cashier : QuickCollectionPort {
    std::vector<TTahsilatRec> HizliTahsilatFormuAc(TTahsilatFormInput& invoice) override {
        TTahsilatRec cash;
        cash.TUTAR = invoice.amount;
        return {cash};
    }
};

// Starts from the built-in ports and plugs in the four that would otherwise need a user,
// conditions or a till.
Ports portsOf(const std::shared_ptr<Neighbours>& neighbours) {
    auto ports = builtInLibraries();
    ports.plug<PromptPort>(std::make_shared<Prompts>(neighbours));
    ports.plug<ConditionsPort>(std::make_shared<Conditions>(neighbours));
    ports.plug<CollectionPort>(std::make_shared<Collections>(neighbours));
    ports.plug<QuickCollectionPort>(std::make_shared<Cashier>());
    return ports;
}

AssertionResult outcomeOf(TestDocument& document, const std::function<bool(TFaturaDocNumber*)>& flow) {
    // Complaints gather in the document, so those of an earlier flow have to go before this one
    // starts.
    document->HataForm.clear();
    try {
        // One number object serves the whole flow, including the saving of the document that it
        // makes.
        TFaturaDocNumber numbers{document->HataForm};
        if (flow(&numbers)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << document.complaints();
    } catch (const Exception& error) {
        // An exception counts as a failed flow and not as a broken test, so a test can expect a
        // refusal whichever way it is reported.
        return testing::AssertionFailure() << document.complaints() << error.what();
    }
}

// Finishes a document that a flow has written but not completed: loads it, computes the totals and
// saves it. It returns true or throws, and the exception leaves the caller before its commit.
bool savesPending(TestDocument& pending, TFaturaDocNumber* numbers, bool fromOrder) {
    if (pending.load()) {
        pending->Secenekler.set(DocumentOption::madeFromOrder, fromOrder);
        ToplamlariHesapla(*pending, {.DegerleriYenile = true});
        if (BelgeKaydet(*pending, numbers)) return true;
    }
    throw Exception{pending.complaints()};
}

// The tables that are compared before and after a flow, and that faults are aimed at. A table
// missing from this list is not watched.
const char* const tablesOfFlows[]{"TBLFATUIRS", "TBLSIPAMAS", "TBLSTHAR",  "TBLSIPATRA", "TBLSTOKPH",   "TBLCAHAR",
                                  "TBLKASA",    "TBLMUHFIS",  "TBLMUHMAS", "TBLFATUEK",  "TBLSSATIRAC", "FATUVADE"};

} // namespace

std::string number(int serial) {
    return paddedNumber(std::to_string(serial));
}

// The base is built before the member, so the pointer is still filled when portsOf reads it and is
// moved afterwards.
Flows::Flows(std::shared_ptr<Neighbours> shared) : Saving{portsOf(shared)}, neighbours{std::move(shared)} {}

AssertionResult Flows::savesUsual(TestDocument& document) {
    document.add("K001", 2, 100);
    document.add("K002", 4, 25);
    return savesAndLoads(document);
}

AssertionResult Flows::deletes(TestDocument& document, const DeletionRequest& request) {
    return outcomeOf(document, [&](auto* numbers) { return BelgeSil(*document, numbers, request); });
}

AssertionResult Flows::copies(TestDocument& document, CopyRequest request) {
    return outcomeOf(document, [&](auto* numbers) {
        // Without an account in the request the copy goes to the account of its source.
        if (request.account.empty()) request.account = document->Ust.CARI_KODU;
        // Copying joins the transaction opened below, so that the copy and its completion by
        // savesPending are committed together or not at all.
        request.transaction = FlowTransaction::joinOrBegin;
        Transaction transaction;
        if (!BelgeKopyala(*document, request, numbers)) return false;
        TestDocument copy{document->kind(), request.account, request.number};
        savesPending(copy, numbers, false);
        transaction.commit();
        return true;
    });
}

AssertionResult Flows::changesKey(TestDocument& document, const KeyChange& change) {
    return outcomeOf(document, [&](auto* numbers) {
        if (!KodNumaraDegistir(*document, change, numbers)) return false;
        // The document still holds its old key in memory, and loading goes by that key, so the new
        // one is set first.
        document->Ust.FATIRS_NO = paddedNumber(change.number);
        document->Ust.CARI_KODU = change.account;
        return document.load();
    });
}

AssertionResult Flows::bills(TestDocument& note, int invoiceNumber, int daysLater) {
    // The direction of the note decides the side: outgoing goods give a sales invoice, others a
    // purchase invoice.
    const auto kind =
        directionOf(note->kind()) == outgoing ? DocumentKind::salesInvoice : DocumentKind::purchaseInvoice;
    const auto date = SampleCompany::date() + daysLater;
    return outcomeOf(note, [&](auto* numbers) {
        return IrsaliyeFaturaya(*note, {number(invoiceNumber), kind, date, date}, numbers);
    });
}

AssertionResult Flows::delivers(TestDocument& order, DocumentKind kind, int newNumber, int daysLater, bool reload) {
    // A copy taken before the flow, because delivering changes the order's header.
    const auto header = order->Ust;
    auto outcome = outcomeOf(order, [&](auto* numbers) {
        Transaction transaction;
        if (!SiparisIrsaliyeFaturaya(*order, {kind, number(newNumber), SampleCompany::date() + daysLater}, numbers))
            return false;
        // After the flow the order's header carries the number of the new document, while the
        // account comes from the saved header.
        TestDocument delivery{kind, header.CARI_KODU, order->Ust.FATIRS_NO};
        savesPending(delivery, numbers, true);
        transaction.commit();
        return true;
    });
    if (!reload) return outcome;
    // Done after a failure too, so that the next step of a test starts from the order as it is
    // stored. The outcome was fixed before this and does not depend on the reload.
    order->Ust = header;
    order.load();
    return outcome;
}

void Flows::setParameters(const std::string& assignments) {
    // The same assignments go to the sales and the purchase parameters, so each column named must
    // exist in both tables.
    demo.change(fmt::format("UPDATE TBLSFATUPRM SET {0} UPDATE TBLAFATUPRM SET {0}", assignments));
}

Rows Flows::headers(const std::string& table) {
    // The cast drops the leading zeros: 000000000000001 is shown as 1.
    return demo.rows(fmt::format(
        "SELECT FTIRSIP, CAST(FATIRS_NO AS INT), CARI_KODU, GENELTOPLAM FROM {} ORDER BY FTIRSIP, FATIRS_NO", table));
}

Rows Flows::everything() {
    Rows all;
    for (const auto& table : tablesOfFlows)
        std::ranges::move(demo.rows(fmt::format("SELECT * FROM {}", table)), std::back_inserter(all));
    return all;
}

void Flows::expectAllOrNothing(const std::function<bool()>& action) {
    StatementFaults faults{demo, session().connections(), {std::begin(tablesOfFlows), std::end(tablesOfFlows)}};
    // The last number of a series is kept on a connection of its own, and a flow goes on without it.
    faults.spared = [](std::string_view statement) { return contains(statement, "TBLFATUNO"); };
    faults.untilDone(action);
    // An action that stops early would run hardly any statements and pass without having been
    // tested.
    EXPECT_GT(faults.statements(), 5);
}

} // namespace talvoren::test
