#include "reports/wizard/module_thread.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/services/messages.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/workbook.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/report_sql.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvoren {

namespace {

constexpr int sheetRows = sheets::MaxSheetRows;
constexpr int piecesOf = 101;
/// Records are written in batches: waking the sheet's thread for each would cost more than writing it.
constexpr std::size_t recordsASheetCallTakes = 256;

enum WorkerMessage {
    preparing = -834,
    recordCount = -1260,
};

/// Stops the run where the sheet no longer takes its calls.
struct Stopped {};

bool isNumeric(TFieldType type) {
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc: return true;
    default: return false;
    }
}

bool isText(TFieldType type) {
    return type == TFieldType::ftString || type == TFieldType::ftTime;
}

bool isDate(TFieldType type) {
    return type == TFieldType::ftDate || type == TFieldType::ftDateTime;
}

bool isMultiLine(TFieldType type) {
    return type == TFieldType::ftBlob || type == TFieldType::ftMemo;
}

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

/// The pieces a multi-line text is shown in: cut at carriage returns, which take the character after them along,
/// and into pieces of 101 characters.
std::vector<std::string> textPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const auto end = text.find('\r', from);
        auto line = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        for (int start = 1, length = textLength(line); start <= length; start += piecesOf)
            pieces.push_back(midText(line, start, piecesOf));
        if (end == std::string_view::npos) break;
        from = std::min(text.size(), end + 1 + byteCount(text.substr(end + 1), 1));
    }
    return pieces;
}

void markBold(sheets::Workbook& book, int row1, int column1, int row2, int column2) {
    book.SetSelection(row1, column1, row2, column2);
    book.SetFontBold(true);
}

} // namespace

TRaporModulThread::TRaporModulThread(TGenelRaporSheet& sheet, SqlText sql)
    : TRaporThread{sheet},
      sheet_{sheet},
      tanim_{sheet.Tanim},
      sql_{std::move(sql)},
      query_{std::make_unique<TXQuery>()} {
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
    query_.reset();
}

TRaporModulThread::Kayit TRaporModulThread::read() const {
    const int columns =
        std::min<int>(query_->InternalFieldCount(), static_cast<int>(tanim_.Sahalar.size()) + reportLevels + 1);
    Kayit kayit(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        const auto field = query_->Fields(column);
        const auto& value = field.value();
        auto& deger = kayit[column];
        deger.null = db::isNull(value);
        if (deger.null) continue;
        const auto type = types_[column];
        if (isNumeric(type))
            deger.number = cellFloat(value);
        else if (isDate(type))
            deger.date = cellDate(value);
        if (!asText_[column]) continue;
        // A text field's text is its value as it stands.
        const auto* text = type == TFieldType::ftString ? std::get_if<std::string>(&value) : nullptr;
        deger.text = text ? *text : field.AsString();
    }
    return kayit;
}

void TRaporModulThread::onSheet(const std::function<void()>& call) {
    flush();
    drain();
    if (!SyncCall(call)) throw Stopped{};
}

void TRaporModulThread::later(Kayit kayit) {
    waiting_.push_back(std::move(kayit));
    if (waiting_.size() >= recordsASheetCallTakes) flush();
}

