#!/usr/bin/env python3
"""Writes the register sample files of this folder. Each field is put at the column where its format's table places it."""

from pathlib import Path


class Line:
    def __init__(self, start=""):
        self.text = list(start)

    def put(self, column, value, width=None):
        """Left-aligned at the 1-based column; right-aligned in `width` when given."""
        value = str(value)
        if width is not None:
            value = value.rjust(width)
        end = column - 1 + len(value)
        if len(self.text) < end:
            self.text += [" "] * (end - len(self.text))
        self.text[column - 1:end] = list(value)
        return self

    def __str__(self):
        return "".join(self.text)


def write(name, lines):
    Path(__file__).with_name(name).write_text("".join(str(line) + "\r\n" for line in lines), encoding="latin-1")


# IBM Genius: record kind in columns 1-2.
def genius_header(kind, amount, cancelled="0", invoice="", pos=3):
    line = Line("01").put(4, pos, 6).put(10, "14/03/2026").put(36, "101500000000").put(48, "000012").put(54, "00000007")
    line.put(62, kind).put(63, cancelled).put(64, invoice.ljust(10)).put(92, amount, 15)
    return line.put(167, 0, 15).put(182, 0, 15)


def genius_sale(number, code, vat, quantity, price, amount, discount=0, voided="0", unit="0", code2=""):
    line = Line("02").put(4, number, 6).put(10, code.ljust(24)).put(34, voided).put(43, vat, 3).put(46, quantity, 15)
    line.put(61, unit).put(62, price, 15).put(77, amount, 15).put(92, 0, 15).put(107, discount, 15)
    return line.put(242, code2.ljust(24)) if code2 else line


def genius_payment(type_, amount, negative=False, customer=""):
    return Line("03").put(10, type_).put(12, "1" if negative else "0").put(13, "1").put(14, amount, 15).put(44, customer.ljust(24))


def genius_promotion(kind, code, amount, stock, number=0, sign="0"):
    return Line("05").put(4, kind).put(5, code).put(11, amount, 15).put(50, stock.ljust(24)).put(74, number, 4).put(78, sign)


write("ibm_genius.dat", [
    Line("00 GNDSALES.GDF"),
    # A sale with a void, a discount line and two payment types.
    genius_header("0", 45),
    genius_sale(1, "A1", 18, 2, 10, 20, discount=2),
    genius_sale(2, "8690000000017", 8, 150, 10, 15, unit="2"),
    genius_sale(3, "A1", 18, 1, 10, 10, voided="1"),
    genius_promotion("16", "6000", 5, "A2"),
    genius_payment("01", 30),
    genius_payment("02", 15),
    # A return, paid out in two payment lines.
    genius_header("2", 20),
    genius_sale(1, "A1", 18, 1, 20, 20),
    genius_payment("01", 12),
    genius_payment("02", 8),
    # An invoice.
    genius_header("5", 12, invoice="F0001"),
    genius_sale(1, "A2", 18, 1, 12, 12),
    genius_payment("01", 12),
    # A cancelled receipt: none of its lines counts.
    genius_header("0", 70, cancelled="1"),
    genius_sale(1, "A1", 18, 5, 10, 50),
    genius_promotion("16", "6000", 7, "A2"),
    genius_payment("01", 70),
    # A return without VAT.
    genius_header("3", 8),
    genius_sale(1, "A2", 18, 1, 8, 8),
    genius_payment("01", 8),
])

write("ibm_genius_ledger.dat", [
    Line("00 GNDSALES.GDF"),
    genius_header("0", 331),
    genius_sale(1, "A1", 18, 1, 118, 118),
    genius_sale(2, "A2", 8, 1, 108, 108, discount=8),
    genius_sale(3, "A1", 5, 1, 105, 105),
    genius_header("2", 54),
    genius_sale(1, "A2", 8, 1, 54, 54),
    genius_sale(2, "A1", 1, 1, 101, 101),
    genius_header("5", 118, invoice="F1"),
    genius_sale(1, "A1", 18, 1, 118, 118),
    genius_header("5", 118, invoice="F2"),
    genius_sale(1, "A1", 18, 1, 118, 118),
])

