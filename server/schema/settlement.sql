-- Settlement: the sales settlement bills (JS) with agents, shops and wholesalers and the purchase
-- settlement bills (JJ) with suppliers, each line settling part of one booked document (YWDH); the other
-- subjects fee bills (OS), the pre-settlement bills (PP) and the settlement ways of the card transaction
-- kinds and the tills' payment modes. Flags are one-character texts, "1" set. JiZhang is set and cleared
-- by ST_BILLJIESUAN alone.

-- The sales settlement bills: DM1 the party (a CustomerID, "999" none yet), JSLX its kind ("0" agent,
-- "1" shop, "2" wholesaler).
CREATE TABLE YewuJiesuanList (
    DJBH       VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ       DATETIME,
    QDDM       VARCHAR(6)   COLLATE KV,
    DM1        VARCHAR(6)   COLLATE KV,
    JSLX       CHAR(1)      COLLATE KV,
    StartRQ    DATETIME,
    EndRQ      DATETIME,
    SHOULDAMT  DECIMAL(18,2),
    PREAMT     DECIMAL(18,2),
    ACTUALAMT  DECIMAL(18,2),
    ZDR        VARCHAR(50)  COLLATE KV,
    ZDRQ       DATETIME,
    Checked    CHAR(1)      COLLATE KV,
    Checker    VARCHAR(50)  COLLATE KV,
    CheckTime  DATETIME,
    JiZhang    CHAR(1)      COLLATE KV,
    JiZhangR   VARCHAR(10)  COLLATE KV,
    JiZhangRQ  DATETIME,
    Stop       CHAR(1)      COLLATE KV,
    Stoper     VARCHAR(50)  COLLATE KV,
    StopTime   DATETIME,
    Payment    CHAR(1)      COLLATE KV,
    PaymentR   VARCHAR(10)  COLLATE KV,
    PaymentRQ  DATETIME,
    SL         DECIMAL(18,0),
    JE         DECIMAL(18,2),
    Acception  CHAR(1)      COLLATE KV,
    Send       CHAR(1)      COLLATE KV,
    Executed   CHAR(1)      COLLATE KV,
    Notice     CHAR(1)      COLLATE KV,
    PD         CHAR(1)      COLLATE KV,
    Selected   CHAR(1)      COLLATE KV,
    Printion   CHAR(1)      COLLATE KV,
    EXCEL      CHAR(1)      COLLATE KV,
    Remark     VARCHAR(200) COLLATE KV
);

