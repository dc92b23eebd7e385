#pragma once

#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/sql/sql_text.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_parser.hpp"
#include "platform/base/text.hpp"
#include "support/company/test_session.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

// Reads the input as a register file of one family, line by line, and closes its receipts, as PosTempHazirla does;
// but it goes on after a line that fails, so that the readers meet half-read receipts too. A line may fail; nothing
// else may happen, and every staged number must be finite. The first byte sets the switches and settings that the
// readers branch on. Seeds: the sample files, e.g. ibm_genius_fuzz -max_total_time=120 corpus samples

namespace talvoren::test {

class RegisterFuzzing {
public:
    RegisterFuzzing() {
        engine.ParamSorgu->OpenSQL(
            "SELECT 0 AS SUBE_KODU, 1 AS KDV1, 8 AS KDV2, 18 AS KDV3, 0 AS KDV4, 0 AS KDV5, 20 AS KDV6, "
            "'E' AS CARI_AKTARIM, 'E' AS YEDEK1, 'H' AS KUMULASYON, 'VR;00' AS VERESIYE, 'H' AS ONLINEAKTARIM, "
            "'H' AS PUANUYGULAMASI");
        for (const auto* type : {"0", "1", "2", "01", "02", "03", "1 ", "A"}) engine.OdemeAgaci.Add(type, "1_K_00_100");
        engine.OdemeAgaci.Add("3", "3_C_VR_120");
        for (const auto* code : {"A1", "1", "A", "0", "100001", "8690000000017", "N1", "S", "B1"})
            engine.StokAgaci.Add(code, "D_1");
        engine.StokAgaci.Add("2", "S_A1");
        engine.DetayHesapAgaci.Add("1", "600;610");
        engine.CariAgaci.Add("C1", "C1");
        engine.CariAgaci.Add("1", "C1");
        engine.KoliBilesenleri.push_back({.KoliKodu = "100001", .StokKodu = "A1", .Miktar = 2, .UreticiKodu = "1"});
        engine.SubeCariKodu = "0000000000";
        engine.StokKoduUzunlugu = 6;
    }

    int run(TPosTipi type, TPosTipi alternate, const std::uint8_t* data, std::size_t size) {
        if (size == 0) return 0;
        configure(data[0], type, alternate);
        engine.Satirlar = split(std::string_view{reinterpret_cast<const char*>(data + 1), size - 1}, "\n");
        for (auto& line : engine.Satirlar)
            if (line.ends_with('\r')) line.pop_back();
        const auto parser = parserFor(engine);
        for (int index = 0; std::cmp_less(index, engine.Satirlar.size()); ++index) {
            if (isBlank(engine.Satirlar[static_cast<std::size_t>(index)])) continue;
            attempt([&] { parser->Satir(index); });
        }
        attempt([&] {
            stagePoints(engine);
            spreadPositiveReceiptDiscount(engine);
            engine.FisKapat();
        });
        for (const auto& [key, value] : engine.KumulasyonAgaci)
            if (!std::isfinite(key.Fiyat) || !std::isfinite(value.Miktar) || !std::isfinite(value.BrutTutar) ||
                !std::isfinite(value.Iskonto)) {
                std::fputs("A staged number is not finite.\n", stderr);
                std::abort();
            }
        return 0;
    }

private:
    void configure(std::uint8_t flags, TPosTipi type, TPosTipi alternate) {
        const auto on = [&](int bit) { return (flags >> bit & 1) != 0; };
        engine.PosTipi = on(5) ? alternate : type;
        engine.CariDosyasiMi = on(5) && alternate == type;
        engine.Iptaller = on(0);
        engine.IlkTarih = on(1);
        engine.ZRaporu = on(2);
        engine.KurusluTutar = on(3);
        engine.Entegrasyon = on(4);
        engine.EntegrasyonBilgisi.SatisHesDet = on(4);
        engine.EntegrasyonBilgisi.SatIskEnt = on(4);
        current->EsnekYapi = on(6);
        current->PlasiyerVar = on(6);
        current->LocalDepo = on(6);
        current->CustomPrm = TCustomPrm{};
        if (on(7))
            for (const auto* key : {"PICK&MIX", "KARMAKOLI", "BARKODUZUNLUK", "MARKETDEPO", "WINODETIP", "BBSPOSIADE"})
                current->CustomPrm.Add("POS", key, "");
        current->CustomPrm.Add("POS", "NAKITKREDI", "1;2");
        current->CustomPrm.Add("POS", "PUANHESAPLAMA", "01");
        engine.KumulasyonAgaci.clear();
        engine.FisKalemleriniTemizle();
        engine.Fis = ReceiptState{};
        engine.FaturaSayaci = 0;
        engine.AtlanacakFisler = {"0", "3"};
    }

    static void attempt(auto&& work) {
        try {
            work();
        } catch (const std::exception&) {
            // What the staging reports as the line's failure.
        }
    }

    TestCompany demo;
    TestSession current{demo};
    TPosObj engine;
};

inline int fuzzRegister(TPosTipi type, TPosTipi alternate, const std::uint8_t* data, std::size_t size) {
    static RegisterFuzzing fuzzing;
    return fuzzing.run(type, alternate, data, size);
}

} // namespace talvoren::test
