// A day of an IBM Genius register, 100,000 sale lines, transferred and posted through `yeniPos` and `PosIsle`, as a
// script runs it. The floor sums the same lines into a staging table by prepared statements and writes the sums, in
// one transaction.
// The benchmark fails when the day is not posted whole, and, with its figures in the message, when the transfer
// misses its bounds.
// A second one runs the transfer as its own process over what a register may leave, a package that unpacks to 1 GiB,
// a stray file of 40 MiB of lines and one line of 400 MB, and measures its peak memory against that of an empty day.

#include "floor.hpp"
#include "objects.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace talvoren {
namespace {

using namespace bench;

constexpr int saleLines = 100'000;
constexpr int items = 300;
/// Register payment types and the cash boxes they pay into.
const std::vector<std::pair<std::string, std::string>> paymentTypes{{"01", "00"}, {"02", "K1"}, {"03", "K2"}};

std::string itemOf(int item) {
    return fmt::format("P{:03}", item);
}

/// Whole prices, so that each line's amount is exact.
int priceOf(int item) {
    return 2 + item % 47;
}

std::string right(std::int64_t value, std::size_t width) {
    return fmt::format("{:>{}}", value, width);
}

/// A receipt's header: register 3, 14 March 2026, a sale that is not cancelled, its total in columns 92 to 106.
std::string header(std::int64_t total) {
    return "01      314/03/2026                1015000000000000120000000700" + std::string(28, ' ') + right(total, 15) +
           std::string(74, ' ') + "0" + std::string(14, ' ') + "0";
}

/// A sale line at 18 % VAT; a void takes the line back, with its flag in column 34.
std::string saleLine(int number, int item, int quantity, bool voided) {
    const auto price = priceOf(item);
    return fmt::format("02{:>7}{:<24}{}{:8}{:>3}{:>15}0{:>15}{:>15}{:>15}{:>15}", number, itemOf(item),
                       voided ? '1' : '0', "", 18, quantity, price, price * quantity, 0, 0);
}

std::string paymentLine(const std::string& type, std::int64_t amount) {
    return fmt::format("03       {}01{:>15}", type, amount);
}

/// Receipts of 1 to 9 lines over all the items; one line in 40 is voided again at once, and one receipt in 7 is paid
/// in two types.
struct Day {
    std::string file = "00 GNDSALES.GDF\n";
    int receipts = 0;
    int voids = 0;
    std::int64_t quantity = 0;                ///< sold, net of the voids
    std::map<std::string, std::int64_t> paid; ///< by cash box
    /// What the floor stages of each sale and payment line: the item or the cash box, and the line's amount.
    std::vector<std::pair<std::string, std::int64_t>> staged;

