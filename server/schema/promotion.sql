-- Promotions: the parameters the rule scripts name (InfoCode "1" VIP fields, "2" data-set fields;
-- state NULL or "1" in use, anything else stopped). Kinds, rules and templates are in the
-- administration area.
CREATE TABLE FA_Paramters (
    ParamterCode  VARCHAR(50)  COLLATE KV NOT NULL PRIMARY KEY,
    ParamterDescr VARCHAR(100) COLLATE KV,
    InfoCode      CHAR(1)      COLLATE KV,
    state         CHAR(1)      COLLATE KV,
    tablename     VARCHAR(50)  COLLATE KV,
    seq           INTEGER
);

-- Scheme bills (prefix "FA"): a scheme of rule templates, one line each; CKDM names the outlet the
-- search can ask for. Flags "1" set, anything else not.
CREATE TABLE FA_ProList (
    DJBH           VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ           DATETIME,
    CreateDatetime DATETIME DEFAULT CURRENT_TIMESTAMP,
    Checked        CHAR(1)      COLLATE KV,
    CheckR         VARCHAR(20)  COLLATE KV,
    CheckTime      DATETIME,
    Spare1         CHAR(1)      COLLATE KV,
    ReCheckR       VARCHAR(20)  COLLATE KV,
    ReCheckTime    DATETIME,
    Stop           CHAR(1)      COLLATE KV,
    StopR          VARCHAR(20)  COLLATE KV,
    StopTime       DATETIME,
    ZDR            VARCHAR(20)  COLLATE KV,
    ZDRQ           DATETIME,
    ProDescr       VARCHAR(200) COLLATE KV,
    RulesCode      VARCHAR(20)  COLLATE KV,
    Remark         VARCHAR(200) COLLATE KV,
    CKDM           VARCHAR(6)   COLLATE KV
);
-- A line names a rule template and copies its script; ExpressionID (DJBH followed by MXXH) keys the
-- line's reward rows.
CREATE TABLE FA_ProListMX (
    DJBH           VARCHAR(30)   COLLATE KV NOT NULL,
    MXXH           INTEGER       NOT NULL,
    ExpressionCode VARCHAR(20)   COLLATE KV,
    ExFilters      VARCHAR(2000) COLLATE KV,
    Expression     VARCHAR(5000) COLLATE KV,
    Parameters     VARCHAR(2000) COLLATE KV,
    TableName      VARCHAR(50)   COLLATE KV,
    ExpressionID   VARCHAR(30)   COLLATE KV,
    PRIMARY KEY (DJBH, MXXH)
);
-- The rewards of the lines, by the kind's table: points, gifts, cash, goods, discount.
CREATE TABLE FA_ExpressionPoint (
    ExpressionID VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    Points       DECIMAL(18,2)
);
CREATE TABLE FA_ExpressionGifts (
    ExpressionID VARCHAR(30) COLLATE KV NOT NULL,
    VIPGiftsCode VARCHAR(20) COLLATE KV NOT NULL,
    VIPGiftsName VARCHAR(50) COLLATE KV,
    PRIMARY KEY (ExpressionID, VIPGiftsCode)
);
CREATE TABLE FA_ExpressionCash (
    ExpressionID VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    Cash         DECIMAL(18,2)
);
CREATE TABLE FA_ExpressionSP (
    ExpressionID VARCHAR(30) COLLATE KV NOT NULL,
    ProductID    VARCHAR(20) COLLATE KV NOT NULL,
    ProductName  VARCHAR(50) COLLATE KV,
    PRIMARY KEY (ExpressionID, ProductID)
);
CREATE TABLE FA_ExpressionZK (
    ExpressionID VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    ZK           DECIMAL(18,2)
);
-- The gifts a scheme may grant.
CREATE TABLE vipGifts (
    Code VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    Name VARCHAR(50) COLLATE KV
);

-- Distribution bills (prefix "FS"): checked schemes in priority order (SPXH 1 first) put into force
-- for a period at the outlets of FA_PeiCustomerList.
CREATE TABLE FA_PeiList (
    DJBH      VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    Checked   CHAR(1)      COLLATE KV,
    Checker   VARCHAR(10)  COLLATE KV,
    CheckTime DATETIME,
    Send      CHAR(1)      COLLATE KV,
    SendR     VARCHAR(20)  COLLATE KV,
    sendTime  DATETIME,
    Stop      CHAR(1)      COLLATE KV,
    Stoper    VARCHAR(20)  COLLATE KV,
    StopTime  DATETIME,
    ZDR       VARCHAR(20)  COLLATE KV,
    ZDRQ      DATETIME,
    RulesCode VARCHAR(20)  COLLATE KV,
    BeginDate DATETIME,
    EndDate   DATETIME,
    Remark    VARCHAR(200) COLLATE KV
);
CREATE TABLE FA_PeiListMX (
    DJBH        VARCHAR(30)  COLLATE KV NOT NULL,
    SPXH        INTEGER,
    ProListDJBH VARCHAR(30)  COLLATE KV NOT NULL,
    ProDescr    VARCHAR(200) COLLATE KV,
    Remark      VARCHAR(200) COLLATE KV,
    PRIMARY KEY (DJBH, ProListDJBH)
);
CREATE TABLE FA_PeiCustomerList (
    DJBH VARCHAR(30) COLLATE KV NOT NULL,
    CKDM VARCHAR(6)  COLLATE KV NOT NULL,
    PRIMARY KEY (DJBH, CKDM)
);

-- The schemes a distribution bill may take: checked and not stopped.
CREATE VIEW VW_FAProlist AS
SELECT DJBH, ProDescr, Remark FROM FA_ProList
WHERE Checked = '1' AND IFNULL(Stop, '0') <> '1';