CREATE TABLE YewuJiesuanListMX (
    DJBH    VARCHAR(30)  COLLATE KV NOT NULL,
    MXBH    INT,
    YWDH    VARCHAR(30)  COLLATE KV,
    DJMC    VARCHAR(30)  COLLATE KV,
    DJRQ    DATETIME,
    DM1     VARCHAR(6)   COLLATE KV,
    JE      DECIMAL(18,2),
    HAVEJE  DECIMAL(18,2),
    NHAVEJE DECIMAL(18,2),
    EXEJE   DECIMAL(18,2),
    SL      DECIMAL(18,0),
    ZK      DECIMAL(18,2),
    Remark  VARCHAR(200) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

CREATE INDEX YewuJiesuanListMX_YWDH ON YewuJiesuanListMX (YWDH);

CREATE TRIGGER YewuJiesuanListMX_NextMXBH AFTER INSERT ON YewuJiesuanListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE YewuJiesuanListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM YewuJiesuanListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The purchase settlement bills: DM1 the supplier.
CREATE TABLE JinhuoJiesuanList (
    DJBH       VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ       DATETIME,
    QDDM       VARCHAR(6)   COLLATE KV,
    DM1        VARCHAR(6)   COLLATE KV,
    JSLX       CHAR(1)      COLLATE KV,
    StartRQ    DATETIME,
    EndRQ      DATETIME,
    SHOULDAMT  DECIMAL(18,2),
    PREAMT     DECIMAL(18,2),
    ACTUALAMT  DECIMAL(18,2),
    ZDR        VARCHAR(50)  COLLATE KV,
    ZDRQ       DATETIME,
    Checked    CHAR(1)      COLLATE KV,
    Checker    VARCHAR(50)  COLLATE KV,
    CheckTime  DATETIME,
    JiZhang    CHAR(1)      COLLATE KV,
    JiZhangR   VARCHAR(10)  COLLATE KV,
    JiZhangRQ  DATETIME,
    Stop       CHAR(1)      COLLATE KV,
    Stoper     VARCHAR(50)  COLLATE KV,
    StopTime   DATETIME,
    Payment    CHAR(1)      COLLATE KV,
    PaymentR   VARCHAR(10)  COLLATE KV,
    PaymentRQ  DATETIME,
    SL         DECIMAL(18,0),
    JE         DECIMAL(18,2),
    Acception  CHAR(1)      COLLATE KV,
    Send       CHAR(1)      COLLATE KV,
    Executed   CHAR(1)      COLLATE KV,
    Notice     CHAR(1)      COLLATE KV,
    PD         CHAR(1)      COLLATE KV,
    Selected   CHAR(1)      COLLATE KV,
    Printion   CHAR(1)      COLLATE KV,
    EXCEL      CHAR(1)      COLLATE KV,
    Remark     VARCHAR(200) COLLATE KV
);

CREATE TABLE JinhuoJiesuanListMX (
    DJBH    VARCHAR(30)  COLLATE KV NOT NULL,
    MXBH    INT,
    YWDH    VARCHAR(30)  COLLATE KV,
    DJMC    VARCHAR(30)  COLLATE KV,
    DJRQ    DATETIME,
    DM1     VARCHAR(6)   COLLATE KV,
    JE      DECIMAL(18,2),
    HAVEJE  DECIMAL(18,2),
    NHAVEJE DECIMAL(18,2),
    EXEJE   DECIMAL(18,2),
    SL      DECIMAL(18,0),
    ZK      DECIMAL(18,2),
    Remark  VARCHAR(200) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

CREATE INDEX JinhuoJiesuanListMX_YWDH ON JinhuoJiesuanListMX (YWDH);

CREATE TRIGGER JinhuoJiesuanListMX_NextMXBH AFTER INSERT ON JinhuoJiesuanListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE JinhuoJiesuanListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM JinhuoJiesuanListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The documents a settlement bill may settle: booked (accepted; the wholesale sales sent, the purchase
-- returns sent), not stopped, with an open amount. je is the document's amount (returns negative),
-- PAYJE what the lines of settled bills took of it, WEXEJE what is left; dm1 the party: the customer
-- owning the receiving warehouse, or the supplier.

CREATE VIEW vw_routePeihuo_nofinish AS
SELECT 0 AS sel, DJMC, DJBH, DJRQ, dm1, je, PAYJE, ROUND(je - PAYJE, 2) AS WEXEJE, Remark, Stop,
       AccTime, Acception
FROM (
    SELECT '渠道配货单' AS DJMC, A.DJBH, A.DJRQ, IFNULL(S.JXSDM, A.DM1) AS dm1, IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM YewuJiesuanListMX M JOIN YewuJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM RoutePeihuoList A LEFT JOIN StorageList S ON S.StorageID = A.DM1
    WHERE A.Acception = '1' AND IFNULL(A.Stop, '0') <> '1'
    UNION ALL
    SELECT '渠道退货单' AS DJMC, A.DJBH, A.DJRQ, IFNULL(S.JXSDM, A.DM1) AS dm1, -IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM YewuJiesuanListMX M JOIN YewuJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM RoutePeihuoRetList A LEFT JOIN StorageList S ON S.StorageID = A.DM1
    WHERE A.Acception = '1' AND IFNULL(A.Stop, '0') <> '1'
) WHERE ROUND(je - PAYJE, 2) <> 0;

CREATE VIEW vw_peihuo_nofinish AS
SELECT 0 AS sel, DJMC, DJBH, DJRQ, dm1, je, PAYJE, ROUND(je - PAYJE, 2) AS WEXEJE, Remark, Stop,
       AccTime, Acception
FROM (
    SELECT '商店配货单' AS DJMC, A.DJBH, A.DJRQ, IFNULL(S.JXSDM, A.DM1) AS dm1, IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM YewuJiesuanListMX M JOIN YewuJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM PeihuoStoList A LEFT JOIN StorageList S ON S.StorageID = A.DM1
    WHERE A.Acception = '1' AND IFNULL(A.Stop, '0') <> '1'
    UNION ALL
    SELECT '商店退货单' AS DJMC, A.DJBH, A.DJRQ, IFNULL(S.JXSDM, A.DM1) AS dm1, -IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM YewuJiesuanListMX M JOIN YewuJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM PeihuoRetList A LEFT JOIN StorageList S ON S.StorageID = A.DM1
    WHERE A.Acception = '1' AND IFNULL(A.Stop, '0') <> '1'
) WHERE ROUND(je - PAYJE, 2) <> 0;

CREATE VIEW vw_WholeSalePeihuo_nofinish AS
SELECT 0 AS sel, DJMC, DJBH, DJRQ, dm1, je, PAYJE, ROUND(je - PAYJE, 2) AS WEXEJE, Remark, Stop,
       AccTime, Acception
FROM (
    SELECT '批发销售单' AS DJMC, A.DJBH, A.DJRQ, IFNULL(S.JXSDM, A.DM1) AS dm1, IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM YewuJiesuanListMX M JOIN YewuJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM WholeSalePeihuoList A LEFT JOIN StorageList S ON S.StorageID = A.DM1
    WHERE A.Send = '1' AND IFNULL(A.Stop, '0') <> '1'
    UNION ALL
    SELECT '批发退货单' AS DJMC, A.DJBH, A.DJRQ, IFNULL(S.JXSDM, A.DM1) AS dm1, -IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM YewuJiesuanListMX M JOIN YewuJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM WholeSalePeihuoRetList A LEFT JOIN StorageList S ON S.StorageID = A.DM1
    WHERE A.Acception = '1' AND IFNULL(A.Stop, '0') <> '1'
) WHERE ROUND(je - PAYJE, 2) <> 0;

CREATE VIEW vw_purchase_nofinish AS
SELECT 0 AS sel, DJMC, DJBH, DJRQ, dm1, je, PAYJE, ROUND(je - PAYJE, 2) AS WEXEJE, Remark, Stop,
       AccTime, Acception
FROM (
    SELECT '采购入库单' AS DJMC, A.DJBH, A.DJRQ, A.DM1 AS dm1, IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM JinhuoJiesuanListMX M JOIN JinhuoJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM PurchaseStoList A
    WHERE A.Acception = '1' AND IFNULL(A.Stop, '0') <> '1'
    UNION ALL
    SELECT '采购退货单' AS DJMC, A.DJBH, A.DJRQ, A.DM1 AS dm1, -IFNULL(A.JE, 0) AS je,
           (SELECT IFNULL(SUM(M.EXEJE), 0) FROM JinhuoJiesuanListMX M JOIN JinhuoJiesuanList H ON H.DJBH = M.DJBH
             WHERE H.JiZhang = '1' AND M.YWDH = A.DJBH) AS PAYJE,
           A.Remark, A.Stop, A.AccTime, A.Acception
    FROM PurchaseRetList A
    WHERE A.Send = '1' AND IFNULL(A.Stop, '0') <> '1'
) WHERE ROUND(je - PAYJE, 2) <> 0;

-- The other subjects fee bills: fees of an agent or own shop (DM1) under cost items, each line's JE
-- negative (a deduction), the header's JE their sum.
CREATE TABLE OtherSubjectsFeeList (
    DJBH      VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    QDDM      VARCHAR(6)   COLLATE KV,
    DM1       VARCHAR(6)   COLLATE KV,
    DM1MC     VARCHAR(60)  COLLATE KV,
    JE        DECIMAL(18,2),
    ZDR       VARCHAR(50)  COLLATE KV,
    ZDRQ      DATETIME,
    Checked   CHAR(1)      COLLATE KV,
    Checker   VARCHAR(50)  COLLATE KV,
    CheckTime DATETIME,
    Stop      CHAR(1)      COLLATE KV,
    Stoper    VARCHAR(50)  COLLATE KV,
    StopTime  DATETIME,
    Executed  CHAR(1)      COLLATE KV,
    Printion  CHAR(1)      COLLATE KV,
    Remark    VARCHAR(200) COLLATE KV
);
CREATE TABLE OtherSubjectsFeeListMX (
    DJBH    VARCHAR(30)  COLLATE KV NOT NULL,
    MXBH    INT,
    CIDM    VARCHAR(6)   COLLATE KV,
    CIMC    VARCHAR(30)  COLLATE KV,
    JE      DECIMAL(18,2),
    Remarks VARCHAR(500) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);
CREATE TRIGGER OtherSubjectsFeeListMX_NextMXBH AFTER INSERT ON OtherSubjectsFeeListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE OtherSubjectsFeeListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM OtherSubjectsFeeListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The pre-settlement bills of own shops (IsDLS 0) and agents (IsDLS 1): per line one amount of a
-- source document by settlement way (YWMX the source row's MXBH), counted when IsJiesuan is 1.
-- Bills whose DLSVersion is set are no longer listed.
CREATE TABLE YewuJiesuanList_Pre (
    DJBH       VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ       DATETIME,
    QDDM       VARCHAR(6)   COLLATE KV,
    DM1        VARCHAR(6)   COLLATE KV,
    ZDR        VARCHAR(50)  COLLATE KV,
    ZDRQ       DATETIME,
    Stop       CHAR(1)      COLLATE KV,
    Stoper     VARCHAR(50)  COLLATE KV,
    StopTime   DATETIME,
    Checked    CHAR(1)      COLLATE KV,
    Checker    VARCHAR(50)  COLLATE KV,
    CheckTime  DATETIME,
    Executed   CHAR(1)      COLLATE KV,
    Printion   CHAR(1)      COLLATE KV,
    Remark     VARCHAR(200) COLLATE KV,
    JE         DECIMAL(18,2),
    PAYJE      DECIMAL(18,2),
    IsDLS      INT,
    DLSVersion INT
);
CREATE TABLE YewuJiesuanList_PreMX (
    DJBH        VARCHAR(30)  COLLATE KV NOT NULL,
    MXBH        INT,
    YWDH        VARCHAR(30)  COLLATE KV,
    DJMC        VARCHAR(30)  COLLATE KV,
    DJRQ        DATETIME,
    IsJiesuan   INT,
    JieSuanCode VARCHAR(10)  COLLATE KV,
    JE          DECIMAL(18,2),
    Remark      VARCHAR(200) COLLATE KV,
    JieSuanName VARCHAR(50)  COLLATE KV,
    YWMX        VARCHAR(100) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);
CREATE TRIGGER YewuJiesuanList_PreMX_NextMXBH AFTER INSERT ON YewuJiesuanList_PreMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE YewuJiesuanList_PreMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM YewuJiesuanList_PreMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The pre-settlement bills' print rows: the header with each line, the line's amount as MXJE.
CREATE VIEW vw_YewuJiesuanList_Pre AS
SELECT h.*, l.MXBH, l.YWDH, l.DJMC, l.DJRQ AS MXDJRQ, l.IsJiesuan, l.JieSuanCode, l.JieSuanName, l.JE AS MXJE,
       l.Remark AS MXRemark, l.YWMX
FROM YewuJiesuanList_Pre h
JOIN YewuJiesuanList_PreMX l ON l.DJBH = h.DJBH;

-- The member-card and stored-value card transaction kinds; the settlement flags (1 settled with own
-- shops, with agents, with agents' shops) are kept by the settlement-way window.
CREATE TABLE vip_TranCD (
    code             VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    ChnName          VARCHAR(50) COLLATE KV,
    EngName          VARCHAR(50) COLLATE KV,
    SystemUse        CHAR(1)     COLLATE KV,
    ISDebit          CHAR(1)     COLLATE KV,
    SPDM             VARCHAR(20) COLLATE KV,
    SPMC             VARCHAR(50) COLLATE KV,
    JIESUANWAY       INT,
    JieSuanWayDLS    INT,
    JieSuanWayDLSPOS INT
);

-- The tills' payment modes carry the same flags.
ALTER TABLE AccountCloseMode ADD COLUMN JIESUANWAY INT;
ALTER TABLE AccountCloseMode ADD COLUMN JieSuanWayDLS INT;
ALTER TABLE AccountCloseMode ADD COLUMN JieSuanWayDLSPOS INT;

-- The member-card batch recharges of the outlets (DM1, a CustomerID) and their lines, one card's
-- amount under a transaction kind (Transcode) each.
CREATE TABLE CardBatchRecharge (
    BatchRecID    VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    CreateTime    DATETIME,
    CreateOp      VARCHAR(50)  COLLATE KV,
    DM1           VARCHAR(6)   COLLATE KV,
    Checked       CHAR(1)      COLLATE KV,
    CheckR        VARCHAR(50)  COLLATE KV,
    CheckTime     DATETIME,
    RechargeID    CHAR(1)      COLLATE KV,
    RechargeR     VARCHAR(50)  COLLATE KV,
    RechargeTime  DATETIME,
    Stoped        CHAR(1)      COLLATE KV,
    StopR         VARCHAR(50)  COLLATE KV,
    StopTime      DATETIME,
    Remark        VARCHAR(200) COLLATE KV,
    BillNo        VARCHAR(50)  COLLATE KV,
    ControlDataIF CHAR(1)      COLLATE KV,
    EndDate       DATETIME
);
CREATE TABLE CardBatchRechargeMX (
    BatchMXBH     INTEGER PRIMARY KEY AUTOINCREMENT,
    BatchRecID    VARCHAR(30)  COLLATE KV NOT NULL,
    Account       VARCHAR(30)  COLLATE KV,
    UserName      VARCHAR(50)  COLLATE KV,
    CardNo        VARCHAR(30)  COLLATE KV,
    Transcode     VARCHAR(10)  COLLATE KV,
    Amount        DECIMAL(18,2),
    Opid          VARCHAR(50)  COLLATE KV,
    Remark        VARCHAR(200) COLLATE KV,
    ControlDataIF CHAR(1)      COLLATE KV,
    EndDate       DATETIME,
    BillNo        VARCHAR(50)  COLLATE KV,
    BatchNo       INT,
    CreateTime    DATETIME
);

-- What a pre-settlement bill may collect, one row per amount and way with a unique MXBH: the checked
-- batch recharge lines by transaction kind, and the accepted shop sales' payments per mode. DM1 the
-- outlet's customer (the own shops' view) or the agent it belongs to (the agents' view, where the
-- shop sales count negative); JieSuanWay the way's flag, 0 when not set.
CREATE VIEW VW_JieSuanPre AS
SELECT 0 AS sel, R.DM1 AS DM1, '会员卡充值单' AS DJMC, R.BatchRecID AS DJBH, R.CreateTime AS DJRQ,
       M.Transcode AS JieSuanCode, T.ChnName AS JieSuan, IFNULL(T.JIESUANWAY, 0) AS JieSuanWay,
       IFNULL(M.Amount, 0) AS JE, M.Remark AS Remark, 'CZ' || M.BatchMXBH AS MXBH
FROM CardBatchRechargeMX M
JOIN CardBatchRecharge R ON R.BatchRecID = M.BatchRecID
LEFT JOIN vip_TranCD T ON T.code = M.Transcode
WHERE R.Checked = '1' AND IFNULL(R.Stoped, '0') <> '1'
UNION ALL
SELECT 0, S.JXSDM, '门店销售单', P.DJBH, P.DJRQ, E.CloseID, C.CloseName, IFNULL(C.JIESUANWAY, 0), SUM(IFNULL(E.JE, 0)),
       P.Remark, 'XS' || P.DJBH || '/' || E.CloseID
FROM POSEachSellList E
JOIN POSSellList P ON P.DJBH = E.DJBH
LEFT JOIN StorageList S ON S.StorageID = P.DM1
LEFT JOIN AccountCloseMode C ON C.CloseID = E.CloseID
WHERE P.Acception = '1' AND IFNULL(P.Stop, '0') <> '1'
GROUP BY P.DJBH, E.CloseID;

CREATE VIEW VW_JieSuanPreDLS AS
SELECT 0 AS sel, CASE WHEN O.SXDM = '4' THEN O.CustomerID ELSE O.SJJXS END AS DM1, '会员卡充值单' AS DJMC,
       R.BatchRecID AS DJBH, R.CreateTime AS DJRQ, M.Transcode AS JieSuanCode, T.ChnName AS JieSuan,
       IFNULL(T.JieSuanWayDLS, 0) AS JieSuanWay, IFNULL(M.Amount, 0) AS JE, M.Remark AS Remark,
       'CZ' || M.BatchMXBH AS MXBH
FROM CardBatchRechargeMX M
JOIN CardBatchRecharge R ON R.BatchRecID = M.BatchRecID
JOIN CustomerList O ON O.CustomerID = R.DM1
LEFT JOIN vip_TranCD T ON T.code = M.Transcode
WHERE R.Checked = '1' AND IFNULL(R.Stoped, '0') <> '1'
UNION ALL
SELECT 0, CASE WHEN O.SXDM = '4' THEN O.CustomerID ELSE O.SJJXS END, '门店销售单', P.DJBH, P.DJRQ, E.CloseID,
       C.CloseName, IFNULL(C.JieSuanWayDLS, 0), -SUM(IFNULL(E.JE, 0)), P.Remark, 'XS' || P.DJBH || '/' || E.CloseID
FROM POSEachSellList E
JOIN POSSellList P ON P.DJBH = E.DJBH
JOIN StorageList S ON S.StorageID = P.DM1
JOIN CustomerList O ON O.CustomerID = S.JXSDM
LEFT JOIN AccountCloseMode C ON C.CloseID = E.CloseID
WHERE P.Acception = '1' AND IFNULL(P.Stop, '0') <> '1'
GROUP BY P.DJBH, E.CloseID;

-- The scrap bills (QC + the difference's DM1) that write a supply difference off: DJLX "0" channel,
-- "1" shop, Spare3 the difference, SPARE4 the accounting side, Spare6 a channel bill's linked shop bill,
-- Spare1/spare2/Spare10 the re-check. They book nothing.
CREATE TABLE ScrapList (
    DJBH        VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJLX        CHAR(1)      COLLATE KV,
    DJGL        VARCHAR(30)  COLLATE KV,
    JGXZ        VARCHAR(20)  COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6)   COLLATE KV,
    DM1         VARCHAR(6)   COLLATE KV,
    DM1KW       VARCHAR(10)  COLLATE KV,
    DM2         VARCHAR(6)   COLLATE KV,
    DM2KW       VARCHAR(10)  COLLATE KV,
    DM3         VARCHAR(6)   COLLATE KV,
    DM3KW       VARCHAR(10)  COLLATE KV,
    DM4         VARCHAR(6)   COLLATE KV,
    DM4KW       VARCHAR(10)  COLLATE KV,
    DM5         VARCHAR(6)   COLLATE KV,
    DM5KW       VARCHAR(10)  COLLATE KV,
    Manager     VARCHAR(20)  COLLATE KV,
    SL          DECIMAL(18,2),
    SL1         DECIMAL(18,2),
    SL2         DECIMAL(18,2),
    SL3         DECIMAL(18,2),
    JE          DECIMAL(18,2),
    JE1         DECIMAL(18,2),
    JE2         DECIMAL(18,2),
    JE3         DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    SJJE        DECIMAL(18,2),
    Acception   CHAR(1)      COLLATE KV DEFAULT '0',
    Accepter    VARCHAR(20)  COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)      COLLATE KV DEFAULT '0',
    Checker     VARCHAR(20)  COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)      COLLATE KV DEFAULT '0',
    Sender      VARCHAR(20)  COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)      COLLATE KV DEFAULT '0',
    Executer    VARCHAR(20)  COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)      COLLATE KV DEFAULT '0',
    Stoper      VARCHAR(20)  COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)      COLLATE KV DEFAULT '0',
    NoticeEnd   CHAR(1)      COLLATE KV DEFAULT '0',
    NoticeTime  DATETIME,
    RKEnd       CHAR(1)      COLLATE KV DEFAULT '0',
    Remark      VARCHAR(200) COLLATE KV,
    Spare1      VARCHAR(50)  COLLATE KV DEFAULT '0',
    Spare2      VARCHAR(50)  COLLATE KV,
    Spare3      VARCHAR(50)  COLLATE KV,
    Spare4      VARCHAR(50)  COLLATE KV,
    Spare5      DECIMAL(18,2),
    Spare6      VARCHAR(50)  COLLATE KV,
    Spare7      DECIMAL(18,2),
    Spare8      INT,
    Spare9      INT,
    Spare10     DATETIME,
    ZDR         VARCHAR(20)  COLLATE KV,
    ZDRQ        DATETIME,
    OrderID     VARCHAR(30)  COLLATE KV,
    NoticeID    VARCHAR(30)  COLLATE KV,
    SingleID    VARCHAR(30)  COLLATE KV
);

