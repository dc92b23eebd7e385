-- What is on order of an item, due from @BAS up to @TARIH: the open quantity of purchase order lines, of purchase
-- requisition lines and of work orders. A bound that is NULL or the empty date (1 January 1900, which '' becomes) is
-- no bound, and an empty configuration code takes every configuration. Lines are due on their delivery date, or else
-- on their document's; closed documents count no more. Like every reader of the documents, they see those of the
-- session's branch, and the head office those of its plant.
CREATE FUNCTION KVF_MRPTARIHARALIGI (@TARIH DATETIME, @BAS DATETIME, @BIT DATETIME) RETURNS INT AS
BEGIN
    RETURN CASE WHEN (@BAS IS NULL OR @BAS <= '19000101' OR @TARIH >= @BAS)
                 AND (@BIT IS NULL OR @BIT <= '19000101' OR @TARIH <= @BIT) THEN 1 ELSE 0 END
END
GO
CREATE FUNCTION MRP_SIP_BAK (@BAS DATETIME, @TARIH DATETIME, @STOK_KODU VARCHAR(35), @YAPKOD VARCHAR(15))
RETURNS FLOAT AS
BEGIN
    RETURN (SELECT ISNULL(SUM(L.STHAR_GCMIK - L.FIRMA_DOVTUT), 0) FROM SIPATRA L
            JOIN SIPAMAS H ON H.SUBE_KODU = L.SUBE_KODU AND H.FTIRSIP = L.STHAR_FTIRSIP AND H.FATIRS_NO = L.FISNO
            WHERE L.STHAR_FTIRSIP = '7' AND L.STOK_KODU = @STOK_KODU
              AND (ISNULL(@YAPKOD, '') = '' OR ISNULL(L.YAPKOD, '') = @YAPKOD)
              AND ISNULL(H.KAPATILMIS, 'H') <> 'E' AND L.STHAR_GCMIK > L.FIRMA_DOVTUT
              AND DBO.KVF_MRPTARIHARALIGI(ISNULL(L.STHAR_TESTAR, H.TARIH), @BAS, @TARIH) = 1)
END
GO
CREATE FUNCTION MRP_TALEP_BAK (@BAS DATETIME, @TARIH DATETIME, @STOK_KODU VARCHAR(35), @YAPKOD VARCHAR(15))
RETURNS FLOAT AS
BEGIN
    RETURN (SELECT ISNULL(SUM(L.STHAR_GCMIK - L.FIRMA_DOVTUT), 0) FROM TEKLIFTRA L
            JOIN TEKLIFMAS H ON H.SUBE_KODU = L.SUBE_KODU AND H.FTIRSIP = L.STHAR_FTIRSIP AND H.FATIRS_NO = L.FISNO
            WHERE L.STHAR_FTIRSIP = 'C' AND L.STOK_KODU = @STOK_KODU
              AND (ISNULL(@YAPKOD, '') = '' OR ISNULL(L.YAPKOD, '') = @YAPKOD)
              AND ISNULL(H.KAPATILMIS, 'H') <> 'E' AND L.STHAR_GCMIK > L.FIRMA_DOVTUT
              AND DBO.KVF_MRPTARIHARALIGI(ISNULL(L.STHAR_TESTAR, H.TARIH), @BAS, @TARIH) = 1)
END
GO
-- Work orders are due on their delivery date, and are open by what is not yet produced for them. Those numbered from
-- @NOBAS to @NOBIT count, but those from @HARICBAS to @HARICBIT; an empty number is no bound, and two make no range.
-- @KAPALIHARIC 'E' leaves out the closed ones.
CREATE FUNCTION MRP_ISEM_BAK (@BAS DATETIME, @TARIH DATETIME, @STOK_KODU VARCHAR(35), @KAPALIHARIC CHAR(1),
                              @NOBAS VARCHAR(15), @NOBIT VARCHAR(15), @HARICBAS VARCHAR(15), @HARICBIT VARCHAR(15),
                              @YAPKOD VARCHAR(15))
RETURNS FLOAT AS
BEGIN
    RETURN (SELECT ISNULL(SUM(W.ACIK), 0) FROM (
                SELECT I.MIKTAR - ISNULL((SELECT SUM(S.STHAR_GCMIK) FROM STHAR S
                                          WHERE S.STHAR_SIPNUM = I.ISEMRINO AND S.STOK_KODU = I.STOK_KODU
                                            AND S.STHAR_HTUR = 'C' AND S.STHAR_GCKOD = 'G' AND S.STHAR_BGTIP = 'U'), 0) ACIK
                FROM ISEMRI I
                WHERE I.STOK_KODU = @STOK_KODU AND (ISNULL(@YAPKOD, '') = '' OR ISNULL(I.YAPKOD, '') = @YAPKOD)
                  AND (ISNULL(@KAPALIHARIC, 'H') <> 'E' OR ISNULL(I.KAPALI, 'H') <> 'E')
                  AND (ISNULL(@NOBAS, '') = '' OR I.ISEMRINO >= @NOBAS)
                  AND (ISNULL(@NOBIT, '') = '' OR I.ISEMRINO <= @NOBIT)
                  AND NOT ((ISNULL(@HARICBAS, '') <> '' OR ISNULL(@HARICBIT, '') <> '')
                           AND (ISNULL(@HARICBAS, '') = '' OR I.ISEMRINO >= @HARICBAS)
                           AND (ISNULL(@HARICBIT, '') = '' OR I.ISEMRINO <= @HARICBIT))
                  AND DBO.KVF_MRPTARIHARALIGI(ISNULL(I.TESLIM_TARIHI, I.TARIH), @BAS, @TARIH) = 1) W
            WHERE W.ACIK > 0)
END
GO
