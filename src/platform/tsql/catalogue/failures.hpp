/*
 * Names the errors that the T-SQL layer can raise, and throws them. Each entry pairs a code, an
 * SQLSTATE and a number, with a message that has a "{}" for each detail still to be filled in. A
 * caller picks an entry from the failure namespace and hands it to fail() with the details in the
 * order of the text's placeholders; fail() builds the message and throws what serverError() makes
 * of it. The entries are inline constexpr, so they can be used in any translation unit without a
 * definition elsewhere, and no state is shared.
 */
#pragma once

#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

namespace talvoren::tsql {

/// One of SQL Server's errors. Callers tell them apart by state and number.
struct Failure {
    // The SQLSTATE and then the error number. Many entries share the general state 42000, so the
    // number is what separates them; a change to either changes what a caller that compares codes
    // will match.
    ErrorCode code;
    // A format string of fmt, pointing at a literal that lives as long as the program. A brace
    // that is to appear in the message itself has to be doubled, as a single one opens a
    // placeholder.
    const char* text;
};

// Never returns, so a function may end in a call of it without a return statement. The details may
// be of any types that fmt can format, strings and integers alike, and an entry without
// placeholders is raised with no details at all.
template <typename... Details>
[[noreturn]] void fail(const Failure& failure, const Details&... details) {
    // The text is known only at run time, so the compiler doesn't check it against the details.
    // One too few makes fmt throw its own format_error in place of the server error; one too many
    // is silently dropped. Braces inside a detail are copied as they are, so a name such as a{b}
    // can't upset the message. The argument store refers to the details rather than owning them,
    // which holds because it is used up within this expression.
    throw serverError(failure.code, fmt::vformat(failure.text, fmt::make_format_args(details...)));
}

namespace failure {

// Names
inline constexpr Failure invalidObject{{"42S02", 208}, "Invalid object name '{}'."};
// Its state, 42S22, is the one ODBC gives to a missing column, as 42S02 is for a missing table, so
// a client can tell the two apart without reading the number.
inline constexpr Failure invalidColumn{{"42S22", 207}, "Invalid column name '{}'."};
// For a name that fits several columns, where invalidColumn is for one that fits none. Both are
// raised with the name alone.
inline constexpr Failure ambiguousColumn{{"42000", 209}, "Ambiguous column name '{}'."};
// Takes the whole dotted name as one detail: "x.a" gives: The multi-part identifier "x.a" could
// not be bound.
inline constexpr Failure unboundIdentifier{{"42000", 4104}, "The multi-part identifier \"{}\" could not be bound."};
inline constexpr Failure repeatedSource{{"42000", 1011},
                                        "The correlation name '{}' is specified multiple times in a FROM clause."};
inline constexpr Failure ambiguousTable{{"42000", 8154}, "The table '{}' is ambiguous."};
// The placeholder has no quotes around it, unlike those of most names here, so any that are wanted
// must come with the detail.
inline constexpr Failure unknownType{{"42000", 2715}, "Cannot find data type {}."};
inline constexpr Failure unknownSchema{
    {"42000", 2760}, "The specified schema name \"{}\" either does not exist or you do not have permission to use it."};
// The state is from class 08, connection errors, rather than 42, so a client may treat it as a
// refused connection and not as a faulty statement.
inline constexpr Failure unknownDatabase{{"08004", 911},
                                         "Database '{}' does not exist. Make sure that the name is entered correctly."};
inline constexpr Failure noDatabase{{"42000", 262}, "No database is in use."};
// The "dbo" is part of the fixed text; the function's name is the single detail, whichever schema
// was searched.
inline constexpr Failure unknownFunction{
    {"42000", 4121},
    "Cannot find either column \"dbo\" or the user-defined function or aggregate \"{}\", or the name is ambiguous."};
inline constexpr Failure unknownProcedure{{"42000", 2812}, "Could not find stored procedure '{}'."};
// The text adds no @ of its own, so the detail must carry it if the message is to show it: "@x"
// gives: Must declare the scalar variable "@x".
inline constexpr Failure undeclaredVariable{{"42000", 137}, "Must declare the scalar variable \"{}\"."};
inline constexpr Failure undeclaredTable{{"42000", 1087}, "Must declare the table variable \"{}\"."};
inline constexpr Failure repeatedVariable{
    {"42000", 134},
    "The variable name '{}' has already been declared. Variable names must be unique within a query batch or stored procedure."};
// Here the text supplies the colon, so the name is passed without it: "id" is shown as ':id'. A
// detail of ":id" would come out with two.
inline constexpr Failure missingParameter{{"07002", 8178}, "No value was given for the parameter ':{}'."};
// HY000 is the general error state, which fits as the statement itself is not at fault. The detail
// says where the damage was met.
inline constexpr Failure damagedCatalogue{{"HY000", 824}, "The catalogue is damaged at '{}'."};

// Queries
inline constexpr Failure starWithoutTable{{"42000", 263}, "Must specify table to select from."};
inline constexpr Failure notGrouped{
    {"42000", 8120},
    "Column '{}' is invalid in the select list because it is not contained in either an aggregate function or the GROUP BY clause."};
// One fixed text covers all four clauses, so it takes no detail for the clause in question.
inline constexpr Failure misplacedAggregate{{"42000", 147},
                                            "An aggregate may not appear in the WHERE, ON, SET or GROUP BY clause."};
inline constexpr Failure nestedAggregate{
    {"42000", 130}, "Cannot perform an aggregate function on an expression containing an aggregate or a subquery."};
inline constexpr Failure misplacedWindow{{"42000", 4108},
                                         "Windowed functions can only appear in the SELECT or ORDER BY clauses."};
// Names NTILE in its text and takes no detail, while windowWithoutOrder and frameNotAllowed serve
// several functions and need the name.
inline constexpr Failure invalidTiles{
    {"42000", 4115}, "The function 'NTILE' takes only a positive int or bigint expression as its input."};
inline constexpr Failure negativeLag{{"42000", 4116},
                                     "The offset parameter for Lag and Lead functions must be a non-negative integer."};
inline constexpr Failure windowWithoutOrder{{"42000", 4112},
                                            "The function '{}' must have an OVER clause with ORDER BY."};
inline constexpr Failure frameNotAllowed{{"42000", 10752}, "The function '{}' may not have a window frame."};
inline constexpr Failure frameWithoutOrder{{"42000", 10756},
                                           "Window frame with ROWS or RANGE must have an ORDER BY clause."};
inline constexpr Failure rangeWithOffset{
    {"42000", 4194}, "RANGE is only supported with UNBOUNDED and CURRENT ROW window frame delimiters."};
inline constexpr Failure distinctOverWindow{{"42000", 10759}, "Use of DISTINCT is not allowed with the OVER clause."};
inline constexpr Failure windowInWindow{
    {"42000", 4109}, "Windowed functions cannot be used in the context of another windowed function or aggregate."};
inline constexpr Failure constantGroup{
    {"42000", 164}, "Each GROUP BY expression must contain at least one column that is not an outer reference."};
// The detail is the position as it was written, counted from 1: ORDER BY 3 over a select list of
// two items is raised with 3.
inline constexpr Failure orderOutOfRange{
    {"42000", 108}, "The ORDER BY position number {} is out of range of the number of items in the select list."};
// The counterpart of orderOutsideDistinct: both demand that the sort item is in the select list,
// but for different reasons, and so they have different numbers, 104 and 145.
inline constexpr Failure orderOutsideUnion{
    {"42000", 104},
    "ORDER BY items must appear in the select list if the statement contains a UNION, INTERSECT or EXCEPT operator."};
inline constexpr Failure orderOutsideDistinct{
    {"42000", 145}, "ORDER BY items must appear in the select list if SELECT DISTINCT is specified."};
inline constexpr Failure unevenUnion{
    {"42000", 205},
    "All queries combined using a UNION, INTERSECT or EXCEPT operator must have an equal number of expressions in their target lists."};
inline constexpr Failure subqueryNotAllowed{
    {"42000", 1046}, "Subqueries are not allowed in this context. Only scalar expressions are allowed."};
inline constexpr Failure wideSubquery{
    {"42000", 116},
    "Only one expression can be specified in the select list when the subquery is not introduced with EXISTS."};
// A column's position and then the name of the source, because the column has no name to give: 2
// and "d" give: No column name was specified for column 2 of 'd'.
inline constexpr Failure unnamedColumn{{"42000", 8155}, "No column name was specified for column {} of '{}'."};
// The column comes first and the source second; both are strings, so swapping them would compile
// and give a misleading message.
inline constexpr Failure repeatedColumn{{"42000", 8156}, "The column '{}' was specified multiple times for '{}'."};
inline constexpr Failure unevenColumnList{{"42000", 8158},
                                          "'{}' does not have as many columns as were specified in the column list."};
inline constexpr Failure misplacedIdentity{
    {"42000", 177}, "The IDENTITY function can only be used when the SELECT statement has an INTO clause."};
// The two literals are joined by the compiler into one text, so the space at the end of the first
// is needed to keep the words apart. The details are the new table and then the column that
// already brings an identity.
inline constexpr Failure inheritedIdentity{
    {"42000", 8108},
    "Cannot add identity column, using the SELECT INTO statement, to table '{}', "
    "which already has column '{}' that inherits the identity property."};
inline constexpr Failure percentOutOfRange{{"42000", 1031}, "Percent values must be between 0 and 100."};
inline constexpr Failure tiesWithoutOrder{
    {"42000", 1062}, "The TOP N WITH TIES clause is not allowed without a corresponding ORDER BY clause."};
// Serves both TOP and the FETCH clause, and takes no detail; a bad OFFSET and a FETCH of zero rows
// have entries of their own.
inline constexpr Failure negativeTop{{"42000", 1014}, "A TOP or FETCH clause contains an invalid value."};
inline constexpr Failure negativeOffset{{"42000", 10742},
                                        "The offset specified in a OFFSET clause may not be negative."};
inline constexpr Failure emptyFetch{{"42000", 10744},
                                    "The number of rows provided for a FETCH clause must be greater then zero."};
inline constexpr Failure invalidRowCount{{"42000", 507},
                                         "Invalid argument for SET ROWCOUNT. Must be a non-null non-negative integer."};
inline constexpr Failure invalidDateFormat{{"42000", 2741}, "SET DATEFORMAT date order '{}' is invalid."};
// The function's name and then the number of arguments that it requires, not the number it was
// given: "left" and 2 give: The left function requires 2 argument(s).
inline constexpr Failure wrongArgumentCount{{"42000", 174}, "The {} function requires {} argument(s)."};
// The entries from here to recursionExhausted belong to recursive common table expressions. Most
// take the expression's name, so that the message tells which one is meant when a statement has
// several.
inline constexpr Failure noAnchor{{"42000", 246}, "No anchor member was found in the recursive query \"{}\"."};
inline constexpr Failure recursionWithoutUnionAll{
    {"42000", 252}, "Recursive common table expression '{}' does not contain a top-level UNION ALL operator."};
inline constexpr Failure recursionTwice{
    {"42000", 253}, "Recursive member of a common table expression '{}' has multiple recursive references."};
// The column comes first and the query second, and both are in the same kind of quotes, so a swap
// would be hard to notice.
inline constexpr Failure recursionTypes{
    {"42000", 240},
    "Types don't match between the anchor and the recursive part in column \"{}\" of recursive query \"{}\"."};
inline constexpr Failure distinctInRecursion{
    {"42000", 460},
    "DISTINCT operator is not allowed in the recursive part of a recursive common table expression '{}'."};
inline constexpr Failure topInRecursion{
    {"42000", 461}, "TOP operator is not allowed in the recursive part of a recursive common table expression '{}'."};
inline constexpr Failure outerJoinInRecursion{
    {"42000", 462}, "Outer join is not allowed in the recursive part of a recursive common table expression '{}'."};
inline constexpr Failure recursionInSubquery{{"42000", 465}, "Recursive references are not allowed in subqueries."};
inline constexpr Failure groupInRecursion{
    {"42000", 467},
    "GROUP BY, HAVING, or aggregate functions are not allowed in the recursive part of a recursive common table expression '{}'."};
// Takes the limit that was reached, not the name of the query: 100 gives: The maximum recursion
// 100 has been exhausted before statement completion. It concerns a statement that was already
// running, unlike the rules on the query's shape above.
inline constexpr Failure recursionExhausted{
    {"42000", 530},
    "The statement terminated. The maximum recursion {} has been exhausted before statement completion."};
inline constexpr Failure invalidOrdinalFlag{
    {"42000", 8748},
    "The enable_ordinal argument for STRING_SPLIT only supports constant values (not variables or columns)."};
inline constexpr Failure badSeparator{{"42000", 214},
                                      "Procedure expects parameter 'separator' of type 'nchar(1)/nvarchar(1)'."};
inline constexpr Failure tooComplex{
    {"42000", 8623}, "The query processor ran out of internal resources and could not produce a query plan."};

// Writes
inline constexpr Failure unevenValues{{"21S01", 213},
                                      "Column name or number of supplied values does not match table definition."};
// Named for the values while the text counts the columns: INSERT t (a, b) VALUES (1) has two
// columns and one value, so it belongs here, and INSERT t (a) VALUES (1, 2) belongs to
// tooManyValues.
inline constexpr Failure tooFewValues{
    {"42000", 109}, "There are more columns in the INSERT statement than values specified in the VALUES clause."};
inline constexpr Failure tooManyValues{
    {"42000", 110}, "There are fewer columns in the INSERT statement than values specified in the VALUES clause."};
inline constexpr Failure assignedTwice{
    {"42000", 264}, "The column name '{}' is specified more than once in the SET clause or column list of an INSERT."};
// The mirror of identityInsertOn: this one is for a value given while the setting is OFF, the
// other for a value left out while it is ON. Both have the state 23000, so code that matches on
// the state alone can't tell them from a broken constraint.
inline constexpr Failure identityInsertOff{
    {"23000", 544},
    "Cannot insert explicit value for identity column in table '{}' when IDENTITY_INSERT is set to OFF."};
inline constexpr Failure identityInsertOn{
    {"23000", 545},
    "Explicit value must be specified for identity column in table '{}' when IDENTITY_INSERT is set to ON."};
inline constexpr Failure noIdentity{{"42000", 8106},
                                    "Table '{}' does not have the identity property. Cannot perform SET operation."};
inline constexpr Failure computedColumn{
    {"42000", 271},
    "The column \"{}\" cannot be modified because it is either a computed column or is the result of a UNION operator."};
inline constexpr Failure identityUpdate{{"42000", 8102}, "Cannot update identity column '{}'."};
inline constexpr Failure notWritable{
    {"42000", 4405}, "View or function '{}' is not updatable because it does not select rows of a single table."};
inline constexpr Failure groupedView{
    {"42000", 4403},
    "Cannot update the view or function '{}' because it contains aggregates, or a DISTINCT, TOP or GROUP BY clause."};
inline constexpr Failure derivedColumn{
    {"42000", 4406},
    "Update or insert of view or function '{}' failed because it contains a derived or constant field."};
// The one entry with the state 44000, which the SQL standard keeps for a violation of WITH CHECK
// OPTION.
inline constexpr Failure leavesView{
    {"44000", 550},
    "The attempted insert or update failed because the target view specifies WITH CHECK OPTION and one or more rows resulting from the operation did not qualify under the CHECK OPTION constraint."};
// About the table that the statement writes to, whereas outputIntoTriggers is about the table that
// receives the output.
inline constexpr Failure outputWithTriggers{
    {"42000", 334},
    "The target table '{}' of the DML statement cannot have any enabled triggers if the statement contains an OUTPUT clause without INTO clause."};
inline constexpr Failure outputIntoTriggers{
    {"42000", 331}, "The target table '{}' of the OUTPUT INTO clause cannot have any enabled triggers."};
inline constexpr Failure nestedInsertExecute{{"42000", 8164}, "An INSERT EXEC statement cannot be nested."};
inline constexpr Failure mergedTwice{
    {"42000", 8672},
    "The MERGE statement attempted to UPDATE or DELETE the same row more than once. This happens when a target row matches more than one source row. A MERGE statement cannot UPDATE/DELETE the same row of the target table multiple times. Refine the ON clause to ensure a target row matches at most one source row, or use the GROUP BY clause to group the source rows."};
// Column, database, table and statement, in that order: "a", "shop", "t" and "INSERT" give: Cannot
// insert the value NULL into column 'a', table 'shop.t'; column does not allow nulls. INSERT
// fails.
inline constexpr Failure nullInColumn{
    {"23000", 515},
    "Cannot insert the value NULL into column '{}', table '{}.{}'; column does not allow nulls. {} fails."};
// For a unique index; a PRIMARY KEY or UNIQUE constraint has duplicateInKey, with another number,
// so a caller that looks for duplicates must test for 2601 and 2627. The object comes first here
// but last there.
inline constexpr Failure duplicateInIndex{{"23000", 2601},
                                          "Cannot insert duplicate key row in object '{}' with unique index '{}'."};
inline constexpr Failure duplicateInKey{{"23000", 2627},
                                        "Violation of {} constraint '{}'. Cannot insert duplicate key in object '{}'."};
// Five details: the statement, the kind of constraint, its name, the database and the table, as in
// "DELETE", "REFERENCE", "FK_a", "shop" and "t". Foreign key and check violations share the number
// 547, and the kind is told by the text alone.
inline constexpr Failure conflict{
    {"23000", 547},
    "The {} statement conflicted with the {} constraint \"{}\". The conflict occurred in database \"{}\", table \"{}\"."};
inline constexpr Failure truncateReferenced{
    {"42000", 4712}, "Cannot truncate table '{}' because it is being referenced by a FOREIGN KEY constraint."};

// Calls
inline constexpr Failure tooManyArguments{{"42000", 8144},
                                          "Procedure or function {} has too many arguments specified."};
inline constexpr Failure tooFewArguments{
    {"42000", 313}, "An insufficient number of arguments were supplied for the procedure or function {}."};
// The procedure comes first and the parameter second, the reverse of unknownArgument, which names
// the parameter first.
inline constexpr Failure missingArgument{{"42000", 201},
                                         "Procedure or function '{}' expects parameter '{}', which was not supplied."};
inline constexpr Failure unknownArgument{{"42000", 8145}, "{} is not a parameter for procedure {}."};
inline constexpr Failure repeatedArgument{{"42000", 8143}, "Parameter '{}' was supplied multiple times."};
inline constexpr Failure notAnOutput{
    {"42000", 8162},
    "The formal parameter \"{}\" was not declared as an OUTPUT parameter, but the actual parameter passed in requested output."};
inline constexpr Failure constantOutput{{"42000", 179},
                                        "Cannot use the OUTPUT option when passing a constant to a stored procedure."};
// The limit of 32 is written into the text, so whatever enforces the limit has to agree with it.
inline constexpr Failure nestedTooDeep{
    {"42000", 217}, "Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32)."};
inline constexpr Failure sideEffect{{"42000", 443}, "Invalid use of a side-effecting operator within a function."};
inline constexpr Failure missingReturn{{"42000", 455},
                                       "The last statement included within a function must be a return statement."};
// The count before the call and then the count after it. A procedure entered at 1 that commits and
// returns at 0 gives: Previous count = 1, current count = 0.
inline constexpr Failure unbalancedTransactions{
    {"25000", 266},
    "Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT statements. Previous count = {}, current count = {}."};
inline constexpr Failure endedInTrigger{{"42000", 3609},
                                        "The transaction ended in the trigger. The batch has been aborted."};
inline constexpr Failure readOnlyCursor{{"42000", 16929}, "The cursor is READ ONLY."};
inline constexpr Failure notInFetchBuffer{{"42000", 16930}, "The requested row is not in the fetch buffer."};
inline constexpr Failure notInCursor{
    {"42000", 16933},
    "The cursor does not include the table being modified or the table is not updatable through the cursor."};
// For a write attempted while the transaction can still be rolled back but not committed;
// uncommittableAtEnd is for such a transaction that is left over when the batch ends.
inline constexpr Failure uncommittable{
    {"25000", 3930},
    "The current transaction cannot be committed and cannot support operations that write to the log file. Roll back the transaction."};
inline constexpr Failure uncommittableAtEnd{
    {"25000", 3998}, "Uncommittable transaction is detected at the end of the batch. The transaction is rolled back."};
inline constexpr Failure unknownMessage{
    {"42000", 18054}, "Error {} was raised, but no message with that error number was found in sys.messages."};
inline constexpr Failure commitInTrigger{{"25000", 3902},
                                         "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."};
// HYT00 is ODBC's state for an expired timeout, so a client's general handling of timeouts applies
// to it too.
inline constexpr Failure lockRefused{{"HYT00", 1222},
                                     "Lock request time out period exceeded for the application lock '{}'."};
// The whole message is the single detail. Passing it through "{}" rather than as the text keeps
// braces in a user's message from being read as placeholders.
inline constexpr Failure raised{{"42000", 50000}, "{}"};
// Both ends of the range are allowed: 50000 is the number that raised uses, and 2147483647 is the
// highest value of an int. 49999 would be the first one refused below it.
inline constexpr Failure thrownOutOfRange{
    {"42000", 35100},
    "Error number {} in the THROW statement is outside the valid range. Specify an error number in the valid range of 50000 to 2147483647."};
inline constexpr Failure readOnlyKey{
    {"42000", 15664},
    "Cannot set key '{}' in the session context. The key has been set as read_only for this session."};
inline constexpr Failure invalidArgument{{"42000", 15600},
                                         "An invalid parameter or option was specified for procedure '{}'."};

// Cursors
inline constexpr Failure cursorExists{{"42000", 16915}, "A cursor with the name '{}' already exists."};
inline constexpr Failure unknownCursor{{"34000", 16916}, "A cursor with the name '{}' does not exist."};
// Shares the state 24000, an invalid cursor state, with cursorClosed, its opposite, so the number
// has to be compared to tell them apart.
inline constexpr Failure cursorOpen{{"24000", 16905}, "The cursor is already open."};
inline constexpr Failure cursorClosed{{"24000", 16917}, "Cursor is not open."};
inline constexpr Failure fetchWidth{
    {"42000", 16924},
    "Cursorfetch: The number of variables declared in the INTO list must match that of selected columns."};

// The detail is the kind of fetch, without quotes: "PRIOR" gives: The fetch type PRIOR cannot be
// used with forward only cursors.
inline constexpr Failure forwardOnly{{"42000", 16911},
                                     "fetch: The fetch type {} cannot be used with forward only cursors."};

// Definitions
inline constexpr Failure objectExists{{"42S01", 2714}, "There is already an object named '{}' in the database."};
inline constexpr Failure indexExists{
    {"42S11", 1913},
    "The operation failed because an index or statistics with name '{}' already exists on table '{}'."};
inline constexpr Failure primaryKeyExists{{"42S11", 1779}, "Table '{}' already has a primary key defined on it."};
inline constexpr Failure databaseExists{{"42000", 1801},
                                        "Database '{}' already exists. Choose a different database name."};
inline constexpr Failure typeExists{{"42000", 219},
                                    "The type '{}' already exists, or you do not have permission to create it."};
inline constexpr Failure columnExists{
    {"42S21", 2705},
    "Column names in each table must be unique. Column name '{}' in table '{}' is specified more than once."};
// Has the same state and number as notSupported, so a caller that goes by the code can't separate
// the two; just the text differs.
inline constexpr Failure reservedColumn{{"42000", 40517}, "A column named '{}' is not supported."};
// The detail opens the sentence, so it should be worded and capitalised as its subject.
inline constexpr Failure notSupported{{"42000", 40517}, "{} is not supported."};
// The maximum of 1024 is part of the text, and the check that raises this has to use the same
// number.
inline constexpr Failure tooManyColumns{{"42000", 1702}, "Table '{}' exceeds the maximum of 1024 columns."};
inline constexpr Failure secondIdentity{
    {"42000", 2744},
    "Multiple identity columns specified for table '{}'. Only one identity column per table is allowed."};
inline constexpr Failure invalidIdentity{
    {"42000", 2749},
    "Identity column '{}' must be of data type int, bigint, smallint or tinyint, and constrained to be nonnullable."};
inline constexpr Failure nullablePrimaryKey{{"42000", 8111},
                                            "Cannot define PRIMARY KEY constraint on nullable column in table '{}'."};
inline constexpr Failure unknownKeyColumn{{"42S22", 1911},
                                          "Column name '{}' does not exist in the target table or view."};
// For an index that can't be built since the rows already there hold duplicates, while
// duplicateInIndex is for a new row that meets an existing index. Both take the object first and
// the index second.
inline constexpr Failure duplicatesInTable{
    {"23000", 1505},
    "The CREATE UNIQUE INDEX statement terminated because a duplicate key was found for the object name '{}' and the index name '{}'."};
// The foreign key comes first and the table second; noCandidateKey, just below, takes the table
// first.
inline constexpr Failure unknownParent{{"42000", 1767}, "Foreign key '{}' references invalid table '{}'."};
inline constexpr Failure noCandidateKey{
    {"42000", 1776},
    "There are no primary or candidate keys in the referenced table '{}' that match the referencing column list in the foreign key '{}'."};
// The referenced column, then the referencing one, then the foreign key's name.
inline constexpr Failure unlikeKeyColumns{
    {"42000", 1778}, "Column '{}' is not the same data type as referencing column '{}' in foreign key '{}'."};
inline constexpr Failure columnNeedsDefault{
    {"42000", 4901},
    "ALTER TABLE only allows columns to be added that can contain nulls, or have a DEFAULT definition specified. Column '{}' cannot be added to non-empty table '{}'."};
// The last detail is the event that the trigger handles, such as INSERT, which the text puts after
// INSTEAD OF; the trigger and the view come before it.
inline constexpr Failure secondInsteadOf{
    {"42000", 2111},
    "Cannot CREATE trigger '{}' on view '{}' because an INSTEAD OF {} trigger already exists on this object."};
inline constexpr Failure defaultExists{{"42000", 1781}, "Column already has a DEFAULT bound to it."};
inline constexpr Failure defaultOnIdentity{{"42000", 1752},
                                           "Column '{}' in table '{}' is invalid for creating a default constraint."};
// The first detail completes the name of the clause: "DROP COLUMN", "a" and "t" give: ALTER TABLE
// DROP COLUMN failed because column 'a' does not exist in table 't'.
inline constexpr Failure noSuchColumn{{"42000", 4924},
                                      "ALTER TABLE {} failed because column '{}' does not exist in table '{}'."};
/// The first is "object", "index" or "column".
inline constexpr Failure dependentObject{{"42000", 5074}, "The {} '{}' is dependent on column '{}'."};
inline constexpr Failure alterOfComputed{{"42000", 4928}, "Cannot alter column '{}' because it is 'COMPUTED'."};
inline constexpr Failure onlyColumn{
    {"42000", 4923},
    "ALTER TABLE DROP COLUMN failed because '{}' is the only data column in table '{}'. A table must have at least one data column."};
inline constexpr Failure notAConstraint{{"42000", 3728}, "'{}' is not a constraint."};
// The constraint that was to go, then the table that refers to it, then that table's foreign key.
inline constexpr Failure referencedConstraint{
    {"42000", 3725}, "The constraint '{}' is being referenced by table '{}', foreign key constraint '{}'."};
inline constexpr Failure noSuchConstraint{{"42000", 4917}, "Constraint '{}' does not exist."};
inline constexpr Failure notSwitchable{
    {"42000", 11415},
    "Object '{}' cannot be disabled or enabled. This action applies only to foreign key and check constraints."};
inline constexpr Failure noSuchTrigger{{"42000", 4920},
                                       "ALTER TABLE failed because trigger '{}' does not belong to table '{}'."};
// The first two details are the qualified name of the table that has the setting ON already; the
// third is the table that was refused.
inline constexpr Failure secondIdentityInsert{
    {"42000", 8107}, "IDENTITY_INSERT is already ON for table '{}.{}'. Cannot perform SET operation for table '{}'."};
// The state stays 42S02, a missing table, whatever kind of object the first detail names, so the
// kind can't be told from the code.
inline constexpr Failure cannotDrop{
    {"42S02", 3701}, "Cannot drop the {} '{}', because it does not exist or you do not have permission."};
inline constexpr Failure dropOfOtherKind{{"42000", 3705},
                                         "Cannot use DROP {} with '{}' because it is an object of another kind."};
inline constexpr Failure dropReferenced{
    {"42000", 3726}, "Could not drop object '{}' because it is referenced by a FOREIGN KEY constraint."};
// For an index that a constraint relies on: it goes when the constraint is dropped, not by DROP
// INDEX.
inline constexpr Failure dropOfConstraint{
    {"42000", 3723},
    "An explicit DROP INDEX is not allowed on index '{}'. It is being used for constraint enforcement."};
inline constexpr Failure alterOfOtherKind{{"42000", 2010},
                                          "Cannot perform alter on '{}' because it is an incompatible object type."};
inline constexpr Failure createDatabaseInTransaction{
    {"25000", 226}, "CREATE DATABASE statement not allowed within multi-statement transaction."};
inline constexpr Failure readOnly{{"42000", 3906},
                                  "Failed to update database \"{}\" because the database is read-only."};

} // namespace failure
} // namespace talvoren::tsql
