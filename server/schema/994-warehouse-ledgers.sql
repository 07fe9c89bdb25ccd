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
