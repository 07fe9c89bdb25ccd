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
