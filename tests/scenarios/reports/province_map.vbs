' The province map for a client: 81 values in plate order, its picture taken as a Windows bitmap. Each seed point of
' the map shows its province in the colour of its value's class; values go by position, not by name.
Dim m, b, i, names
Set m = k.yeniTRHarita(Login())
m.FormBaslik = "Satış Haritası"
Assert.Equal m.FormBaslik, "Satış Haritası"

' The first records of the table, the rest by their plate numbers.
names = Array("Adana", "Adıyaman", "Afyon", "Ağrı", "Amasya", "Ankara")
For i = 1 To 80
    If i <= 6 Then m.SayiEkle names(i - 1), i * 10 Else m.SayiEkle "İl " & i, i * 10
Next
Refused "b = m.GetBitMap", 700, "List index out of bounds (80)"
Assert.Equal k.SonKavrinHata.Hata, "Türkiye Haritası"
m.SayiEkle String(120, "x"), 810

' A 24-bit bitmap of the 786 by 644 form, rows from the bottom; the map lies 12 pixels in and 24 down.
Function Field(bytes, at, size)
    Dim n, value
    value = 0
    For n = size - 1 To 0 Step -1
        value = value * 256 + bytes(at + n)
    Next
    Field = value
End Function
Function Pixel(bytes, x, y)
    Dim at
    at = Field(bytes, 10, 4) + (Field(bytes, 22, 4) - 1 - y) * (((Field(bytes, 18, 4) * 3 + 3) \ 4) * 4) + x * 3
    Pixel = Hex(bytes(at + 2) * 65536 + bytes(at + 1) * 256 + bytes(at))
End Function
Function MapPixel(bytes, x, y)
    MapPixel = Pixel(bytes, 12 + x, 24 + y)
End Function

b = m.GetBitMap
Assert.Equal Array(LBound(b), Chr(b(0)) & Chr(b(1)), Field(b, 18, 4), Field(b, 22, 4), Field(b, 28, 2)), _
             Array(0, "BM", 786, 644, 24)
Assert.Equal Field(b, 2, 4), UBound(b) + 1

' Largest 810, smallest 0: step 162. Adana 10 and Ankara 60 are class 1, Hatay 310 class 2, Kilis 790 class 5,
' Antalya 70 class 1, Konya 420 class 3, Muş 490 class 4;
' the seventh's record bears another name, which counts for nothing when every region is shown.
Assert.Equal Array(MapPixel(b, 300, 210), MapPixel(b, 220, 120), MapPixel(b, 330, 250), MapPixel(b, 360, 230)), _
             Array("FFCC00", "FFCC00", "FF9900", "FF0000")
Assert.Equal Array(MapPixel(b, 150, 220), MapPixel(b, 215, 190), MapPixel(b, 520, 140)), _
             Array("FFCC00", "FF6600", "FF3300")
Assert.Equal MapPixel(b, 0, 283), "DCEBF5"

' The statistics start again each time: the same picture twice.
Assert.Equal m.GetBitMap, b

' Showing needs a window, which a test's process cannot open.
Refused "m.Goster", 700, "Harita gösterilemiyor"
