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


unittest.main(argv=sys.argv[:1])
