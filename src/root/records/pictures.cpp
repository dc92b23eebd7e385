#include "root/records/pictures.hpp"

#include "core/data/record_table.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

void requireFormatOf(const std::string& fileName, const Bytes& picture) {
    const bool jpeg = upperAscii(fileName).ends_with(".JPG");
    const auto signature = jpeg ? Bytes{0xFF, 0xD8, 0xFF} : Bytes{'B', 'M'};
    if (picture.size() <= signature.size() || !std::equal(signature.begin(), signature.end(), picture.begin()))
        throw Exception{fileName + (jpeg ? " geçerli bir JPEG resmi değil." : " geçerli bir BMP resmi değil.")};
}

} // namespace

const Class& TKavResim::staticClass() {
    static const Class table =
        Class::of<TKavResim>("IKavResim", "{59FD44BE-10E5-4666-A8AB-15EA0945683C}")
            .inherits<TData>()
            .property(201, "ResimSayisi", &TKavResim::ResimSayisi, "The number of pictures that were listed")
            .method(202, "ResimleriOku", &TKavResim::ResimleriOku, "TabloTipi, Kod, KisitSQL, Sonuc",
                    "Lists a record's pictures")
            .method(203, "ResimGetir", &TKavResim::ResimGetir, "Index",
                    "A picture's bytes, counting from 1; else Empty")
            .method(204, "AciklamaGetir", &TKavResim::AciklamaGetir, "Index", "Its description")
            .build();
    return table;
}

bool TKavResim::ResimleriOku(int TabloTipi, const std::string& Kod, const std::string& KisitSQL) {
    const auto bracket = sirket().enter();
    auto text = sql(" SELECT KAYITNO, ACIKLAMA FROM EVRAK  WHERE TABLOTIPI = {} AND KOD = {} AND EVRAKTIPI = 0 ",
                    TabloTipi, Kod);
    if (!KisitSQL.empty()) text.addLine("AND " + clientSql(KisitSQL));
    text.addLine("ORDER BY KAYITNO");

    static const RecordTable<Entry> fields{{"KAYITNO", &Entry::number}, {"ACIKLAMA", &Entry::description}};
    pictures_.clear();
    try {
        for (const auto& row : query().rows(AddNoLockHint(text))) fields.load(row, pictures_.emplace_back());
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

std::optional<Bytes> TKavResim::ResimGetir(int Index) {
    if (!holds(Index)) return std::nullopt;
    const auto bracket = sirket().enter();
    TXQuery row;
    if (!row.OpenSQL(
            AddNoLockHint(sql("SELECT BILGI, DOSYAADI FROM EVRAK WHERE KAYITNO = {}", pictures_[Index - 1].number))))
        return std::nullopt;

    auto picture = row["BILGI"].AsBytes();
    if (picture.empty()) return std::nullopt;
    requireFormatOf(row["DOSYAADI"].AsString(), picture);
    return picture;
}

} // namespace talvoren