CREATE TABLE ScrapListMX (
    DJBH          VARCHAR(30)  COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20)  COLLATE KV,
    SpProperty1   VARCHAR(6)   COLLATE KV,
    SpProperty2   VARCHAR(6)   COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2),
    DJ            DECIMAL(10,2),
    ZK            DECIMAL(10,2),
    JE            DECIMAL(18,2),
    BZJ           DECIMAL(18,2),
    VIP           DECIMAL(18,2),
    BZJE          DECIMAL(18,2),
    BCJE          DECIMAL(18,2),
    Remark        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(20)  COLLATE KV,
    YYY1          VARCHAR(20)  COLLATE KV,
    YYY2          VARCHAR(20)  COLLATE KV,
    YYY3          VARCHAR(20)  COLLATE KV,
    YYY4          VARCHAR(20)  COLLATE KV,
    Spare1        VARCHAR(50)  COLLATE KV,
    Spare2        VARCHAR(50)  COLLATE KV,
    Spare3        VARCHAR(50)  COLLATE KV,
    Spare4        VARCHAR(50)  COLLATE KV,
    Spare5        DECIMAL(18,2),
    Spare6        DECIMAL(18,2),
    Spare7        DECIMAL(18,2),
    Spare8        INT,
    Spare9        INT,
    Spare10       DATETIME,
    BusinessWayID VARCHAR(10)  COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