    Day() {
        std::vector<std::string> lines;
        int written = 0;
        while (written < saleLines) {
            const int count = std::min(1 + receipts * 5 % 9, saleLines - written);
            lines.clear();
            std::int64_t total = 0;
            for (int line = 0; line < count; ++line) {
                const int item = written * 37 % items;
                const int quantity = 1 + written % 3;
                lines.push_back(saleLine(line + 1, item, quantity, false));
                staged.emplace_back(itemOf(item), priceOf(item) * quantity);
                total += priceOf(item) * quantity;
                this->quantity += quantity;
                ++written;
                if (written % 40 == 0 && written < saleLines) {
                    lines.push_back(saleLine(line + 1, item, quantity, true));
                    staged.emplace_back(itemOf(item), -priceOf(item) * quantity);
                    total -= priceOf(item) * quantity;
                    this->quantity -= quantity;
                    ++written;
                    ++voids;
                }
            }
            file += header(total) + "\n";
            for (const auto& line : lines) file += line + "\n";
            const auto pay = [&](std::size_t choice, std::int64_t amount) {
                const auto& [type, box] = paymentTypes[choice % paymentTypes.size()];
                file += paymentLine(type, amount) + "\n";
                staged.emplace_back("BOX" + box, amount);
                paid[box] += amount;
            };
            const auto choice = static_cast<std::size_t>(receipts);
            if (receipts % 7 == 0 && total > 1) {
                pay(choice, total / 2);
                pay(choice + 1, total - total / 2);
            } else {
                pay(choice, total);
            }
            ++receipts;
        }
    }
};

/// The sample company with the items and cash boxes of the day, the register's parameters, and a session opened by
/// name.
class Shop {
public:
    Shop() {
        demo_.addSample();
        std::string script;
        for (int item = 0; item < items; ++item)
            script += fmt::format(R"(
                INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, ALIS_FIAT1, SATIS_FIAT1,
                                        MUH_DETAYKODU, ALIS_KDV_KODU, PAY_1, PAYDA_1, PAY2, PAYDA2)
                SELECT '{}', 'Mal {}', OLCU_BR1, 18, ALIS_FIAT1, {}, 1, ALIS_KDV_KODU, 1, 1, 1, 1
                FROM TBLSTSABIT WHERE STOK_KODU = 'K001')",
                                  itemOf(item), item, priceOf(item));
        script += R"(
            INSERT INTO TBLSTSABITEK (STOK_KODU, TUR) SELECT STOK_KODU, 'T' FROM TBLSTSABIT WHERE STOK_KODU LIKE 'P%')";
        for (const auto& [type, box] : paymentTypes) {
            if (box != "00")
                script += fmt::format(R"(
                    INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, '{}', '100-01'))",
                                      box);
            script += fmt::format(R"(
                INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS)
                VALUES (0, 0, '{}', '{}', 'K'))",
                                  type, box);
        }
        script += fmt::format(R"(
            INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL, YEDEK6) VALUES (0, 0, '{}/', 'E'))",
                              incoming().string());
        demo_.execute(script);
        kernel_ = Late::create("TalvorenX.Kernel");
        session_ = openSession(kernel_);
    }

    std::filesystem::path folder() const { return demo_.home() / "data"; }
    std::filesystem::path incoming() const { return demo_.home() / "pos"; }

    void deliver(const Day& day) const {
        const auto file = incoming() / "000001" / "SATIS.DAT";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file, std::ios::binary} << day.file;
    }
    void transfer() const {
        const auto pos = kernel_.object("yeniPos", {session_.value(), integer(constant("ptIBMGenius"))});
        pos.call("PosIsle", {{TALVOREN_BOOLEAN, {.integer = 1}, 0}});
    }
    std::int64_t count(std::string_view table) {
        return std::stoll(demo_.row(fmt::format("SELECT COUNT(*) FROM {}", table)));
    }
    /// What leaves the warehouse and comes into the cash boxes is the day's, and nothing waits.
    void expectPosted(const Day& day) {
        auto posted = demo_.row("SELECT CAST(SUM(CASE STHAR_GCKOD WHEN 'C' THEN STHAR_GCMIK ELSE -STHAR_GCMIK "
                                "END) AS INT) FROM TBLSTHAR");
        for (const auto& row : demo_.rows("SELECT KSMAS_KOD, IO, CAST(SUM(TUTAR) AS INT) FROM TBLKASA "
                                          "GROUP BY KSMAS_KOD, IO ORDER BY KSMAS_KOD"))
            posted += " " + row;
        auto expected = std::to_string(day.quantity);
        for (const auto& [box, amount] : day.paid) expected += fmt::format(" {}|G|{}", box, amount);
        if (posted != expected || count("TBLPOSTEMP") != 0)
            throw Exception{fmt::format("the day was not posted whole: {} posted, {} sold", posted, expected)};
    }

private:
    test::TestCompany demo_;
    Late kernel_;
    Late session_;
};

/// The rows that a transfer left, by table.
struct Written {
    std::int64_t movements = 0; ///< TBLSTHAR
    std::int64_t cash = 0;      ///< TBLKASA
    std::int64_t others = 0;    ///< TBLCAHAR and TBLMUHAGEC
};

