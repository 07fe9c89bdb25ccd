-- The shop documents: supply requests, notices and deliveries, and their returns; each a header
-- table keyed by DJBH and a line table keyed by DJBH and MXBH. Flags are one-character texts, "1"
-- set, "0" or NULL not set. A notice's OrderID holds its request, a delivery's NoticeID its notice.

-- The shop supply requests (PD).
CREATE TABLE PeihuoAPPList (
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
    IFDiff      CHAR(1)     COLLATE KV,
    FillSL      DECIMAL(10,2)
);

CREATE TABLE PeihuoAPPListMX (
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
CREATE TRIGGER PeihuoAPPListMX_NextMXBH AFTER INSERT ON PeihuoAPPListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PeihuoAPPListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PeihuoAPPListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with the header's shop, warehouse, date and stop flag.
CREATE VIEW vw_PeihuoAPPList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PeihuoAPPList h
JOIN PeihuoAPPListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The shop supply notices (PT).
CREATE TABLE PeihuoStoNotList (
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
    IFDiff      CHAR(1)     COLLATE KV,
    FillSL      DECIMAL(10,2)
);

CREATE TABLE PeihuoStoNotListMX (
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
CREATE TRIGGER PeihuoStoNotListMX_NextMXBH AFTER INSERT ON PeihuoStoNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PeihuoStoNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PeihuoStoNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with the header's shop, warehouse, date and stop flag.
CREATE VIEW vw_PeihuoStoNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PeihuoStoNotList h
JOIN PeihuoStoNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The shop supply deliveries (PS).
CREATE TABLE PeihuoStoList (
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
    IFDiff      CHAR(1)     COLLATE KV,
    FillSL      DECIMAL(10,2)
);

CREATE TABLE PeihuoStoListMX (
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
CREATE TRIGGER PeihuoStoListMX_NextMXBH AFTER INSERT ON PeihuoStoListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PeihuoStoListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PeihuoStoListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with the header's shop, warehouse, date and stop flag.
CREATE VIEW vw_PeihuoStoList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PeihuoStoList h
JOIN PeihuoStoListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The shop return applications (PA).
CREATE TABLE PeihuoRetAppList (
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
    IFDiff      CHAR(1)     COLLATE KV,
    FillSL      DECIMAL(10,2)
);

CREATE TABLE PeihuoRetAppListMX (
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
CREATE TRIGGER PeihuoRetAppListMX_NextMXBH AFTER INSERT ON PeihuoRetAppListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PeihuoRetAppListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PeihuoRetAppListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with the header's shop, warehouse, date and stop flag.
CREATE VIEW vw_PeihuoRetAppList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PeihuoRetAppList h
JOIN PeihuoRetAppListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The shop return notices (PN).
CREATE TABLE PeihuoRetNotList (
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
    IFDiff      CHAR(1)     COLLATE KV,
    FillSL      DECIMAL(10,2)
);

CREATE TABLE PeihuoRetNotListMX (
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
CREATE TRIGGER PeihuoRetNotListMX_NextMXBH AFTER INSERT ON PeihuoRetNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PeihuoRetNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PeihuoRetNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with the header's shop, warehouse, date and stop flag.
CREATE VIEW vw_PeihuoRetNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PeihuoRetNotList h
JOIN PeihuoRetNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The shop return bills (PR).
CREATE TABLE PeihuoRetList (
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
    IFDiff      CHAR(1)     COLLATE KV,
    FillSL      DECIMAL(10,2)
);

CREATE TABLE PeihuoRetListMX (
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
CREATE TRIGGER PeihuoRetListMX_NextMXBH AFTER INSERT ON PeihuoRetListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE PeihuoRetListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM PeihuoRetListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with the header's shop, warehouse, date and stop flag.
CREATE VIEW vw_PeihuoRetList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM PeihuoRetList h
JOIN PeihuoRetListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The shop supply difference bills that an acceptance with differences writes: one per accepted shop
-- delivery (DJLX 'PS') whose received quantities differ, SingleID the delivery, DM1 the receiving
-- shop's warehouse; a line per variant with SL the difference, SL1 received, SL2 delivered.
CREATE TABLE PeihuoDiffList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DJLX      VARCHAR(4)  COLLATE KV,
    SingleID  VARCHAR(30) COLLATE KV,
    QDDM      VARCHAR(6)  COLLATE KV,
    DM1       VARCHAR(6)  COLLATE KV,
    DM2       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(10,2),
    ZDR       VARCHAR(20) COLLATE KV,
    ZDRQ      DATETIME,
    Acception CHAR(1)     COLLATE KV,
    Accepter  VARCHAR(20) COLLATE KV,
    AccTime   DATETIME,
    Stop      CHAR(1)     COLLATE KV,
    Stoper    VARCHAR(20) COLLATE KV,
    StopTime  DATETIME,
    OrderID     VARCHAR(30) COLLATE KV,
    NoticeID    VARCHAR(30) COLLATE KV,
    DM3         VARCHAR(6)  COLLATE KV,
    DJGL        VARCHAR(30) COLLATE KV,
    Spare5      DECIMAL(18,2),
    Executed    CHAR(1)     COLLATE KV DEFAULT '0',
    Executer    VARCHAR(20) COLLATE KV,
    ExecuteTime DATETIME,
    Remark    VARCHAR(200) COLLATE KV
);
CREATE INDEX PeihuoDiffList_SingleID ON PeihuoDiffList (SingleID);

CREATE TABLE PeihuoDiffListMX (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    MXBH        INT NOT NULL,
    SPXH        INT,
    ProductID   VARCHAR(20) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL2         DECIMAL(10,2),
    DJ          DECIMAL(10,2),
    ZK          DECIMAL(10,2),
    JE          DECIMAL(18,2),
    BZJ         DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    SL3         DECIMAL(10,2) DEFAULT 0,
    VIP         DECIMAL(18,2),
    BCJE        DECIMAL(18,2),
    Remark      VARCHAR(200) COLLATE KV,
    CXCL        VARCHAR(20) COLLATE KV,
    YYY1        VARCHAR(20) COLLATE KV,
    YYY2        VARCHAR(20) COLLATE KV,
    YYY3        VARCHAR(20) COLLATE KV,
    YYY4        VARCHAR(20) COLLATE KV,
    Spare1      VARCHAR(50) COLLATE KV,
    Spare2      VARCHAR(50) COLLATE KV,
    Spare3      VARCHAR(50) COLLATE KV,
    Spare4      VARCHAR(50) COLLATE KV,
    Spare5      DECIMAL(18,2),
    Spare6      DECIMAL(18,2),
    Spare7      DECIMAL(18,2),
    Spare8      INT,
    Spare9      INT,
    Spare10     DATETIME,
    BusinessWayID VARCHAR(10) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- The shop-to-shop transfers (TH): the sending shop DM1 gives to the receiving shop DM2 through the
-- transit warehouse DM3. Executing one makes a shop return bill (PR) from DM1 into DM3 and a shop
-- delivery (PS) from DM3 to DM2, both linked by DJGL; the transfer itself books nothing. The shop
-- allocations write the same tables.
CREATE TABLE TransferManagement (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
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
    TransferType VARCHAR(20) COLLATE KV,
    DCZK        DECIMAL(10,4),
    DRZK        DECIMAL(10,4),
    FHXX        VARCHAR(500) COLLATE KV,
    DeliveryType VARCHAR(30) COLLATE KV,
    SGDH        VARCHAR(20) COLLATE KV
);

CREATE TABLE TransferManagementMX (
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

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER TransferManagementMX_NextMXBH AFTER INSERT ON TransferManagementMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE TransferManagementMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM TransferManagementMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_peihuo AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_PeihuoStoList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_PeihuoRetList;
-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_PeiHuoOrder AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_PeihuoAPPList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_PeihuoRetAppList;
-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_PeiHuoNotice AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_PeihuoStoNotList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_PeihuoRetNotList;

-- The size-column statistics' views: the line views with each line's size position GGWZ2.
CREATE VIEW VW_PeihuoStoListExp AS SELECT v.*, g.GGWZ2 FROM vw_PeihuoStoList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoRetListExp AS SELECT v.*, g.GGWZ2 FROM vw_PeihuoRetList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoALLExp AS SELECT v.*, g.GGWZ2 FROM vw_peihuo v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoAPPListExp AS SELECT v.*, g.GGWZ2 FROM vw_PeihuoAPPList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoRetAppListExp AS SELECT v.*, g.GGWZ2 FROM vw_PeihuoRetAppList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoOrderExp AS SELECT v.*, g.GGWZ2 FROM vw_PeiHuoOrder v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoStoNotListExp AS SELECT v.*, g.GGWZ2 FROM vw_PeihuoStoNotList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoRetNotListExp AS SELECT v.*, g.GGWZ2 FROM vw_PeihuoRetNotList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_PeihuoNoticeExp AS SELECT v.*, g.GGWZ2 FROM vw_PeiHuoNotice v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
-- The shop transfer lines with their header's warehouses, dates, states and discounts.
CREATE VIEW VW_TransferManagement AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE,
       date(h.DJRQ) AS DJRQ, h.ZDR, h.ZDRQ, h.QDDM, h.DM1, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, h.Remark, h.Checked, h.Checker, h.CheckTime, h.Stop, h.Acception,
       h.Executed, h.DCZK, h.DRZK, h.SGDH, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC
FROM TransferManagement h
JOIN TransferManagementMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;
