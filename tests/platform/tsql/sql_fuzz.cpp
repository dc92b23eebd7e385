/*
 * Feeds generated SQL to the lexer, the parser and the embedded engine under libFuzzer, and aborts
 * on faults that are not ordinary database errors. An input is one byte that picks a prepared
 * database, then the batch. LLVMFuzzerInitialize builds the playground, whose case files also
 * become seeds, and the mutator and crossover splice phrases so that changed inputs often still
 * parse. LLVMFuzzerTestOneInput parses the batch and, unless it must not run, runs it in a
 * transaction that is rolled back.
 */
#include "platform/tsql/embedded.hpp"
#include "platform/tsql/syntax/grammar/lexer.hpp"
#include "platform/tsql/syntax/parser.hpp"
#include "support/sql_cases.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <random>

// Parses a batch, then compiles and runs it on the tables that one file of SQL cases leaves behind; the input's first
// byte picks the file. It brings its own seeds and dictionary: sql_fuzz -max_total_time=600 [corpus folder]

namespace talvoren::tsql {
namespace {

namespace fs = std::filesystem;

const fs::path sources = TALVOREN_TSQL_TESTS;

void require(bool condition, std::string_view fault) {
    if (condition) return;
    fmt::print(stderr, "{}\n", fault);
    // Aborting makes the fuzzer stop and keep the input that led here.
    std::abort();
}

/// A cached plan would otherwise run with the wrong values.
void checkShapeAgreesWithLexer(std::string_view batch) {
    Shape shape;
    scanShape(batch, shape);
    auto tokens = grammar::tokenize(batch);
    std::erase_if(tokens, [](const auto& token) { return token.kind != grammar::TokenKind::literal; });
    const auto same = [](const grammar::Token& token, const LiteralView& lifted) {
        return token.literal.kind == lifted.kind && token.literal.text == lifted.text;
    };
    require(std::ranges::equal(tokens, shape.literals, same), "The shape scan and the lexer found different literals.");
}

bool parses(std::string_view batch) {
    try {
        checkShapeAgreesWithLexer(batch);
        parse(batch);
        return true;
    } catch (const db::Error&) {
        // A db::Error is a proper refusal; an exception of another kind passes through and ends
        // the run as a finding.
        return false;
    }
}

/// What may rightly run for ever, or would outlast the rollback and change what later inputs meet. A recursive common
/// table, which needs WITH and UNION, may grow at each of its levels.
bool mustNotRun(std::string_view batch) {
    const auto has = [&](const char* word) { return findText(batch, word) != std::string_view::npos; };
    return std::ranges::any_of(
               std::initializer_list<const char*>{"WHILE", "COMMIT", "ROLLBACK", "TRAN", "DATABASE", "USE"}, has) ||
           (has("WITH") && has("UNION"));
}

/// SQLite may find our SQL too large, but never wrong.
void checkFailure(const db::Error& error) {
    constexpr int refusedBySqlite = 8624;
    // Other numbers are ordinary answers to bad SQL and are ignored.
    if (error.first().number != refusedBySqlite) return;
    for (const auto* limit : {"too many", "too large", "too big", "at most", "stack overflow"})
        if (contains(error.first().text, limit)) return;
    require(false, error.what());
}

void runIgnoringErrors(db::Connection& connection, std::string_view batch) {
    static const db::Parameter parameters[] = {{"p", std::string{"1"}}};
    try {
        connection.execute(batch, parameters);
    } catch (const db::Error& error) {
        checkFailure(error);
    }
}

class Playground {
public:
    Playground() {
        fs::create_directory(seeds());
        for (const auto& name : test::sqlCaseFiles(sources / "cases")) add(sources / "cases" / (name + ".sql"));
    }

    fs::path seeds() const { return folder_.path() / "seeds"; }

    void run(std::size_t choice, std::string_view batch) {
        // The remainder lets any byte pick a database: with 40 of them, 83 picks number 3.
        auto& connection = *connections_[choice % connections_.size()];
        connection.begin();
        runIgnoringErrors(connection, batch);
        // An error may already have ended the transaction.
        if (connection.inTransaction()) connection.rollback();
        // A ROWCOUNT set by the batch outlives the rollback and would cut short what later inputs
        // do.
        connection.execute("SET ROWCOUNT 0");
    }

private:
    void add(const fs::path& file) {
        // The same number names the data folder, is the connection's index and becomes the first
        // byte of the file's seeds, so a seed runs on the tables it was written for.
        const auto choice = connections_.size();
        const auto data = folder_.path() / std::to_string(choice);
        connect({.folder = data})->execute("CREATE DATABASE TEST CREATE DATABASE KAVRIN CREATE DATABASE OTHER");
        connections_.push_back(connect({.folder = data, .database = "TEST"}));
        for (const auto& sqlCase : test::readSqlCases(file)) {
            std::ofstream{seeds() / fmt::format("{}-{}", choice, sqlCase.line)} << static_cast<char>(choice)
                                                                                << sqlCase.batch;
            // A batch that drops something becomes a seed but is not run, so the tables remain for
            // later inputs.
            if (!contains(sqlCase.batch, "DROP")) runIgnoringErrors(*connections_.back(), sqlCase.batch);
        }
        // A file may end inside a transaction, and run begins its own.
        runIgnoringErrors(*connections_.back(), "IF @@TRANCOUNT > 0 ROLLBACK");
    }

