-- No table lists the living sessions. But a reservation lasts for one save, so one of an hour ago has lost its owner.
CREATE PROCEDURE KVP_CLEARORPHANSESSIONRECORDS AS
    DELETE FROM TBLDOCNUMBER WHERE KAYITTARIHI < DATEADD(HOUR, -1, GETDATE())
GO
