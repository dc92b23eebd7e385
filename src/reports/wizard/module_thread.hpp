#pragma once

#include "core/data/query.hpp"
#include "core/reporting/report_thread.hpp"
#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/mutex.hpp"
#include "reports/wizard/report_definition.hpp"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// The worker of a wizard report: it reads the report's SELECT on its own thread and writes the heading, the records,
// the group headings and sub-totals of up to three sort levels and the report's totals into a general report sheet,
// each write on the sheet's thread.

namespace talvoren {

class TGenelRaporSheet;

/// Its worker reads the records while a sender thread writes the batches that it hands over (`handMutex_`).
class TRaporModulThread final : public TRaporThread {
public:
    /// Levels: 0 the whole report, 1 to 3 the groups of the sort levels.
    static constexpr int Levels = reportLevels + 1;

    /// On the sheet's thread: takes the sheet's definition and catalogue as they are now. The sheet's
    /// `RaporuBaslat` starts it.
    TRaporModulThread(TGenelRaporSheet& sheet, SqlText sql);
    ~TRaporModulThread() override;

    /// What the report wrote: records, or groups in cumulative mode.
    std::int32_t KayitSayisi() const { return kayitSayisi_; }

private:
    /// A value of the current record, read on the worker.
    struct Deger {
        std::string text;
        double number = 0;
        DateTime date;
        bool null = true;
    };
    using Kayit = std::vector<Deger>;
    /// Records one after another, each of the same columns, so that a record takes no allocation of its own.
    struct Batch {
        std::vector<Deger> values;
        std::size_t records = 0;
    };

    void Hazirlik() override;
    void Calistir() override;
    void Bitir() override;
    void Temizle() override;

    // On the worker.
    Kayit read() const;
    /// Adds the current record's values to `into`.
    void read(std::vector<Deger>& into) const;
    /// Writes what waits, then the call, on the sheet's thread.
    void onSheet(const std::function<void()>& call);
    /// The record waits until a batch is full or another call goes to the sheet, which then writes its cells.
    void later(const Kayit& kayit);
    /// The same for the current record, read straight into the batch.
    void readLater();
    /// Counts the record just put into the batch; a full batch goes to the sender.
    void laterCounted();
    /// Hands what waits to the sender; a stopped run hands it over as far as the sheet still takes it.
    void flush();
    /// Waits until the sheet has written every batch handed over.
    void drain();
    /// On the sender's thread: writes the batches on the sheet's thread, in their order, until the run ends.
    void send();
    /// Ends the sender once it has sent what it holds.
    void stopSending();
    void plainList();
    void breakList();
    /// The highest level whose break value the current record changes, or 0.
    int changedLevel(const Kayit& kayit) const;
    void takeBreakValues(const Kayit& kayit, int from);

    // On the sheet's thread.
    void headingRow();
    void groupHeading(int level, const Kayit& kayit);
    void openHeadings(int from, const Kayit& kayit, bool pageBreak);
    /// Takes the record's texts into their cells.
    void recordCells(std::span<Deger> kayit);
    void cumulativeCells(const Kayit& kayit);
    void writeText(int column, std::string text);
    void writeNumber(int column, double value);
    /// As the session shows a date.
    const std::string& dateText(DateTime date);
    void multiLineText(int column, const std::string& text);
    void rowAdvance();
    void newPage();
    void selectRecordPage();
    void subTotals(int level);
    /// Total, average and division as the entry shows them, in their rows' order.
    std::vector<double> summaryValues(std::size_t entry, int column, int level) const;
    void clearLevel(int level);
    void finishStep();

    TGenelRaporSheet& sheet_;
    RaporTanimi tanim_;
    SqlText sql_;
    std::unique_ptr<TXQuery> query_;
    /// The query's fields, which stay views of its current record as it moves.
    std::vector<TField> fields_;
    std::vector<TFieldType> types_;
    /// Whether a column's text is read.
    std::vector<bool> asText_;
    /// The columns that a record holds: the fields, the sort fields and the heading field.
    std::size_t readColumns_ = 0;

    /// The query column of each field's first total entry, and each total entry's query column; -1 for none.
    std::vector<int> totalOfColumn_;
    std::vector<int> totalColumns_;
    std::array<int, reportLevels> breakColumns_{-1, -1, -1};
    std::array<std::string, reportLevels> breakValues_;

    std::array<std::array<double, reportEntries>, Levels> toplam_{};
    std::array<std::array<std::int32_t, reportEntries>, Levels> sayac_{};
    int satirNo_ = 1;
    int kirilimSayisi_ = 0;
    std::int32_t kayitSayisi_ = 0;
    int ekSatir_ = 0;
    bool sayfaDegisti_ = false;
    Batch waiting_;
    // The sender writes a batch while the worker reads the next: the reading and the writing take about as long.
    std::thread sender_;
    Mutex handMutex_;
    std::condition_variable handChanged_;
    std::deque<Batch> handed_ GUARDED_BY(handMutex_);
    /// Written batches go back to the worker, whose memory they are, to hold the next records: freed by another
    /// thread, they would contend with its reading.
    std::vector<Batch> written_ GUARDED_BY(handMutex_);
    bool writing_ GUARDED_BY(handMutex_) = false;
    bool refused_ GUARDED_BY(handMutex_) = false;
    bool ending_ GUARDED_BY(handMutex_) = false;
    std::unordered_map<double, std::string> dateTexts_;
};

} // namespace talvoren
