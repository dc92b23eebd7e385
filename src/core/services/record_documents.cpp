#include "core/services/record_documents.hpp"

#include "core/data/connection/statements.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/ports.hpp"
#include "core/rights/rights.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/pictures.hpp"

namespace talvoren {
namespace {

bool isJpeg(const std::string& fileName) {
    return upperAscii(fileName.substr(std::min(fileName.size(), fileName.find_last_of('.')))) == ".JPG";
}

Picture readPicture(const Bytes& bytes, const std::string& fileName) {
    if (!isJpeg(fileName)) return decodeBitmap(bytes);
    if (bytes.empty()) throw Exception{"JPEG bilgisi okunamadı !..."};
    return decodeJpeg(bytes);
}

class CompanyDocuments final : public RecordDocuments {
public:
    std::vector<StoredDocument> list(int tableType, const std::string& code, bool picturesOnly) override {
        auto text = sql("SELECT EVRAKTIPI, ACIKLAMA, KAYITTAR, KAYITNO, DUZELTTAR, DOSYAADI, BILGIBOYUT FROM EVRAK "
                        "WHERE TABLOTIPI = {} AND KOD = {}",
                        tableType, code);
        if (picturesOnly) text.addLine("AND EVRAKTIPI = 0 ");
        text.addLine("ORDER BY KAYITNO");
        using D = StoredDocument;
        static const RecordTable<D> fields{
            {"KAYITNO", &D::number},    {"EVRAKTIPI", &D::kind},  {"ACIKLAMA", &D::description},
            {"DOSYAADI", &D::fileName}, {"BILGIBOYUT", &D::size},
        };
        // The dates as the session shows them.
        const auto shown = [](const TField& date) { return date.IsNull() ? std::string{} : date.DisplayText(); };
        std::vector<StoredDocument> documents;
        for (const auto& row : list_.rows(AddNoLockHint(text))) {
            auto& document = documents.emplace_back();
            fields.load(row, document);
            document.stored = shown(row["KAYITTAR"]);
            document.changed = shown(row["DUZELTTAR"]);
        }
        return documents;
    }

    std::vector<std::uint8_t> content(std::int32_t number) override {
        if (!contentConnection_) contentConnection_ = list_.CreateOwnConnection(false);
        const db::Parameter key{"KAYITNO", std::int64_t{number}};
        const auto rows = StatementTarget{*contentConnection_, session().VeriTabaniTipi}.OpenADOQuery(
            AddNoLockHint("SELECT BILGI FROM EVRAK WHERE KAYITNO = :KAYITNO"), std::span{&key, 1});
        if (!rows || rows->rowCount() == 0) return {};
        const auto& value = rows->row(0)[0];
        if (const auto* bytes = std::get_if<Bytes>(&value)) return *bytes;
        if (const auto* text = std::get_if<std::string>(&value)) return {text->begin(), text->end()};
        return {};
    }

    DocumentPicture picture(const StoredDocument& document) override {
        auto decoded = readPicture(content(document.number), document.fileName);
        return {decoded.width, decoded.height, std::move(decoded.rgb)};
    }

    void remove(std::int32_t number) override { list_.ExecSQL(sql("DELETE FROM EVRAK WHERE KAYITNO = {}", number)); }

    bool allowed(Right right) const override {
        const auto& current = session();
        const auto rights = KullaniciHaklari(current.GetModulNo(), current.GetProgramNo());
        switch (right) {
        case Right::insert: return rights.insert;
        case Right::update: return rights.update;
        case Right::remove: return rights.remove;
        }
        return false;
    }

    bool store(const std::string& tableName, const std::string& fileName, const std::string& code,
               const std::string& description, bool insert, int tableType, std::int32_t number) override {
        return askLibrary(&PictureLibraryPort::EvrakSakla, tableName, fileName, code, description, insert, tableType,
                          number)
            .value_or(false);
    }

    int choose(int tableType, const std::string& tableName, const std::string& code) override {
        return askLibrary(&PictureLibraryPort::Listele, tableType, tableName, code).value_or(-1);
    }

private:
    TXQuery list_;
    std::unique_ptr<db::Connection> contentConnection_;
};

} // namespace

std::unique_ptr<RecordDocuments> companyDocuments() {
    return std::make_unique<CompanyDocuments>();
}

std::optional<Bytes> recordPicture(int tableType, const std::string& code) {
    if (trim(code).empty()) return std::nullopt;
    CompanyDocuments documents;
    std::vector<StoredDocument> listed;
    try {
        listed = documents.list(tableType, std::string{trim(code)}, false);
    } catch (const Exception&) {
        // The panel stops querying and shows nothing.
        return std::nullopt;
    }
    if (listed.empty() || listed.front().kind != 0) return std::nullopt;
    const auto& first = listed.front();
    auto bytes = documents.content(first.number);
    const auto picture = readPicture(bytes, first.fileName);
    // A JPEG goes out as it was stored; a bitmap is written again.
    return isJpeg(first.fileName) ? bytes : encodeBitmap(picture);
}

} // namespace talvoren
