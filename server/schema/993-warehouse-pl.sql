-- The profit and loss sheets (SP): the columns beyond the profit-and-loss date's, and their lines,
-- written by StoragePLCreate: SL counted, SL1 book, SL2 = SL - SL1, SL3 in transit; JE, BZJ and BZJE
-- the three amounts at the sheet's price column.
ALTER TABLE StoragePALList ADD COLUMN DM1 VARCHAR(6) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN DJGL VARCHAR(30) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN QDDM VARCHAR(6) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN ZDR VARCHAR(10) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN ZDRQ DATETIME;
ALTER TABLE StoragePALList ADD COLUMN Checked CHAR(1) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN Checker VARCHAR(10) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN CheckTime DATETIME;
ALTER TABLE StoragePALList ADD COLUMN Stoper VARCHAR(10) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN StopTime DATETIME;
ALTER TABLE StoragePALList ADD COLUMN SL DECIMAL(18,2);
ALTER TABLE StoragePALList ADD COLUMN JE DECIMAL(18,2);
ALTER TABLE StoragePALList ADD COLUMN SL2 DECIMAL(18,2);
ALTER TABLE StoragePALList ADD COLUMN BZJ DECIMAL(18,2);
ALTER TABLE StoragePALList ADD COLUMN JE2 DECIMAL(18,2);
ALTER TABLE StoragePALList ADD COLUMN BZJE DECIMAL(18,2);
ALTER TABLE StoragePALList ADD COLUMN Acception CHAR(1) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN Send CHAR(1) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN Executed CHAR(1) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN Notice CHAR(1) COLLATE KV;
ALTER TABLE StoragePALList ADD COLUMN Spare8 INT;
ALTER TABLE StoragePALList ADD COLUMN Remark VARCHAR(200) COLLATE KV;

CREATE TABLE StoragePALListMX (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20) COLLATE KV,
    SpProperty1   VARCHAR(6) COLLATE KV,
    SpProperty2   VARCHAR(6) COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2),
    DJ            DECIMAL(10,2),
    ZK            DECIMAL(10,2),
    JE            DECIMAL(18,2),
    BZJ           DECIMAL(18,2),
    VIP           VARCHAR(10) COLLATE KV,
    BZJE          DECIMAL(10,2),
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        CHAR(1)     COLLATE KV,
    Spare3        VARCHAR(50) COLLATE KV,
    Spare4        VARCHAR(50) COLLATE KV,
    Spare5        DECIMAL(10,2),
    Spare6        DECIMAL(10,2),
    Spare7        DECIMAL(10,2),
    Spare8        INT,
    Spare9        INT,
    Spare10       DATETIME,
    PRIMARY KEY (DJBH, MXBH)
);

CREATE TRIGGER StoragePALListMX_NextMXBH AFTER INSERT ON StoragePALListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE StoragePALListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM StoragePALListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The warehouse moves (YC): DM1 gives, DM2 receives; Send books out of DM1, Acception into DM2.
CREATE TABLE MoveStorageList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5KW       VARCHAR(20) COLLATE KV,
    Manager     VARCHAR(10) COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL2         DECIMAL(10,2),
    SL3         DECIMAL(10,2),
    JE          DECIMAL(10,2),
    JE1         DECIMAL(10,2),
    JE2         DECIMAL(10,2),
    JE3         DECIMAL(10,2),
    BZJE        DECIMAL(10,2),
    SJJE        DECIMAL(10,2),
    Acception   CHAR(1)     COLLATE KV,
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)     COLLATE KV,
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV,
    NoticeEnd   CHAR(1)     COLLATE KV,
    NoticeTime  DATETIME,
    RKEnd       CHAR(1)     COLLATE KV,
    Remark      VARCHAR(200) COLLATE KV,
    Spare1      CHAR(1)     COLLATE KV,
    Spare2      VARCHAR(50) COLLATE KV,
    Spare3      VARCHAR(50) COLLATE KV,
    Spare4      VARCHAR(50) COLLATE KV,
    Spare5      DECIMAL(10,2),
    Spare6      DECIMAL(10,2),
    Spare7      DECIMAL(10,2),
    Spare8      INT,
    Spare9      INT,
    Spare10     DATETIME,
    ZDR         VARCHAR(10) COLLATE KV,
    ZDRQ        DATETIME,
    OrderID     VARCHAR(30) COLLATE KV,
    NoticeID    VARCHAR(30) COLLATE KV
);

CREATE TABLE MoveStorageListMX (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20) COLLATE KV,
    SpProperty1   VARCHAR(6) COLLATE KV,
    SpProperty2   VARCHAR(6) COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2),
    DJ            DECIMAL(10,2),
    ZK            DECIMAL(10,2),
    JE            DECIMAL(18,2),
    BZJ           DECIMAL(18,2),
    VIP           VARCHAR(10) COLLATE KV,
    BZJE          DECIMAL(10,2),
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        CHAR(1)     COLLATE KV,
    Spare3        VARCHAR(50) COLLATE KV,
    Spare4        VARCHAR(50) COLLATE KV,
    Spare5        DECIMAL(10,2),
    Spare6        DECIMAL(10,2),
    Spare7        DECIMAL(10,2),
    Spare8        INT,
    Spare9        INT,
    Spare10       DATETIME,
    PRIMARY KEY (DJBH, MXBH)
);

CREATE TRIGGER MoveStorageListMX_NextMXBH AFTER INSERT ON MoveStorageListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE MoveStorageListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM MoveStorageListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The wholesale sale (PH) and return (PK) headers, as far as the open-bill check of a sheet reads them.
CREATE TABLE IF NOT EXISTS WholeSalePeihuoList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DM1       VARCHAR(6)  COLLATE KV,
    DM2       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(18,2),
    Send      CHAR(1)     COLLATE KV,
    Acception CHAR(1)     COLLATE KV,
    Stop      CHAR(1)     COLLATE KV
);
CREATE TABLE IF NOT EXISTS WholeSalePeihuoRetList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DM1       VARCHAR(6)  COLLATE KV,
    DM2       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(18,2),
    Send      CHAR(1)     COLLATE KV,
    Acception CHAR(1)     COLLATE KV,
    Stop      CHAR(1)     COLLATE KV
);

-- The headers of the purchase receipt (CS) and the terminal sale and return that the same check reads,
-- where their own areas have not made them.
CREATE TABLE IF NOT EXISTS PurchaseStoList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DM1       VARCHAR(6)  COLLATE KV,
    DM2       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(18,2),
    Acception CHAR(1)     COLLATE KV,
    Stop      CHAR(1)     COLLATE KV
);
CREATE TABLE IF NOT EXISTS POSSellList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DM1       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(18,2),
    Acception CHAR(1)     COLLATE KV,
    Stop      CHAR(1)     COLLATE KV
);
CREATE TABLE IF NOT EXISTS POSRetList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DM1       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(18,2),
    Acception CHAR(1)     COLLATE KV,
    Stop      CHAR(1)     COLLATE KV
);
