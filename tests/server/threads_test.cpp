/*
 * Runs eight threads against one shared kernel object to check that their sessions and
 * transactions stay apart and that a numbered lock lets one thread in at a time. Both tests read a
 * count and write it back in a separate step, which loses counts once two threads overlap. The
 * threads join at the end of an inner block, so the total is read after they are done.
 */
#include "server/library.hpp"
#include "support/company/test_company.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

namespace talvoren {
namespace {

constexpr int threadCount = 8;
constexpr int rounds = 10;

Ref<Object> made(Object& maker, std::string_view member, std::initializer_list<Variant> arguments) {
    return maker.callMethod(member, arguments).object();
}

/// Reads and writes back, so that only the transaction keeps two threads from losing a count.
void count(Object& kernel, int thread) {
    constexpr int begin = 0, commit = 1, rollBack = 2;
    const auto sirket = made(kernel, "yeniSirket", {0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0});
    const auto records = made(kernel, "yeniKavRS", {sirket});

    // Even rounds commit and odd ones roll back: of 20 rounds 10 count, so eight threads must
    // bring the table to 80.
    for (int round = 0; round < 2 * rounds; ++round) {
        records->callMethod("KavrinTransaction", {begin});
        records->callMethod("Ac", {"SELECT N FROM SAYAC"});
        const int seen = made(*records, "Fields", {0})->getProperty("AsInteger").toInt32();
        records->callMethod("Calistir", {fmt::format("UPDATE SAYAC SET N = {}", seen + 1)});
        records->callMethod("KavrinTransaction", {round % 2 ? rollBack : commit});

        EXPECT_THROW(sirket->callMethod("HataVer", {thread, "x", "y"}), Exception);
        sirket->putProperty("ModulIslemTipi", "");
    }
}

TEST(SessionThreads, EachHasASessionOfItsOwnFromOneKernel) {
    test::TestCompany demo;
    demo.execute("CREATE TABLE SAYAC (N INT) INSERT INTO SAYAC VALUES (0)");
    const auto kernel = serverLibrary().create("TalvorenX.Kernel");
    {
        std::vector<std::jthread> threads;
        // An exception that left a thread would end the whole process, so it is caught and
        // reported inside.
        for (int thread = 0; thread < threadCount; ++thread)
            threads.emplace_back([&, thread] { EXPECT_NO_THROW(count(*kernel, thread)); });
    }
    EXPECT_EQ(demo.row("SELECT N FROM SAYAC"), std::to_string(threadCount * rounds));
}

TEST(SessionThreads, ANumberedLockAdmitsOneAtATime) {
    const test::TestHome home;
    const auto kernel = serverLibrary().create("TalvorenX.Kernel");
    int guarded = 0;
    const auto work = [&] {
        for (int round = 0; round < rounds; ++round) {
            kernel->callMethod("KilitYap", {5});
            const int seen = guarded;
            // The pause widens the gap between read and write. If the lock let two threads in,
            // both would read the same value and the total would fall below 80.
            std::this_thread::sleep_for(std::chrono::microseconds{50});
            guarded = seen + 1;
            kernel->callMethod("KilitAc", {5});
        }
    };
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < threadCount; ++thread) threads.emplace_back(work);
    }
    EXPECT_EQ(guarded, threadCount * rounds);
}

} // namespace
} // namespace talvoren
