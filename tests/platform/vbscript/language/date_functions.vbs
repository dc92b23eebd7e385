' The clock stands at Saturday 2026-03-14 15:09:26.750.
Assert.Equal Now & "|" & Date & "|" & Time, "14.03.2026 15:09:26|14.03.2026|15:09:26"
Assert.Near Timer, 54566.75
Assert.Equal Array(Year(Now), Month(Now), Day(Now), Hour(Now), Minute(Now), Second(Now)), Array(2026, 3, 14, 15, 9, 26)
Assert.Equal Array(Weekday(Now), Weekday(Now, vbMonday), Weekday(#1899-12-25#), Year(Null)), Array(7, 6, 2, Null)

Assert.Equal DateSerial(2024, 3, 0), #2024-02-29#
Assert.Equal DateSerial(1990 - 10, 8 - 2, 1 - 1), #1980-05-31#
Assert.Equal DateSerial(26, 14, 1), #2027-02-01#
Assert.Equal TimeSerial(12 - 6, -15, 0), #5:45#
Assert.Equal DateValue("14.03.2026 10:00") + TimeValue("4:30 PM"), #2026-03-14 16:30#
Assert.Equal CDate("October 19, 1962"), #1962-10-19#
Assert.IsTrue IsDate("2026-02-28")
Assert.IsFalse IsDate("30.02.2026") Or IsDate(5) Or IsDate("1/2/2026") Or IsDate("")

Assert.Equal DateAdd("m", 1, #2024-01-31#), #2024-02-29#
Assert.Equal DateAdd("yyyy", -1, #2024-02-29#), #2023-02-28#
Assert.Equal DateAdd("ww", 2, #2026-12-25#), #2027-01-08#
Assert.Equal DateAdd("n", 90, #2026-12-31 23:00#), #2027-01-01 0:30#
Assert.Equal DateAdd("h", 1, #1899-12-28 6:00#), #1899-12-28 7:00#

from = #2025-12-31 23:59#: till = #2026-01-04 0:01#
For Each expected In Array("yyyy 1", "q 1", "m 1", "d 4", "w 0", "ww 1", "h 73", "n 4322", "s 259320")
    unit = Split(expected)(0)
    Assert.Equal unit & " " & DateDiff(unit, from, till), expected
    Assert.Equal DateDiff(unit, till, from), -DateDiff(unit, from, till)
Next
Assert.Equal DateDiff("ww", from, till, vbMonday), 0

Assert.Equal Array(DatePart("q", Now), DatePart("y", Now), DatePart("ww", Now)), Array(1, 73, 11)
Assert.Equal DatePart("ww", #2027-01-01#, vbMonday, vbFirstFourDays), 53
Assert.Equal DatePart("ww", #2025-12-29#, vbMonday, vbFirstFourDays), 1
Assert.Equal DatePart("ww", #2026-01-04#, vbSunday, vbFirstFullWeek), 1

Assert.Equal MonthName(2) & MonthName(9, True) & WeekdayName(1) & WeekdayName(7, True, vbMonday), "ŞubatEylPazarPaz"
Assert.Equal FormatDateTime(Now, vbLongDate), "14 Mart 2026 Cumartesi"
Assert.Equal FormatDateTime(Now, vbShortDate) & " " & FormatDateTime(Now, vbShortTime), "14.03.2026 15:09"

For Each wrong In Array("DateAdd(""x"", 1, Now)", "DateAdd(""yyyy"", 2000000000, Now)", "DateSerial(9999, 12, 32)", "MonthName(13)")
    Assert.Fails "x = " & wrong, 5
Next
Assert.Fails "x = CDate(""soon"")", 13

' Text that is a number counts days, as the number does.
Assert.Same CDate("1"), #12/31/1899#
Assert.Same CDate("2.25"), #1/1/1900 6:00:00 AM#
