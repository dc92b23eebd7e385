-- Each user's report settings in a company: the default folder of output files (the third column, which pre-query
-- forms read from any row of the user), and the drafts of pre-query forms by report id. Every row of a user carries
-- the folder, so that whichever row comes first gives it.
CREATE TABLE RAPSVDIR (
    KULL_NO  SMALLINT     NOT NULL,
    SIRKET   VARCHAR(50)  NOT NULL,
    DIZIN    VARCHAR(255) NOT NULL DEFAULT '',
    RAPOR_ID VARCHAR(100) NOT NULL DEFAULT '',
    TASLAK   TEXT,
    CONSTRAINT RAPSVDIR_PK PRIMARY KEY (KULL_NO, SIRKET, RAPOR_ID)
)
GO
