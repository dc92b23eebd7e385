/*
 * Calls the print functions of the C interface from a thread of its own, as a host would, and
 * checks the result codes. The thread first reads its print data, then offers two implemented
 * objects as input, of which the one with the member Aciklamalar is accepted.
 */
#include "talvoren.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

talvoren_result nothing(void*, const char*, int32_t, talvoren_value*, size_t, talvoren_value*) {
    return TALVOREN_OK;
}

// The caller owns the returned handle and must release it.
talvoren_object implemented(const char* member) {
    talvoren_object object = 0;
    EXPECT_EQ(talvoren_implement(&member, 1, nothing, nullptr, nullptr, &object), TALVOREN_OK);
    return object;
}

// A host program's thread: it hands over its client's input and reads where the print data went.
TEST(RemotePrintExports, TakeTheClientsInputAndGiveThePrintDataOfTheThread) {
    std::thread{[] {
        // Both fields start at 7, so the zeros below prove that the call wrote them.
        talvoren_print_data info{.master = 7, .blocks = 7};
        EXPECT_EQ(GetRCPrintDataInfo(&info), TALVOREN_OK);
        EXPECT_EQ(info.master, 0);
        EXPECT_EQ(info.blocks, 0);
        EXPECT_EQ(GetRCPrintDataInfo(nullptr), TALVOREN_NULL_POINTER);

        const auto other = implemented("Baska");
        EXPECT_EQ(SetRCPrintInputData(other), TALVOREN_NO_INTERFACE);
        const auto input = implemented("Aciklamalar");
        EXPECT_EQ(SetRCPrintInputData(input), TALVOREN_OK);
        EXPECT_EQ(talvoren_release(input), TALVOREN_OK); // The library holds its own.
        EXPECT_EQ(SetRCPrintInputData(0), TALVOREN_OK);
        EXPECT_EQ(talvoren_release(other), TALVOREN_OK);
    }}.join();
}

} // namespace
