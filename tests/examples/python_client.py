"""What a Python client meets in the sample company: business errors, and methods read through as properties.

usage: python_client.py USER, with TALVOREN_PASSWORD
"""
import os
import sys
import unittest
from datetime import date

import talvoren

user, password = sys.argv[1], os.environ["TALVOREN_PASSWORD"]
library = talvoren.Library()
kernel = library.create("TalvorenX.Kernel")
company = kernel.yeniSirket(library.vtMSSQL, "DEMO", "sa", "", user, password, 0)


def new_account(code):
    account = kernel.yeniCari(company)
    account.TemelBilgi.CARI_KOD = code
    account.TemelBilgi.CARI_TIP = "A"
    return account


class Client(unittest.TestCase):
    def test_a_business_error_carries_its_code_and_texts(self):
        for failing, code in [
            (lambda: kernel.yeniSirket(library.vtMSSQL, "DEMO", "sa", "", user, "not the password", 0), 307),
            (lambda: new_account("M001").kayitYeni(), 402),
            (lambda: new_account(" ").kayitYeni(), 202),
        ]:
            with self.assertRaises(talvoren.Error) as raised:
                failing()
            error, last = raised.exception, kernel.SonKavrinHata
            self.assertEqual((error.code, error.kod, error.hata, error.detay),
                             (talvoren.FAILED, code, last.Hata, last.Detay))
            self.assertTrue(error.hata)

        with self.assertRaises(talvoren.Error) as raised:
            kernel.yeniFatura(company, "not a kind")
        self.assertEqual((raised.exception.kod, raised.exception.hata, raised.exception.detay), (None, None, None))

    def test_a_method_without_arguments_reads_as_a_property(self):
        cash = kernel.yeniKasa(company)
        cash.KsMas_Kod, cash.Tarih, cash.Fisno, cash.Tip, cash.IO = "00", date(2026, 3, 2), "T1", "C", "G"
        cash.Kod, cash.Tutar, cash.Aciklama = "M001", 125, "Tahsilat"
        cash.KasaIslem(library.tkCariOdeme)
        self.assertEqual((cash.KasaSonBakiye.Giris, cash.KasaSonBakiye().Giris), (125, 125))
        self.assertEqual(kernel.yeniFatura(company, library.ftSFat).Parametreler.SeriNo, False)

    def test_a_run_tells_its_handler_of_each_step_and_stops_when_the_handler_fails(self):
        movement = kernel.yeniStokHareket(company)
        movement.Stok_Kodu, movement.Sthar_Gckod, movement.Sthar_Gcmik, movement.Sthar_Nf = "K001", "G", 1, 40
        movement.Sthar_Tarih = date(2026, 3, 2)
        movement.kayitYeni()
        run = kernel.yeniMaliyet(company, library.mtStokDovEnfCevir)
        run.Tarih1 = run.Tarih2 = date(2026, 3, 2)
        heard = []

        class Sink:
            stopping = False

            def OnInfo(self):
                heard.append(run.Message)
                if self.stopping:
                    raise ValueError("Stopped by the client")

        sink = Sink()
        library.subscribe(run, sink)
        run.Calistir()
        self.assertEqual(len(heard), 3)
        self.assertEqual((heard[0], heard[1].startswith("Çevrilen hareket: "), heard[2]),
                         ("Stok hareketleri firma dövizine çevriliyor...", True, ""))

        sink.stopping = True
        heard.clear()
        self.assertRaisesRegex(talvoren.Error, "^Stopped by the client$", run.Calistir)
        self.assertEqual(len(heard), 1)


unittest.main(argv=sys.argv[:1])
