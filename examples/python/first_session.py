"""Logs in to the company DEMO and lists its branches.

usage: python3 examples/python/first_session.py USER, after make
The password is TALVOREN_PASSWORD, or is asked for.
"""
import getpass
import os
import sys

import talvoren

password = os.environ.get("TALVOREN_PASSWORD") or getpass.getpass()

library = talvoren.Library()
kernel = library.create("TalvorenX.Kernel")
try:
    company = kernel.yeniSirket(library.vtMSSQL, "DEMO", "", "", sys.argv[1], password, 0)
except talvoren.Error:
    sys.exit(f"error {kernel.SonKavrinHata.Kod}: {kernel.SonKavrinHata.Detay}")
print(company.Name, company.SirketYili)

branches = kernel.yeniKavRS(company)
branches.Ac("SELECT SUBE_KODU, UNVAN FROM TBLSUBELER ORDER BY SUBE_KODU")
while not branches.EOF:
    print("branch", branches.FieldByName("SUBE_KODU").AsInteger, branches.FieldByName("UNVAN").AsString)
    branches.SonrakiK()
