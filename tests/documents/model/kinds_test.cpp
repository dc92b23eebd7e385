/*
 * Pins down the letters, numbers and keys by which documents are stored and found. overKinds asks
 * one question of each DocumentKind and joins the answers, so the place of a letter in the string
 * is the number of its kind, counted from 0. The tests that depend on parameters or switches build
 * a SampleCompany before they ask; the others call the functions on plain values.
 */
#include "documents/model/keys.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum DocumentKind;

/// A letter for each kind, in order.
std::string overKinds(const std::function<char(DocumentKind)>& letterOf) {
    std::string letters;
    for (int number = 0; number < documentKindCount; ++number) letters += letterOf(static_cast<DocumentKind>(number));
    return letters;
}

TEST(Kinds, HaveTheirStoredLetters) {
    // The code 8 stands at places 4, 5 and 9, so a code alone does not tell the kind; the lookup
    // needs the spare letter too.
    EXPECT_EQ(overKinds(codeOf), "1234887698ABCDGHEFPRZ");
    EXPECT_EQ(overKinds(directionOf), "CGCGCCGCGCCGGGCCCGCGC");
    EXPECT_EQ(overKinds([](auto kind) { return propertiesOf(kind).lineClass; }), "FFIIIIIIIIIIIIIIIIIII");
    EXPECT_EQ(overKinds([](auto kind) { return propertiesOf(kind).movementType; }), "JJHHBBHHHHNNHHHHNNHHH");
    EXPECT_EQ(overKinds([](auto kind) { return SatisBelgesiMi(kind) ? 's' : 'p'; }), "spspsspspsssppsssssss");
    EXPECT_EQ(overKinds([](auto kind) {
                  return static_cast<char>('0' + static_cast<int>(KalemDetayTabloTipi(codeOf(kind))));
              }),
              "111111221111333311441");
}

TEST(Kinds, AreFoundByCodeAndSpareLetter) {
    EXPECT_EQ(BelgeTipiIndeksi('8', ' ', true), transfer);
    EXPECT_EQ(BelgeTipiIndeksi('8', 'D', false), localTransfer);
    EXPECT_EQ(BelgeTipiIndeksi('8', 'X', true), issueSlip);
    EXPECT_EQ(BelgeTipiIndeksi('9', 'X', true), receiptSlip);
    EXPECT_EQ(BelgeTipiIndeksi('9', ' ', false), receiptSlip);
    // With the last argument on, a blank letter no longer gives the receipt slip for 9, and the
    // answer is salesInvoice.
    EXPECT_EQ(BelgeTipiIndeksi('9', ' ', true), salesInvoice);
    EXPECT_EQ(BelgeTipiIndeksi('R', 0, true), purchaseProforma);
    EXPECT_EQ(BelgeTipiIndeksi('Z', 0, true), closedExportDispatch);
    EXPECT_EQ(FaturaTipiDonustur(17), partBilledPurchaseDispatch);
    EXPECT_EQ(FaturaTipiDonustur(18), salesInvoice);
}

TEST(Kinds, DecideTheMovementType) {
    test::SampleCompany demo;
    EXPECT_EQ(HareketTuru(salesInvoice, ft_Kapali, 0), 'I');
    EXPECT_EQ(HareketTuru(salesInvoice, ft_Ihracat, 0), 'J');
    EXPECT_EQ(HareketTuru(purchaseInvoice, ft_Iade, 0), 'L');
    // A letter that is passed in wins over the one worked out from kind and type; 0 leaves the
    // choice to the function.
    EXPECT_EQ(HareketTuru(issueSlip, ft_Iade, 'A'), 'A');
    EXPECT_EQ(HareketTuru(salesDispatch, ft_Iade, 0), 'H');
    demo.switchOn("FATURA", "IADETIPI");
    EXPECT_EQ(HareketTuru(salesDispatch, ft_ZIade, 0), 'M');
    EXPECT_EQ(HareketTuru(salesDispatch, ft_Kapali, 0), 'H');
}

TEST(Kinds, KeepExtraTextsByTheSwitchOfTheirSide) {
    test::SampleCompany demo;
    test::TestDocument document{salesInvoice};
    const auto keepsTexts = [&](DocumentKind kind) {
        document->Ust.Tip = kind;
        return document->YonParametresiAcikMi() ? 'y' : '.';
    };
    document->Prm.SATISTAEK = 'E';
    EXPECT_EQ(overKinds(keepsTexts), "y.y.yy.y.yy.yyyy..y..");
    // The swap hands the 'E' to the purchase side. Places 16, 17 and 20 are dots in both strings,
    // so neither switch turns the texts on for them.
    std::swap(document->Prm.SATISTAEK, document->Prm.ALISTAEK);
    EXPECT_EQ(overKinds(keepsTexts), ".y.y..y.y..y.......y.");
}

TEST(Keys, CountOnAndTieToTheDocument) {
    // Just the digits at the end count on, so 9A9 gives 9A10. Leading zeros keep the width, and a
    // number of nines grows by one place.
    for (const auto& [number, next] : {std::pair{"A0009", "A0010"},
                                       {"A99", "A100"},
                                       {"ABC", "ABC"},
                                       {"123", "124"},
                                       {"9A9", "9A10"},
                                       {"", ""},
                                       {"899999999999999", "900000000000000"}})
        EXPECT_EQ(BelgeNoArttir(number), next);
    // The letter and fourteen nines already fill 15 characters, and the next number would need 16.
    EXPECT_THROW(BelgeNoArttir("A99999999999999"), EKavrinWarning);
    EXPECT_EQ(EntRefKeyOlustur(salesInvoice, "F00000000000123", "120.01.001"), "011F00000000000123120.01.001");
}

} // namespace
} // namespace talvoren
