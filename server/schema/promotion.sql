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

-- Special-sale schemes: "TS" from the settings window, "TM" from the price bill's scheme page, which
-- alone sets TJLX ("0" unit prices, "1" discounts) and the shop scope SDTMSDList.
CREATE TABLE SDTMScheme (
    SchemeID      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    SchemeName    VARCHAR(60) COLLATE KV,
    BeginDatetime DATETIME,
    EndDatetime   DATETIME,
    ZDR           VARCHAR(60) COLLATE KV,
    ZDRQ          DATETIME,
    TJLX          CHAR(1)     COLLATE KV
);
CREATE TABLE SDTMSDList (
    SchemeID    VARCHAR(30) COLLATE KV NOT NULL,
    StorageID   VARCHAR(6)  COLLATE KV NOT NULL,
    StorageName VARCHAR(60) COLLATE KV,
    PRIMARY KEY (SchemeID, StorageID)
);
-- Special-event price bills (prefix "SS") against a scheme, checked, executed and stopped.
CREATE TABLE SDTMSPList (
    TMBH        VARCHAR(30)  COLLATE KV NOT NULL PRIMARY KEY,
    SchemeID    VARCHAR(30)  COLLATE KV,
    DJRQ        DATETIME,
    ZDR         VARCHAR(60)  COLLATE KV,
    ZDRQ        DATETIME,
    Checked     CHAR(1)      COLLATE KV,
    Checker     VARCHAR(60)  COLLATE KV,
    CheckTime   DATETIME,
    Executed    CHAR(1)      COLLATE KV,
    Executer    VARCHAR(60)  COLLATE KV,
    ExecuteTime DATETIME,
    Stoped      CHAR(1)      COLLATE KV,
    Stoper      VARCHAR(60)  COLLATE KV,
    StopTime    DATETIME,
    Remark      VARCHAR(200) COLLATE KV,
    BeginDate   DATETIME,
    EndDate     DATETIME
);
CREATE TABLE SDTMSPListMX (
    TMBH            VARCHAR(30)   COLLATE KV NOT NULL,
    ProductID       VARCHAR(30)   COLLATE KV NOT NULL,
    DJ              DECIMAL(18,2),
    BZJ             DECIMAL(18,2),
    ZK              DECIMAL(18,2),
    ZSZ             CHAR(1)       COLLATE KV,
    IFPointExChange CHAR(1)       COLLATE KV,
    PRIMARY KEY (TMBH, ProductID)
);
-- The price adjustments in force: the lines of executed bills under their scheme, written by
-- ST_LocalSDTMSPList and removed by the scheme's "完成".
CREATE TABLE LocalSDTMSPListHost (
    SchemeID        VARCHAR(30)   COLLATE KV NOT NULL,
    TMBH            VARCHAR(30)   COLLATE KV NOT NULL,
    ProductID       VARCHAR(30)   COLLATE KV NOT NULL,
    DJ              DECIMAL(18,2),
    BZJ             DECIMAL(18,2),
    ZK              DECIMAL(18,2),
    ZSZ             CHAR(1)       COLLATE KV,
    IFPointExChange CHAR(1)       COLLATE KV,
    Executer        VARCHAR(60)   COLLATE KV,
    ExecuteTime     DATETIME,
    PRIMARY KEY (SchemeID, TMBH, ProductID)
);

-- Spend-and-get schemes, one row per scheme and shop: cash ("CJ", PromotionsCode "0001") and
-- discount ("CZ", "0002"). StorageStr is the shop choice as shown, StorageStr1 as a condition.
CREATE TABLE PromotionsBuyAndGetrmb (
    BuyandGetBH    VARCHAR(30)   COLLATE KV NOT NULL,
    StorageID      VARCHAR(6)    COLLATE KV NOT NULL,
    PromotionsCode VARCHAR(4)    COLLATE KV,
    StartDate      DATETIME,
    StopDate       DATETIME,
    JE             DECIMAL(18,2),
    JE1            DECIMAL(18,2),
    Remark         VARCHAR(200)  COLLATE KV,
    ZDR            VARCHAR(60)   COLLATE KV,
    CreateTime     DATETIME,
    StorageStr     VARCHAR(200)  COLLATE KV,
    StorageStr1    VARCHAR(200)  COLLATE KV,
    Checked        CHAR(1)       COLLATE KV,
    Checker        VARCHAR(60)   COLLATE KV,
    CheckTime      DATETIME,
    PRIMARY KEY (BuyandGetBH, StorageID)
);
CREATE TABLE PromotionsBuyAndGetZK (
    BuyandGetBH    VARCHAR(30)   COLLATE KV NOT NULL,
    StorageID      VARCHAR(6)    COLLATE KV NOT NULL,
    PromotionsCode VARCHAR(4)    COLLATE KV,
    StartDate      DATETIME,
    StopDate       DATETIME,
    JE             DECIMAL(18,2),
    ZK             DECIMAL(18,2),
    Remark         VARCHAR(200)  COLLATE KV,
    ZDR            VARCHAR(60)   COLLATE KV,
    CreateTime     DATETIME,
    StorageStr     VARCHAR(200)  COLLATE KV,
    StorageStr1    VARCHAR(200)  COLLATE KV,
    Checked        CHAR(1)       COLLATE KV,
    Checker        VARCHAR(60)   COLLATE KV,
    CheckTime      DATETIME,
    PRIMARY KEY (BuyandGetBH, StorageID)
);

