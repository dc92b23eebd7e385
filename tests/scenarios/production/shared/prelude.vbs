' A product of four levels, made in warehouse 1 and kept in warehouse 2:
'     P (makes 2)  4 H1 (scrap 0.1 and 1 fixed), 2 Y, 1 F
'     Y            3 H2, 1 Z            Y and Z are made on the way when consumed
'     Z            5 H4                 A4 stands in for H4, 10 for each 5, chosen by priority
'     F            the fictitious product: its production line and 2 H3
Sub AddProduct()
    Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, ALIS_FIAT1, FIKTIF_MAM, FORMUL_TOPLAMI) VALUES" & _
           " ('P', 'Product', 'AD', 0, 'H', 2), ('Y', 'Semi', 'AD', 6, 'H', 1), ('Z', 'Part', 'AD', 7, 'H', 1)," & _
           " ('F', 'Kit', 'AD', 0, 'E', 1), ('H1', 'Steel', 'KG', 2, 'H', 1), ('H2', 'Paint', 'LT', 3, 'H', 1)," & _
           " ('H3', 'Screw', 'AD', 0.5, 'H', 1), ('H4', 'Wire', 'MT', 1, 'H', 1), ('A4', 'Cable', 'MT', 1.5, 'H', 1)"
    Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU) SELECT STOK_KODU FROM TBLSTSABIT"
    Db.Run "INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU, DEPO_KODU) VALUES ('P', 'H', 'E', 0)," & _
           " ('Y', 'E', 'E', 0), ('Z', 'E', 'E', 0), ('F', 'H', 'E', 0), ('H1', 'H', 'H', 0), ('A4', 'H', 'H', 0)"
    Db.Run "INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, F_YEDEK1, F_YEDEK2, OPNO, SARFEDILEN_MAMUL," & _
           " ALTERNATIF_POLITIKASI_USK, ONCELIK) VALUES ('P', 'H1', 4, 0.1, 1, '10', NULL, 'H', 0)," & _
           " ('P', 'Y', 2, 0, 0, '10', NULL, 'H', 0), ('P', 'F', 1, 0, 0, '20', NULL, 'H', 0)," & _
           " ('Y', 'H2', 3, 0, 0, '10', NULL, 'H', 0), ('Y', 'Z', 1, 0, 0, '10', NULL, 'H', 0)," & _
           " ('Z', 'H4', 5, 0, 0, '10', NULL, 'C', 2), ('F', 'URETIM', 1, 0, 0, '10', 'F', 'H', 0)," & _
           " ('F', 'H3', 2, 0, 0, '10', 'F', 'H', 0)"
    Db.Run "INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR) VALUES" & _
           " ('Z', '10', 'H4', 'A4', 1, 10)"
    Db.Run "INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Plant'), (2, 0, 'Store')"
End Sub

' What was bought, on the day.
Sub Bought(item, day, quantity, price)
    Db.Run "INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, FISNO, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR," & _
           " STHAR_GCMIK, STHAR_NF, STHAR_BF) VALUES ('" & item & "', 0, 1, 'A1', '" & day & "', 'G', 'A', " & _
           quantity & ", " & price & ", " & price & ")"
End Sub

Sub Used(item, day, quantity, price)
    Db.Run "INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, FISNO, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR," & _
           " STHAR_GCMIK, STHAR_NF, STHAR_BF) VALUES ('" & item & "', 0, 1, 'A2', '" & day & "', 'C', 'A', " & _
           quantity & ", " & price & ", " & price & ")"
End Sub

' A saved production-end record of the product, into warehouse 2 from warehouse 1.
Function Produced(session, slip, day, quantity)
    Dim record
    Set record = k.yeniUretim(session)
    record.UretSon_FisNo = slip
    record.UretSon_Tarih = day
    record.UretSon_Mamul = "P"
    record.UretSon_Miktar = quantity
    record.UretSon_Depo = 2
    record.I_Yedek1 = 1
    record.SonKayitNoAl = True
    record.kayitYeni
    Set Produced = record
End Function

' Each movement of the slip: item, in or out, quantity, second quantity, price, warehouse, document type.
Function Movements(slip)
    Movements = Db.Rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_NF, DEPO_KODU, STHAR_BGTIP" & _
                        " FROM TBLSTHAR WHERE STHAR_HTUR = 'C' AND FISNO = '" & slip & "' ORDER BY INCKEYNO")
End Function

' A table is made of its top, which is made on the way, four legs and eight screws; the top takes two screws more.
' Its work orders keep their own copy of its recipe.
Sub MakeTables()
    Db.Run "INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, OLCU_BR2, PAY_1, PAYDA_1, FORMUL_TOPLAMI) VALUES" & _
           " ('MASA', 'Table', 'AD', 'KOLI', 1, 4, 1), ('TABLA', 'Top', 'AD', NULL, 0, 0, 1)," & _
           " ('AYAK', 'Leg', 'AD', NULL, 0, 0, 1), ('VIDA', 'Screw', 'AD', NULL, 0, 0, 1)"
    Db.Run "INSERT INTO ESNSTMAS (STOKKODU, OTOREC) VALUES ('MASA', 'H'), ('TABLA', 'E'), ('AYAK', 'H'), ('VIDA', 'H')"
    Db.Run "INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, C_YEDEK2) VALUES" & _
           " ('MASA', 'TABLA', 1, '10', 'H'), ('MASA', 'AYAK', 4, '10', 'E'), ('MASA', 'VIDA', 8, '20', 'H')," & _
           " ('TABLA', 'VIDA', 2, '10', 'H')"
    Db.Run "UPDATE ESNSTMAS SET MAMULMU = 'E' WHERE STOKKODU IN ('MASA', 'TABLA')"
    Db.Run "UPDATE URMPAR SET REC_SAKLA = 'E'"
End Sub

' A work order of the product, yet to be saved.
Function NewWorkOrder(company, product, quantity)
    Set NewWorkOrder = k.yeniIsEmri(company)
    NewWorkOrder.StokKodu = product
    NewWorkOrder.Miktar = quantity
End Function