write("ibm_genius_pickmix.dat", [
    Line("00 GNDSALES.GDF"),
    # Two sales of P1 fold into one, whose promotion takes the whole amount; a 4005 line marks the promotion.
    genius_header("0", 0),
    genius_sale(1, "P1", 18, 1, 10, 10, discount=1),
    genius_sale(1, "P1", 18, 1, 10, 10, discount=1),
    genius_promotion("16", "6000", 20, "P1", number=1),
    genius_promotion("0", "4005", 0, ""),
    # Three of P2 at 10, of which a promotion of 20 takes two whole units; a void takes back the sale of P3.
    genius_header("0", 0),
    genius_sale(1, "P2", 8, 3, 10, 30),
    genius_promotion("16", "6000", 20, "P2", number=1),
    genius_sale(2, "P3", 18, 2, 5, 10),
    genius_sale(3, "P3", 18, 2, 5, 10, voided="1"),
    # A special promotion of 7 on four of P4 at 10: one unit, at the unit's price.
    genius_header("0", 0),
    genius_sale(1, "P4", 18, 4, 10, 40),
    genius_promotion("02", "2000", 7, "P4", number=1),
])


# IBM SPS: record kind in column 10.
def sps(kind):
    return Line().put(1, "000000001").put(10, kind)


def sps_sale(barcode, amount, quantity, vat, voided="0", weighed="0", weight=0):
    line = sps("1").put(13, barcode).put(33, amount, 9).put(46, voided).put(48, weighed).put(61, quantity, 5)
    return line.put(66, weight, 5).put(83, vat, 2)


write("ibm_sps.dat", [
    sps("0").put(12, "0").put(22, "20260314"),
    sps_sale("00000000000000SPS001", 10, 3, 18),
    sps_sale("00000018690000000024", 25, 0, 8, weighed="1", weight=500),
    sps("2").put(14, 5, 9).put(32, "100").put(35, "00"),
    sps_sale("00000000000000SPS001", 10, 1, 18, voided="1"),
    sps("2").put(14, 9, 9).put(32, "000").put(35, "01"),
    sps("3").put(11, "01").put(13, 26, 9).put(44, "0"),
    sps("3").put(11, "02").put(13, 6, 9).put(44, "0"),
    # A return, paid out in two lines.
    sps("0").put(12, "1").put(22, "20260314"),
    sps_sale("00000000000000SPS001", 10, 2, 18),
    sps("3").put(11, "01").put(13, 15, 9).put(44, "0"),
    sps("3").put(11, "02").put(13, 5, 9).put(44, "0"),
])


# IBM POS: record kind in column 1.
def ibm_pos_sale(code, amount, quantity, slot, weighed="0", void="0"):
    return Line("1").put(2, code).put(14, amount, 10).put(27, weighed).put(28, quantity, 6).put(34, void).put(35, slot)


def ibm_pos_header(kind):
    return Line("0").put(10, "260314").put(32, kind)


write("ibm_pos.dat", [
    ibm_pos_header("0"),
    ibm_pos_sale("000000POS001", 40, 2, "03"),
    ibm_pos_sale("869000000003", 15, 750, "00", weighed="1"),
    ibm_pos_sale("000000POS001", 20, 1, "03", void="1"),
    Line("2").put(2, 3, 10).put(12, "000000POS001"),
    Line("3").put(2, 1, 10).put(12, "869000000003"),
    Line("4").put(2, 5.5, 10),
    Line("5").put(2, 2, 10),
    Line("6").put(2, "01").put(4, 20, 10).put(32, "0"),
    Line("6").put(2, "02").put(4, 9.7, 10).put(32, "0"),
    # A return: its payment line pays nothing, its payment-out line pays it back.
    ibm_pos_header("4"),
    ibm_pos_sale("000000POS001", 10, 1, "03"),
    Line("6").put(2, "01").put(4, 10, 10).put(32, "0"),
    Line("7").put(2, "01").put(4, 10, 10),
    # The last receipt's discount is spread at the end of the file.
    ibm_pos_header("9"),
    Line("8").put(2, "ignored"),
    ibm_pos_sale("000000POS001", 50, 5, "03"),
    Line("4").put(2, 5, 10),
    Line("6").put(2, "01").put(4, 45, 10).put(32, "0"),
])


