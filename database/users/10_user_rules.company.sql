-- A branch's rules for logins and passwords. 'E' turns a rule on; a limit of 0 is none.
CREATE TABLE TBLKULPARAM (
    SUBE_KODU            SMALLINT NOT NULL,

    -- A new password
    MIN_SIFRE_UZ         SMALLINT DEFAULT 8,  -- has at least so many characters,
    BOSLUKYOK            CHAR(1) DEFAULT 'H', -- has no blank,
    RAKAMHARF            CHAR(1) DEFAULT 'H', -- has a digit and a letter,
    ALFANUMERIK          CHAR(1) DEFAULT 'H', -- a special character,
    BUYUKKUCUKHARF       CHAR(1) DEFAULT 'H', -- a capital and a small letter,
    KULISMIYOK           CHAR(1) DEFAULT 'H', -- not the user name,
    KULISMIPARCASIYOK    CHAR(1) DEFAULT 'H', -- nor three letters of it,
    ISIMSOYADYOK         CHAR(1) DEFAULT 'H', -- nor the user's own names,
    TEKRARLIYOK          CHAR(1) DEFAULT 'H', -- no character three times in a row,
    ISARETLEBASLAMASIN   CHAR(1) DEFAULT 'H', -- and does not begin with ! or ?.
    MAX_SIFRE_DS         INT DEFAULT 0,       -- The days that it lasts after a demanded change.
    YEDEK6               INT DEFAULT 0,       -- The days that a user has for that change.
    YEDEK1               CHAR(1) DEFAULT 'H', -- An empty password does not log in.

    -- Failed logins
    IZINSIZ_GIRIS        CHAR(1) DEFAULT 'H', -- are counted,
    GSIZ_LOG_ARA_IP_SURE INT DEFAULT 0,       -- forgotten after so many minutes,
    MAX_GSIZ_LOG_SAY     INT DEFAULT 0,       -- and so many lock the user
    LOGIN_KILIT_SURE     INT DEFAULT 0,       -- for so many minutes.

    LOGIN30_GUN          CHAR(1) DEFAULT 'H', -- A user who stays away is removed
    KACGUN               INT DEFAULT 0,       -- after so many days.
    MAX_GIRIS_SAYI       INT DEFAULT 0,
    CONSTRAINT TBLKULPARAM_PK PRIMARY KEY (SUBE_KODU)
)
GO
-- The tables in which a user sees only some rows.
CREATE TABLE SATIRGUVENLIK (
    KULLANICI_NO SMALLINT NOT NULL,
    SUBE_KODU    SMALLINT NOT NULL,
    NESNEADI     VARCHAR(128) NOT NULL,
    CONSTRAINT SATIRGUVENLIK_PK PRIMARY KEY (KULLANICI_NO, SUBE_KODU, NESNEADI)
)
GO
