-- A row counts for its warehouse and for warehouse 0. Joining KAT makes the two of it.
CREATE TRIGGER TBLSTHAR_TOPLAMLAR ON TBLSTHAR AFTER INSERT, UPDATE, DELETE AS
BEGIN
    SET NOCOUNT ON
    DECLARE @missing INT, @entries INT, @deliveries INT

    -- An update that sets none of the columns read here, by KVF_SONGIRIS or by the view TESLIMATLAR, as the stock cost
    -- run's of the costs alone, changes no total, last entry price or delivery. An insert sets every column; a delete
    -- sets none but must still count, and is known by its empty inserted. F_YEDEK5 is the touch by which the stock
    -- rebuild has deleted totals made anew. The test comes first: the engine then knows from an update's SET list
    -- alone that the trigger returns, and keeps no changed rows for it.
    IF NOT (UPDATE(STOK_KODU) OR UPDATE(SUBE_KODU) OR UPDATE(DEPO_KODU) OR UPDATE(YAPKOD) OR UPDATE(STHAR_GCKOD)
            OR UPDATE(STHAR_HTUR) OR UPDATE(STHAR_GCMIK) OR UPDATE(STHAR_NF) OR UPDATE(EXPORTMIK)
            OR UPDATE(STHAR_TARIH) OR UPDATE(C_YEDEK6) OR UPDATE(STHAR_BF)
            OR UPDATE(STHAR_SIPNUM) OR UPDATE(STRA_SIPKONT) OR UPDATE(STHAR_ACIKLAMA) OR UPDATE(STHAR_FTIRSIP)
            OR UPDATE(STHAR_MALFISK) OR UPDATE(L_YEDEK9) OR UPDATE(STHAR_GCMIK2) OR UPDATE(KKMALF)
            OR UPDATE(F_YEDEK5))
       AND EXISTS (SELECT * FROM inserted)
        RETURN

    -- Documents write their lines one by one, and one new row needs no grouping.
    IF NOT EXISTS (SELECT * FROM deleted) AND (SELECT COUNT(*) FROM inserted) = 1
    BEGIN
        DECLARE @item VARCHAR(35), @branch SMALLINT, @warehouse SMALLINT, @variant VARCHAR(15),
                @quantity DECIMAL(28, 8), @amount DECIMAL(28, 4), @inTransit DECIMAL(28, 8)
        SELECT @item = STOK_KODU, @branch = SUBE_KODU, @warehouse = ISNULL(DEPO_KODU, 0), @variant = ISNULL(YAPKOD, ''),
               @quantity = ISNULL(STHAR_GCMIK, 0), @inTransit = ISNULL(EXPORTMIK, 0),
               @amount = ISNULL(STHAR_NF * CASE WHEN STHAR_HTUR = 'E' THEN 1 ELSE STHAR_GCMIK END, 0),
               @entries = CASE WHEN STHAR_GCKOD = 'G' THEN 1 ELSE 0 END,
               @deliveries = CASE WHEN STHAR_SIPNUM <> '' THEN 1 ELSE 0 END
        FROM inserted

        IF @entries = 1
            UPDATE TBLSTOKPH SET TOP_GIRIS_MIK = TOP_GIRIS_MIK + @quantity, TOP_GIRIS_TUT = TOP_GIRIS_TUT + @amount,
                                 YOLMIK = YOLMIK + @inTransit
            WHERE STOK_KODU = @item AND SUBE_KODU = @branch AND DEPO_KODU IN (0, @warehouse) AND YAPANAHTARI = @variant
        ELSE
            UPDATE TBLSTOKPH SET TOP_CIKIS_MIK = TOP_CIKIS_MIK + @quantity, TOP_CIKIS_TUT = TOP_CIKIS_TUT + @amount,
                                 YOLMIK = YOLMIK - @inTransit
            WHERE STOK_KODU = @item AND SUBE_KODU = @branch AND DEPO_KODU IN (0, @warehouse) AND YAPANAHTARI = @variant
        SET @missing = CASE WHEN @warehouse = 0 THEN 1 ELSE 2 END - @@ROWCOUNT
        -- The usual line, an issue of no order from totals that exist, is done.
        IF @missing = 0 AND @entries = 0 AND @deliveries = 0
            RETURN
    END
    ELSE
    BEGIN
        -- Each key's rows are summed before they count twice, so that a statement of many rows works out and groups
        -- each row once.
        UPDATE P SET TOP_GIRIS_MIK = TOP_GIRIS_MIK + T.GIRIS, TOP_CIKIS_MIK = TOP_CIKIS_MIK + T.CIKIS,
                     TOP_GIRIS_TUT = TOP_GIRIS_TUT + T.GIRIS_TUT, TOP_CIKIS_TUT = TOP_CIKIS_TUT + T.CIKIS_TUT,
                     YOLMIK = YOLMIK + T.YOLDA
        FROM TBLSTOKPH P
        JOIN (SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI, SUM(GIRIS) AS GIRIS, SUM(CIKIS) AS CIKIS,
                     SUM(GIRIS_TUT) AS GIRIS_TUT, SUM(CIKIS_TUT) AS CIKIS_TUT, SUM(YOLDA) AS YOLDA
              FROM (SELECT STOK_KODU, SUBE_KODU, KAT * DEPO_KODU AS DEPO_KODU, YAPANAHTARI, GIRIS, CIKIS, GIRIS_TUT,
                           CIKIS_TUT, YOLDA
                    FROM (SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI,
                                 SUM(CASE WHEN GCKOD = 'G' THEN MIKTAR ELSE 0 END) AS GIRIS,
                                 SUM(CASE WHEN GCKOD = 'G' THEN 0 ELSE MIKTAR END) AS CIKIS,
                                 SUM(CASE WHEN GCKOD = 'G' THEN TUTAR ELSE 0 END) AS GIRIS_TUT,
                                 SUM(CASE WHEN GCKOD = 'G' THEN 0 ELSE TUTAR END) AS CIKIS_TUT,
                                 SUM(CASE WHEN GCKOD = 'G' THEN YOLDA ELSE -YOLDA END) AS YOLDA
                          FROM (SELECT STOK_KODU, SUBE_KODU, ISNULL(DEPO_KODU, 0) AS DEPO_KODU,
                                       ISNULL(YAPKOD, '') AS YAPANAHTARI, STHAR_GCKOD AS GCKOD,
                                       CAST(ISARET * ISNULL(STHAR_GCMIK, 0) AS DECIMAL(28, 8)) AS MIKTAR,
                                       CAST(ISARET * ISNULL(STHAR_NF * CASE WHEN STHAR_HTUR = 'E' THEN 1
                                                                            ELSE STHAR_GCMIK END, 0)
                                            AS DECIMAL(28, 4)) AS TUTAR,
                                       CAST(ISARET * ISNULL(EXPORTMIK, 0) AS DECIMAL(28, 8)) AS YOLDA
                                FROM (SELECT 1 AS ISARET, STOK_KODU, SUBE_KODU, DEPO_KODU, YAPKOD, STHAR_GCKOD,
                                             STHAR_HTUR, STHAR_GCMIK, STHAR_NF, EXPORTMIK FROM inserted
                                      UNION ALL
                                      SELECT -1, STOK_KODU, SUBE_KODU, DEPO_KODU, YAPKOD, STHAR_GCKOD, STHAR_HTUR,
                                             STHAR_GCMIK, STHAR_NF, EXPORTMIK FROM deleted) H) R
                          GROUP BY STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI) W
                    JOIN (SELECT 0 AS KAT UNION ALL SELECT 1) K ON KAT = 0 OR DEPO_KODU <> 0) D
              GROUP BY STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI) T
          ON P.STOK_KODU = T.STOK_KODU AND P.SUBE_KODU = T.SUBE_KODU AND P.DEPO_KODU = T.DEPO_KODU
         AND P.YAPANAHTARI = T.YAPANAHTARI

        -- Only whether any is missing, entered or delivered counts, so each key is looked up once.
        SELECT @missing = COUNT(*) - COUNT(B.STOK_KODU), @entries = SUM(H.GIRIS), @deliveries = SUM(H.TESLIM)
        FROM (SELECT STOK_KODU, SUBE_KODU, ISNULL(DEPO_KODU, 0) AS DEPO_KODU, ISNULL(YAPKOD, '') AS YAPANAHTARI,
                     MAX(CASE WHEN STHAR_GCKOD = 'G' THEN 1 ELSE 0 END) AS GIRIS,
                     MAX(CASE WHEN STHAR_SIPNUM <> '' THEN 1 ELSE 0 END) AS TESLIM
              FROM (SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPKOD, STHAR_GCKOD, STHAR_SIPNUM FROM inserted
                    UNION ALL
                    SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPKOD, STHAR_GCKOD, STHAR_SIPNUM FROM deleted) R
              GROUP BY STOK_KODU, SUBE_KODU, ISNULL(DEPO_KODU, 0), ISNULL(YAPKOD, '')) H
        LEFT JOIN TBLSTOKPH P ON P.STOK_KODU = H.STOK_KODU AND P.SUBE_KODU = H.SUBE_KODU
                             AND P.DEPO_KODU = H.DEPO_KODU AND P.YAPANAHTARI = H.YAPANAHTARI
        LEFT JOIN TBLSTOKPH B ON B.STOK_KODU = P.STOK_KODU AND B.SUBE_KODU = P.SUBE_KODU
                             AND B.DEPO_KODU = 0 AND B.YAPANAHTARI = P.YAPANAHTARI
    END

    IF @missing > 0
    BEGIN
        INSERT INTO TBLSTOKPH (STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI)
        SELECT DISTINCT STOK_KODU, SUBE_KODU, KAT * ISNULL(DEPO_KODU, 0), ISNULL(YAPKOD, '')
        FROM inserted H CROSS JOIN (SELECT 0 AS KAT UNION ALL SELECT 1) K
        WHERE NOT EXISTS (SELECT * FROM TBLSTOKPH P WITH (UPDLOCK, HOLDLOCK)
                          WHERE P.STOK_KODU = H.STOK_KODU AND P.SUBE_KODU = H.SUBE_KODU
                            AND P.DEPO_KODU = KAT * ISNULL(H.DEPO_KODU, 0) AND P.YAPANAHTARI = ISNULL(H.YAPKOD, ''))
        EXEC KVP_STOKPH_TOPLA
    END

    IF @entries > 0
        UPDATE P SET SON_GIR_BR_FIAT = ISNULL(S.STHAR_BF, 0), SON_GIR_ZOD_FIAT = ISNULL(S.STHAR_NF, 0)
        FROM (SELECT DISTINCT STOK_KODU, SUBE_KODU, KAT * ISNULL(DEPO_KODU, 0) AS DEPO_KODU,
                     ISNULL(YAPKOD, '') AS YAPANAHTARI
              FROM (SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPKOD FROM inserted WHERE STHAR_GCKOD = 'G'
                    UNION ALL
                    SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPKOD FROM deleted WHERE STHAR_GCKOD = 'G') H
              CROSS JOIN (SELECT 0 AS KAT UNION ALL SELECT 1) K) T
        JOIN TBLSTOKPH P ON P.STOK_KODU = T.STOK_KODU AND P.SUBE_KODU = T.SUBE_KODU AND P.DEPO_KODU = T.DEPO_KODU
                        AND P.YAPANAHTARI = T.YAPANAHTARI
        LEFT JOIN TBLSTHAR S ON S.INCKEYNO = dbo.KVF_SONGIRIS(T.STOK_KODU, T.SUBE_KODU, T.DEPO_KODU, T.YAPANAHTARI)

    -- An order line that is touched counts its deliveries anew.
    IF @deliveries > 0
        UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT
        WHERE INCKEYNO IN (SELECT S.INCKEYNO
                           FROM (SELECT STHAR_SIPNUM, STRA_SIPKONT, SUBE_KODU FROM inserted
                                 UNION
                                 SELECT STHAR_SIPNUM, STRA_SIPKONT, SUBE_KODU FROM deleted) H
                           JOIN TBLSIPATRA S ON S.FISNO = H.STHAR_SIPNUM AND S.STRA_SIPKONT = H.STRA_SIPKONT
                                            AND S.SUBE_KODU IN (-1, H.SUBE_KODU))
END
GO
CREATE TRIGGER TBLSTHAR_SILME ON TBLSTHAR AFTER DELETE AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM TBLSERITRA WHERE STRA_INC IN (SELECT INCKEYNO FROM deleted)
    DELETE FROM TBLKALEMDETAY WHERE TABLOTIPI = 1 AND REFINCKEYNO IN (SELECT INCKEYNO FROM deleted)
END
GO
