-- The stock checks (SI): the counted stock of one warehouse (DM1 = DM2) by product, colour and size.
-- A check books nothing; a profit and loss sheet that takes it writes its number into DJGL.
CREATE TABLE StorageInvList (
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

CREATE TABLE StorageInvListMX (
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
CREATE TRIGGER StorageInvListMX_NextMXBH AFTER INSERT ON StorageInvListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE StorageInvListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM StorageInvListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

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

-- The wholesale sale (PH) and return (PK) headers that the open-bill check of a sheet and the
-- settlement's source views read are the wholesale area's (wholesale.sql).

-- The header of the purchase receipt (CS) that the same check reads, where its own area has not made it.
CREATE TABLE IF NOT EXISTS PurchaseStoList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DM1       VARCHAR(6)  COLLATE KV,
    DM2       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(18,2),
    Acception CHAR(1)     COLLATE KV,
    Stop      CHAR(1)     COLLATE KV
);

-- The shop moves (YD): stock of one shop or dealer (DM2, the giving party) moved to another (DM1, the
-- receiving party). st_GenerateShopMove writes a move from the giving party's stock and
-- st_CKGL_ShopMoveExecuted carries it out; the move books out of and into the parties' DefStock.
-- DJRQ (the move date) and QDDM are ours: the stock journal dates and channels every document by them.
CREATE TABLE ShopMoveList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    MoveRQ      DATETIME,
    DJRQ        DATETIME,
    QDDM        VARCHAR(6)  COLLATE KV,
    DM1         VARCHAR(6)  COLLATE KV,
    DM2         VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    JE          DECIMAL(10,2),
    BZJE        DECIMAL(10,2),
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Remark      VARCHAR(200) COLLATE KV,
    ZDR         VARCHAR(10) COLLATE KV,
    ZDRQ        DATETIME,
    Spare8      INT
);

