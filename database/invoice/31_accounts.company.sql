-- The accounts that requests and offers may name.
CREATE VIEW CRMCASABIT AS
SELECT * FROM CASABITTEK
GO
