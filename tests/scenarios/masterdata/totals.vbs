' The triggers keep an account's totals in step with whatever happens to its movements.

Function Totals()
    Totals = Db.Rows("SELECT CM_BORCT, CM_ALACT FROM CASABIT WHERE CARI_KOD IN ('M001', 'M002') ORDER BY CARI_KOD")
End Function

Db.Run "INSERT INTO CAHAR (CARI_KOD, BELGE_NO, BORC, ALACAK) VALUES " & _
       "('M001', 'A', 0.1, 0), ('M001', 'B', 0.2, NULL), ('m001', 'C', 0, 40), ('M002', 'D', 7, 0)"
Assert.Equal Totals(), "0.3|40; 7|0"

Db.Run "UPDATE CAHAR SET CARI_KOD = 'M002', ALACAK = 45 WHERE BELGE_NO = 'C'"
Assert.Equal Totals(), "0.3|0; 7|45"

Db.Run "DELETE FROM CAHAR WHERE BELGE_NO IN ('A', 'B', 'D')"
Assert.Equal Totals(), "0|0; 0|45"

Assert.Fails "Db.Run ""INSERT INTO CAHAR (CARI_KOD, BORC) VALUES ('NOBODY', 1)""", "TBLCAHAR_CARI_FK"
Assert.Fails "Db.Run ""DELETE FROM CASABIT WHERE CARI_KOD = 'M002'""", "TBLCAHAR_CARI_FK"
