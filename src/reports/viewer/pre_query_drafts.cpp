// A pre-query form's drafts: the script values it hands over and its settings kept in the drafts table.

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/pre_query.hpp"
#include "reports/viewer/report_form.hpp"
#include "reports/viewer/report_window.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace talvoren {
namespace {

using enum ReportCode;

// The draft keeps the blocks of script value kinds 2 to 10 and the scales.
constexpr int firstBlockKind = 2;
constexpr int lastBlockKind = 10;
constexpr int scalesKind = 11;

ReportCode codeOfKind(int kind) {
    if (kind == 2) return sortField;
    if (kind == lastBlockKind) return rowCode;
    return static_cast<ReportCode>(kind);
}

std::string hexOf(const Bytes& bytes) {
    std::string text;
    for (const auto byte : bytes) text += fmt::format("{:02X}", byte);
    return text;
}

std::optional<Bytes> bytesOf(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const auto high = std::string{"0123456789ABCDEF"}.find(hex[at]);
        const auto low = std::string{"0123456789ABCDEF"}.find(hex[at + 1]);
        if (high == std::string::npos || low == std::string::npos) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

SqlText draftsTable() {
    return QualifiedTableName("KAVRIN", "RAPSVDIR");
}

std::string companyKey() {
    const auto& values = session();
    return values.VeriTabaniTipi == TDataBaseType::dtOracle ? values.VeriTabaniKullanicisi : values.VeriTabaniAdi;
}

} // namespace

void TOnSorguForm::readDefaultFolder() {
    try {
        TXQuery query;
        query.OpenSQL(AddNoLockHint(sql("SELECT * FROM {} WHERE KULL_NO={} And SIRKET={}", draftsTable(),
                                        session().KullaniciNo, companyKey())));
        defaultFolder_ = query.Eof() ? std::string{} : query.Fields(2).AsString();
    } catch (const std::exception&) {
        defaultFolder_ = session().ProgramDizini;
    }
    ExcelDosya = TextDosya = HTMLDosya = defaultFolder_;
}

std::optional<Variant> TOnSorguForm::ScriptValue(int kind) {
    if (kind == 1) return Variant{"3.0_" + reportId_};
    if (kind >= firstBlockKind && kind <= lastBlockKind) {
        auto block = Ayarlar.save(codeOfKind(kind));
        if (block.empty()) return std::nullopt;
        return Variant{std::move(block)};
    }
    if (kind == scalesKind) {
        std::string lines;
        for (const auto& scale : scales_) lines += scale + "\r\n";
        return Variant{lines};
    }
    if (kind == 17) return Variant{reportIncKeyNo_};
    return std::nullopt;
}

bool TOnSorguForm::SetScriptValue(int kind, const Variant& value) {
    if (kind >= firstBlockKind && kind <= lastBlockKind) {
        Ayarlar.load(codeOfKind(kind), value.toBytes());
        return true;
    }
    if (kind == scalesKind) {
        const auto lines = split(replaceAll(value.toText(), "\r\n", "\n"), "\n");
        for (std::size_t row = 0; row < lines.size() && row < scales_.size(); ++row)
            if (!lines[row].empty()) OlcekYaz(static_cast<int>(row) + 1, lines[row]);
        return true;
    }
    if (kind == 17) {
        reportIncKeyNo_ = value.toInt32();
        return true;
    }
    return false;
}

void TOnSorguForm::btnSaklaClick() {
    if (reportId_.empty()) return;
    std::string draft;
    for (int kind = firstBlockKind; kind <= scalesKind; ++kind) {
        const auto value = ScriptValue(kind);
        if (!value) continue;
        const auto text = kind == scalesKind ? value->toText() : std::string{};
        const auto bytes = kind == scalesKind ? Bytes(text.begin(), text.end()) : value->toBytes();
        draft += fmt::format("{}={}\n", kind, hexOf(bytes));
    }
    TXQuery query;
    const auto where = sql("KULL_NO={} And SIRKET={} And RAPOR_ID={}", session().KullaniciNo, companyKey(), reportId_);
    query.OpenSQL(sql("SELECT COUNT(*) FROM {} WHERE {}", draftsTable(), where));
    if (query.Fields(0).AsInteger() > 0)
        query.ExecSQL(sql("UPDATE {} SET TASLAK={} WHERE {}", draftsTable(), draft, where));
    else
        query.ExecSQL(sql("INSERT INTO {} (KULL_NO, SIRKET, DIZIN, RAPOR_ID, TASLAK) VALUES ({}, {}, {}, {}, {})",
                          draftsTable(), session().KullaniciNo, companyKey(), defaultFolder_, reportId_, draft));
}

bool TOnSorguForm::btnOkuClick() {
    if (reportId_.empty()) return false;
    TXQuery query;
    query.OpenSQL(sql("SELECT TASLAK FROM {} WHERE KULL_NO={} And SIRKET={} And RAPOR_ID={}", draftsTable(),
                      session().KullaniciNo, companyKey(), reportId_));
    if (query.Eof()) return false;
    for (const auto& line : split(query.Fields(0).AsString(), "\n")) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const int kind = SafeStrToInt(line.substr(0, equals));
        const auto bytes = bytesOf(std::string_view{line}.substr(equals + 1));
        if (!bytes || kind < firstBlockKind || kind > scalesKind) continue;
        SetScriptValue(kind, kind == scalesKind ? Variant{std::string(bytes->begin(), bytes->end())} : Variant{*bytes});
    }
    rebuildLists();
    return true;
}

} // namespace talvoren
