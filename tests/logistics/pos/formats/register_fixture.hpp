#pragma once

#include "core/data/query.hpp"
#include "core/sql/sql_text.hpp"
#include "logistics/pos/engine.hpp"
#include "logistics/pos/formats/register_line.hpp"
#include "platform/base/files.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace talvoren::test {

/// A line of the given texts at their columns.
inline std::string columns(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line;
    for (const auto& [column, text] : fields) {
        const auto end = static_cast<std::size_t>(column - 1) + text.size();
        if (line.size() < end) line.resize(end, ' ');
        line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    }
    return line;
}

/// An engine as the check leaves it for a file of branch 0, local warehouse 1: the register row of the parameters,
/// and the look-ups of the codes that the sample files use. Amounts are staged as they stand.
class RegisterFixture : public testing::Test {
protected:
    static constexpr std::int32_t day = 46095; ///< 14.03.2026

    RegisterFixture() {
        engine.CalismaDizini = demo.home();
        engine.TutarCarpani = 1;
        engine.SubeKodu = 0;
        engine.DepoKodu = 1;
        engine.SubeCariKodu = "0000000000";
        for (const auto& [type, value] : std::map<std::string, std::string>{{"0", "0_K_00_100"},
                                                                            {"1", "1_K_00_100"},
                                                                            {"2", "2_C_C2_120"},
                                                                            {"01", "1_K_00_100"},
                                                                            {"02", "2_C_C2_120"},
                                                                            {"03", "3_K_VR_100"}})
            engine.OdemeAgaci.Add(type, value);
        for (const auto* code :
             {"A1", "A2", "N1", "N2", "SPS001", "POS001", "TERA01", "B1", "B2", "SM1", "SM2", "P1", "P2", "P3", "P4"})
            engine.StokAgaci.Add(code, "D_1");
        engine.StokAgaci.Add("8690000000017", "S_A3");
        engine.StokAgaci.Add("8690000000024", "S_A4");
        engine.StokAgaci.Add("869000000003", "S_A5");
        engine.StokAgaci.Add("8690000000048", "S_A6");
        engine.StokAgaci.Add("100001", "S_A1");
        engine.StokAgaci.Add("100002", "S_A2");
        engine.CariAgaci.Add("C1", "C1");
        parameters({});
    }

    /// The register row, with some columns changed: column -> SQL literal.
    void parameters(std::map<std::string, std::string> changed) {
        std::map<std::string, std::string> columns{{"POS_TIPI", std::to_string(static_cast<int>(engine.PosTipi))},
                                                   {"SUBE_KODU", "0"},
                                                   {"KDV1", "1"},
                                                   {"KDV2", "8"},
                                                   {"KDV3", "18"},
                                                   {"KDV4", "0"},
                                                   {"KDV5", "0"},
                                                   {"KDV6", "20"},
                                                   {"CARI_AKTARIM", "'H'"},
                                                   {"YEDEK1", "'H'"},
                                                   {"KUMULASYON", "'H'"},
                                                   {"VERESIYE", "'VR'"},
                                                   {"ONLINEAKTARIM", "'H'"},
                                                   {"PUANUYGULAMASI", "'H'"}};
        for (auto& [column, value] : changed) columns[column] = value;
        std::string select = "SELECT ";
        for (const auto& [column, value] : columns) select += value + " AS " + column + ",";
        select.pop_back();
        engine.ParamSorgu->OpenSQL(trustedSql(select));
    }

    /// A file of the samples folder as the check leaves it: its lines without their endings.
    void load(const std::string& name, TPosTipi type) {
        engine.PosTipi = type;
        engine.DosyaAdi = name;
        engine.Satirlar = split(readFile("samples/" + name), "\r\n");
        if (!engine.Satirlar.empty() && engine.Satirlar.back().empty()) engine.Satirlar.pop_back();
    }

    /// The staged entries in their order: kind and sub-kind, code (a payment's as code/type), the register, quantity,
    /// gross, discount, VAT; then the price, salesman, configuration, parcel and another day when there are any.
    std::vector<std::string> staged() const { return staged(engine); }
    static std::vector<std::string> staged(const TPosObj& of) {
        std::vector<std::string> shown;
        for (const auto& [key, value] : of.KumulasyonAgaci) {
            auto code = key.Kod;
            if (key.KayitTipi == '3' || key.KayitTipi == '8')
                code = trimRight(code.substr(0, 33)) + "/" + code.substr(33);
            auto text = std::string{key.KayitTipi, key.Tip} + " " + code + " r" + std::to_string(key.LocalDepo) + " q" +
                        floatToText(value.Miktar) + " g" + floatToText(value.BrutTutar) + " i" +
                        floatToText(value.Iskonto) + " v" + std::to_string(value.Kdv);
            if (key.Fiyat != 0) text += " p" + floatToText(key.Fiyat);
            if (!key.Plasiyer.empty()) text += " s" + key.Plasiyer;
            if (!key.YapKod.empty()) text += " y" + key.YapKod;
            if (!key.KoliStok.empty()) text += " k" + key.KoliStok;
            if (key.Tarih != day) text += " d" + std::to_string(key.Tarih - day);
            shown.push_back(std::move(text));
        }
        return shown;
    }

    TestCompany demo;
    TestSession current{demo};
    TPosObj engine;
};

} // namespace talvoren::test