    test::TemporaryFolder folder_;
    std::vector<std::unique_ptr<db::Connection>> connections_;
};

Playground& playground() {
    static Playground instance;
    return instance;
}

/// A short run of tokens, which takes whole any parentheses that it opens.
std::string_view pickPhrase(const std::vector<grammar::Token>& tokens, std::minstd_rand& random) {
    constexpr unsigned longestRun = 8;
    const auto first = random() % tokens.size();
    auto end = first;
    // Half the picks ask for one token, the rest for one to eight. A token with a span of 4 moves
    // the end on by 5, past the whole group that it opens.
    for (auto count = random() % 2 == 0 ? 1 : 1 + random() % longestRun; count > 0 && end < tokens.size(); --count)
        end += 1 + tokens[end].span;
    // Token texts are views into one batch, so this takes in the blanks between them, and graft
    // can find the place by subtracting pointers.
    return {tokens[first].text.begin(), tokens[end - 1].text.end()};
}

/// The batch with a phrase of the donor put in, such that it still parses; few changes of single bytes do.
std::optional<std::string> graft(std::string_view batch, std::string_view donor, unsigned seed) {
    constexpr int attempts = 20;
    if (!parses(batch) || !parses(donor)) return {};
    const auto tokens = grammar::tokenize(batch);
    const auto donorTokens = grammar::tokenize(donor);
    std::minstd_rand random{seed};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const auto place = pickPhrase(tokens, random);
        // Half the time the phrase is replaced; otherwise the donor's goes in before it. The
        // blanks put around the donor's phrase keep it from running into its neighbours.
        const auto replaced = random() % 2 == 0 ? place.size() : 0;
        auto grafted = std::string{batch}.replace(static_cast<std::size_t>(place.data() - batch.data()), replaced,
                                                  fmt::format(" {} ", pickPhrase(donorTokens, random)));
        if (parses(grafted)) return grafted;
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Static, because libFuzzer goes on reading the arguments after this function returns.
    static std::string dictionary = "-dict=" + (sources / "sql_fuzz.dict").string();
    static std::string seeds = playground().seeds();
    static std::vector<char*> arguments{*argv, *argv + *argc};
    // Naming a file asks libFuzzer to run just that input, so the arguments then stay as they are.
    const bool replays =
        std::any_of(*argv + 1, *argv + *argc, [](const char* path) { return fs::is_regular_file(path); });
    if (replays) return 0;
    // The null ends the array but is not counted. A corpus folder given by the user comes before
    // the seeds, and libFuzzer writes new inputs to the first folder.
    arguments.insert(arguments.end(), {dictionary.data(), seeds.data(), nullptr});
    *argc = static_cast<int>(arguments.size() - 1);
    *argv = arguments.data();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* data, std::size_t size, const char* donor,
                                                 std::size_t donorSize, char* out, std::size_t room, unsigned seed) {
    if (size == 0 || donorSize == 0) return 0;
    // The first byte stays out of the graft and is taken from data, so the result runs on the same
    // tables as before.
    const auto grafted = graft({data + 1, size - 1}, {donor + 1, donorSize - 1}, seed);
    return grafted ? (data[0] + *grafted).copy(out, room) : 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    // Even seeds graft the input with itself. It may serve as the output too, because the result
    // is complete in a string of its own before it is copied.
    const auto grafted = seed % 2 == 0 ? LLVMFuzzerCustomCrossOver(data, size, data, size, data, room, seed) : 0;
    return grafted > 0 ? grafted : LLVMFuzzerMutate(data, size, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view batch{data + 1, size - 1};
    // Where char is signed, a byte from 128 up would turn negative and then into a huge index
    // without the cast.
    if (parses(batch) && !mustNotRun(batch)) playground().run(static_cast<unsigned char>(data[0]), batch);
    return 0;
}

} // namespace talvoren::tsql
