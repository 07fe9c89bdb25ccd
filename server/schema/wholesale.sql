-- The wholesale documents: headers and lines of the orders and notices. An order books and reserves
-- no stock; its lines' SL1 to SL3 are the quantities its notices and bills executed.

-- The wholesale orders (PF).
CREATE TABLE WholeSalePeihuoAppList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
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
    Spare2      VARCHAR(20) COLLATE KV,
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

CREATE TABLE WholeSalePeihuoAppListMX (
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
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        VARCHAR(20) COLLATE KV,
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
CREATE TRIGGER WholeSalePeihuoAppListMX_NextMXBH AFTER INSERT ON WholeSalePeihuoAppListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE WholeSalePeihuoAppListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM WholeSalePeihuoAppListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The wholesale notices (PG); OrderID names the order a notice was made from.
CREATE TABLE WholeSalePeihuoNotList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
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
    Spare2      VARCHAR(20) COLLATE KV,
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

CREATE TABLE WholeSalePeihuoNotListMX (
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
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        VARCHAR(20) COLLATE KV,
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
CREATE TRIGGER WholeSalePeihuoNotListMX_NextMXBH AFTER INSERT ON WholeSalePeihuoNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE WholeSalePeihuoNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM WholeSalePeihuoNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The order lines with their header's wholesaler (a customer), warehouse, date and state.
CREATE VIEW vw_WholeSalePeihuoAppList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, w.CustomerName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM WholeSalePeihuoAppList h
JOIN WholeSalePeihuoAppListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList w ON w.CustomerID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The wholesale return applications (PI); their lines' SL1 to SL3 are the quantities their return
-- notices and bills executed.
CREATE TABLE WholeSalePeihuoRetAppList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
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
    Spare2      VARCHAR(20) COLLATE KV,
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

CREATE TABLE WholeSalePeihuoRetAppListMX (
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
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        VARCHAR(20) COLLATE KV,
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
CREATE TRIGGER WholeSalePeihuoRetAppListMX_NextMXBH AFTER INSERT ON WholeSalePeihuoRetAppListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE WholeSalePeihuoRetAppListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM WholeSalePeihuoRetAppListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The wholesale return notices (PJ); OrderID names the application a notice was made from.
CREATE TABLE WholeSalePeihuoRetNotList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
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
    Spare2      VARCHAR(20) COLLATE KV,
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

CREATE TABLE WholeSalePeihuoRetNotListMX (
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
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        VARCHAR(20) COLLATE KV,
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
CREATE TRIGGER WholeSalePeihuoRetNotListMX_NextMXBH AFTER INSERT ON WholeSalePeihuoRetNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE WholeSalePeihuoRetNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM WholeSalePeihuoRetNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The wholesale sales bills (PH): NoticeID and OrderID name their notice and order, FillSL the
-- fill mode of a bill made from a notice, BillType its kind.
CREATE TABLE WholeSalePeihuoList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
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
    Spare2      VARCHAR(20) COLLATE KV,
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
    FillSL      VARCHAR(1)  COLLATE KV,
    BillType    VARCHAR(10) COLLATE KV
);

CREATE TABLE WholeSalePeihuoListMX (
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
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        VARCHAR(20) COLLATE KV,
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
CREATE TRIGGER WholeSalePeihuoListMX_NextMXBH AFTER INSERT ON WholeSalePeihuoListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE WholeSalePeihuoListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM WholeSalePeihuoListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The wholesale return bills (PK).
CREATE TABLE WholeSalePeihuoRetList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    YJWG        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM3KW       VARCHAR(20) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM4KW       VARCHAR(20) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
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
    Spare2      VARCHAR(20) COLLATE KV,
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

CREATE TABLE WholeSalePeihuoRetListMX (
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
    BCJE          DECIMAL(10,2),
    REMARK        VARCHAR(200) COLLATE KV,
    CXCL          VARCHAR(200) COLLATE KV,
    YYY1          VARCHAR(10) COLLATE KV,
    YYY2          VARCHAR(10) COLLATE KV,
    YYY3          VARCHAR(10) COLLATE KV,
    YYY4          VARCHAR(10) COLLATE KV,
    Spare1        CHAR(1)     COLLATE KV,
    Spare2        VARCHAR(20) COLLATE KV,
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
CREATE TRIGGER WholeSalePeihuoRetListMX_NextMXBH AFTER INSERT ON WholeSalePeihuoRetListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE WholeSalePeihuoRetListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM WholeSalePeihuoRetListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- The notice lines with their header's wholesaler, warehouse, date, state and source.
CREATE VIEW vw_WholeSalePeihuoNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, w.CustomerName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM WholeSalePeihuoNotList h
JOIN WholeSalePeihuoNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList w ON w.CustomerID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The return application lines with their header.
CREATE VIEW vw_WholeSalePeihuoRetAppList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, w.CustomerName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM WholeSalePeihuoRetAppList h
JOIN WholeSalePeihuoRetAppListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList w ON w.CustomerID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The return notice lines with their header.
CREATE VIEW vw_WholeSalePeihuoRetNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, w.CustomerName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM WholeSalePeihuoRetNotList h
JOIN WholeSalePeihuoRetNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList w ON w.CustomerID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The sales bill lines with their header: the quantities billed to a wholesaler so far.
CREATE VIEW vw_WholeSalePeihuoList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, w.CustomerName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM WholeSalePeihuoList h
JOIN WholeSalePeihuoListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList w ON w.CustomerID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The return bill lines with their header: the quantities a wholesaler returned so far.
CREATE VIEW vw_WholeSalePeihuoRetList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK,
       l.JE, l.BZJ, l.BZJE, h.QDDM, h.DM1, w.CustomerName AS DM1MC, h.DM2, s2.StorageName AS DM2MC,
       date(h.DJRQ) AS DJRQ, h.Stop, h.Send, h.Acception, h.Checked, h.Executed, h.NoticeEnd, h.SendTime, h.Sender,
       h.AccTime, h.Accepter, h.CheckTime, h.Checker, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.YJWG,
       p.ProductName, g1.GGMC AS SX1MC, g2.GGMC AS SX2MC, p.SpProperty1 AS SPLB, c.GGMC AS LBMC, h.Remark AS Expr5
FROM WholeSalePeihuoRetList h
JOIN WholeSalePeihuoRetListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList w ON w.CustomerID = h.DM1 LEFT JOIN StorageList s2 ON s2.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID LEFT JOIN SpProperty1 c ON c.GGDM = p.SpProperty1
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1 LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_WholeSalePeihuo AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_WholeSalePeihuoList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_WholeSalePeihuoRetList;
-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_WholeSaleOrder AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_WholeSalePeihuoAppList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_WholeSalePeihuoRetAppList;
-- The documents' lines and their returns' lines, the returns' quantities and amounts negative.
CREATE VIEW vw_WholeSaleNotice AS
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       SL * 1.0 AS SL, SL1 * 1.0 AS SL1, SL2 * 1.0 AS SL2, SL3 * 1.0 AS SL3, JE * 1.0 AS JE, BZJE * 1.0 AS BZJE
FROM vw_WholeSalePeihuoNotList
UNION ALL
SELECT DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, DJ, ZK, BZJ, QDDM, DM1, DM1MC, DM2, DM2MC, DJRQ, Stop, Send, Acception, Checked, Executed, NoticeEnd, SendTime, Sender, AccTime, Accepter, CheckTime, Checker, OrderID, NoticeID, DJGL, ZDR, ZDRQ, YJWG, ProductName, SX1MC, SX2MC, SPLB, LBMC, Expr5,
       -SL * 1.0 AS SL, -SL1 * 1.0 AS SL1, -SL2 * 1.0 AS SL2, -SL3 * 1.0 AS SL3, -JE * 1.0 AS JE, -BZJE * 1.0 AS BZJE
FROM vw_WholeSalePeihuoRetNotList;

-- The size-column statistics' views: the line views with each line's size position GGWZ2.
CREATE VIEW VW_WholeSalePeihuoListExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuoList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoRetListExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuoRetList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuo v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoAppListExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuoAppList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoRetAppListExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuoRetAppList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoOrderExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSaleOrder v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoNotListExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuoNotList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoRetNotListExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSalePeihuoRetNotList v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
CREATE VIEW VW_WholeSalePeihuoNoticeExp AS SELECT v.*, g.GGWZ2 FROM vw_WholeSaleNotice v LEFT JOIN Guige2 g ON g.GGDM = v.SpProperty2;
