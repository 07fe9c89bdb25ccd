-- The purchase return documents: applications (CA), notices (CN) and return bills (CR), each a
-- header table keyed by DJBH and a line table keyed by DJBH and MXBH. Flags are one-character texts,
-- "1" set, "0" or NULL not set.

-- The purchase return applications.
CREATE TABLE PurchaseRetAppList (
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

CREATE TABLE PurchaseRetAppListMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER PurchaseRetAppListMX_NextMXBH AFTER INSERT ON PurchaseRetAppListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PurchaseRetAppListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PurchaseRetAppListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

CREATE VIEW vw_PurchaseRetAppList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.SupplierName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PurchaseRetAppList h
JOIN PurchaseRetAppListMX l ON l.DJBH = h.DJBH
LEFT JOIN SupplierList s1 ON s1.SupplierID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The purchase return notices; OrderID holds the application.
CREATE TABLE PurchaseRetNotList (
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

CREATE TABLE PurchaseRetNotListMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER PurchaseRetNotListMX_NextMXBH AFTER INSERT ON PurchaseRetNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PurchaseRetNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PurchaseRetNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

CREATE VIEW vw_PurchaseRetNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.SupplierName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PurchaseRetNotList h
JOIN PurchaseRetNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN SupplierList s1 ON s1.SupplierID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The purchase return bills; NoticeID holds the notice.
CREATE TABLE PurchaseRetList (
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

CREATE TABLE PurchaseRetListMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER PurchaseRetListMX_NextMXBH AFTER INSERT ON PurchaseRetListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PurchaseRetListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PurchaseRetListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

CREATE VIEW vw_PurchaseRetList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.DM1, h.DM2, h.QDDM, h.DJRQ, h.Checked, h.Stop
FROM PurchaseRetList h
JOIN PurchaseRetListMX l ON l.DJBH = h.DJBH;

-- The purchase orders (CD) and the purchase receipt notices (CT) made from them, each a header
-- table keyed by DJBH and a line table keyed by DJBH and MXBH. An order books and reserves no stock.

-- The purchase orders; SL1 of a line is the quantity taken into receipt notices.
CREATE TABLE PurchaseOrder (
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

CREATE TABLE PurchaseOrderMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER PurchaseOrderMX_NextMXBH AFTER INSERT ON PurchaseOrderMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PurchaseOrderMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PurchaseOrderMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

CREATE VIEW vw_PurchaseOrder AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.SupplierName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PurchaseOrder h
JOIN PurchaseOrderMX l ON l.DJBH = h.DJBH
LEFT JOIN SupplierList s1 ON s1.SupplierID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The purchase receipt notices; OrderID holds the order.
CREATE TABLE PurchaseStoNotList (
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

CREATE TABLE PurchaseStoNotListMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER PurchaseStoNotListMX_NextMXBH AFTER INSERT ON PurchaseStoNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PurchaseStoNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PurchaseStoNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

CREATE VIEW vw_PurchaseStoNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.SupplierName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PurchaseStoNotList h
JOIN PurchaseStoNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN SupplierList s1 ON s1.SupplierID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The purchase receipts (CS): a supplier's goods into a warehouse, booked into stock by their
-- acceptance; NoticeID names the receipt notice and OrderID the order behind it.

CREATE TABLE PurchaseStoList (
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

CREATE TABLE PurchaseStoListMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER PurchaseStoListMX_NextMXBH AFTER INSERT ON PurchaseStoListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PurchaseStoListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PurchaseStoListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

CREATE VIEW vw_PurchaseStoList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.SupplierName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PurchaseStoList h
JOIN PurchaseStoListMX l ON l.DJBH = h.DJBH
LEFT JOIN SupplierList s1 ON s1.SupplierID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The return's lines with its send state and sources.
DROP VIEW IF EXISTS vw_PurchaseRetList;
CREATE VIEW vw_PurchaseRetList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.SupplierName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PurchaseRetList h
JOIN PurchaseRetListMX l ON l.DJBH = h.DJBH
LEFT JOIN SupplierList s1 ON s1.SupplierID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_purchase AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_PurchaseStoList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_PurchaseRetList;
-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_PurchaseAppList AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_PurchaseOrder
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_PurchaseRetAppList;
-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_PurchaseNotice AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_PurchaseStoNotList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_PurchaseRetNotList;

-- The size-column statistics' views: the line views with each line's size position GGWZ2.
CREATE VIEW VW_PurchaseStoListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseStoList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PurchaseRetListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseRetList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PurchaseExp AS SELECT v.*, g.GGWZ2 FROM vw_purchase v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PurchaseOrderExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseOrder v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PurchaseRetAppListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseRetAppList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW vw_PurchaseAppListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseAppList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PurchaseStoNotListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseStoNotList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PurchaseRetNotListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseRetNotList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW vw_PurchaseNoticeListExp AS SELECT v.*, g.GGWZ2 FROM vw_PurchaseNotice v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
