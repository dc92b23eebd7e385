// A wizard report of 100,000 rows run into its sheet and saved as an Excel 97 workbook, against the same rows read by
// SQLite alone from the same database file, in the same run; and the memory of the report at two sizes. Under `valgrind
// --tool=callgrind --instr-atstart=no` only the timed reports are counted, on both of their threads.

#include "objects.hpp"
#include "platform/sheets/workbook.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "reports/wizard/module_thread.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/wizard_model.hpp"
#include "support/company/test_session.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <cmath>

namespace talvoren {
namespace {

using namespace bench;

constexpr int rows = 100'000;
constexpr int rounds = 3;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Row n of `count`: item K<n>, its name, a day of 2026, n % 97 + 1 pieces at n % 1000 + 0.25.
class ReportCompany {
public:
    explicit ReportCompany(int count = rows) : count_{count} {
        demo_.execute(fmt::format(R"(
            CREATE TABLE RAPRAKAM (N INT)
            INSERT INTO RAPRAKAM VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)
            CREATE TABLE RAPHAREKET (KOD VARCHAR(15), ISIM VARCHAR(40), TARIH DATETIME, MIKTAR FLOAT, TUTAR FLOAT)
            GO
            INSERT INTO RAPHAREKET
            SELECT 'K' + CAST(N AS VARCHAR(10)), 'Malzeme ' + CAST(N % 997 AS VARCHAR(10)) + ' Çelik Vida',
                   DATEADD(day, N % 365, '20260101'), N % 97 + 1, N % 1000 + 0.25
            FROM (SELECT A.N + 10 * B.N + 100 * C.N + 1000 * D.N + 10000 * E.N AS N
                  FROM RAPRAKAM A, RAPRAKAM B, RAPRAKAM C, RAPRAKAM D, RAPRAKAM E) R
            WHERE N < {})",
                                  count));
        for (int n = 0; n < count; ++n) expectedTotal_ += n % 1000 + 0.25;
    }

    int count() const { return count_; }

    std::filesystem::path file() const { return tsql::databaseFile(demo_.home() / "data", test::TestCompany::name); }
    std::filesystem::path folder() const { return demo_.home(); }
    double expectedTotal() const { return expectedTotal_; }

    /// The report through the wizard's rules into a new sheet, to its end.
    std::unique_ptr<TGenelRaporSheet> run() const {
        TSihirbaz wizard;
        wizard.Tanim.KaynakTablo = "RAPHAREKET";
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
        wizard.SahaEkle({"KOD", "ISIM", "TARIH", "MIKTAR", "TUTAR"});
        wizard.SahaBaslikSakla(4, {"Tutar", 2, true});
        wizard.ToplamEkle({"TUTAR"});
        wizard.Tanim.RaporSonuKayitSayisi = true;
        auto sheet = std::make_unique<TGenelRaporSheet>();
        wizard.RaporuCalistirSayfaya(sheet->Tanim, sheet->ReportData_);
        const auto sql = SQLOlustur(sheet->Tanim, sheet->ReportData_, false);
        sheet->RaporuBaslat(std::make_unique<TRaporModulThread>(*sheet, sql));
        if (const auto failure = sheet->RaporBitene()) std::rethrow_exception(failure);
        return sheet;
    }

private:
    test::TestCompany demo_;
    test::TestSession session_{demo_};
    int count_;
    double expectedTotal_ = 0;
};

/// The same rows by the plain C interface: each text and number taken as the sheet takes it.
double readBySqlite(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT KOD, ISIM, TARIH, MIKTAR, TUTAR FROM RAPHAREKET", -1, &statement, nullptr);
    double total = 0;
    std::size_t characters = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < 3; ++column)
            characters += std::string{reinterpret_cast<const char*>(sqlite3_column_text(statement, column))}.size();
        benchmark::DoNotOptimize(sqlite3_column_double(statement, 3));
        total += sqlite3_column_double(statement, 4);
    }
    benchmark::DoNotOptimize(characters);
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return total;
}

/// The records' numbers and the report's total, over every page of the book as it was written and read back.
struct Written {
    int records = 0;
    double total = 0;
    double reportTotal = 0;
};

