#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace talvoren {

class TXQuery;

/// The order of a product's components: by their code, or by their operation number as they were entered.
enum class TAcikReceteBilesenSirasi : std::uint8_t { arbsKodSirasi, arbsGirisSirasi };

/// The open-recipe analysis: for every product of a range of codes, its recipe exploded over every level into the
/// branch's rows of ACIKREC, with what one of the product takes of each component. One object serves one run, which
/// replaces the branch's previous analysis whole or not at all.
class TAcikRecete {
public:
    void SetBaslangicStokKodu(std::string code) { BaslangicStokKodu = std::move(code); }
    void SetBitisStokKodu(std::string code) { BitisStokKodu = std::move(code); }
    void SetRevizyonNumarasi(std::string number) { RevizyonNumarasi = std::move(number); }
    void SetSira(TAcikReceteBilesenSirasi order) { Sira = order; }

    /// A recipe that contains itself stops the run with the way round it.
    void Calistir();

    struct Product {
        std::string code, variant;
        char MAMULMU = 'H';
        double FormulToplami = 1;
    };

    struct Component {
        std::string HAM_KODU, HAMYAPKOD;
        double MIKTAR = 0;
        char MIKTARSABITLE = 'H';
        DateTime KAYIT_TARIHI;
        std::uint8_t GEC_FLAG = 0;
        std::string SETNO, OPNO;
    };

    /// The products of the run, each read once.
    class TStokEngine {
    public:
        /// Null when the item has no production record.
        const Product* MamulBul(const std::string& code, const std::string& variant);

    private:
        std::map<std::string, Product> products_;
    };

    /// The components of the products of the run, each list read once.
    class TStokUrmEngine {
    public:
        /// Null when the product has no component lines.
        const std::vector<Component>* BilesenleriGetir(const std::string& code, const std::string& variant,
                                                       const std::string& revision, TAcikReceteBilesenSirasi order);

    private:
        std::map<std::string, std::vector<Component>> lists_;
    };

private:
    class Run;

    std::string BaslangicStokKodu;
    std::string BitisStokKodu;
    std::string RevizyonNumarasi;
    TAcikReceteBilesenSirasi Sira = TAcikReceteBilesenSirasi::arbsKodSirasi;
};

} // namespace talvoren