void TRaporModulThread::flush() {
    if (waiting_.empty()) return;
    std::vector<std::vector<Kayit>> written;
    {
        MutexLock lock{handMutex_};
        // One batch being written and one waiting keep both threads busy; more would only take memory.
        lock.wait(handChanged_, [this]() REQUIRES(handMutex_) { return handed_.empty() || refused_; });
        if (refused_) throw Stopped{};
        handed_.push_back(std::exchange(waiting_, {}));
        written.swap(written_);
    }
    handChanged_.notify_all();
    waiting_.reserve(recordsASheetCallTakes);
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
            for (auto& kayit : records) {
                recordCells(kayit);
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
        later(read());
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

void TRaporModulThread::writeText(int column, std::string text) {
    sheet_.RaporBook.SetTextRC(satirNo_, column, std::move(text));
}

void TRaporModulThread::writeNumber(int column, double value) {
    sheet_.RaporBook.SetNumberRC(satirNo_, column, value);
}

void TRaporModulThread::recordCells(Kayit& kayit) {
    const int fields = std::min(static_cast<int>(tanim_.Sahalar.size()), static_cast<int>(kayit.size()));
    // Only a multi-line text leaves another page selected.
    selectRecordPage();
    for (int column = 0; column < fields; ++column) {
        const auto type = types_[column];
        auto& deger = kayit[column];
        if (!tanim_.KumuleDokum) {
            if (isText(type)) writeText(column + 1, std::move(deger.text));
            if (isDate(type) && !deger.null) writeText(column + 1, dateText(deger.date));
            if (isMultiLine(type)) {
                multiLineText(column + 1, deger.text);
                selectRecordPage();
            }
        }
        if (!isNumeric(type)) continue;
        double value = deger.number;
        const int entry = totalOfColumn_[column];
        if (entry < 0) {
            writeNumber(column + 1, value);
            continue;
        }
        // A scale of 0 or 1 leaves the value as it is; n divides it by 10 n times.
        if (const int scale = tanim_.TopOlcek[entry]; scale > 1) value /= std::pow(10.0, scale);
        if (!tanim_.KumuleDokum) writeNumber(column + 1, value);
        for (int level = 0; level <= kirilimSayisi_; ++level) {
            toplam_[level][column] += value;
            if (!tanim_.KumuleDokum) ++sayac_[level][column];
        }
    }
}

void TRaporModulThread::cumulativeCells(const Kayit& kayit) {
    const int fields = std::min(static_cast<int>(tanim_.Sahalar.size()), static_cast<int>(kayit.size()));
    for (int column = 0; column < fields; ++column) {
        selectRecordPage();
        const auto type = types_[column];
        const auto& deger = kayit[column];
        bool written = true;
        if (type == TFieldType::ftString || type == TFieldType::ftTime)
            writeText(column + 1, deger.text);
        else if (isDate(type))
            writeText(column + 1, deger.null ? std::string{} : dateText(deger.date));
        else if (isMultiLine(type))
            multiLineText(column + 1, deger.text);
        else if (totalOfColumn_[column] >= 0)
            writeNumber(column + 1, toplam_[kirilimSayisi_][column]);
        else
            written = false;
        if (!written) continue;
        for (int level = 1; level <= kirilimSayisi_; ++level) ++sayac_[level][column];
    }
}

const std::string& TRaporModulThread::dateText(DateTime date) {
    // A report's dates repeat from row to row; the texts of a few thousand are kept.
    constexpr std::size_t kept = 4096;
    if (const auto found = dateTexts_.find(date.days()); found != dateTexts_.end()) return found->second;
    if (dateTexts_.size() >= kept) dateTexts_.clear();
    return dateTexts_.emplace(date.days(), LocalizationConvert::DateToStr(date)).first->second;
}

void TRaporModulThread::multiLineText(int column, const std::string& text) {
    auto& book = sheet_.RaporBook;
    const int page = book.Sheet();
    int pieces = 0;
    for (const auto& piece : textPieces(text)) {
        int row = satirNo_ + pieces++;
        if (row > sheetRows) {
            if (book.NumSheets() == page) newPage();
            book.SetSheet(page + 1);
            sayfaDegisti_ = true;
            row -= sheetRows;
        }
        book.SetTextRC(row, column, piece);
    }
    book.SetSheet(page);
    // Rows that the record's texts take: the longest text's.
    ekSatir_ = std::max(ekSatir_, pieces);
}

void TRaporModulThread::newPage() {
    auto& book = sheet_.RaporBook;
    const auto header = book.PrintHeader();
    const auto footer = book.PrintFooter();
    book.SetNumSheets(book.NumSheets() + 1);
    book.SetSheet(book.NumSheets());
    book.SetPrintHeader(header);
    book.SetPrintFooter(footer);
}

void TRaporModulThread::rowAdvance() {
    satirNo_ += std::max(ekSatir_, 1);
    const bool continued = ekSatir_ > 0 && sayfaDegisti_;
    // What follows a record's texts takes one row.
    ekSatir_ = 0;
    sayfaDegisti_ = false;
    if (satirNo_ <= sheetRows) return;
    if (continued) {
        satirNo_ -= sheetRows;
        sheet_.RaporBook.SetSheet(sheet_.RaporBook.NumSheets());
    } else {
        newPage();
        satirNo_ = 1;
    }
}

void TRaporModulThread::clearLevel(int level) {
    toplam_.at(level).fill(0);
    sayac_.at(level).fill(0);
}

void TRaporModulThread::subTotals(int level) {
    if (level >= 1 && !tanim_.DegisimdeToplam[level - 1]) return;
    const bool countRow = tanim_.KirilimdaKayitSayisi && level >= 1;
    std::vector<std::pair<int, std::vector<double>>> summaries;
    int rows = 0;
    for (std::size_t entry = 0; entry < totalColumns_.size(); ++entry) {
        if (totalColumns_[entry] < 0) continue;
        auto values = summaryValues(entry, totalColumns_[entry], level);
        if (values.empty()) continue;
        rows = std::max(rows, static_cast<int>(values.size()) + (countRow ? 1 : 0));
        summaries.emplace_back(totalColumns_[entry], std::move(values));
    }
    // A summary is not cut by the end of a sheet page.
    if (satirNo_ + rows - 1 > sheetRows) {
        newPage();
        satirNo_ = 1;
    }
    auto& book = sheet_.RaporBook;
    for (const auto& [column, values] : summaries) {
        const int shown = static_cast<int>(values.size());
        for (int row = 0; row < shown; ++row) book.SetNumberRC(satirNo_ + row, column + 1, values[row]);
        markBold(book, satirNo_, 1, satirNo_ + shown - 1, column + 1);
        if (!countRow) continue;
        book.SetTextRC(satirNo_ + shown, 1, MessageText(recordCount));
        book.SetNumberRC(satirNo_ + shown, 2, sayac_[level][column]);
        sheet_.HucreBicimiIsaretle(satirNo_ + shown, 1);
    }
    // The report's totals take their rows too, so that the record count below them overwrites none.
    for (int row = 0; row < std::max(rows, 1); ++row) rowAdvance();
}

std::vector<double> TRaporModulThread::summaryValues(std::size_t entry, int column, int level) const {
    const auto& sums = toplam_[level];
    const auto& counts = sayac_[level];
    const auto sumOf = [&](int field) {
        return field >= 0 && field < reportEntries ? sums[static_cast<std::size_t>(field)] : 0.0;
    };
    const double total = sums[column];
    const double average = counts[column] > 0 ? total / counts[column] : 0.0;
    const double divisor = sumOf(tanim_.TopBolen[entry]);
    const double division = divisor > 0 ? sumOf(tanim_.TopBolunen[entry]) / divisor : 0.0;

    std::vector<double> values;
    if (tanim_.TopToplamGoster[entry]) values.push_back(total);
    if (tanim_.TopOrtalama[entry]) values.push_back(average);
    if (tanim_.TopBolme[entry]) values.push_back(division);
    if (!tanim_.TopToplamGoster[entry] && tanim_.TopOrtalama[entry] && tanim_.TopBolme[entry] &&
        tanim_.TopOrtalamaYeniSatir[entry])
        std::swap(values[0], values[1]);
    return values;
}

void TRaporModulThread::finishStep() {
    auto& book = sheet_.RaporBook;
    if (book.LastCol() > 0 && tanim_.RaporSonuKayitSayisi) {
        book.SetTextRC(satirNo_, 1, MessageText(recordCount));
        book.SetNumberRC(satirNo_, 2, kayitSayisi_);
        markBold(book, satirNo_, 1, satirNo_, 2);
        // The restrictions follow the count, not over it.
        rowAdvance();
    }
    const auto& own = tanim_.SayiBicimi;
    const auto format = own.empty() || own == "General" ? std::string{"#,##0"} : own;
    const int current = book.Sheet();
    for (int page = 1; page <= book.NumSheets(); ++page) {
        book.SetSheet(page);
        if (book.LastCol() == 0) continue;
        book.SetSelection(1, 1, book.LastRow(), book.LastCol());
        book.SetNumberFormat(format);
        for (std::size_t field = 0; field < tanim_.Sahalar.size(); ++field) {
            const int decimals = tanim_.Ondalik[field];
            const char digit = tanim_.OndalikSifirGoster[field] ? '0' : '#';
            const int column = static_cast<int>(field) + 1;
            book.SetSelection(1, column, book.LastRow(), column);
            book.SetNumberFormat(decimals == 0 ? std::string{"#,##0"}
                                               : "#,##0." + std::string(static_cast<std::size_t>(decimals), digit));
        }
    }
    book.SetSheet(current);
    book.SetSelection(1, 1, 1, 1);
    sheet_.KriterSatiri = satirNo_;
}

} // namespace talvoren