# Interpos and Escort: record kind in columns 9-10.
def interpos(kind):
    return Line("00000001").put(9, kind, 2)


def interpos_sale(kind, quantity, code, slot, amount):
    return interpos(kind).put(16, f"{quantity:.3f}".rjust(6)).put(22, code).put(29, slot).put(31, f"{amount:.2f}".rjust(10))


write("interpos.dat", [
    interpos(1),
    interpos(3).put(16, "14-03-2026"),
    interpos_sale(4, 2, "100001", "03", 60),
    interpos_sale(4, 2, "100002", "02", 40),
    interpos_sale(5, 1, "100002", "02", 20),
    interpos_sale(4, 1, "100001", "03", 30),
    interpos_sale(5, 2, "100001", "03", 60),
    interpos(6).put(16, "SAT").put(32, "3.00".rjust(10)),
    interpos(6).put(16, "TOP").put(32, "5.00".rjust(10)),
    interpos(10).put(27, "1").put(32, "30.00".rjust(9)),
    interpos(9).put(32, "12.30".rjust(9)),
    # A return.
    interpos(24),
    interpos_sale(25, 1, "100002", "02", 20),
    interpos(10).put(27, "1").put(32, "20.00".rjust(9)),
    # An invoice on an open account.
    interpos(2),
    interpos_sale(4, 1, "100001", "03", 30),
    interpos(11).put(16, "C1").put(40, "A"),
])


# NCR 7400 and Siemens Tera: record kind in column 1.
def ncr_header(transaction, cancelled="0"):
    line = Line("H").put(2, "00012").put(7, "003").put(16, "00000007").put(24, transaction).put(29, "0314")
    return line.put(33, "101500").put(56, cancelled).put(72, "2026")


def ncr_item(flags="00000000", vat=18, barcode=""):
    return Line("S").put(2, barcode.rjust(20, "0") if barcode else "0" * 20).put(24, vat, 2).put(56, flags)


def ncr_amount(price, quantity, code=""):
    return Line("E").put(2, price, 13).put(16, quantity, 6).put(22, "00000000").put(50, code.ljust(20))


def ncr_payment(type_, amount):
    return Line("P").put(2, type_).put(4, amount, 13).put(57, "0000")


def ncr_card(discount, customer=""):
    return Line("B").put(15, discount, 13).put(48, customer.rjust(16, "0"))


def ncr_discount(amount, receipt="0"):
    return Line("D").put(6, amount, 13).put(32, "00").put(35, "0").put(36, "0").put(37, receipt).put(38, "0")


write("ncr7400.dat", [
    ncr_header("00"),
    ncr_item(), ncr_amount(10, 3, "N1"),
    ncr_item("00100000", vat=8), ncr_amount(20, 500, "N2"),
    ncr_discount(2),
    ncr_item("00010000"), ncr_amount(10, 1, "N1"),
    ncr_item("01000000"), ncr_amount(10, 1, "N3"),
    ncr_card(2.8),
    ncr_payment("01", 20),
    ncr_payment("02", 5.2),
    # A return, paid out in two lines.
    ncr_header("05"),
    ncr_item(), ncr_amount(10, 1, "N1"),
    ncr_payment("01", 6),
    ncr_payment("02", 4),
    # A receipt of transaction code 12, and a cancelled one.
    ncr_header("12"),
    ncr_item(), ncr_amount(10, 1, "N1"),
    ncr_payment("01", 10),
    ncr_header("00", cancelled="1"),
    ncr_item(), ncr_amount(10, 1, "N1"),
    ncr_payment("01", 10),
    # An invoice on a customer's credit.
    ncr_header("02"),
    ncr_card(0, "C1"),
    ncr_item(), ncr_amount(5, 2, "N2"),
    ncr_payment("03", 10),
])

