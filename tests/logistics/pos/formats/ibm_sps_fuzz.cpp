#include "register_fuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return talvoren::test::fuzzRegister(talvoren::TPosTipi::ptIBMSPS, talvoren::TPosTipi::ptIBMSPS, data, size);
}
