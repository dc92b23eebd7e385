#pragma once

#include "documents/ledger/transfer.hpp"
#include "documents/model/keys.hpp"
#include "documents/totals/totals.hpp"
#include "support/documents/test_document.hpp"

namespace talvoren::test {

/// The sample company with the spare accounts 900-01-001 to 900-01-008, and sales discounts posted apart. K002 has the
/// detail code 2, whose further accounts are those eight.
class LedgerCompany : public SampleCompany {
public:
    explicit LedgerCompany(Ports ports = builtInLibraries()) : SampleCompany{std::move(ports)} {
        change(R"(
            INSERT INTO TBLMUPLAN (AGM, HESAP_KODU) VALUES ('A', '900'), ('G', '900-01'),
                ('M', '900-01-001'), ('M', '900-01-002'), ('M', '900-01-003'), ('M', '900-01-004'),
                ('M', '900-01-005'), ('M', '900-01-006'), ('M', '900-01-007'), ('M', '900-01-008')
            INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, ALIS_HESABI, SATIS_HESABI, SATIS_DIGER_1, SATIS_DIGER_2,
                SATIS_DIGER_3, SATIS_DIGER_4, SATIS_DIGER_5, SATIS_DIGER_6, SATIS_DIGER_7, SATIS_DIGER_8)
            VALUES (0, 2, '770-01-001', '601-01-001', '900-01-001', '900-01-002', '900-01-003', '900-01-004',
                '900-01-005', '900-01-006', '900-01-007', '900-01-008')
            UPDATE TBLSTSABIT SET MUH_DETAYKODU = 2 WHERE STOK_KODU = 'K002'
            UPDATE TBLPARAM SET SAT_ISK_ENT = 'E')");
    }
};

/// An invoice on account, unless the type says otherwise.
inline void prepare(TestDocument& document, TFaturaTipi type = ft_Acik) {
    document->Ust.TIPI = type;
    document->Ust.TARIH = document->Ust.ENTEGRE_TRH = SampleCompany::date();
}

inline TransferRequest requestFor(const TGnlFat& document) {
    return {.side = directionOf(document.kind()), .key = EntRefKeyOlustur(document.Ust)};
}

} // namespace talvoren::test
