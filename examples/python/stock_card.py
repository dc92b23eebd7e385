"""Opens the stock card on an item of the company DEMO, as a host program does, and keeps it working until Enter is
pressed in the terminal.

usage: python3 examples/python/stock_card.py USER [ITEM], after make, under a display
The password is TALVOREN_PASSWORD, or is asked for.
"""
import getpass
import os
import select
import sys

import talvoren

password = os.environ.get("TALVOREN_PASSWORD") or getpass.getpass()

library = talvoren.Library()
kernel = library.create("TalvorenX.Kernel")
try:
    company = kernel.yeniSirket(library.vtMSSQL, "DEMO", "", "", sys.argv[1], password, 0)
except talvoren.Error:
    sys.exit(f"error {kernel.SonKavrinHata.Kod}: {kernel.SonKavrinHata.Detay}")

# Ordinal 12 is the stock card. It works in the company session that is current on this thread.
STOCK_CARD = 12
company.BeginVURBlock()
if not library.open_card(STOCK_CARD, sys.argv[2] if len(sys.argv) > 2 else ""):
    sys.exit("The stock card did not open: it needs a display, and the stock module's right to see it.")

print("The stock card is open. Press Enter here to end.")
windows = kernel.yeniKavrinCore(company).Win32()
while not select.select([sys.stdin], [], [], 0.02)[0]:
    windows.ProcessMessages()
company.EndVURBlock()
