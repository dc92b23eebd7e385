/*
 * Reads shipping days from XML text through a chain of element accessors ending in an indexed
 * list, and edits that list. Errors come at two stages: malformed text fails when it is loaded, a
 * bad day number only when that day is read.
 */
#include "mrp/calendar/shipping_days.hpp"
#include "platform/base/errors.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

// The third entry has blanks around its number and no time; it is expected to read as 5 with an
// empty time.
constexpr const char* threeDays = R"(<?xml version="1.0"?>
<EKBILGILER><YUKLEMEGUNLERI><GUNLUK>
  <GUN DEGER="1" SAAT="09:00"/><GUN DEGER="3" SAAT="14:30"/><GUN DEGER=" 5 "/>
</GUNLUK></YUKLEMEGUNLERI></EKBILGILER>)";

std::vector<int> daysOf(const TXMLGUNLUKType& list) {
    std::vector<int> days;
    for (int index = 0; index < list.Count(); ++index) days.push_back(list.GUN(index).DEGER());
    return days;
}

TEST(ShippingDays, DaysAreReadInTheDocumentsOrder) {
    const auto days = GetEKBILGILER(threeDays).YUKLEMEGUNLERI().GUNLUK();
    EXPECT_THAT(daysOf(days), testing::ElementsAre(1, 3, 5));
    EXPECT_EQ(days.GUN(1).SAAT(), "14:30");
    EXPECT_EQ(days.GUN(2).SAAT(), "");
    EXPECT_THROW(days.GUN(3), EListError);
    EXPECT_THROW(days.GUN(-1), EListError);
}

TEST(ShippingDays, MissingElementsGiveAnEmptyList) {
    EXPECT_EQ(GetEKBILGILER("<EKBILGILER/>").YUKLEMEGUNLERI().GUNLUK().Count(), 0);
    EXPECT_EQ(GetEKBILGILER("<EKBILGILER><YUKLEMEGUNLERI/></EKBILGILER>").YUKLEMEGUNLERI().GUNLUK().Count(), 0);
    // Names are matched exactly.
    EXPECT_EQ(GetEKBILGILER("<EKBILGILER><yuklemegunleri><GUNLUK><GUN DEGER='1'/></GUNLUK></yuklemegunleri>"
                            "</EKBILGILER>")
                  .YUKLEMEGUNLERI()
                  .GUNLUK()
                  .Count(),
              0);
}

TEST(ShippingDays, MalformedTextAndBadDaysAreErrors) {
    for (const auto* text : {"", "<EKBILGILER>", "<EKBILGILER></EKBILGILR>", "not xml", "<A/><B/>"})
        EXPECT_THROW(GetEKBILGILER(text), EConvertError) << text;
    // The first entry has no day at all, which is an error, whereas a missing time is just empty.
    // The last number is too large for a 32-bit int.
    const auto days = GetEKBILGILER("<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN SAAT='9'/><GUN DEGER='x'/>"
                                    "<GUN DEGER='2.5'/><GUN DEGER='99999999999'/></GUNLUK></YUKLEMEGUNLERI>"
                                    "</EKBILGILER>")
                          .YUKLEMEGUNLERI()
                          .GUNLUK();
    for (int index = 0; index < days.Count(); ++index) EXPECT_THROW(days.GUN(index).DEGER(), EConvertError) << index;
}

TEST(ShippingDays, ChangesStayInTheLoadedCopy) {
    auto days = GetEKBILGILER(threeDays).YUKLEMEGUNLERI().GUNLUK();
    // Setting a value through an entry changes the list itself, so 1, 3, 5 become 2, 4, 6.
    for (int index = 0; index < days.Count(); ++index) days.GUN(index).SetDEGER(days.GUN(index).DEGER() + 1);
    days.Insert(0).SetDEGER(0);
    days.Add().SetDEGER(6);
    // Inserting at the count is allowed and appends; the new entry is index 5, whose day is set
    // next without losing its time.
    days.Insert(days.Count()).SetSAAT("18:00");
    days.GUN(5).SetDEGER(4);
    EXPECT_THAT(daysOf(days), testing::ElementsAre(0, 2, 4, 6, 6, 4));
    EXPECT_EQ(days.GUN(5).SAAT(), "18:00");
    // Loading the same text again gives the old days, so the edits never reached it.
    EXPECT_THAT(daysOf(GetEKBILGILER(threeDays).YUKLEMEGUNLERI().GUNLUK()), testing::ElementsAre(1, 3, 5));
}

} // namespace
} // namespace talvoren::test
