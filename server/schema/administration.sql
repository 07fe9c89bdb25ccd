-- Administration code lists, order fairs and promotion kinds read by the cache download.

CREATE TABLE DeliveryType (
    LXDM VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    LXMC VARCHAR(30) COLLATE KV
);
CREATE TABLE TransferType (
    LXDM VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    LXMC VARCHAR(20) COLLATE KV
);

-- Carriers and their delivery type.
CREATE TABLE DeliveryList (
    DeliveryID   VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    DeliveryName VARCHAR(100) COLLATE KV,
    LXDM         VARCHAR(20)  COLLATE KV
);

-- Business ways with their price column (a PriceName of PriceList) and discount.
CREATE TABLE BusinessWayList (
    BusinessWayID   VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    BusinessWayName VARCHAR(60) COLLATE KV,
    ZK              DECIMAL(10,2),
    JGXZ            VARCHAR(20) COLLATE KV
);

-- Stock adjustment classes.
CREATE TABLE AdjustClass (
    LBDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    LBMC VARCHAR(30) COLLATE KV
);

-- Order fairs, one row per fair, numbered by LBDM.
CREATE TABLE OrderClass (
    LBDM        VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    LBMC        VARCHAR(30) COLLATE KV,
    GLLB        VARCHAR(20) COLLATE KV,
    DJRQ        DATETIME,
    Init        CHAR(1)     COLLATE KV,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    NoticeEnd   CHAR(1)     COLLATE KV,
    Noticer     VARCHAR(10) COLLATE KV,
    NoticeTime  DATETIME,
    Acception   CHAR(1)     COLLATE KV,
    Spare1      VARCHAR(20) COLLATE KV,
    Spare2      VARCHAR(50) COLLATE KV
);

-- Code lists of the department and employee side.
CREATE TABLE BMProperty1 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE BMProperty2 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE BMProperty3 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE BMProperty4 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE BMParameter (
    CSDM VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    CSMC VARCHAR(50)  COLLATE KV,
    CSZ  VARCHAR(200) COLLATE KV
);

-- Promotion kinds, rules and rule templates (State "1" means stopped).
CREATE TABLE FA_BaseCode (
    Code        VARCHAR(3)  COLLATE KV NOT NULL PRIMARY KEY,
    Descr       VARCHAR(50) COLLATE KV,
    TableMXName VARCHAR(50) COLLATE KV
);
CREATE TABLE FA_Rules (
    Code  VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    Descr VARCHAR(200) COLLATE KV
);
CREATE TABLE FA_Expression (
    Code        VARCHAR(20)   COLLATE KV NOT NULL PRIMARY KEY,
    FA_BaseCode VARCHAR(3)    COLLATE KV,
    Descr       VARCHAR(200)  COLLATE KV,
    FA_TypeCode CHAR(1)       COLLATE KV,
    ExFilters   VARCHAR(2000) COLLATE KV,
    expression  VARCHAR(5000) COLLATE KV,
    Parameters  VARCHAR(2000) COLLATE KV,
    TableName   VARCHAR(50)   COLLATE KV,
    State       CHAR(1)       COLLATE KV
);

-- Currencies, update servers and bill state revocations.

-- Currencies with their exchange rate; NaturalCurrency marks the home currency.
CREATE TABLE M_CurrencyType (
    CurrencyTypeCode  VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    CurrencyTypeName  VARCHAR(50)  COLLATE KV,
    CurrencyTypeShort VARCHAR(50)  COLLATE KV,
    Rate              DECIMAL(18,4),
    NaturalCurrency   BIT,
    Remark            VARCHAR(200) COLLATE KV
);

-- The software-update servers customers and shops are assigned to (CustomerList.Spare3 holds SXDM).
CREATE TABLE UpdateServerList (
    SXDM       VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    ServerName VARCHAR(30) COLLATE KV,
    IP         VARCHAR(30) COLLATE KV,
    Port       VARCHAR(6)  COLLATE KV
);

-- Bill state revocations (prefix CL): one line names the source document and the states to take back.
CREATE TABLE BillClearApply (
    DJBH      VARCHAR(50) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME    COLLATE KV,
    QDDM      VARCHAR(50) COLLATE KV,
    DM1       VARCHAR(50) COLLATE KV,
    CHECKED   CHAR(1)     COLLATE KV,
    CHECKER   VARCHAR(50) COLLATE KV,
    CHECKTIME DATETIME    COLLATE KV,
    STOP      CHAR(1)     COLLATE KV,
    STOPER    VARCHAR(50) COLLATE KV,
    STOPTIME  DATETIME    COLLATE KV,
    ZDR       VARCHAR(50) COLLATE KV,
    ZDRQ      VARCHAR(50) COLLATE KV,
    Executed  CHAR(1)     COLLATE KV
);
CREATE TABLE BillClearApplyMX (
    DJBH      VARCHAR(50)  COLLATE KV NOT NULL PRIMARY KEY,
    YWDM      VARCHAR(50)  COLLATE KV,
    YWDH      VARCHAR(50)  COLLATE KV,
    CHECKED   CHAR(1)      COLLATE KV,
    ReChecked CHAR(1)      COLLATE KV,
    Executed  CHAR(1)      COLLATE KV,
    Send      CHAR(1)      COLLATE KV,
    Acception CHAR(1)      COLLATE KV,
    Stop      CHAR(1)      COLLATE KV,
    NoticeEnd CHAR(1)      COLLATE KV,
    Checker   VARCHAR(50)  COLLATE KV,
    Checktime DATETIME     COLLATE KV,
    Payment   CHAR(1)      COLLATE KV,
    JiZhang   CHAR(1)      COLLATE KV,
    Remark    VARCHAR(200) COLLATE KV
);