-- Points-for-cash card schemes ("PGC" + yymmdd): so many points buy a cash card of CashCardJE in the
-- shops of the MX rows, whose STATUS is "0" waiting for the check, "1" checked, "2" executed and
-- "9" in conflict with another scheme.
CREATE TABLE PointsForCashCardScheme (
    SchemeID     VARCHAR(30)   COLLATE KV NOT NULL PRIMARY KEY,
    SchemeName   VARCHAR(60)   COLLATE KV,
    PointsUnit   DECIMAL(18,2),
    CashCardJE   DECIMAL(18,2),
    BeginDate    DATETIME,
    EndDate      DATETIME,
    Checked      CHAR(1)       COLLATE KV,
    Checker      VARCHAR(60)   COLLATE KV,
    CheckedTime  DATETIME,
    Executed     CHAR(1)       COLLATE KV,
    Executer     VARCHAR(60)   COLLATE KV,
    ExecutedTime DATETIME,
    Stoped       CHAR(1)       COLLATE KV,
    Stoper       VARCHAR(60)   COLLATE KV,
    StopedTime   DATETIME,
    Documenter   VARCHAR(60)   COLLATE KV,
    DocumentTime DATETIME,
    Remark       VARCHAR(200)  COLLATE KV
);
CREATE TABLE PointsForCashCardSchemeMX (
    SchemeID VARCHAR(30) COLLATE KV NOT NULL,
    SDDM     VARCHAR(6)  COLLATE KV NOT NULL,
    STATUS   CHAR(1)     COLLATE KV,
    PRIMARY KEY (SchemeID, SDDM)
);

-- Promotion packages ("PRS"): detail rows by product property values (codes each followed by ",",
-- empty any value) and the shops the package is limited to.
CREATE TABLE PromotionRegular (
    DJBH      VARCHAR(30)   COLLATE KV NOT NULL PRIMARY KEY,
    DJMC      VARCHAR(60)   COLLATE KV,
    EndDate   DATETIME,
    JE        DECIMAL(18,2),
    Checked   CHAR(1)       COLLATE KV,
    Checker   VARCHAR(10)   COLLATE KV,
    CheckTime DATETIME,
    ZDR       VARCHAR(10)   COLLATE KV,
    ZDRQ      DATETIME
);
CREATE TABLE PromotionRegularMx (
    DJBH          VARCHAR(30)   COLLATE KV NOT NULL,
    XH            INTEGER       NOT NULL,
    SpProperty1   VARCHAR(500)  COLLATE KV,
    SpProperty2   VARCHAR(500)  COLLATE KV,
    SpProperty3   VARCHAR(500)  COLLATE KV,
    SpProperty4   VARCHAR(500)  COLLATE KV,
    SpProperty5   VARCHAR(500)  COLLATE KV,
    SpProperty6   VARCHAR(500)  COLLATE KV,
    SpProperty7   VARCHAR(500)  COLLATE KV,
    SpProperty8   VARCHAR(500)  COLLATE KV,
    SpProperty1MC VARCHAR(60)   COLLATE KV,
    SpProperty2MC VARCHAR(60)   COLLATE KV,
    SpProperty3MC VARCHAR(60)   COLLATE KV,
    SpProperty4MC VARCHAR(60)   COLLATE KV,
    SpProperty5MC VARCHAR(60)   COLLATE KV,
    SpProperty6MC VARCHAR(60)   COLLATE KV,
    SpProperty7MC VARCHAR(60)   COLLATE KV,
    SpProperty8MC VARCHAR(60)   COLLATE KV,
    DJ            DECIMAL(18,2),
    SL            DECIMAL(18,2),
    IsReq         CHAR(1)       COLLATE KV,
    PRIMARY KEY (DJBH, XH)
);
CREATE TABLE PromotionRegSD (
    DJBH VARCHAR(30) COLLATE KV NOT NULL,
    SDID VARCHAR(6)  COLLATE KV NOT NULL,
    PRIMARY KEY (DJBH, SDID)
);