CREATE TRIGGER ScrapListMX_NextMXBH AFTER INSERT ON ScrapListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE ScrapListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM ScrapListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The red-offset adjustment bills (QC + the difference's DM1): DJLX "0" channel, "1" shop, Spare3 the
-- difference, SPARE4 and spare9 the accounting side, DJGL the linked bill of the other kind. Executed
-- (set by ST_MakeExe_For_R) books +SL of the lines into DM1 at ExecuteTime.
CREATE TABLE FinAdjustmentList (
    DJBH        VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJLX        CHAR(1)      COLLATE KV,
    DJGL        VARCHAR(30)  COLLATE KV,
    JGXZ        VARCHAR(20)  COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6)   COLLATE KV,
    DM1         VARCHAR(6)   COLLATE KV,
    DM1KW       VARCHAR(10)  COLLATE KV,
    DM2         VARCHAR(6)   COLLATE KV,
    DM2KW       VARCHAR(10)  COLLATE KV,
    DM3         VARCHAR(6)   COLLATE KV,
    DM3KW       VARCHAR(10)  COLLATE KV,
    DM4         VARCHAR(6)   COLLATE KV,
    DM4KW       VARCHAR(10)  COLLATE KV,
    DM5         VARCHAR(6)   COLLATE KV,
    DM5KW       VARCHAR(10)  COLLATE KV,
    Manager     VARCHAR(20)  COLLATE KV,
    SL          DECIMAL(18,2),
    SL1         DECIMAL(18,2),
    SL2         DECIMAL(18,2),
    SL3         DECIMAL(18,2),
    JE          DECIMAL(18,2),
    JE1         DECIMAL(18,2),
    JE2         DECIMAL(18,2),
    JE3         DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    SJJE        DECIMAL(18,2),
    Acception   CHAR(1)      COLLATE KV DEFAULT '0',
    Accepter    VARCHAR(20)  COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)      COLLATE KV DEFAULT '0',
    Checker     VARCHAR(20)  COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)      COLLATE KV DEFAULT '0',
    Sender      VARCHAR(20)  COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)      COLLATE KV DEFAULT '0',
    Executer    VARCHAR(20)  COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)      COLLATE KV DEFAULT '0',
    Stoper      VARCHAR(20)  COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)      COLLATE KV DEFAULT '0',
    NoticeEnd   CHAR(1)      COLLATE KV DEFAULT '0',
    NoticeTime  DATETIME,
    RKEnd       CHAR(1)      COLLATE KV DEFAULT '0',
    Remark      VARCHAR(200) COLLATE KV,
    Spare1      VARCHAR(50)  COLLATE KV DEFAULT '0',
    Spare2      VARCHAR(50)  COLLATE KV,
    Spare3      VARCHAR(50)  COLLATE KV,
    Spare4      VARCHAR(50)  COLLATE KV,
    Spare5      DECIMAL(18,2),
    Spare6      VARCHAR(50)  COLLATE KV,
    Spare7      DECIMAL(18,2),
    Spare8      INT,
    Spare9      INT,
    Spare10     DATETIME,
    ZDR         VARCHAR(20)  COLLATE KV,
    ZDRQ        DATETIME,
    OrderID     VARCHAR(30)  COLLATE KV,
    NoticeID    VARCHAR(30)  COLLATE KV,
    SingleID    VARCHAR(30)  COLLATE KV
);

