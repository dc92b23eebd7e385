"""A Python client hears each progress text of a month's cost-accounting run, and ends a run by failing in its handler.

usage: cost_accounting_progress.py USER, with TALVOREN_PASSWORD, in a company with production_month.sql
"""
import os
import re
import sys
import unittest

import talvoren

user, password = sys.argv[1], os.environ["TALVOREN_PASSWORD"]
library = talvoren.Library()
kernel = library.create("TalvorenX.Kernel")
company = kernel.yeniSirket(library.vtMSSQL, "DEMO", "sa", "", user, password, 0)
records = kernel.yeniKavRS(company)


def rows(query):
    found = []
    if records.Ac(query):
        while not records.EOF:
            found.append(tuple(records.Fields(column).AsVariant for column in range(records.FieldCount)))
            records.SonrakiK()
    return found


def books():
    return (rows("SELECT KOD, URETMIK, HAMSTUT, AMBALAJ, ISCILIK, ORTMAL FROM MALIYET"),
            rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_NF, STHAR_IAF FROM TBLSTHAR WHERE STOK_KODU = 'MAMUL' "
                 "ORDER BY INCKEYNO"),
            rows("SELECT HES_KOD, BA, TUTAR FROM TBLMUHFIS WHERE ENTEGREFKEY LIKE '%202603$%' ORDER BY ENTEGREFKEY"))


class CostAccounting(unittest.TestCase):
    def test_the_run_tells_its_handler_of_each_step_and_stops_with_nothing_written_when_the_handler_fails(self):
        run = kernel.yeniMaliyet(company, library.mtMaliyetMuhasebesi)
        run.YilKodu, run.AyKodu, run.GenelSafhaSayisi = 2026, 3, 1
        run.HazirlikYapilacak = run.MahsupOlusturulacak = True
        heard = []

        class Sink:
            stop_at = 4

            def OnInfo(self):
                heard.append(run.Message)
                if len(heard) == self.stop_at:
                    raise ValueError("Stopped by the client")

        sink = Sink()
        library.subscribe(run, sink)
        before = books()
        self.assertRaisesRegex(talvoren.Error, "^Stopped by the client$", run.Calistir)
        self.assertEqual(heard, ["Sıfırlanıyor...", "Üretim Miktar/Tutar bilgileri olusuyor --1",
                                 "Sarf hareketleri ana maliyet gruplarıyla işaretleniyor...",
                                 "Maliyetler hesaplanıyor: ANA1"])
        self.assertEqual(books(), before)

        # 80 of material, 10 of packaging and 50 of labour make 10 at 14; the 6 sold cost 84.
        sink.stop_at = 0
        heard.clear()
        run.Calistir()
        # A long step also tells how far it got ("... - 12"), as often as time allows.
        steps = [text for text in heard if not re.search(r" - [0-9]+$", text)]
        self.assertEqual((steps[0], steps[-3:]), ("Sıfırlanıyor...", [
            "Malzeme sarfları mahsuplanıyor: ANA1", "Grup maliyetleri mahsuplanıyor: ANA1",
            "Satılan malın maliyeti mahsuplanıyor: ANA1"]))
        costed = books()
        self.assertEqual(costed[:2], ([("MG1", 10, 80, 10, 50, 14)], [("MAMUL", "G", 14, 0), ("MAMUL", "C", 30, 14)]))
        self.assertEqual(sorted(costed[2]), sorted([
            ("153-01-001", "2", 90), ("710-01", "1", 80), ("710-02", "1", 10),
            ("151-01", "1", 140), ("711-01", "2", 80), ("711-02", "2", 10), ("721-01", "2", 50),
            ("151-01", "2", 140), ("152-01", "1", 140),
            ("152-01", "2", 84), ("620-01", "1", 84)]))

        run.Calistir()
        self.assertEqual(books(), costed)


unittest.main(argv=sys.argv[:1])
