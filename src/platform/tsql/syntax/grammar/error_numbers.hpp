/*
 * Names the SQL Server error numbers that the lexer and the grammar's rules hand to failAt, along
 * with a position and a message, when they turn down a batch.
 */
#pragma once

/// SQL Server's numbers for the errors that need no catalogue.
namespace talvoren::tsql::grammar::errors {

inline constexpr int badSyntax = 102;
inline constexpr int nameTooLong = 103;
inline constexpr int unclosedQuote = 105;
inline constexpr int notFirstInBatch = 111;
inline constexpr int unclosedComment = 113;
inline constexpr int positionalAfterNamed = 119;
inline constexpr int breakOutsideLoop = 135;
inline constexpr int continueOutsideLoop = 136;
inline constexpr int assignmentWithRetrieval = 141;
inline constexpr int assignmentInCursor = 154;
inline constexpr int badKeyword = 156;
inline constexpr int outputOfConstant = 179;
inline constexpr int nestedTooDeeply = 191;
inline constexpr int repeatedCommonTable = 239;
inline constexpr int recursionBeyondLimit = 310;
inline constexpr int unknownHint = 321;
inline constexpr int orderInSubquery = 1033;
inline constexpr int emptyName = 1038;
inline constexpr int conditionExpected = 4145;
inline constexpr int rethrowOutsideCatch = 10704;
inline constexpr int unevenRows = 10709;
// For UPDATE or DELETE under WHEN NOT MATCHED, with or without BY TARGET. An INSERT under WHEN
// MATCHED or WHEN NOT MATCHED BY SOURCE takes the number after it.
inline constexpr int actionInNotMatched = 10710;
inline constexpr int actionInMatched = 10711;
inline constexpr int mergeWithoutSemicolon = 10713;
inline constexpr int topWithOffset = 10741;

} // namespace talvoren::tsql::grammar::errors