CREATE TABLE ShopMoveListMX (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    MXBH        INT,
    SPXH        INT,
    ProductID   VARCHAR(20) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    DJ          DECIMAL(10,2),
    ZK          DECIMAL(10,2),
    JE          DECIMAL(18,2),
    BZJE        DECIMAL(10,2),
    BZJ         DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its document.
CREATE TRIGGER ShopMoveListMX_NextMXBH AFTER INSERT ON ShopMoveListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE ShopMoveListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM ShopMoveListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The checked, live, unfinished channel (DJLX "渠道") and shop (DJLX "商店") supply notices with an
-- open line (SL above SL3), for the warehouse's notice execution.
CREATE VIEW VW_PeihuoNoticeExecuteMX AS
SELECT '0' AS ZT, l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3,
       l.DJ, l.ZK, l.JE, l.BZJ, l.VIP, l.BZJE, l.BCJE, l.Remark, l.CXCL, l.YYY1, l.YYY2, l.YYY3, l.YYY4,
       l.Spare1, l.Spare2, l.Spare3, l.Spare4, l.Spare5, l.Spare6, l.Spare7, l.Spare8, l.Spare9, l.Spare10,
       l.BusinessWayID, l.DFJ, l.DFJE, l.DFBZJE, l.DFBZJ, l.DFZK,
       p.ProductName, g1.GGMC AS GG1MC, g2.GGMC AS GG2MC
FROM RoutePeihuoNotListMX l
JOIN RoutePeihuoNotList h ON h.DJBH = l.DJBH
LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
WHERE h.Checked = '1' AND COALESCE(h.Stop, '0') <> '1' AND COALESCE(h.NoticeEnd, '0') <> '1'
  AND COALESCE(l.SL, 0) > COALESCE(l.SL3, 0)
UNION ALL
SELECT '0', l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3,
       l.DJ, l.ZK, l.JE, l.BZJ, l.VIP, l.BZJE, l.BCJE, l.Remark, l.CXCL, l.YYY1, l.YYY2, l.YYY3, l.YYY4,
       l.Spare1, l.Spare2, l.Spare3, l.Spare4, l.Spare5, l.Spare6, l.Spare7, l.Spare8, l.Spare9, l.Spare10,
       NULL, NULL, NULL, NULL, NULL, NULL,
       p.ProductName, g1.GGMC, g2.GGMC
FROM PeihuoStoNotListMX l
JOIN PeihuoStoNotList h ON h.DJBH = l.DJBH
LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
WHERE h.Checked = '1' AND COALESCE(h.Stop, '0') <> '1' AND COALESCE(h.NoticeEnd, '0') <> '1'
  AND COALESCE(l.SL, 0) > COALESCE(l.SL3, 0);

CREATE VIEW VW_PeihuoNoticeExecute AS
SELECT '渠道' AS DJLX, h.DJBH, h.DJRQ, h.DJGL, h.QDDM, h.DM1, h.DM2, h.DM3, h.Checked, h.Checker, h.CheckTime,
       h.Executed, h.Stop, h.Stoper, h.StopTime, h.NoticeEnd, h.Send, h.Sender, h.SendTime, h.Acception, h.Accepter,
       h.AccTime, h.Remark, h.Spare1, h.Spare2, h.Spare3, h.Spare4, h.Spare5, h.Spare6,
       h.Spare7, h.Spare8, h.Spare9, h.Spare10, h.ZDR, h.ZDRQ, h.OrderID, h.NoticeID
FROM RoutePeihuoNotList h
WHERE h.Checked = '1' AND COALESCE(h.Stop, '0') <> '1' AND COALESCE(h.NoticeEnd, '0') <> '1'
  AND EXISTS (SELECT 1 FROM RoutePeihuoNotListMX l WHERE l.DJBH = h.DJBH AND COALESCE(l.SL, 0) > COALESCE(l.SL3, 0))
UNION ALL
SELECT '商店', h.DJBH, h.DJRQ, h.DJGL, h.QDDM, h.DM1, h.DM2, h.DM3, h.Checked, h.Checker, h.CheckTime,
       h.Executed, h.Stop, h.Stoper, h.StopTime, h.NoticeEnd, h.Send, h.Sender, h.SendTime, h.Acception, h.Accepter,
       h.AccTime, h.Remark, h.Spare1, h.Spare2, h.Spare3, h.Spare4, h.Spare5, h.Spare6,
       h.Spare7, h.Spare8, h.Spare9, h.Spare10, h.ZDR, h.ZDRQ, h.OrderID, h.NoticeID
FROM PeihuoStoNotList h
WHERE h.Checked = '1' AND COALESCE(h.Stop, '0') <> '1' AND COALESCE(h.NoticeEnd, '0') <> '1'
  AND EXISTS (SELECT 1 FROM PeihuoStoNotListMX l WHERE l.DJBH = h.DJBH AND COALESCE(l.SL, 0) > COALESCE(l.SL3, 0));

-- The price columns of the products by name, with their captions.
CREATE VIEW VW_PriceList AS
SELECT DISTINCT PriceName, Caption FROM PriceList;

-- The lines of the stock checks and adjustments with their header and the names the check and
-- adjustment pivots show, and the lines of the warehouse moves, shop deliveries and shop returns for
-- the move analysis. Product properties: 1 class, 2 season, 3 year, 5 design, 6 origin, 7 sample
-- class, 8 undefined, 9 brand.

-- The product names the pivots show, by product.
CREATE VIEW vw_AnalyseProductNames AS
SELECT p.ProductID, p.ProductName AS spmc, p.SpProperty1 AS dldm, c1.GGMC AS dlmc, c9.GGMC AS ppmc,
       c3.GGMC AS nfmc, c2.GGMC AS jjmc, p.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, p.SpProperty7 AS SX7DM,
       c7.GGMC AS SX7MC, p.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, c5.GGMC AS SX5MC, p.SpProperty5 AS SX5DM
FROM SpList p
LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1
LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2
LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3
LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5
LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6
LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7
LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8
LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9;

-- The lines of the stock checks and of the stock adjustments with their header, in one shape.
CREATE VIEW vw_StorageCheckAdjLines AS
SELECT 'SI' AS Kind, h.DJBH, h.QDDM, h.DM2, h.Checker, h.CheckTime, h.ZDR, h.ZDRQ, h.DJRQ, h.Checked, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM StorageInvList h JOIN StorageInvListMX l ON l.DJBH = h.DJBH
UNION ALL
SELECT 'SA', h.DJBH, h.QDDM, h.DM2, h.Checker, h.CheckTime, h.ZDR, h.ZDRQ, h.DJRQ, h.Checked, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM StorageAdjList h JOIN StorageAdjListMX l ON l.DJBH = h.DJBH;

CREATE VIEW vw_StorageCheckAdjNamed AS
SELECT v.Kind, v.DJBH, v.QDDM, r.QDMC AS qdmc, v.DM2, s.StorageName AS dm2mc, n.dlmc, n.dldm, v.ProductID, n.spmc,
       v.SpProperty1, g1.GGMC AS gg1mc, v.SpProperty2, g2.GGMC AS gg2mc, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, v.BZJE,
       v.Checker, v.CheckTime, v.ZDR, v.ZDRQ, v.DJRQ, n.ppmc, n.nfmc, n.jjmc, n.SX8DM, n.JGMC, n.SX7DM, n.SX7MC,
       n.SX6DM, n.SX6MC, n.SX5MC, n.SX5DM, v.Checked, v.Stop
FROM vw_StorageCheckAdjLines v
LEFT JOIN Route r ON r.QDDM = v.QDDM
LEFT JOIN StorageList s ON s.StorageID = v.DM2
LEFT JOIN vw_AnalyseProductNames n ON n.ProductID = v.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = v.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = v.SpProperty2;

CREATE VIEW vw_StorageInvList AS SELECT * FROM vw_StorageCheckAdjNamed WHERE Kind = 'SI';
CREATE VIEW vw_StorageAdjList AS SELECT * FROM vw_StorageCheckAdjNamed WHERE Kind = 'SA';

-- The move analysis' lines: Kind 移仓 (a warehouse move, DM1 gives, DM2 receives), 配货 (a shop
-- delivery: the warehouse gives, the shop receives) and 退货 (a shop return: the shop gives, the
-- warehouse receives), so that DM1 is always the out- and DM2 the in-warehouse.
CREATE VIEW vw_MoveStorageAnalyse AS
SELECT '移仓' AS Kind, h.DJBH, h.DJRQ, h.AccTime, h.Accepter, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ,
       h.QDDM, h.DM1, h.DM2, h.Remark, h.Acception, h.Send, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM MoveStorageList h JOIN MoveStorageListMX l ON l.DJBH = h.DJBH
UNION ALL
SELECT '配货', h.DJBH, h.DJRQ, h.AccTime, h.Accepter, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ,
       h.QDDM, h.DM2, h.DM1, h.Remark, h.Acception, h.Send, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM PeihuoStoList h JOIN PeihuoStoListMX l ON l.DJBH = h.DJBH
UNION ALL
SELECT '退货', h.DJBH, h.DJRQ, h.AccTime, h.Accepter, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ,
       h.QDDM, h.DM1, h.DM2, h.Remark, h.Acception, h.Send, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM PeihuoRetList h JOIN PeihuoRetListMX l ON l.DJBH = h.DJBH;
