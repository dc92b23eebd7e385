-- The reservation of a document's number.
CREATE TABLE TBLDOCNUMBER (IPSNO VARCHAR(20), FONKSIYON VARCHAR(50), NUMARA VARCHAR(15))
CREATE TABLE TblFatuIrs (FTIRSIP CHAR(1), FATIRS_NO VARCHAR(15), YEDEK CHAR(1), CARI_KODU VARCHAR(15))
INSERT TBLDOCNUMBER VALUES ('7', 'FDoc_0_0', 'A000009'), ('8', 'FDoc_0_0', 'A000010'), ('8', 'FDoc_0_0', 'B000001'), ('9', 'FDoc_0_0', 'A000020')
INSERT TblFatuIrs VALUES ('A', 'A000005', 'X', 'C1'), ('1', 'A000008', 'X', 'C1'), ('1', 'B000001', 'X', 'C1')
GO
exec sp_getapplock @Resource = 'P1_TEST_FDoc_0_0', @LockOwner='Session', @LockMode = 'Exclusive'
GO
delete from TBLDOCNUMBER WHERE IPSNO = '9'
--> affected 1
SELECT * FROM TBLDOCNUMBER  WITH (NOLOCK)  WHERE FONKSIYON='FDoc_0_0' AND NUMARA = 'A000009'
--> '7' | 'FDoc_0_0' | 'A000009'
SELECT MAX(NUMARA) FROM TBLDOCNUMBER WHERE FONKSIYON='FDoc_0_0' AND NUMARA >= 'A000009' AND NUMARA LIKE 'A%'
--> 'A000010'
Select FtIrSip From TblFatuIrs
Where  (FtIrSip = '3'  OR   FtIrSip = 'A' )
 And FatIrs_No = 'A000005'
And Yedek = 'X'
--> 'A'
Select Max(FatIrs_No) From TblFatuIrs
Where FtIrSip = '1'
And FatIrs_No >= 'A000000'
And FatIrs_No <= 'A999999'
--> 'A000008'
INSERT INTO TBLDOCNUMBER (IPSNO, FONKSIYON, NUMARA) VALUES ('9','FDoc_0_0','A000011')
--> affected 1
exec sp_releaseapplock @Resource = 'P1_TEST_FDoc_0_0', @LockOwner='Session'
GO
exec sp_releaseapplock @Resource = 'P1_TEST_FDoc_0_0', @LockOwner='Session'
--> error 1223
