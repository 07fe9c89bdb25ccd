-- The channel documents: six kinds, each a header table keyed by DJBH and a line table keyed by
-- DJBH and MXBH. Flags are one-character texts, "1" set, "0" or NULL not set.

-- The channel supply requests (QD).
CREATE TABLE RoutePeihuoAppList (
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

CREATE TABLE RoutePeihuoAppListMX (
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
    BusinessWayID VARCHAR(6) COLLATE KV,
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER RoutePeihuoAppListMX_NextMXBH AFTER INSERT ON RoutePeihuoAppListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE RoutePeihuoAppListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM RoutePeihuoAppListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with their header and the names of warehouses, product, colour, size and class.
CREATE VIEW vw_RoutePeihuoAppList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, h.DM1, date(h.DJRQ) AS DJRQ, h.Stop,
       h.SendTime, h.Sender, h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL,
       h.ZDR, h.ZDRQ, h.Acception, h.Send, h.Checked, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, g2.GGWZ2,
       p.SpProperty1 AS SPLB, c.GGMC AS LBMC, l.SL1, l.SL2, l.SL3, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE,
       h.Remark AS Expr5, l.BusinessWayID, h.YJWG, h.QDDM
FROM RoutePeihuoAppList h
JOIN RoutePeihuoAppListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The channel supply notices (QT).
CREATE TABLE RoutePeihuoNotList (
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

CREATE TABLE RoutePeihuoNotListMX (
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
    BusinessWayID VARCHAR(6) COLLATE KV,
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER RoutePeihuoNotListMX_NextMXBH AFTER INSERT ON RoutePeihuoNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE RoutePeihuoNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM RoutePeihuoNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with their header and the names of warehouses, product, colour, size and class.
CREATE VIEW vw_RoutePeihuoNotList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, h.DM1, date(h.DJRQ) AS DJRQ, h.Stop,
       h.SendTime, h.Sender, h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL,
       h.ZDR, h.ZDRQ, h.Acception, h.Send, h.Checked, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, g2.GGWZ2,
       p.SpProperty1 AS SPLB, c.GGMC AS LBMC, l.SL1, l.SL2, l.SL3, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE,
       h.Remark AS Expr5, l.BusinessWayID, h.YJWG, h.QDDM
FROM RoutePeihuoNotList h
JOIN RoutePeihuoNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The channel deliveries (QS).
CREATE TABLE RoutePeihuoList (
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
    FillSL      CHAR(1)     COLLATE KV
);

CREATE TABLE RoutePeihuoListMX (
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
    BusinessWayID VARCHAR(6) COLLATE KV,
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER RoutePeihuoListMX_NextMXBH AFTER INSERT ON RoutePeihuoListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE RoutePeihuoListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM RoutePeihuoListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with their header and the names of warehouses, product, colour, size and class.
CREATE VIEW vw_RoutePeihuoList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, h.DM1, date(h.DJRQ) AS DJRQ, h.Stop,
       h.SendTime, h.Sender, h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL,
       h.ZDR, h.ZDRQ, h.Acception, h.Send, h.Checked, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, g2.GGWZ2,
       p.SpProperty1 AS SPLB, c.GGMC AS LBMC, l.SL1, l.SL2, l.SL3, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE,
       h.Remark AS Expr5, l.BusinessWayID, h.YJWG, h.QDDM
FROM RoutePeihuoList h
JOIN RoutePeihuoListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The channel return applications (QA).
CREATE TABLE RoutePeihuoRetAppList (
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

CREATE TABLE RoutePeihuoRetAppListMX (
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
    BusinessWayID VARCHAR(6) COLLATE KV,
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER RoutePeihuoRetAppListMX_NextMXBH AFTER INSERT ON RoutePeihuoRetAppListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE RoutePeihuoRetAppListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM RoutePeihuoRetAppListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with their header and the names of warehouses, product, colour, size and class.
CREATE VIEW vw_RoutePeihuoRetAppList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, h.DM1, date(h.DJRQ) AS DJRQ, h.Stop,
       h.SendTime, h.Sender, h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL,
       h.ZDR, h.ZDRQ, h.Acception, h.Send, h.Checked, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, g2.GGWZ2,
       p.SpProperty1 AS SPLB, c.GGMC AS LBMC, l.SL1, l.SL2, l.SL3, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE,
       h.Remark AS Expr5, l.BusinessWayID, h.YJWG, h.QDDM
FROM RoutePeihuoRetAppList h
JOIN RoutePeihuoRetAppListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The channel return notices (QN).
CREATE TABLE RoutePeihuoRetNotList (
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

CREATE TABLE RoutePeihuoRetNotListMX (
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
    BusinessWayID VARCHAR(6) COLLATE KV,
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER RoutePeihuoRetNotListMX_NextMXBH AFTER INSERT ON RoutePeihuoRetNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE RoutePeihuoRetNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM RoutePeihuoRetNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with their header and the names of warehouses, product, colour, size and class.
CREATE VIEW vw_RoutePeihuoRetNotList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, h.DM1, date(h.DJRQ) AS DJRQ, h.Stop,
       h.SendTime, h.Sender, h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL,
       h.ZDR, h.ZDRQ, h.Acception, h.Send, h.Checked, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, g2.GGWZ2,
       p.SpProperty1 AS SPLB, c.GGMC AS LBMC, l.SL1, l.SL2, l.SL3, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE,
       h.Remark AS Expr5, l.BusinessWayID, h.YJWG, h.QDDM
FROM RoutePeihuoRetNotList h
JOIN RoutePeihuoRetNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The channel returns (QR).
CREATE TABLE RoutePeihuoRetList (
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
    FillSL      CHAR(1)     COLLATE KV
);

CREATE TABLE RoutePeihuoRetListMX (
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
    BusinessWayID VARCHAR(6) COLLATE KV,
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER RoutePeihuoRetListMX_NextMXBH AFTER INSERT ON RoutePeihuoRetListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE RoutePeihuoRetListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM RoutePeihuoRetListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Lines with their header and the names of warehouses, product, colour, size and class.
CREATE VIEW vw_RoutePeihuoRetList AS
SELECT l.DJBH, l.MXBH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, h.DM1, date(h.DJRQ) AS DJRQ, h.Stop,
       h.SendTime, h.Sender, h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL,
       h.ZDR, h.ZDRQ, h.Acception, h.Send, h.Checked, s1.StorageName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       h.DM3, s3.StorageName AS DM3MC, p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, g2.GGWZ2,
       p.SpProperty1 AS SPLB, c.GGMC AS LBMC, l.SL1, l.SL2, l.SL3, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE,
       h.Remark AS Expr5, l.BusinessWayID, h.YJWG, h.QDDM
FROM RoutePeihuoRetList h
JOIN RoutePeihuoRetListMX l ON l.DJBH = h.DJBH
LEFT JOIN StorageList s1 ON s1.StorageID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN StorageList s3 ON s3.StorageID = h.DM3 LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1 LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- A document family's lines and its returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_routePeihuo AS
SELECT DJBH, MXBH, ProductID, SpProperty1, SpProperty2, DM1, DJRQ, Stop, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, Acception, Send, Checked, DM1MC, DM2, DM2MC, DM3, DM3MC, ProductName, SX1MC, SX2MC, GGWZ2, SPLB, LBMC, BZJ, DJ, ZK, Expr5, BusinessWayID, YJWG, QDDM,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_RoutePeihuoList
UNION ALL
SELECT DJBH, MXBH, ProductID, SpProperty1, SpProperty2, DM1, DJRQ, Stop, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, Acception, Send, Checked, DM1MC, DM2, DM2MC, DM3, DM3MC, ProductName, SX1MC, SX2MC, GGWZ2, SPLB, LBMC, BZJ, DJ, ZK, Expr5, BusinessWayID, YJWG, QDDM,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_RoutePeihuoRetList;
CREATE VIEW vw_RouteOrder AS
SELECT DJBH, MXBH, ProductID, SpProperty1, SpProperty2, DM1, DJRQ, Stop, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, Acception, Send, Checked, DM1MC, DM2, DM2MC, DM3, DM3MC, ProductName, SX1MC, SX2MC, GGWZ2, SPLB, LBMC, BZJ, DJ, ZK, Expr5, BusinessWayID, YJWG, QDDM,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_RoutePeihuoAppList
UNION ALL
SELECT DJBH, MXBH, ProductID, SpProperty1, SpProperty2, DM1, DJRQ, Stop, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, Acception, Send, Checked, DM1MC, DM2, DM2MC, DM3, DM3MC, ProductName, SX1MC, SX2MC, GGWZ2, SPLB, LBMC, BZJ, DJ, ZK, Expr5, BusinessWayID, YJWG, QDDM,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_RoutePeihuoRetAppList;
CREATE VIEW vw_RouteNotice AS
SELECT DJBH, MXBH, ProductID, SpProperty1, SpProperty2, DM1, DJRQ, Stop, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, Acception, Send, Checked, DM1MC, DM2, DM2MC, DM3, DM3MC, ProductName, SX1MC, SX2MC, GGWZ2, SPLB, LBMC, BZJ, DJ, ZK, Expr5, BusinessWayID, YJWG, QDDM,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_RoutePeihuoNotList
UNION ALL
SELECT DJBH, MXBH, ProductID, SpProperty1, SpProperty2, DM1, DJRQ, Stop, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, Acception, Send, Checked, DM1MC, DM2, DM2MC, DM3, DM3MC, ProductName, SX1MC, SX2MC, GGWZ2, SPLB, LBMC, BZJ, DJ, ZK, Expr5, BusinessWayID, YJWG, QDDM,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_RoutePeihuoRetNotList;

-- The size-column statistics' views: the line views with each line's size position GGWZ2.
CREATE VIEW VW_RoutePeihuoExp AS SELECT * FROM vw_routePeihuo;
CREATE VIEW VW_RoutePeihuoListExp AS SELECT * FROM vw_RoutePeihuoList;
CREATE VIEW VW_RoutePeihuoRetListExp AS SELECT * FROM vw_RoutePeihuoRetList;
CREATE VIEW VW_RoutePeihuoOrderExp AS SELECT * FROM vw_RouteOrder;
CREATE VIEW VW_RoutePeihuoAppListExp AS SELECT * FROM vw_RoutePeihuoAppList;
CREATE VIEW VW_RoutePeihuoRetAppListExp AS SELECT * FROM vw_RoutePeihuoRetAppList;
CREATE VIEW VW_RoutePeihuoNoticeExp AS SELECT * FROM vw_RouteNotice;
CREATE VIEW VW_RoutePeihuoNotListExp AS SELECT * FROM vw_RoutePeihuoNotList;
CREATE VIEW VW_RoutePeihuoRetNotListExp AS SELECT * FROM vw_RoutePeihuoRetNotList;

-- Products with the name of their class (the first property).
CREATE VIEW VW_SplistView AS
SELECT s.*, p.GGMC AS lbmc
FROM SpList s
LEFT JOIN SpProperty1 p ON p.GGDM = s.SpProperty1;

-- Box-up lists: one header per box of a delivery or return (DJGL the packed document, BoxID the
-- box) and the products by colour and size put into it; SL1 and the acceptance flag are written
-- when the boxes are accepted one by one.
CREATE TABLE WholeSaleBoxUpList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DJGL      VARCHAR(30) COLLATE KV,
    SL        DECIMAL(10,2),
    SL1       DECIMAL(10,2),
    DM1       VARCHAR(20) COLLATE KV,
    DM3       VARCHAR(20) COLLATE KV,
    BoxID     VARCHAR(20) COLLATE KV,
    ZDR       VARCHAR(20) COLLATE KV,
    ZDRQ      DATETIME,
    Remark    VARCHAR(200) COLLATE KV,
    Acception CHAR(1)     COLLATE KV,
    Accepter  VARCHAR(20) COLLATE KV,
    AccTime   DATETIME
);
CREATE INDEX WholeSaleBoxUpList_DJGL ON WholeSaleBoxUpList (DJGL);

CREATE TABLE WholeSaleBoxUpListMX (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    MXBH        INT NOT NULL,
    SPXH        INT,
    ProductID   VARCHAR(20) COLLATE KV,
    ProductName VARCHAR(60) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- The batch distribution orders (WM): one sending warehouse OutStoreCode of the channel QDDM to many
-- receiving warehouses (the lines, transfer area). A notice made from an order carries its number in
-- DJGL, and stopping the order's last live notice opens it again. DHBH names the order fair a picked
-- order serves, CKXZ its class of receiving warehouses, ksrq and jsrq the reference sales period.
CREATE TABLE WholeMixNotList (
    DJBH         VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ         DATETIME,
    QDDM         VARCHAR(6) COLLATE KV,
    DM1          VARCHAR(6) COLLATE KV,
    DM2          VARCHAR(6) COLLATE KV,
    OutStoreCode VARCHAR(6) COLLATE KV,
    InstoreCode  VARCHAR(6) COLLATE KV,
    ZDR          VARCHAR(10) COLLATE KV,
    ZDRQ         DATETIME,
    Checked      CHAR(1)     COLLATE KV,
    Checker      VARCHAR(10) COLLATE KV,
    CheckTime    DATETIME,
    Executed     CHAR(1)     COLLATE KV,
    Executer     VARCHAR(10) COLLATE KV,
    ExecuteTime  DATETIME,
    Stop         CHAR(1)     COLLATE KV,
    Stoper       VARCHAR(10) COLLATE KV,
    StopTime     DATETIME,
    SL           DECIMAL(10,2),
    JE           DECIMAL(18,2),
    BZJE         DECIMAL(18,2),
    DHBH         VARCHAR(30) COLLATE KV,
    CKXZ         CHAR(1)     COLLATE KV,
    ksrq         DATETIME,
    jsrq         DATETIME,
    Remark       VARCHAR(200) COLLATE KV
);

-- The supply difference bills that an acceptance with differences writes: one per accepted channel
-- delivery (DJLX 'QS') or return ('QR') whose received quantities differ, SingleID the document, DM1
-- the receiving warehouse; a line per variant with SL the difference, SL1 received, SL2 delivered.
CREATE TABLE RoutePeihuoDiffList (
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
CREATE INDEX RoutePeihuoDiffList_SingleID ON RoutePeihuoDiffList (SingleID);

CREATE TABLE RoutePeihuoDiffListMX (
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
