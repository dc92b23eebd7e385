#include "hostile_values_fixture.hpp"

namespace talvoren {
namespace {

const Record records[] = {
    {"customer",
     [](HostileValues& test) {
         auto account = test.make("yeniCari", {});
         const auto values = account->getProperty("TemelBilgi");
         auto* basic = values.object();
         basic->putProperty("CARI_KOD", "M900");
         basic->putProperty("CARI_ISIM", "Deneme");
         basic->putProperty("CARI_TIP", "A");
         return std::vector<Ref<Object>>{account, basic, account->getProperty("EkBilgi").object()};
     }},
    {"item",
     [](HostileValues& test) {
         auto item = test.make("yeniStok", {});
         const auto values = item->getProperty("TemelBilgi");
         auto* basic = values.object();
         basic->putProperty("STOK_KODU", "K900");
         basic->putProperty("STOK_ADI", "Deneme");
         basic->putProperty("OLCU_BR1", "AD");
         return std::vector<Ref<Object>>{item, basic, item->getProperty("EkBilgi").object()};
     }},
    {"invoice",
     [](HostileValues& test) {
         auto invoice = test.make("yeniFatura", {test.constant("ftSFat")});
         const auto header = invoice->getProperty("Ust");
         header.object()->putProperty("CariKod", "M001");
         header.object()->putProperty("KDV_DAHILMI", false);
         const auto line = invoice->callMethod("kalemYeni", {"K001"});
         line.object()->putProperty("STra_GCMIK", 2);
         line.object()->putProperty("STra_BF", 100);
         return std::vector<Ref<Object>>{invoice, header.object(), line.object()};
     }},
    {"cash",
     [](HostileValues& test) {
         auto cash = test.make("yeniKasa", {});
         cash->putProperty("KsMas_Kod", "00");
         cash->putProperty("Fisno", "K00000000000001");
         cash->putProperty("Tip", "C");
         cash->putProperty("IO", "G");
         cash->putProperty("Kod", "M001");
         cash->putProperty("Tutar", 10);
         cash->putProperty("Tarih", DateTime::of(2026, 6, 15));
         return std::vector<Ref<Object>>{cash};
     },
     "KasaIslem"},
};

class HostileSaving : public HostileValues, public testing::WithParamInterface<Record> {};

TEST_P(HostileSaving, KeepTheirPlaceInWhatItWrites) {
    attackSaving(GetParam());
    EXPECT_GT(carried_, 0U) << "no save wrote a hostile text";
    for (const auto& fault : faults_) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Records, HostileSaving, testing::ValuesIn(records),
                         [](const auto& record) { return record.param.name; });

} // namespace
} // namespace talvoren
