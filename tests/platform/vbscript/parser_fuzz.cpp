/*
 * Feeds arbitrary bytes to both parser entry points and tolerates only a ScriptError whose line is
 * at least 1; anything else escapes to the fuzzer.
 */
#include "platform/vbscript/syntax/parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvoren::vbscript;
    const std::string_view source{reinterpret_cast<const char*>(data), size};
    for (const auto parse : {Parser::parseProgram, Parser::parseExpression}) {
        try {
            parse(source);
        } catch (const ScriptError& error) {
            if (error.location.position.line < 1) throw;
        }
    }
    return 0;
}
