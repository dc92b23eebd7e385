#include "core/parameters/session_lists.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/scrambler.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {
namespace {

constexpr std::string_view zrbMarker = "#ZRB#";
constexpr int zrbPasswordUnreadable = -3718;

/// The session's list of that type, emptied. It keeps its address, which readers may hold.
template <typename List>
List& emptyList(TCustomPrm& store) {
    store.NesneKaydet(List::name, std::make_unique<List>());
    auto* list = store.NesneBul<List>(List::name);
    if (!list) throw Exception{std::string{List::name} + " names an object of another kind"};
    return *list = {};
}

bool readZrbLogin(const TG_VClass& company, TZRBPrgObj& programs) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT * FROM ZRBBAGLANTI WHERE (ISLETME_KODU = {0} And  SUBE_KODU = {1}) Or "
                           "(ISLETME_KODU = {0} And SUBE_KODU = -1) Or (ISLETME_KODU = -1 And SUBE_KODU = -1) "
                           "ORDER BY ISLETME_KODU DESC, SUBE_KODU DESC",
                           company.IsletmeKodu, company.GetSubeKodu())))
        return false;

    programs.ZRBSIRKETADI = query["ZRBSIRKETADI"].AsString();
    programs.ORTAKBAG = query["ORTAKBAG"].AsInteger() == 1;
    if (programs.ORTAKBAG) {
        programs.ZRBKULADI = ScrambleUserText(query["ZRBKULADI"].AsString(), ScrambleDirection::unscramble);
    } else {
        programs.ZRBKULADI = company.KullaniciAdi;
        query.OpenSQL(sql("SELECT SIFRE ZRBKULSIFRE FROM TBLKULLANP WHERE {} = {} AND KULLANICI_NO = {}",
                          sqlName(company.GetKapsamAlani()), company.GetSubeKodu(), company.KullaniciNo));
    }
    programs.ZRBKULSIFRE = ZrbSifreCoz(query["ZRBKULSIFRE"].AsString(), false);
    return true;
}

} // namespace

std::string ZrbSifrele(const std::string& password) {
    if (isBlank(password)) return password;
    return std::string{zrbMarker} + ScrambleAndEncode(password, ScramblerKeys::current().parameter);
}

std::string ZrbSifreCoz(const std::string& stored, bool raise) {
    if (isBlank(stored)) return stored;
    if (stored.starts_with(zrbMarker))
        return DecodeAndUnscramble(stored.substr(zrbMarker.size()), ScramblerKeys::current().parameter);
    if (raise) throw Exception{MessageText(zrbPasswordUnreadable)};
    ShowMessageBox(MessageText(zrbPasswordUnreadable));
    return stored;
}

void TG_VClass::IslemHesKodlariOlustur() {
    using E = TIslemHesKodlari::Entry;
    static const RecordTable<E> fields{
        {"IslemTipi", &E::IslemTipi},
        {"KAYNAKHESKOD", &E::KAYNAKHESKOD},
        {"HEDEFHESKOD", &E::HEDEFHESKOD},
    };
    auto& codes = emptyList<TIslemHesKodlari>(CustomPrm);
    TXQuery query;
    for (const auto& row : query.rows(sql("SELECT * FROM TBLHESKODESLES {}", sharedRowsFilter())))
        fields.load(row, codes.Items.emplace_back());
}

void TG_VClass::ZRBPrgObjOlustur() {
    using E = TZRBPrgObj::Entry;
    static const RecordTable<E> fields{
        {"KULLANILACAKMODNO", &E::KULLANILACAKMODNO},
        {"PROGNO", &E::PROGNO},
        {"GRUPADI", &E::GRUPADI},
        {"NESNEKOD", &E::NESNEKOD},
        {"BASLIK", &E::BASLIK},
    };
    auto& programs = emptyList<TZRBPrgObj>(CustomPrm);
    programs.PAKETNO = GetPaketProgramNo();
    if (!readZrbLogin(*this, programs)) return;

    TXQuery query;
    for (const auto& row :
         query.rows(sql("SELECT * FROM {} WHERE PAKETNO = {} AND ZRBSIRKET = {} ORDER BY PROGNO",
                        QualifiedTableName("KAVRIN", "ZRBNESNELERI"), programs.PAKETNO, programs.ZRBSIRKETADI.str()))) {
        auto& entry = programs.Items.emplace_back();
        fields.load(row, entry);
        entry.otherKind = !sameText(row["NESNETIPI"].AsString(), "E");
    }
}

} // namespace talvoren
