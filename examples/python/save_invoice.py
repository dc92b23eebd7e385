"""Saves a sales invoice in the sample company.

usage: python3 examples/python/save_invoice.py USER, after make
The password is TALVOREN_PASSWORD, or is asked for.
"""
import getpass
import os
import sys

import talvoren

user = sys.argv[1]
password = os.environ.get("TALVOREN_PASSWORD") or getpass.getpass()

library = talvoren.Library()
kernel = library.create("TalvorenX.Kernel")
company = kernel.yeniSirket(library.vtMSSQL, "DEMO", "", "", user, password, 0)

invoice = kernel.yeniFatura(company, library.ftSFat)
invoice.Ust.CariKod = "M001"
invoice.Ust.KDV_DAHILMI = False
line = invoice.kalemYeni("K001")
line.STra_GCMIK = 2
line.STra_BF = 100
invoice.kayitYeni()
print(invoice.Ust.FATIRS_NO, invoice.Ust.GENELTOPLAM)
