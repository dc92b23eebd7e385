/*
 * Sets up the sample company and drives a document engine over it. SampleCompany writes settings,
 * opens the session, adds the sample data and reads the parameters; each later change reads them
 * again. TestDocument takes its parameters when constructed, so changes to the company must come
 * first. Failed lookups and refused lines are thrown with the collector's complaints where there
 * are any to tell.
 */
#include "support/documents/test_document.hpp"

#include "documents/storage/accounts.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "documents/storage/stock_card.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

TFatuPrm parametersOf(DocumentKind kind) {
    TXQuery query;
    return FaturaParametreleriniAl(query, kind);
}

} // namespace

// withSettings runs inside the initializer because opening the session reads the settings file; in
// the constructor's body it would be too late.
SampleCompany::SampleCompany(Ports ports, const std::vector<Setting>& settings)
    : session_{withSettings(settings), std::move(ports)} {
    // The sample goes in first, so that the parameters are read from a company that has it.
    addSample();
    readParameters();
}

const TestHome& SampleCompany::withSettings(const std::vector<Setting>& settings) const {
    for (const auto& [key, name, value] : settings) setSetting(key, name, value);
    return *this;
}

void SampleCompany::change(std::string_view script) {
    execute(script);
    readParameters();
}

void SampleCompany::switchOn(std::string_view group, std::string_view key, std::string_view value) {
    change(
        sql("INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR, DEGER) VALUES ({}, {}, {})", group, key, value).str());
}

void SampleCompany::readParameters() {
    TXQuery query;
    session_->ParametreleriYukle(query);
    session_->SetModulNo(invoiceModule);
    session_->SetProgramNo(1);
    FaturaParametreOnbellekBosalt();
}

TestDocument::TestDocument(DocumentKind kind, std::string_view account, std::string_view number)
    : engine_{collector_, kind, parametersOf(kind)} {
    using enum DocumentOption;
    engine_.Secenekler = {newDocument, enteredByClient, automated, componentsFollowHead};

    auto& header = engine_.Ust;
    header.FATIRS_NO = number;
    header.CARI_KODU = account;
    header.KDV_DAHILMI = false;
    // An empty account is not looked up at all. One that is not found is an error, except for the
    // kinds that DepoBelgesiMi accepts.
    if (!account.empty() && !CariKartOku(account, header.Cari, engine_.Query) && !DepoBelgesiMi(kind))
        throw Exception{fmt::format("There is no account {}.", account)};
}

TGnlKalem& TestDocument::add(std::string_view item, double quantity, std::optional<double> price) {
    TGnlKalem line;
    if (!StokKartiniKaleme(engine_, std::string{item}, line))
        throw Exception{fmt::format("The item {} cannot be taken. {}", item, complaints())};
    // The count is taken before the line is added, so the first line gets 1 and the second 2.
    line.Sira = engine_.Kalemler.KalemSayisi() + 1;
    if (isOrderOrOffer(engine_.kind())) line.Stra_SipKont = line.Sira;
    line.Sube_Kodu = engine_.Ust.Sube_Kodu;
    line.rest.edit().OLCUBR = 1;
    line.rest.edit().StHar_GCMik = quantity;
    // Set after the card has filled the line, so that a given price, even 0, replaces the card's
    // in both fields.
    if (price) line.StHar_BF = line.Yed_Bf = *price;
    if (!engine_.Kalemler.KalemEkle(line)) throw Exception{complaints()};
    return engine_.Kalemler.SonKalem();
}

bool TestDocument::load() {
    const auto& header = engine_.Ust;
    // The header supplies the search key, so its kind, number and account must be set before
    // loading.
    if (!UstBilgiOku(engine_, header.Tip, header.FATIRS_NO, header.CARI_KODU, {.bySpareLetter = true})) return false;
    if (!KalemleriOku(engine_)) return false;
    engine_.Kalemler.KalemleriYedekle();
    return true;
}

std::string TestDocument::complaints() const {
    std::string text;
    for (const auto& entry : collector_.entries())
        if (entry.Tip != Severity::information) text += entry.Mesaj.str() + '\n';
    return text;
}

} // namespace talvoren::test
