#include "reports/wizard/module_thread.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/services/messages.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/workbook.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/sheet_cells.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace talvoren {

namespace {

/// Records are written in batches: waking the sheet's thread for each would cost more than writing it.
constexpr std::size_t recordsASheetCallTakes = 256;

/// Stops the run where the sheet no longer takes its calls.
struct Stopped {};

/// The place of a caption among the statement's columns: the fields, then the sort fields that are none, then the
/// heading field. -1 when the catalogue has no column for it.
int queryColumn(const RaporTanimi& tanim, ReportData& catalogue, std::string_view caption) {
    if (caption.empty() || KolonAdiBul(catalogue, caption).empty()) return -1;
    const auto at = [](const std::vector<std::string>& list, std::string_view wanted) {
        const auto found = std::ranges::find(list, wanted);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    if (const int field = at(tanim.Sahalar, caption); field >= 0) return field;
    int column = static_cast<int>(tanim.Sahalar.size());
    for (const auto& sort : tanim.Siralama) {
        if (at(tanim.Sahalar, sort) >= 0) continue;
        if (sort == caption) return column;
        ++column;
    }
    return caption == tanim.BaslikSahasi ? column : -1;
}

} // namespace

using namespace wizard_cells;

TRaporModulThread::TRaporModulThread(TGenelRaporSheet& sheet, SqlText sql)
    : TRaporThread{sheet},
      sheet_{sheet},
      tanim_{sheet.Tanim},
      sql_{std::move(sql)},
      query_{std::make_unique<TXQuery>()} {
    // The rows come a packet at a time as the statement steps: the sheet writes the first while the rest are read,
    // and a report of any size holds one packet besides the batches. The report only reads.
    query_->ForwardOnly = true;
    query_->PacketSize = static_cast<int>(recordsASheetCallTakes);
    sheet_.RaporStatus = MessageText(preparing);
}

TRaporModulThread::~TRaporModulThread() {
    Stop();
}

void TRaporModulThread::Hazirlik() {
    auto& catalogue = sheet_.ReportData_;
    totalOfColumn_.assign(tanim_.Sahalar.size(), -1);
    for (std::size_t entry = 0; entry < tanim_.Toplamlar.size(); ++entry) {
        const int column = queryColumn(tanim_, catalogue, tanim_.Toplamlar[entry]);
        totalColumns_.push_back(column < static_cast<int>(totalOfColumn_.size()) ? column : -1);
        if (column >= 0 && column < static_cast<int>(totalOfColumn_.size()) && totalOfColumn_[column] < 0)
            totalOfColumn_[column] = static_cast<int>(entry);
    }
    kirilimSayisi_ = static_cast<int>(std::min<std::size_t>(tanim_.Siralama.size(), reportLevels));
    for (int level = 0; level < kirilimSayisi_; ++level) {
        const auto& caption = level == 0 && !tanim_.BaslikSahasi.empty() ? tanim_.BaslikSahasi : tanim_.Siralama[level];
        breakColumns_[level] = queryColumn(tanim_, catalogue, caption);
    }
}

void TRaporModulThread::Calistir() {
    // The statement runs on the worker's own connection, so the sheet's thread never waits on it.
    query_->OpenSQL(sql_);
    for (int field = 0; field < query_->InternalFieldCount(); ++field) {
        const auto type = query_->Fields(field).DataType();
        types_.push_back(type);
        // A number or a date is written as such; its text only heads and breaks its groups.
        const bool breaks = std::ranges::find(breakColumns_.begin(), breakColumns_.begin() + kirilimSayisi_, field) !=
                            breakColumns_.begin() + kirilimSayisi_;
        asText_.push_back(breaks || !(isNumeric(type) || isDate(type)));
    }
    readColumns_ = static_cast<std::size_t>(
        std::min<int>(query_->InternalFieldCount(), static_cast<int>(tanim_.Sahalar.size()) + reportLevels + 1));
    for (std::size_t column = 0; column < readColumns_; ++column)
        fields_.push_back(std::as_const(*query_).Fields(column));
    sender_ = std::thread{[this] { send(); }};
    try {
        if (kirilimSayisi_ == 0)
            plainList();
        else
            breakList();
        drain();
    } catch (const Stopped&) {
        // Swallowed: the sheet is closing or the run was stopped: no totals.
    } catch (...) {
        stopSending();
        throw;
    }
    stopSending();
}

void TRaporModulThread::Bitir() {
    if (!sheet_.Closing()) finishStep();
    TRaporThread::Bitir();
}

void TRaporModulThread::Temizle() {
    fields_.clear();
    query_.reset();
}

TRaporModulThread::Kayit TRaporModulThread::read() const {
    Kayit kayit;
    read(kayit);
    return kayit;
}

void TRaporModulThread::read(std::vector<Deger>& into) const {
    const auto from = into.size();
    into.resize(from + readColumns_);
    for (std::size_t column = 0; column < readColumns_; ++column) {
        const auto& field = fields_[column];
        const auto& value = field.value();
        auto& deger = into[from + column];
        deger.null = db::isNull(value);
        if (deger.null) continue;
        const auto type = types_[column];
        if (isNumeric(type))
            deger.number = cellFloat(value);
        else if (isDate(type))
            deger.date = cellDate(value);
        if (!asText_[column]) continue;
        // A text field's text is its value as it stands.
        if (const auto* text = type == TFieldType::ftString ? std::get_if<std::string>(&value) : nullptr)
            deger.text = *text;
        else
            deger.text = field.AsString();
    }
}

void TRaporModulThread::onSheet(const std::function<void()>& call) {
    flush();
    drain();
    if (!SyncCall(call)) throw Stopped{};
}

void TRaporModulThread::later(const Kayit& kayit) {
    waiting_.values.insert(waiting_.values.end(), kayit.begin(), kayit.end());
    laterCounted();
}

void TRaporModulThread::readLater() {
    read(waiting_.values);
    laterCounted();
}

void TRaporModulThread::laterCounted() {
    if (++waiting_.records >= recordsASheetCallTakes) flush();
}

void TRaporModulThread::flush() {
    if (waiting_.records == 0) return;
    std::vector<Batch> written;
    {
        MutexLock lock{handMutex_};
        // One batch being written and one waiting keep both threads busy; more would only take memory.
        lock.wait(handChanged_, [this]() REQUIRES(handMutex_) { return handed_.empty() || refused_; });
        if (refused_) throw Stopped{};
        handed_.push_back(std::exchange(waiting_, {}));
        written.swap(written_);
    }
    handChanged_.notify_all();
    // A written batch holds the next records in the room it has.
    if (!written.empty()) {
        waiting_ = std::move(written.back());
        waiting_.values.clear();
        waiting_.records = 0;
    }
    waiting_.values.reserve(recordsASheetCallTakes * readColumns_);
}

void TRaporModulThread::drain() {
    MutexLock lock{handMutex_};
    lock.wait(handChanged_, [this]() REQUIRES(handMutex_) { return (handed_.empty() && !writing_) || refused_; });
    if (refused_) throw Stopped{};
}

void TRaporModulThread::send() {
    // A cumulative report writes a row for each group, not for each record.
    const bool advance = kirilimSayisi_ == 0 || !tanim_.KumuleDokum;
    MutexLock lock{handMutex_};
    for (;;) {
        lock.wait(handChanged_, [this]() REQUIRES(handMutex_) { return !handed_.empty() || ending_; });
        if (handed_.empty()) return;
        auto records = std::move(handed_.front());
        handed_.pop_front();
        writing_ = true;
        const bool refused = refused_;
        lock.unlock();
        const bool written = !refused && SyncCall([&] {
            const std::span values{records.values};
            for (const std::size_t at : std::views::iota(std::size_t{0}, records.records)) {
                recordCells(values.subspan(at * readColumns_, readColumns_));
                if (advance) rowAdvance();
            }
        });
        lock.lock();
        written_.push_back(std::move(records));
        writing_ = false;
        // A stopped or closed sheet takes no further batch.
        if (!written) refused_ = true;
        handChanged_.notify_all();
    }
}

void TRaporModulThread::stopSending() {
    {
        const MutexLock lock{handMutex_};
        ending_ = true;
    }
    handChanged_.notify_all();
    if (sender_.joinable()) sender_.join();
}

void TRaporModulThread::plainList() {
    onSheet([this] {
        satirNo_ = 1;
        headingRow();
        rowAdvance();
        clearLevel(0);
    });
    while (!query_->Eof()) {
        readLater();
        ++kayitSayisi_;
        query_->MoveNext();
        if (IsCancelled()) return flush();
    }
    onSheet([this] { subTotals(0); });
}

void TRaporModulThread::breakList() {
    if (std::ranges::any_of(breakColumns_.begin(), breakColumns_.begin() + kirilimSayisi_,
                            [](int column) { return column < 0; }))
        return;
    onSheet([this] {
        for (int level = 0; level < Levels; ++level) clearLevel(level);
        satirNo_ = 1;
        headingRow();
        rowAdvance();
    });
    if (query_->Eof()) {
        onSheet([this] { subTotals(0); });
        return;
    }
    auto kayit = read();
    takeBreakValues(kayit, 1);
    onSheet([&] { openHeadings(1, kayit, false); });
    Kayit last;
    while (!query_->Eof()) {
        while (!query_->Eof() && changedLevel(kayit) == 0) {
            later(kayit);
            if (!tanim_.KumuleDokum) ++kayitSayisi_;
            std::swap(last, kayit); // the next record replaces what is left in kayit, unless the rows ended
            query_->MoveNext();
            if (IsCancelled()) return flush();
            if (!query_->Eof()) kayit = read();
        }
        const int changed = query_->Eof() ? 1 : changedLevel(kayit);
        onSheet([&] {
            if (tanim_.KumuleDokum) {
                cumulativeCells(last);
                rowAdvance();
            } else {
                subTotals(kirilimSayisi_);
            }
            for (int level = kirilimSayisi_ - 1; level >= changed; --level) subTotals(level);
        });
        if (tanim_.KumuleDokum) ++kayitSayisi_;
        if (query_->Eof()) break;
        onSheet([&] {
            openHeadings(changed, kayit, tanim_.Saha1DegSayfaAtla);
            for (int level = changed; level <= kirilimSayisi_; ++level) clearLevel(level);
        });
        takeBreakValues(kayit, changed);
    }
    onSheet([this] { subTotals(0); });
}

int TRaporModulThread::changedLevel(const Kayit& kayit) const {
    for (int level = 1; level <= kirilimSayisi_; ++level)
        if (upperTurkish(kayit.at(breakColumns_[level - 1]).text) != breakValues_[level - 1]) return level;
    return 0;
}

void TRaporModulThread::takeBreakValues(const Kayit& kayit, int from) {
    for (int level = from; level <= kirilimSayisi_; ++level)
        breakValues_[level - 1] = upperTurkish(kayit.at(breakColumns_[level - 1]).text);
}

void TRaporModulThread::headingRow() {
    const int fields = static_cast<int>(tanim_.Sahalar.size());
    for (int field = 0; field < fields; ++field) {
        const auto& own = tanim_.KolonBaslik[field];
        writeText(field + 1, own.empty() ? tanim_.Sahalar[field] : own);
    }
    if (fields > 0) markBold(sheet_.RaporBook, satirNo_, 1, satirNo_, fields);
}

void TRaporModulThread::groupHeading(int level, const Kayit& kayit) {
    writeText(1, kayit.at(breakColumns_[level - 1]).text);
    sheet_.HucreBicimiIsaretle(satirNo_, 1);
}

void TRaporModulThread::openHeadings(int from, const Kayit& kayit, bool pageBreak) {
    for (int level = from; level <= kirilimSayisi_; ++level) {
        if (!tanim_.DegisimdeToplam[level - 1]) continue;
        if (level == kirilimSayisi_ && tanim_.KumuleDokum) continue;
        if (level == 1 && pageBreak) sheet_.RaporBook.AddRowPageBreak(satirNo_);
        groupHeading(level, kayit);
        rowAdvance();
    }
}

void TRaporModulThread::selectRecordPage() {
    auto& book = sheet_.RaporBook;
    if (book.Sheet() != book.NumSheets()) book.SetSheet(book.NumSheets());
    // A multi-line text of this record has begun the next page; the record's own row is on the page before.
    if (sayfaDegisti_ && book.NumSheets() >= 2) book.SetSheet(book.NumSheets() - 1);
}

} // namespace talvoren