/// The least that SQLite must do to take the same lines by prepared statements: each sale and payment line adds
/// itself into its item's or cash box's row of a staging table of 15 columns with one index, by one upsert; each
/// staged sum is then written as a movement into a table of 37 columns with six indexes with an update of the item's
/// balance, or as a cash row into one of 47 with three with an update of the box's balance, the others into one of 43
/// with two, and the staging is emptied; one transaction, with the embedded provider's journal and durability. The
/// lines are given as a client would give them, read and parsed beforehand.
class Floor {
public:
    explicit Floor(const std::filesystem::path& folder) : database_{folder / "floor.db"} {
        for (const auto& [name, columns] : {std::pair{"STAGING", 15}, {"MOVEMENT", 37}, {"CASH", 47}, {"OTHER", 43}})
            database_.create(name, columns);
        database_.run(
            "CREATE UNIQUE INDEX STAGING_KEY ON STAGING (C0); CREATE INDEX STAGING_1 ON STAGING (C1, C2);"
            "CREATE INDEX MOVEMENT_1 ON MOVEMENT (C1, C2); CREATE INDEX MOVEMENT_2 ON MOVEMENT (C3, C4);"
            "CREATE INDEX MOVEMENT_3 ON MOVEMENT (C5, C6); CREATE INDEX MOVEMENT_4 ON MOVEMENT (C7, C8);"
            "CREATE INDEX MOVEMENT_5 ON MOVEMENT (C9, C10); CREATE INDEX MOVEMENT_6 ON MOVEMENT (C11, C12);"
            "CREATE INDEX CASH_1 ON CASH (C1, C2); CREATE INDEX CASH_2 ON CASH (C3, C4); CREATE INDEX CASH_3 ON CASH (C5);"
            "CREATE INDEX OTHER_1 ON OTHER (C1, C2); CREATE INDEX OTHER_2 ON OTHER (C3, C4)");
        database_.balances(items);
        stage_ = database_.prepare("INSERT INTO STAGING (C0, C1, C2, C3) VALUES (?1, ?1, 1, ?2) ON CONFLICT (C0) DO "
                                   "UPDATE SET C2 = C2 + 1, C3 = C3 + excluded.C3");
        sums_ = database_.prepare("SELECT C0, C3, C2 FROM STAGING");
        empty_ = database_.prepare("DELETE FROM STAGING");
    }

    /// The rows that the sums gave: one for each item and cash box.
    Written write(const Day& day, std::int64_t others) {
        const auto start = Clock::now();
        database_.begin();
        for (const auto& [key, amount] : day.staged) {
            sqlite3_bind_text(stage_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int64(stage_, 2, amount);
            database_.step(stage_);
        }
        staging += secondsSince(start);
        Written written{.others = others};
        while (sqlite3_step(sums_) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(sums_, 0));
            const auto lines = sqlite3_column_int64(sums_, 2);
            if (key.starts_with("BOX")) {
                insert("CASH", key, lines);
                database_.addToBalance(written.cash++ % 3, sqlite3_column_double(sums_, 1), 1);
            } else {
                insert("MOVEMENT", key, lines);
                database_.addToBalance(written.movements++ % items, sqlite3_column_double(sums_, 1), 1);
            }
        }
        sqlite3_reset(sums_);
        for (std::int64_t row = 0; row < others; ++row) insert("OTHER", fmt::format("{:015}", row), row);
        database_.step(empty_);
        database_.commit();
        return written;
    }

    double staging = 0; ///< of the floor's time, the lines' upserts

private:
    void insert(const char* table, const std::string& key, std::int64_t row) { database_.insert(table, key, row * 31); }

    FloorDatabase database_;
    sqlite3_stmt* stage_ = nullptr;
    sqlite3_stmt* sums_ = nullptr;
    sqlite3_stmt* empty_ = nullptr;
};

