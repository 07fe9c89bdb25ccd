-- Stock adjustments and the stock journal with its month-end snapshots. The booking triggers, the
-- guards and the views over the document rules are made by the server from its rule table.

-- Stock adjustments: the lines' SL change the stock of DM2 once the adjustment is checked.
CREATE TABLE StorageAdjList (
    DJBH      VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME     COLLATE KV,
    DJGL      VARCHAR(20)  COLLATE KV,
    JGXZ      VARCHAR(10)  COLLATE KV,
    QDDM      VARCHAR(6)   COLLATE KV,
    DM1       VARCHAR(20)  COLLATE KV,
    DM2       VARCHAR(20)  COLLATE KV,
    DM3       VARCHAR(20)  COLLATE KV,
    DM4       VARCHAR(20)  COLLATE KV,
    DM5       VARCHAR(20)  COLLATE KV,
    Manager   VARCHAR(30)  COLLATE KV,
    SL        DECIMAL(18,2),
    SL1       DECIMAL(18,2),
    SL2       DECIMAL(18,2),
    SL3       DECIMAL(18,2),
    JE        DECIMAL(18,2),
    JE1       DECIMAL(18,2),
    JE2       DECIMAL(18,2),
    JE3       DECIMAL(18,2),
    BZJE      DECIMAL(18,2),
    Checked   CHAR(1)      COLLATE KV,
    Checker   VARCHAR(30)  COLLATE KV,
    CheckTime DATETIME     COLLATE KV,
    Acception CHAR(1)      COLLATE KV,
    Accepter  VARCHAR(30)  COLLATE KV,
    AccTime   DATETIME     COLLATE KV,
    Stop      CHAR(1)      COLLATE KV,
    Stoper    VARCHAR(30)  COLLATE KV,
    StopTime  DATETIME     COLLATE KV,
    Remark    VARCHAR(200) COLLATE KV,
    ZDR       VARCHAR(30)  COLLATE KV,
    ZDRQ      DATETIME     COLLATE KV,
    Spare1    VARCHAR(30)  COLLATE KV,
    Spare2    VARCHAR(30)  COLLATE KV,
    Spare3    VARCHAR(50)  COLLATE KV,
    Spare4    VARCHAR(50)  COLLATE KV,
    Spare5    DECIMAL(18,2),
    Spare6    DECIMAL(18,2),
    Spare7    DECIMAL(18,2),
    Spare8    INT,
    Spare9    INT,
    Spare10   DATETIME     COLLATE KV,
    Send      CHAR(1)      COLLATE KV,
    Executed  CHAR(1)      COLLATE KV,
    NoticeEnd CHAR(1)      COLLATE KV
);
CREATE TABLE StorageAdjListMX (
    DJBH        VARCHAR(20)  COLLATE KV NOT NULL,
    MXBH        INT,
    SPXH        INT,
    ProductID   VARCHAR(20)  COLLATE KV,
    SpProperty1 VARCHAR(10)  COLLATE KV,
    SpProperty2 VARCHAR(10)  COLLATE KV,
    SL          DECIMAL(18,2),
    SL1         DECIMAL(18,2),
    SL2         DECIMAL(18,2),
    SL3         DECIMAL(18,2),
    DJ          DECIMAL(18,2),
    ZK          DECIMAL(10,4),
    JE          DECIMAL(18,2),
    BZJ         DECIMAL(18,2),
    VIP         DECIMAL(18,2),
    LQJE        DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    BCJE        DECIMAL(18,2),
    CXCL        VARCHAR(20)  COLLATE KV,
    YYY1        VARCHAR(20)  COLLATE KV,
    YYY2        VARCHAR(20)  COLLATE KV,
    YYY3        VARCHAR(20)  COLLATE KV,
    YYY4        VARCHAR(20)  COLLATE KV,
    Remark      VARCHAR(200) COLLATE KV,
    Spare1      VARCHAR(30)  COLLATE KV,
    Spare2      VARCHAR(30)  COLLATE KV,
    Spare3      VARCHAR(50)  COLLATE KV,
    Spare4      VARCHAR(50)  COLLATE KV,
    Spare5      DECIMAL(18,2),
    Spare6      DECIMAL(18,2),
    Spare7      DECIMAL(18,2),
    Spare8      INT,
    Spare9      INT,
    Spare10     DATETIME     COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER StorageAdjListMX_NextMXBH AFTER INSERT ON StorageAdjListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE StorageAdjListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM StorageAdjListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- One row per booked line and event. SL is signed: + into CKDM. Rev 1 is the reversal written when
-- a booked document is stopped. The unique key makes a second booking of one event a no-op.
CREATE TABLE CKJXCMX (
    JID         INTEGER PRIMARY KEY,
    Kind        VARCHAR(40)  COLLATE KV NOT NULL,
    LXMC        VARCHAR(20)  COLLATE KV,
    SCol        INT,
    BillTable   VARCHAR(40)  COLLATE KV NOT NULL,
    DJBH        VARCHAR(20)  COLLATE KV NOT NULL,
    MXBH        INT          NOT NULL,
    Event       VARCHAR(3)   COLLATE KV NOT NULL,
    Rev         INT          NOT NULL DEFAULT 0,
    CKDM        VARCHAR(20)  COLLATE KV,
    CKDM1       VARCHAR(20)  COLLATE KV,
    QDDM        VARCHAR(6)   COLLATE KV,
    DJRQ        DATETIME     COLLATE KV,
    RQ          DATETIME     COLLATE KV NOT NULL,
    BookedAt    DATETIME     COLLATE KV,
    Operator    VARCHAR(30)  COLLATE KV,
    ProductID   VARCHAR(20)  COLLATE KV,
    SpProperty1 VARCHAR(10)  COLLATE KV,
    SpProperty2 VARCHAR(10)  COLLATE KV,
    SL          DECIMAL(18,2),
    DJ          DECIMAL(18,2),
    ZK          DECIMAL(10,4),
    BZJ         DECIMAL(18,2),
    JE          DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    Stop        CHAR(1)      COLLATE KV NOT NULL DEFAULT '0',
    UNIQUE (BillTable, DJBH, MXBH, Event, Rev)
);
-- Every read is one warehouse over a date range. Ordered by (CKDM, RQ, JID), a booking appends its rows
-- at the end of its warehouse's day, where a key led by the product would scatter them over a page per
-- line; the columns after JID let the stock sums read the index alone. Each further index costs every
-- booking about half a plain insert of its rows: the repair of a kind, the one read by Kind, scans.
CREATE INDEX CKJXCMX_Stock ON CKJXCMX (CKDM, RQ, JID, ProductID, SpProperty1, SpProperty2, SL);

-- Closed stock months: journal rows dated on or before the latest ClosingDate are frozen.
CREATE TABLE StockClosing (
    Year        INT NOT NULL,
    Month       INT NOT NULL,
    ClosingDate DATETIME COLLATE KV NOT NULL,
    PRIMARY KEY (Year, Month)
);
-- The book stock of each warehouse and variant at a month's ClosingDate (non-zero rows only).
CREATE TABLE StockMonthEnd (
    Year        INT NOT NULL,
    Month       INT NOT NULL,
    CKDM        VARCHAR(20) COLLATE KV NOT NULL,
    ProductID   VARCHAR(20) COLLATE KV NOT NULL,
    SpProperty1 VARCHAR(10) COLLATE KV NOT NULL,
    SpProperty2 VARCHAR(10) COLLATE KV NOT NULL,
    SL          DECIMAL(18,2),
    PRIMARY KEY (Year, Month, CKDM, ProductID, SpProperty1, SpProperty2)
);

-- The journal as the stock reports read it, dated by booking date and by document date.
CREATE VIEW vw_ckjxcmx AS
SELECT CKDM AS ckdm, DJBH AS djbh, RQ AS djrq, DJRQ AS BillDate, Kind, LXMC, ProductID, SpProperty1,
       SpProperty2, SL AS sl, JE, BZJE, CKDM1, QDDM, Stop AS stop
FROM CKJXCMX;
CREATE VIEW VM_CKJXCMXByDJRQ AS
SELECT CKDM AS ckdm, DJBH AS djbh, DJRQ AS djrq, DJRQ AS BillDate, Kind, LXMC, ProductID, SpProperty1,
       SpProperty2, SL AS sl, JE, BZJE, CKDM1, QDDM, Stop AS stop
FROM CKJXCMX;

-- The closing guards look up the latest ClosingDate for every journal row a booking writes: by this
-- index that is one seek, not a scan of every closed month.
CREATE INDEX StockClosing_Date ON StockClosing (ClosingDate);