write("siemens_tera.dat", [
    ncr_header("00"),
    ncr_card(1),
    ncr_item(barcode="TERA01"), ncr_amount(10, 1),
    ncr_payment("01", 9),
    ncr_header("00"),
    ncr_card(3),
    ncr_item(vat=8, barcode="12345678690000000048"), ncr_amount(20, 1),
    ncr_item(barcode="TERA01"), ncr_amount(10, 2),
    ncr_item("00010000", barcode="TERA01"), ncr_amount(10, 1),
    ncr_payment("01", 27),
])


# Siemens Market: record kind in column 1; a header carries its payments.
def market_header(depo, mark, gross, discounts, slots, customer="", returned=" "):
    line = Line("H").put(2, depo).put(6, "20260314").put(21, mark).put(31, customer.ljust(16))
    line.put(61, f"{gross:.2f}".rjust(12)).put(73, f"{discounts:.2f}".rjust(12))
    for k in range(10):
        amount = slots[k] if k < len(slots) else ""
        line.put(121 + 14 * k, f"{k + 1:02}").put(123 + 14 * k, str(amount).rjust(12))
    return line.put(266, returned)


def market_item(code, quantity, net, vat, discount):
    line = Line("D").put(31, code.ljust(20)).put(52, f"{quantity:.3f}".rjust(9)).put(61, f"{net:.2f}".rjust(12))
    return line.put(73, vat, 2).put(78, f"{discount:.2f}".rjust(12))


write("siemens_market.dat", [
    market_header("0003", "**", 50, 5, ["40.00", "5.00", "abc"]),
    market_item("SM1", 2, 36, 18, 4),
    market_item("SM2", 1, 5, 8, 1),
    # A return.
    market_header("0003", "**", 6, 0, ["6.00"], returned="4"),
    market_item("SM2", 1, 5, 8, 1),
    # An invoice on a customer's account, from another local warehouse.
    market_header("0005", "  ", 12, 0, ["12.00"], customer="C1"),
    market_item("SM1", 1, 10, 18, 2),
])


# BBC: record kind in column 1; a receipt runs from '<' to '>'.
def bbc_header(kind):
    return Line("<").put(19, kind).put(42, "14/03/2026")


def bbc_sale(code, slot, quantity, amount, weighed="0", kind="#"):
    return Line(kind).put(3, code.ljust(20)).put(24, slot).put(40, weighed).put(41, quantity, 7).put(55, amount, 8)


def bbc_end(cancelled=False):
    return Line(">").put(40, "IPTAL" if cancelled else "TAMAM").put(98, " " if cancelled else "&")


write("bbc.dat", [
    bbc_header("0"),
    bbc_sale("B1", 3, 2, 3000),
    bbc_sale("B2", 2, 1500, 1500, weighed="1"),
    bbc_sale("B1", 3, 1, 1500, kind="!#"),
    Line("+").put(3, "01").put(12, 2000, 8),
    Line("+").put(3, "02").put(12, 1500, 8),
    Line("-").put(12, 500, 8),
    Line("@ kasiyer 7"),
    bbc_end(),
    # A return.
    bbc_header("2"),
    bbc_sale("B1", 3, 1, 1500),
    Line("+").put(3, "01").put(12, 1500, 8),
    bbc_end(),
    # A cancelled receipt.
    bbc_header("0"),
    bbc_sale("B2", 2, 1, 900),
    Line("+").put(3, "01").put(12, 900, 8),
    Line("-").put(12, 100, 8),
    bbc_end(cancelled=True),
])