CREATE TABLE FinAdjustmentListMX (
    DJBH          VARCHAR(30)  COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20)  COLLATE KV,
    SpProperty1   VARCHAR(6)   COLLATE KV,
    SpProperty2   VARCHAR(6)   COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2),
    DJ            DECIMAL(10,2),
    ZK            DECIMAL(10,2),
    JE            DECIMAL(18,2),
    BZJ           DECIMAL(18,2),
    VIP           DECIMAL(18,2),
    BZJE          DECIMAL(18,2),
    BCJE          DECIMAL(18,2),
    Remark        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(20)  COLLATE KV,
    YYY1          VARCHAR(20)  COLLATE KV,
    YYY2          VARCHAR(20)  COLLATE KV,
    YYY3          VARCHAR(20)  COLLATE KV,
    YYY4          VARCHAR(20)  COLLATE KV,
    Spare1        VARCHAR(50)  COLLATE KV,
    Spare2        VARCHAR(50)  COLLATE KV,
    Spare3        VARCHAR(50)  COLLATE KV,
    Spare4        VARCHAR(50)  COLLATE KV,
    Spare5        DECIMAL(18,2),
    Spare6        DECIMAL(18,2),
    Spare7        DECIMAL(18,2),
    Spare8        INT,
    Spare9        INT,
    Spare10       DATETIME,
    BusinessWayID VARCHAR(10)  COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

