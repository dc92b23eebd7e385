-- How a configuration is shown: 'K' by its code, 'A' by code and description, 'Y' by its description.
CREATE FUNCTION KVF_YAPACIK (@YAPKOD VARCHAR(15), @TIP CHAR(1), @YAPACIK VARCHAR(255)) RETURNS VARCHAR(280) AS
BEGIN
    RETURN CASE WHEN @TIP = 'K' OR @YAPACIK IS NULL THEN @YAPKOD
                WHEN @TIP = 'A' THEN @YAPKOD + ' ' + @YAPACIK
                ELSE @YAPACIK END
END
GO