/// Each round a fresh company takes the day; the floor then writes the rows that it left, in the same folder.
void TransferAgainstFloor(benchmark::State& state) {
    const Day day;
    double transfers = 0;
    double floors = 0;
    double staging = 0;
    Written written;
    for ([[maybe_unused]] auto round : state) {
        Shop shop;
        shop.deliver(day);
        auto start = Clock::now();
        shop.transfer();
        const double transfer = secondsSince(start);
        state.SetIterationTime(transfer);
        transfers += transfer;

        written = {.movements = shop.count("TBLSTHAR"),
                   .cash = shop.count("TBLKASA"),
                   .others = shop.count("TBLCAHAR") + shop.count("TBLMUHAGEC")};
        shop.expectPosted(day);
        Floor floor{shop.folder()};
        start = Clock::now();
        const auto floorWrote = floor.write(day, written.others);
        floors += secondsSince(start);
        staging += floor.staging;
        if (floorWrote.movements != written.movements || floorWrote.cash != written.cash) {
            state.SkipWithError(
                fmt::format("the floor summed {} movements and {} cash rows", floorWrote.movements, floorWrote.cash)
                    .c_str());
            return;
        }
    }
    const auto rounds = static_cast<double>(state.iterations());
    const double ratio = transfers / floors;
    state.counters["lines"] = saleLines;
    state.counters["receipts"] = day.receipts;
    state.counters["stock_rows"] = static_cast<double>(written.movements);
    state.counters["cash_rows"] = static_cast<double>(written.cash);
    state.counters["other_rows"] = static_cast<double>(written.others);
    state.counters["transfer_s"] = transfers / rounds;
    state.counters["floor_ms"] = floors / rounds * 1e3;
    state.counters["floor_sums_ms"] = (floors - staging) / rounds * 1e3;
    state.counters["us_per_line"] = transfers / rounds / saleLines * 1e6;
    state.counters["ratio"] = ratio;
    Bounds bounds{state};
    bounds.atMost("seconds of the transfer (20 µs a line)", transfers / rounds, 2);
    bounds.atMost("the transfer against the floor", ratio, 4);
}
BENCHMARK(TransferAgainstFloor)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

/// A file of zeros that takes no room on the disk.
void sparseFile(const std::filesystem::path& file, off_t size) {
    std::filesystem::create_directories(file.parent_path());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0 || ::ftruncate(descriptor, size) != 0) throw Exception{"cannot make " + file.string()};
    ::close(descriptor);
}

/// A package of a few MiB that unpacks to the file's zeros.
void packageOf(const std::filesystem::path& package, const std::filesystem::path& zeros) {
    int code = 0;
    auto* archive = zip_open(package.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw Exception{"cannot make " + package.string()};
    auto* source = zip_source_file(archive, zeros.c_str(), 0, -1);
    if (!source || zip_file_add(archive, "SATIS.DAT", source, 0) < 0 || zip_close(archive) != 0)
        throw Exception{"cannot make " + package.string()};
}

/// The peak memory of `talvoren run` over the script, in MiB.
double peakOfRun(const std::filesystem::path& script) {
    std::string command = TALVOREN_COMMAND;
    std::string verb = "run";
    std::string path = script.string();
    const std::array<char*, 4> arguments{command.data(), verb.data(), path.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, command.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw Exception{"cannot run " + command};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Exception{"the transfer's script failed"};
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A run refuses what passes its bounds; it must not hold it meanwhile.
void TransferOverLeavings(benchmark::State& state) {
    const Shop shop;
    const auto script = shop.folder() / "transfer.vbs";
    std::ofstream{script} << R"(
        Set kernel = CreateObject("TalvorenX.Kernel")
        Set company = kernel.yeniSirket(0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
        Set pos = kernel.yeniPos(company, ptIBMGenius)
        On Error Resume Next
        pos.PosIsle True
    )";
    const auto register_ = shop.incoming() / "000001";
    std::filesystem::create_directories(register_);
    std::map<std::string, double> peaks;
    for ([[maybe_unused]] auto round : state) {
        peaks["empty"] = peakOfRun(script);

        sparseFile(shop.folder() / "zeros", off_t{1} << 30);
        packageOf(register_ / "DAY.ZIP", shop.folder() / "zeros");
        std::filesystem::remove(shop.folder() / "zeros");
        peaks["package"] = peakOfRun(script);
        std::filesystem::remove(register_ / "DAY.ZIP");

        {
            std::ofstream stray{register_ / "STRAY.DAT", std::ios::binary};
            const std::string line(99, 'x');
            for (int written = 0; written < 40 * 1024 * 1024 / 100; ++written) stray << line << '\n';
        }
        peaks["stray"] = peakOfRun(script);
        std::filesystem::remove(register_ / "STRAY.DAT");

        sparseFile(register_ / "LINE.DAT", off_t{400} * 1000 * 1000);
        peaks["line"] = peakOfRun(script);
        std::filesystem::remove(register_ / "LINE.DAT");
    }
    Bounds bounds{state};
    for (const auto& [leaving, peak] : peaks) {
        state.counters["peak_MiB_" + leaving] = peak;
        bounds.atMost(fmt::format("MiB of {} over an empty day", leaving), peak - peaks.at("empty"), 64);
    }
}
BENCHMARK(TransferOverLeavings)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvoren
