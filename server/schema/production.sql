-- The production receipt documents: the processors (contract manufacturers) and their types, the
-- production plans (M_producePlan, kept by the head office; the notices read them) and the receipt
-- notices (PM) made from them. Flags are one-character texts, "1" set, "0" or NULL not set; a notice
-- books and reserves nothing.

-- Processor types: Up names the parent type (none for the top), UPCode is the type's path code.
CREATE TABLE M_ProcessorType (
    Code   VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    Name   VARCHAR(50) COLLATE KV,
    Up     VARCHAR(10) COLLATE KV,
    UPCode VARCHAR(60) COLLATE KV
);

CREATE TABLE M_Processor (
    ProcessorCode VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    ProcessorName VARCHAR(50) COLLATE KV,
    TypeCode      VARCHAR(10) COLLATE KV,
    CurrencyType  VARCHAR(6)  COLLATE KV,
    Rate          DECIMAL(10,4),
    Stop          CHAR(1)     COLLATE KV DEFAULT '0'
);

CREATE VIEW VWM_Processor AS
SELECT p.ProcessorCode, p.ProcessorName, p.TypeCode, t.Name AS processortypename, t.UPCode,
       p.CurrencyType, p.CurrencyType AS CurrencyTypeName, p.Rate
FROM M_Processor p
LEFT JOIN M_ProcessorType t ON t.Code = p.TypeCode;

-- A plan line's SL and SL1 hold the planned quantity, SL3 the quantity on stored notices not stopped.
CREATE TABLE M_producePlan (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ          DATETIME,
    ProcessorCode VARCHAR(6)  COLLATE KV,
    QDDM          VARCHAR(6)  COLLATE KV,
    SL            DECIMAL(10,2),
    Checked       CHAR(1)     COLLATE KV DEFAULT '0',
    Checker       VARCHAR(10) COLLATE KV,
    CheckTime     DATETIME,
    Void          CHAR(1)     COLLATE KV DEFAULT '0',
    Plancomplete  CHAR(1)     COLLATE KV DEFAULT '0',
    Remark        VARCHAR(200) COLLATE KV,
    ZDR           VARCHAR(10) COLLATE KV,
    ZDRQ          DATETIME
);

CREATE TABLE M_producePlanMX (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    MXBH        INT NOT NULL,
    SPXH        INT,
    ProductID   VARCHAR(20) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL3         DECIMAL(10,2) DEFAULT 0,
    Price       DECIMAL(18,2),
    Remark      VARCHAR(200) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- Plan lines with their header.
CREATE VIEW vwM_ProducePlan AS
SELECT h.DJBH, h.DJRQ, h.ProcessorCode, h.QDDM, h.Checked, h.Void, h.Plancomplete, l.MXBH, l.SPXH, l.ProductID,
       l.SpProperty1, l.SpProperty2, l.SL, l.SL1, l.SL3, l.Price
FROM M_producePlan h
JOIN M_producePlanMX l ON l.DJBH = h.DJBH;

-- Plan lines with their cost price and the names of product, colour and size.
CREATE VIEW VWM_ProducePlanCost AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, s.ProductName, l.SL, l.SL1, l.SL3, l.SpProperty1 AS Pcolorcode,
       g1.GGMC AS pcolorname, l.SpProperty2 AS psizecode, g2.GGMC AS psizename, l.Price AS price, l.Remark,
       h.ProcessorCode, h.Checked, h.Void, h.Plancomplete
FROM M_producePlanMX l
JOIN M_producePlan h ON h.DJBH = l.DJBH
LEFT JOIN SpList s ON s.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The production receipt notices (PM): DJGL names the plan, DM1 the processor, DM2 the warehouse.
CREATE TABLE P_ProduceStorNotList (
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
    Acception   CHAR(1)     COLLATE KV DEFAULT '0',
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)     COLLATE KV DEFAULT '0',
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)     COLLATE KV DEFAULT '0',
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV DEFAULT '0',
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV DEFAULT '0',
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV DEFAULT '0',
    NoticeEnd   CHAR(1)     COLLATE KV DEFAULT '0',
    NoticeTime  DATETIME,
    RKEnd       CHAR(1)     COLLATE KV DEFAULT '0',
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

CREATE TABLE P_ProduceStorNotListMX (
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
CREATE TRIGGER P_ProduceStorNotListMX_NextMXBH AFTER INSERT ON P_ProduceStorNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE P_ProduceStorNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM P_ProduceStorNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Notice lines with their header (the view names differ in case only, so one view serves both).
CREATE VIEW VWP_ProduceStorNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, s.ProductName, l.SpProperty1, g1.GGMC AS GG1MC, l.SpProperty2,
       g2.GGMC AS GG2MC, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE, l.REMARK, h.DJRQ, h.DJGL, h.QDDM,
       h.DM1, h.DM2, h.ZDR, h.Checked, h.Stop, h.Executed, h.NoticeEnd, h.Spare5, h.Spare8, h.Spare9,
       p.Plancomplete
FROM P_ProduceStorNotList h
JOIN P_ProduceStorNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN SpList s ON s.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
LEFT JOIN M_producePlan p ON p.DJBH = h.DJGL;

-- The production receipts (PE) made from a checked notice: NoticeID names the notice, DJGL its plan,
-- DM1 the processor, DM2 the receiving warehouse. Acception books the lines into DM2 (the stock rules).
CREATE TABLE P_ProduceInStorage (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    NoticeID    VARCHAR(30) COLLATE KV,
    OrderID     VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    Manager     VARCHAR(10) COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL2         DECIMAL(10,2),
    SL3         DECIMAL(10,2),
    JE          DECIMAL(10,2),
    BZJE        DECIMAL(10,2),
    SJJE        DECIMAL(10,2),
    Acception   CHAR(1)     COLLATE KV DEFAULT '0',
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)     COLLATE KV DEFAULT '0',
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)     COLLATE KV DEFAULT '0',
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV DEFAULT '0',
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV DEFAULT '0',
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV DEFAULT '0',
    NoticeEnd   CHAR(1)     COLLATE KV DEFAULT '0',
    RKEnd       CHAR(1)     COLLATE KV DEFAULT '0',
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
    ZDRQ        DATETIME
);

-- SL the received quantity, SL1 the notice's open quantity when the line was made, SL2 = SL1 - SL,
-- SL3 the quantity on its return notices not stopped.
CREATE TABLE P_ProduceInStorageMX (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20) COLLATE KV,
    SpProperty1   VARCHAR(6) COLLATE KV,
    SpProperty2   VARCHAR(6) COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2) DEFAULT 0,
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

CREATE TRIGGER P_ProduceInStorageMX_NextMXBH AFTER INSERT ON P_ProduceInStorageMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE P_ProduceInStorageMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM P_ProduceInStorageMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Receipt lines with their header.
CREATE VIEW VWP_ProduceInStorage AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, s.ProductName, l.SpProperty1, g1.GGMC AS GG1MC, l.SpProperty2,
       g2.GGMC AS GG2MC, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE, l.REMARK, h.DJRQ, h.DJGL,
       h.NoticeID, h.QDDM, h.DM1, h.DM2, h.ZDR, h.Acception, h.AccTime, h.Stop, h.Executed, h.Spare5, h.Spare8,
       p.Plancomplete
FROM P_ProduceInStorage h
JOIN P_ProduceInStorageMX l ON l.DJBH = h.DJBH
LEFT JOIN SpList s ON s.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
LEFT JOIN M_producePlan p ON p.DJBH = h.DJGL;

-- The production return notices (PB) made from an accepted receipt: OrderID names the receipt, DJGL its
-- plan, DM1 the processor, DM2 the warehouse the goods go back from. A checked, live, unfinished notice
-- reserves its open lines (SL - SL1) in DM2 (the stock rules); it books nothing.
CREATE TABLE P_ProduceRetNotList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    NoticeID    VARCHAR(30) COLLATE KV,
    OrderID     VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    Manager     VARCHAR(10) COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL2         DECIMAL(10,2),
    SL3         DECIMAL(10,2),
    JE          DECIMAL(10,2),
    BZJE        DECIMAL(10,2),
    SJJE        DECIMAL(10,2),
    Acception   CHAR(1)     COLLATE KV DEFAULT '0',
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)     COLLATE KV DEFAULT '0',
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)     COLLATE KV DEFAULT '0',
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV DEFAULT '0',
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV DEFAULT '0',
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV DEFAULT '0',
    NoticeEnd   CHAR(1)     COLLATE KV DEFAULT '0',
    RKEnd       CHAR(1)     COLLATE KV DEFAULT '0',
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
    ZDRQ        DATETIME
);

-- SL the quantity to return, SL1 the quantity returned on returns not stopped.
CREATE TABLE P_ProduceRetNotListMX (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20) COLLATE KV,
    SpProperty1   VARCHAR(6) COLLATE KV,
    SpProperty2   VARCHAR(6) COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2) DEFAULT 0,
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

CREATE TRIGGER P_ProduceRetNotListMX_NextMXBH AFTER INSERT ON P_ProduceRetNotListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE P_ProduceRetNotListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM P_ProduceRetNotListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Return notice lines with their header (one view for every spelling of its name).
CREATE VIEW VWP_ProduceRetNotList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, s.ProductName, l.SpProperty1, g1.GGMC AS GG1MC, l.SpProperty2,
       g2.GGMC AS GG2MC, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE, l.REMARK, h.DJRQ, h.DJGL,
       h.OrderID, h.QDDM, h.DM1, h.DM2, h.ZDR, h.Checked, h.Stop, h.Executed, h.NoticeEnd, h.Spare5, h.Spare8,
       h.Spare9, p.Plancomplete
FROM P_ProduceRetNotList h
JOIN P_ProduceRetNotListMX l ON l.DJBH = h.DJBH
LEFT JOIN SpList s ON s.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
LEFT JOIN M_producePlan p ON p.DJBH = h.DJGL;

-- The production returns (PO) made from a checked return notice: NoticeID names the notice. Send books
-- the lines out of DM2 (the stock rules).
CREATE TABLE P_ProduceRetList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
    NoticeID    VARCHAR(30) COLLATE KV,
    OrderID     VARCHAR(30) COLLATE KV,
    JGXZ        VARCHAR(10) COLLATE KV,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    DM3         VARCHAR(6) COLLATE KV,
    DM4         VARCHAR(6) COLLATE KV,
    DM5         VARCHAR(6) COLLATE KV,
    DM1KW       VARCHAR(20) COLLATE KV,
    DM2KW       VARCHAR(20) COLLATE KV,
    Manager     VARCHAR(10) COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL2         DECIMAL(10,2),
    SL3         DECIMAL(10,2),
    JE          DECIMAL(10,2),
    BZJE        DECIMAL(10,2),
    SJJE        DECIMAL(10,2),
    Acception   CHAR(1)     COLLATE KV DEFAULT '0',
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)     COLLATE KV DEFAULT '0',
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)     COLLATE KV DEFAULT '0',
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV DEFAULT '0',
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV DEFAULT '0',
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV DEFAULT '0',
    NoticeEnd   CHAR(1)     COLLATE KV DEFAULT '0',
    RKEnd       CHAR(1)     COLLATE KV DEFAULT '0',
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
    ZDRQ        DATETIME
);

-- SL the returned quantity, SL1 the notice's open quantity when the line was made, SL2 = SL1 - SL.
CREATE TABLE P_ProduceRetListMX (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20) COLLATE KV,
    SpProperty1   VARCHAR(6) COLLATE KV,
    SpProperty2   VARCHAR(6) COLLATE KV,
    SL            DECIMAL(10,2),
    SL1           DECIMAL(10,2),
    SL2           DECIMAL(10,2),
    SL3           DECIMAL(10,2) DEFAULT 0,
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

CREATE TRIGGER P_ProduceRetListMX_NextMXBH AFTER INSERT ON P_ProduceRetListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE P_ProduceRetListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM P_ProduceRetListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- Return lines with their header.
CREATE VIEW VWP_ProduceRetList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, s.ProductName, l.SpProperty1, g1.GGMC AS GG1MC, l.SpProperty2,
       g2.GGMC AS GG2MC, l.SL, l.SL1, l.SL2, l.SL3, l.DJ, l.ZK, l.JE, l.BZJ, l.BZJE, l.REMARK, h.DJRQ, h.DJGL,
       h.NoticeID, h.QDDM, h.DM1, h.DM2, h.ZDR, h.Send, h.SendTime, h.Stop, h.Spare5, h.Spare8
FROM P_ProduceRetList h
JOIN P_ProduceRetListMX l ON l.DJBH = h.DJBH
LEFT JOIN SpList s ON s.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2;

-- The lines of the four production documents in one shape for the statistics and analyses: Kind is
-- the number prefix (PM, PB notices; PE receipts; PO returns). A return counts as confirmed when it
-- is sent. The states are numbers so that "Stop<>1" and "isnull(Stop,0)<>1" read alike.
CREATE VIEW VWP_ProduceStatLines AS
SELECT d.Kind, d.DJBH, d.DJRQ, d.CheckTime, d.Checker, d.YJWG, d.OrderID, d.NoticeID, d.DJGL, d.ZDR, d.ZDRQ,
       d.DM1, pr.ProcessorName AS DM1MC, d.DM2, st.StorageName AS DM2MC, d.ProductID, s.ProductName,
       s.ProductName AS Spmc, s.SpProperty1 AS SPLB, c1.GGMC AS LBMC, d.SpProperty1, g1.GGMC AS SX1MC,
       d.SpProperty2, g2.GGMC AS SX2MC, g2.GGWZ1, g2.GGWZ2, d.SL, d.BZJ, d.BZJE, d.DJ, d.ZK, d.JE,
       CAST(COALESCE(d.Checked, 0) AS INTEGER) AS Checked, CAST(COALESCE(d.Acception, 0) AS INTEGER) AS Acception,
       d.AccTime, d.Accepter, CAST(COALESCE(d.Stop, 0) AS INTEGER) AS Stop, d.Expr5,
       s.SpProperty1 AS dldm, c1.GGMC AS dlmc, s.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, s.SpProperty7 AS SX7DM,
       c7.GGMC AS SX7MC, s.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, c5.GGMC AS SX5MC, s.SpProperty5 AS SX5DM,
       s.SpProperty3 AS nfdm, c3.GGMC AS nfmc, s.SpProperty2 AS jjdm, c2.GGMC AS jjmc, s.SpProperty9 AS ppdm,
       c9.GGMC AS ppmc
FROM (
    SELECT 'PM' AS Kind, h.DJBH, h.DJRQ, h.CheckTime, h.Checker, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR,
           h.ZDRQ, h.DM1, h.DM2, h.Checked, h.Acception, h.AccTime, h.Accepter, h.Stop, h.Remark AS Expr5,
           l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.BZJE, l.DJ, l.ZK, l.JE
    FROM P_ProduceStorNotList h JOIN P_ProduceStorNotListMX l ON l.DJBH = h.DJBH
    UNION ALL
    SELECT 'PB', h.DJBH, h.DJRQ, h.CheckTime, h.Checker, NULL, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.DM1,
           h.DM2, h.Checked, h.Acception, h.AccTime, h.Accepter, h.Stop, h.Remark, l.ProductID, l.SpProperty1,
           l.SpProperty2, l.SL, l.BZJ, l.BZJE, l.DJ, l.ZK, l.JE
    FROM P_ProduceRetNotList h JOIN P_ProduceRetNotListMX l ON l.DJBH = h.DJBH
    UNION ALL
    SELECT 'PE', h.DJBH, h.DJRQ, h.CheckTime, h.Checker, NULL, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.DM1,
           h.DM2, h.Checked, h.Acception, h.AccTime, h.Accepter, h.Stop, h.Remark, l.ProductID, l.SpProperty1,
           l.SpProperty2, l.SL, l.BZJ, l.BZJE, l.DJ, l.ZK, l.JE
    FROM P_ProduceInStorage h JOIN P_ProduceInStorageMX l ON l.DJBH = h.DJBH
    UNION ALL
    SELECT 'PO', h.DJBH, h.DJRQ, h.CheckTime, h.Checker, NULL, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ, h.DM1,
           h.DM2, h.Checked, h.Send, h.SendTime, h.Sender, h.Stop, h.Remark, l.ProductID, l.SpProperty1,
           l.SpProperty2, l.SL, l.BZJ, l.BZJE, l.DJ, l.ZK, l.JE
    FROM P_ProduceRetList h JOIN P_ProduceRetListMX l ON l.DJBH = h.DJBH
) d
LEFT JOIN M_Processor pr ON pr.ProcessorCode = d.DM1
LEFT JOIN StorageList st ON st.StorageID = d.DM2
LEFT JOIN SpList s ON s.ProductID = d.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = d.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = d.SpProperty2
LEFT JOIN SpProperty1 c1 ON c1.GGDM = s.SpProperty1
LEFT JOIN SpProperty2 c2 ON c2.GGDM = s.SpProperty2
LEFT JOIN SpProperty3 c3 ON c3.GGDM = s.SpProperty3
LEFT JOIN SpProperty5 c5 ON c5.GGDM = s.SpProperty5
LEFT JOIN SpProperty6 c6 ON c6.GGDM = s.SpProperty6
LEFT JOIN SpProperty7 c7 ON c7.GGDM = s.SpProperty7
LEFT JOIN SpProperty8 c8 ON c8.GGDM = s.SpProperty8
LEFT JOIN SpProperty9 c9 ON c9.GGDM = s.SpProperty9;

-- The statistics' views by the documents they cover (Stm_GetQueryDataFromServer reads the same lines
-- by these names and by the four document views' names).
CREATE VIEW VWP_ProduceNotice AS SELECT * FROM VWP_ProduceStatLines WHERE Kind IN ('PM', 'PB');
CREATE VIEW VWP_ProduceInOutStor AS SELECT * FROM VWP_ProduceStatLines WHERE Kind IN ('PE', 'PO');
CREATE VIEW VWP_ProduceNoticeListExp AS SELECT * FROM VWP_ProduceStatLines WHERE Kind IN ('PM', 'PB');
CREATE VIEW VWP_ProduceStorNotListExp AS SELECT * FROM VWP_ProduceStatLines WHERE Kind = 'PM';
CREATE VIEW VWP_ProduceRetNotListExp AS SELECT * FROM VWP_ProduceStatLines WHERE Kind = 'PB';
CREATE VIEW VWP_ProduceInOutStorExp AS SELECT * FROM VWP_ProduceStatLines WHERE Kind IN ('PE', 'PO');
CREATE VIEW VWP_ProduceInStorageExp AS SELECT * FROM VWP_ProduceStatLines WHERE Kind = 'PE';
CREATE VIEW VWP_ProduceRetListExp AS SELECT * FROM VWP_ProduceStatLines WHERE Kind = 'PO';

-- The limits of the booking steps, inside their transaction: every line quantity a whole number above
-- zero; a receipt from a notice takes per variant at most what the notice has not had from the other
-- accepted receipts; a return takes at most what its return notice has not had from the other sent
-- returns, and no more than the warehouse holds in the journal.
CREATE TRIGGER P_ProduceInStorage_Limits BEFORE UPDATE OF Acception ON P_ProduceInStorage
WHEN NEW.Acception = '1' AND IFNULL(OLD.Acception, '0') <> '1'
BEGIN
    SELECT RAISE(ABORT, 'A line quantity is not a whole number above zero')
    WHERE EXISTS (SELECT 1 FROM P_ProduceInStorageMX l WHERE l.DJBH = NEW.DJBH
                  AND (IFNULL(l.SL, 0) <= 0 OR l.SL <> CAST(l.SL AS INTEGER)));
    SELECT RAISE(ABORT, 'The receipt takes more than its notice has open')
    WHERE IFNULL(NEW.NoticeID, '') <> '' AND EXISTS (
        SELECT 1 FROM P_ProduceInStorageMX l WHERE l.DJBH = NEW.DJBH
        GROUP BY l.ProductID, l.SpProperty1, l.SpProperty2
        HAVING SUM(l.SL) + IFNULL((SELECT SUM(o.SL) FROM P_ProduceInStorageMX o
                                   JOIN P_ProduceInStorage oh ON oh.DJBH = o.DJBH
                                   WHERE oh.NoticeID = NEW.NoticeID AND oh.DJBH <> NEW.DJBH
                                     AND oh.Acception = '1' AND IFNULL(oh.Stop, '0') <> '1'
                                     AND o.ProductID IS l.ProductID AND o.SpProperty1 IS l.SpProperty1
                                     AND o.SpProperty2 IS l.SpProperty2), 0)
               > IFNULL((SELECT SUM(n.SL) FROM P_ProduceStorNotListMX n WHERE n.DJBH = NEW.NoticeID
                           AND n.ProductID IS l.ProductID AND n.SpProperty1 IS l.SpProperty1
                           AND n.SpProperty2 IS l.SpProperty2), 0));
END;

CREATE TRIGGER P_ProduceRetList_Limits BEFORE UPDATE OF Send ON P_ProduceRetList
WHEN NEW.Send = '1' AND IFNULL(OLD.Send, '0') <> '1'
BEGIN
    SELECT RAISE(ABORT, 'A line quantity is not a whole number above zero')
    WHERE EXISTS (SELECT 1 FROM P_ProduceRetListMX l WHERE l.DJBH = NEW.DJBH
                  AND (IFNULL(l.SL, 0) <= 0 OR l.SL <> CAST(l.SL AS INTEGER)));
    SELECT RAISE(ABORT, 'The return takes more than its notice has open')
    WHERE IFNULL(NEW.NoticeID, '') <> '' AND EXISTS (
        SELECT 1 FROM P_ProduceRetListMX l WHERE l.DJBH = NEW.DJBH
        GROUP BY l.ProductID, l.SpProperty1, l.SpProperty2
        HAVING SUM(l.SL) + IFNULL((SELECT SUM(o.SL) FROM P_ProduceRetListMX o
                                   JOIN P_ProduceRetList oh ON oh.DJBH = o.DJBH
                                   WHERE oh.NoticeID = NEW.NoticeID AND oh.DJBH <> NEW.DJBH
                                     AND oh.Send = '1' AND IFNULL(oh.Stop, '0') <> '1'
                                     AND o.ProductID IS l.ProductID AND o.SpProperty1 IS l.SpProperty1
                                     AND o.SpProperty2 IS l.SpProperty2), 0)
               > IFNULL((SELECT SUM(n.SL) FROM P_ProduceRetNotListMX n WHERE n.DJBH = NEW.NoticeID
                           AND n.ProductID IS l.ProductID AND n.SpProperty1 IS l.SpProperty1
                           AND n.SpProperty2 IS l.SpProperty2), 0));
    -- the stock limit holds where the journal books the return out of the warehouse
    SELECT RAISE(ABORT, 'The return takes more than the warehouse holds')
    WHERE EXISTS (SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'P_ProduceRetList'
                  AND name LIKE 'stk\_%' ESCAPE '\')
      AND EXISTS (
        SELECT 1 FROM P_ProduceRetListMX l WHERE l.DJBH = NEW.DJBH
        GROUP BY l.ProductID, l.SpProperty1, l.SpProperty2
        HAVING SUM(l.SL) > IFNULL((SELECT SUM(j.SL) FROM CKJXCMX j WHERE j.CKDM = NEW.DM2
                                     AND j.ProductID IS l.ProductID AND j.SpProperty1 IS l.SpProperty1
                                     AND j.SpProperty2 IS l.SpProperty2), 0));
END;