CREATE TRIGGER FinAdjustmentListMX_NextMXBH AFTER INSERT ON FinAdjustmentListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE FinAdjustmentListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM FinAdjustmentListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The dealer price adjustments' lines with their header and the dealer's name for the adjustment
-- statistics; the states as numbers so that "Stop<>1" reads an unset state as not stopped.
CREATE VIEW VW_CutmerSpListPriceAdj AS
SELECT h.DJBH, h.DJRQ, h.ZDR, h.ZDRQ, h.Checker, h.checkTime, h.ReChecker, h.ReCheckTime, h.stoper, h.stopTime,
       h.executer, h.executTime, h.CustomerID, c.CustomerName, l.ProductID, COALESCE(l.ProductName, s.ProductName)
       AS ProductName, l.OutPrice1, l.OutPrice2, l.OutPrice3, l.OutPrice4, l.isPass, l.remark,
       CAST(COALESCE(h.Checked, 0) AS INTEGER) AS Checked, CAST(COALESCE(h.ReChecked, 0) AS INTEGER) AS ReChecked,
       CAST(COALESCE(h.Stop, 0) AS INTEGER) AS Stop
FROM CutmerSpListPriceAdj h
JOIN CutmerSpListPriceAdjMx l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList c ON c.CustomerID = h.CustomerID
LEFT JOIN SpList s ON s.ProductID = l.ProductID;

-- The member-card batch recharge lines with their header and the transaction kind's name; the
-- line's own remark, control flag, end date and ticket number carry a 1.
CREATE VIEW VW_CardBatchRechargeBalance AS
SELECT M.Account, M.UserName, M.CardNo, M.Transcode, T.ChnName, M.Amount, M.Opid, M.Remark AS Remark1,
       M.ControlDataIF AS ControlDataIF1, M.EndDate AS EndDate1, M.BillNo AS BillNo1, R.BatchRecID, R.CreateTime,
       R.CreateOp, R.DM1, R.Checked, R.CheckR, R.CheckTime, R.RechargeID, R.RechargeR, R.RechargeTime, R.Stoped,
       R.StopR, R.StopTime, R.Remark, R.BillNo, R.ControlDataIF, R.EndDate, M.BatchMXBH,
       M.BatchRecID AS BatchRecID1, M.BatchNo, M.CreateTime AS CreateTime1
FROM CardBatchRechargeMX M
JOIN CardBatchRecharge R ON R.BatchRecID = M.BatchRecID
LEFT JOIN vip_TranCD T ON T.code = M.Transcode;
