/*
 * Reads past the storage clauses behind a table, key or index without recording anything in the
 * tree. skipStorageOptions takes a bare WITH FILLFACTOR, then a parenthesized list of options,
 * then the file groups, each of them optional. Settings that would alter results, and
 * partitioning, are refused as not supported instead of being skipped.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// The options of an index tune the server's storage and change no result, but for these two.
constexpr std::string_view indexOptions[] = {"PAD_INDEX",
                                             "FILLFACTOR",
                                             "SORT_IN_TEMPDB",
                                             "IGNORE_DUP_KEY",
                                             "STATISTICS_NORECOMPUTE",
                                             "STATISTICS_INCREMENTAL",
                                             "ONLINE",
                                             "RESUMABLE",
                                             "MAX_DURATION",
                                             "ALLOW_ROW_LOCKS",
                                             "ALLOW_PAGE_LOCKS",
                                             "OPTIMIZE_FOR_SEQUENTIAL_KEY",
                                             "MAXDOP",
                                             "DROP_EXISTING",
                                             "DATA_COMPRESSION",
                                             "XML_COMPRESSION"};
// These stand in indexOptions too, as names are checked there first. They must be in upper case to
// match the converted name.
constexpr std::string_view optionsThatChangeResults[] = {"IGNORE_DUP_KEY", "DROP_EXISTING"};

void readIndexOption(Reader& reader) {
    // Kept so that a refusal points at the option's name, not at its value.
    const auto position = reader.position();
    const auto& name = reader.peek();
    if (std::ranges::none_of(indexOptions, [&](auto option) { return name.is(option); }))
        refuseNextWord(reader, "The option ");
    const auto option = upperAscii(reader.take().text);
    reader.expect("=");
    const bool changesResults =
        std::ranges::find(optionsThatChangeResults, option) != std::end(optionsThatChangeResults);
    // "IGNORE_DUP_KEY = OFF" is read past like the others.
    if (changesResults && reader.at("ON")) failUnsupported(position, option + " = ON");
    // The number is taken as fixed because no node will carry its ordinal.
    if (reader.peek().isInteger())
        reader.takeFixedInteger();
    else if (reader.peek().kind == TokenKind::word || reader.peek().kind == TokenKind::keyword)
        reader.take();
    else
        reader.fail();
    // As in "MAX_DURATION = 5 MINUTES".
    reader.accept("MINUTES");
    if (reader.at("ON")) failUnsupported(reader.position(), "ON PARTITIONS");
}

/// File groups place the server's files: ON [PRIMARY], TEXTIMAGE_ON [PRIMARY].
void skipFileGroups(Reader& reader) {
    for (;;) {
        if (reader.acceptAll({"ON", "PRIMARY"})) continue;
        // An ON without a name behind it is left for whoever reads next.
        if (!reader.atAny({"ON", "TEXTIMAGE_ON", "FILESTREAM_ON"}) || !reader.peek(1).isName()) return;
        reader.take();
        readName(reader);
        // A name with a parenthesis, as in "ON scheme (column)", splits the table by a column.
        if (reader.at("(")) failUnsupported(reader.position(), "A partition scheme");
    }
}

} // namespace

void skipStorageOptions(Reader& reader) {
    // All three tokens or none are taken, so "WITH (" is still whole for the next test.
    if (reader.acceptAll({"WITH", "FILLFACTOR", "="})) reader.takeFixedInteger();
    if (reader.at("WITH") && reader.peek(1).is("(")) {
        reader.take();
        reader.expect("(");
        do readIndexOption(reader);
        while (reader.accept(","));
        reader.expect(")");
    }
    skipFileGroups(reader);
}

} // namespace talvoren::tsql::grammar
