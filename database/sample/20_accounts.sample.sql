-- Three customers, one of them abroad, and two suppliers. All branches share them.
INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, CARI_IL, ULKE_KODU, M_KOD, VADE_GUNU, RISK_SINIRI) VALUES
    ('M001', 'A', 'Çınar Gıda Ltd. Şti.', 'İstanbul', 'TR', '120-01-001', 0, 100000),
    ('M002', 'A', 'Öztürk Yapı A.Ş.', 'Ankara', 'TR', '120-01-001', 30, 50000),
    ('M003', 'A', 'O''Neill Trading', 'Dublin', 'IE', '120-01-002', 0, 0),
    ('S001', 'S', 'Güneş Toptan Ticaret', 'İzmir', 'TR', '320-01-001', 0, 0),
    ('S002', 'S', 'Işık Ambalaj', 'Bursa', 'TR', '320-01-001', 45, 0)
UPDATE TBLCASABIT SET HESAPTUTMASEKLI = 'Y', DOVIZLIMI = 'H'
UPDATE TBLCASABIT SET DOVIZLIMI = 'E', DOVIZ_TIPI = ISNULL((SELECT MIN(SIRA) FROM KAVRIN..KUR WHERE ISIM = 'USD'), 0)
WHERE CARI_KOD = 'M003'
INSERT INTO TBLCASABITEK (CARI_KOD) SELECT CARI_KOD FROM TBLCASABIT
GO
