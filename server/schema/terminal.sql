-- The terminal sales bills (ZX): what one of the brand's own shops sold, the shop as its warehouse
-- DM1 (the shop's DefStock; DM2 the same code); accepted (Acception) or stopped (Stop). Flags are
-- one-character texts, "1" set, "0" or NULL not set; Spare8 counts the prints.
CREATE TABLE POSSellList (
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
    NoticeID    VARCHAR(30) COLLATE KV,
    SupplementTime DATETIME
);

CREATE TABLE POSSellListMX (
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
    VIP           VARCHAR(20) COLLATE KV,
    BZJE          DECIMAL(10,2),
    LQJE          DECIMAL(10,2),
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

-- A line saved without MXBH takes the next one of its bill.
CREATE TRIGGER POSSellListMX_NextMXBH AFTER INSERT ON POSSellListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE POSSellListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM POSSellListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The payment modes of the tills.
CREATE TABLE AccountCloseMode (
    CloseID   VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    CloseName VARCHAR(50) COLLATE KV
);

-- The payments of each ticket of a bill: the ticket's number (DJBH, the bill's), the ticket within
-- it (XPH), its payment mode (CloseID, of AccountCloseMode) and the amount paid that way (JE). A
-- ticket paid two ways has two rows. Deleted with their bill.
CREATE TABLE POSEachSellList (
    DJBH    VARCHAR(30) COLLATE KV NOT NULL,
    XPH     VARCHAR(30) COLLATE KV NOT NULL,
    CloseID VARCHAR(10) COLLATE KV NOT NULL,
    JE      DECIMAL(18,2),
    PRIMARY KEY (DJBH, XPH, CloseID)
);

-- The terminal return bills (ZT): goods that customers brought back to one of the brand's own shops,
-- the shop as its warehouse DM1 (DM2 the same code); the columns of the sales bills. DJGL names the
-- sale they belong to, if any, as free text.
CREATE TABLE POSRetList (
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
    NoticeID    VARCHAR(30) COLLATE KV,
    SupplementTime DATETIME
);

CREATE TABLE POSRetListMX (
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
    VIP           VARCHAR(20) COLLATE KV,
    BZJE          DECIMAL(10,2),
    LQJE          DECIMAL(10,2),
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

-- A line saved without MXBH takes the next one of its bill.
CREATE TRIGGER POSRetListMX_NextMXBH AFTER INSERT ON POSRetListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE POSRetListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM POSRetListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;


-- The payments returned on each ticket of a return bill, as the sales bills' rows; deleted with their bill.
CREATE TABLE POSEachRetList (
    DJBH    VARCHAR(30) COLLATE KV NOT NULL,
    XPH     VARCHAR(30) COLLATE KV NOT NULL,
    CloseID VARCHAR(10) COLLATE KV NOT NULL,
    JE      DECIMAL(18,2),
    PRIMARY KEY (DJBH, XPH, CloseID)
);

-- The bill lines the retail statistics read: a line with its bill's header, the shop's, the
-- warehouse's, the product's and its class's names and the colour and size names; the ticket
-- number is the line's Spare3. The dates are days ("yyyy-mm-dd"). Sales and returns alike; in
-- VW_POSALL a return's quantity and amounts count against the sales.
CREATE VIEW VW_POSSell AS
SELECT h.DJBH, m.Spare3, date(h.DJRQ) AS DJRQ, h.AccTime, h.Accepter, h.DJGL,
       h.ZDR, h.ZDRQ, h.SendTime, h.Sender, h.OrderID, h.NoticeID, h.Acception, h.Stop, h.DM1, s1.StorageName AS DM1MC, h.DM2,
       s2.StorageName AS DM2MC, m.ProductID, p.ProductName, m.SpProperty1, g1.GGMC AS SX1MC, m.SpProperty2,
       g2.GGMC AS SX2MC, g2.GGWZ2, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, m.SL, m.BZJ, m.DJ, m.ZK, m.JE, m.BZJE,
       m.BCJE, m.LQJE, m.Spare7, h.Remark AS Expr5, m.MXBH, m.SPXH, m.REMARK AS Remark
FROM POSSellList h JOIN POSSellListMX m ON m.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = m.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = m.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = m.SpProperty2;

CREATE VIEW VW_POSRetSell AS
SELECT h.DJBH, m.Spare3, date(h.DJRQ) AS DJRQ, h.AccTime, h.Accepter, h.DJGL,
       h.ZDR, h.ZDRQ, h.SendTime, h.Sender, h.OrderID, h.NoticeID, h.Acception, h.Stop, h.DM1, s1.StorageName AS DM1MC, h.DM2,
       s2.StorageName AS DM2MC, m.ProductID, p.ProductName, m.SpProperty1, g1.GGMC AS SX1MC, m.SpProperty2,
       g2.GGMC AS SX2MC, g2.GGWZ2, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, m.SL, m.BZJ, m.DJ, m.ZK, m.JE, m.BZJE,
       m.BCJE, m.LQJE, m.Spare7, h.Remark AS Expr5, m.MXBH, m.SPXH, m.REMARK AS Remark
FROM POSRetList h JOIN POSRetListMX m ON m.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = m.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = m.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = m.SpProperty2;

-- The amounts are made reals in both parts: a column the parts compute has no declared type, and an
-- amount of whole units would make the answer's column an integer one.
CREATE VIEW VW_POSALL AS
SELECT DJBH, Spare3, DJRQ, AccTime, Accepter, DJGL, ZDR, ZDRQ, SendTime, Sender, OrderID, NoticeID, Acception, Stop, DM1, DM1MC, DM2,
       DM2MC, ProductID, ProductName, SpProperty1, SX1MC, SpProperty2, SX2MC, GGWZ2, SPLB, LBMC, SL * 1.0 AS SL, BZJ, DJ, ZK,
       JE * 1.0 AS JE, BZJE * 1.0 AS BZJE, BCJE * 1.0 AS BCJE, LQJE * 1.0 AS LQJE, Spare7, Expr5, MXBH, SPXH, Remark
FROM VW_POSSell
UNION ALL
SELECT DJBH, Spare3, DJRQ, AccTime, Accepter, DJGL, ZDR, ZDRQ, SendTime, Sender, OrderID, NoticeID, Acception, Stop, DM1, DM1MC, DM2,
       DM2MC, ProductID, ProductName, SpProperty1, SX1MC, SpProperty2, SX2MC, GGWZ2, SPLB, LBMC, -SL * 1.0, BZJ, DJ, ZK, -JE * 1.0,
       -BZJE * 1.0, -BCJE * 1.0, -LQJE * 1.0, Spare7, Expr5, MXBH, SPXH, Remark
FROM VW_POSRetSell;

-- The same lines for the statistics with a quantity column per size position (GGWZ2).
CREATE VIEW VW_POSSellExp AS SELECT * FROM VW_POSSell;
CREATE VIEW VW_POSRetSellExp AS SELECT * FROM VW_POSRetSell;
CREATE VIEW VW_POSALLExp AS SELECT * FROM VW_POSALL;

-- The in/sales/stock contrast's figures, kept per computer (HOSTName) until its next run: one row per
-- product, date range (QueryRQArea, "yyyy.mm.dd-yyyy.mm.dd") and figure group.
CREATE TABLE ProductStockChangeComp (
    HOSTName      VARCHAR(50)  COLLATE KV,
    QueryRQArea   VARCHAR(30)  COLLATE KV,
    ProductID     VARCHAR(20)  COLLATE KV,
    SpProperty1   VARCHAR(6)   COLLATE KV,
    SpProperty1MC VARCHAR(30)  COLLATE KV,
    SpProperty2   VARCHAR(6)   COLLATE KV,
    SpProperty2MC VARCHAR(30)  COLLATE KV,
    SpProperty3   VARCHAR(6)   COLLATE KV,
    SpProperty3MC VARCHAR(30)  COLLATE KV,
    SpProperty4   VARCHAR(6)   COLLATE KV,
    SpProperty4MC VARCHAR(30)  COLLATE KV,
    SpProperty5   VARCHAR(6)   COLLATE KV,
    SpProperty5MC VARCHAR(30)  COLLATE KV,
    SpProperty6   VARCHAR(6)   COLLATE KV,
    SpProperty6MC VARCHAR(30)  COLLATE KV,
    SpProperty7   VARCHAR(6)   COLLATE KV,
    SpProperty7MC VARCHAR(30)  COLLATE KV,
    BeginStockSL  DECIMAL(18,2),
    AdjectSL      DECIMAL(18,2),
    PurchaseSL    DECIMAL(18,2),
    PeihuoSL      DECIMAL(18,2),
    RoutePeihuoSL DECIMAL(18,2),
    POSSL         DECIMAL(18,2),
    EndStockSL    DECIMAL(18,2)
);
CREATE INDEX ProductStockChangeComp_Host ON ProductStockChangeComp (HOSTName);

-- A terminal sales or return bill books only lines of whole quantities above zero: its acceptance is
-- refused inside the booking's transaction otherwise.
CREATE TRIGGER POSSellList_WholeQuantities BEFORE UPDATE OF Acception ON POSSellList
WHEN NEW.Acception = '1' AND IFNULL(OLD.Acception, '0') <> '1'
  AND EXISTS (SELECT 1 FROM POSSellListMX l WHERE l.DJBH = NEW.DJBH
              AND (IFNULL(l.SL, 0) <= 0 OR l.SL <> CAST(l.SL AS INTEGER)))
BEGIN SELECT RAISE(ABORT, 'A line quantity is not a whole number above zero'); END;

CREATE TRIGGER POSRetList_WholeQuantities BEFORE UPDATE OF Acception ON POSRetList
WHEN NEW.Acception = '1' AND IFNULL(OLD.Acception, '0') <> '1'
  AND EXISTS (SELECT 1 FROM POSRetListMX l WHERE l.DJBH = NEW.DJBH
              AND (IFNULL(l.SL, 0) <= 0 OR l.SL <> CAST(l.SL AS INTEGER)))
BEGIN SELECT RAISE(ABORT, 'A line quantity is not a whole number above zero'); END;