Written writtenIn(sheets::Workbook& book) {
    Written written;
    for (int page = 1; page <= book.NumSheets(); ++page) {
        book.SetSheet(page);
        for (int row = 1; row <= book.LastRow(); ++row) {
            if (book.TypeRC(row, 1) == sheets::CellType::Text && book.TypeRC(row, 4) == sheets::CellType::Number &&
                book.TypeRC(row, 5) == sheets::CellType::Number) {
                ++written.records;
                written.total += book.NumberRC(row, 5);
            } else if (book.TypeRC(row, 1) == sheets::CellType::Empty &&
                       book.TypeRC(row, 5) == sheets::CellType::Number)
                written.reportTotal = book.NumberRC(row, 5);
        }
    }
    return written;
}

bool near(double value, double expected) {
    return std::abs(value - expected) <= 1e-6 * std::abs(expected);
}

/// The report and the floor take turns; the best of each round's, since a neighbour only ever slows either down.
void ReportIntoSheetAndXls(benchmark::State& state) {
    const ReportCompany company;
    const auto xls = company.folder() / "rapor.xls";
    double best = 1e9;
    double bestProcessor = 1e9;
    double floorBest = 1e9;
    double floorTotal = 0;
    std::unique_ptr<TGenelRaporSheet> last;
    for ([[maybe_unused]] auto round : state) {
        for (int turn = 0; turn < rounds; ++turn) {
            auto start = Clock::now();
            floorTotal = readBySqlite(company.file());
            floorBest = std::min(floorBest, secondsSince(start));

            last.reset();
            start = Clock::now();
            const double processor = processorSeconds();
            CALLGRIND_START_INSTRUMENTATION;
            last = company.run();
            last->WriteSheetFile(xls.string(), RaporDosyaTuru::excel);
            CALLGRIND_STOP_INSTRUMENTATION;
            best = std::min(best, secondsSince(start));
            bestProcessor = std::min(bestProcessor, processorSeconds() - processor);
        }
    }
    const auto inSheet = writtenIn(last->RaporBook);
    sheets::Workbook readBack;
    readBack.Read(xls, sheets::SheetFile::Excel);
    const auto inFile = writtenIn(readBack);

    const double ratio = best / floorBest;
    state.counters["report_ms"] = best * 1e3;
    state.counters["report_cpu_ms"] = bestProcessor * 1e3;
    state.counters["floor_ms"] = floorBest * 1e3;
    state.counters["ratio"] = ratio;
    state.counters["pages"] = last->RaporBook.NumSheets();
    state.counters["records_in_sheet"] = inSheet.records;
    state.counters["records_in_file"] = inFile.records;
    state.counters["xls_MiB"] = static_cast<double>(std::filesystem::file_size(xls)) / (1 << 20);
    Bounds bounds{state};
    bounds.holds(near(floorTotal, company.expectedTotal()), "the floor read the report's rows");
    for (const auto& [written, where] : {std::pair{inSheet, "sheet"}, {inFile, "file"}}) {
        bounds.holds(written.records == rows, fmt::format("the {} holds the records", where));
        bounds.holds(near(written.total, company.expectedTotal()), fmt::format("the {} holds the amounts", where));
        bounds.holds(near(written.reportTotal, company.expectedTotal()), fmt::format("the {}'s total is right", where));
    }
    bounds.atMost("the report against the floor", ratio, 5);
}
BENCHMARK(ReportIntoSheetAndXls)->Iterations(1)->Unit(benchmark::kSecond);

/// The memory that the report into the sheet and .XLS adds at its peak, at 25,000 and 100,000 rows.
void ReportPeakMemory(benchmark::State& state) {
    const ReportCompany company{static_cast<int>(state.range(0))};
    const auto xls = company.folder() / "rapor.xls";
    for ([[maybe_unused]] auto round : state) {
        Written written;
        const double peak = peakBytesOf([&] {
            const auto sheet = company.run();
            sheet->WriteSheetFile(xls.string(), RaporDosyaTuru::excel);
            written = writtenIn(sheet->RaporBook);
        });
        state.counters["peak_mib"] = peak / bytesPerMebibyte;
        state.counters["kib_per_row"] = peak / 1024 / company.count();
        Bounds bounds{state};
        bounds.holds(written.records == company.count(), "the sheet holds the records");
        bounds.holds(near(written.reportTotal, company.expectedTotal()), "the sheet's total is right");
    }
}
BENCHMARK(ReportPeakMemory)->Arg(25'000)->Arg(rows)->ArgName("rows")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
