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
