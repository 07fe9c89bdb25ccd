-- Price, cost and customer price adjustment documents: a header per document, its lines per product.
-- Flags are "1" set, "0" or NULL not set.
CREATE TABLE PriceAdjustList (
    DJBH      VARCHAR(50) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    ZDR       VARCHAR(50) COLLATE KV,
    ZDRQ      DATETIME,
    Checked   CHAR(1)     COLLATE KV,
    Checker   VARCHAR(50) COLLATE KV,
    CheckRQ   DATETIME,
    Stop      CHAR(1)     COLLATE KV,
    Acception CHAR(1)     COLLATE KV,
    Executed  CHAR(1)     COLLATE KV
);

CREATE TABLE PriceAdjustListMX (
    DJBH      VARCHAR(50) COLLATE KV NOT NULL,
    ProductID VARCHAR(50) COLLATE KV NOT NULL,
    InPrice1  DECIMAL(18,2),
    InPrice2  DECIMAL(18,2),
    InPrice3  DECIMAL(18,2),
    InPrice4  DECIMAL(18,2),
    OutPrice1 DECIMAL(18,2),
    OutPrice2 DECIMAL(18,2),
    OutPrice3 DECIMAL(18,2),
    OutPrice4 DECIMAL(18,2),
    PRIMARY KEY (DJBH, ProductID)
) WITHOUT ROWID;

CREATE TABLE CostAdjustList (
    DJBH      VARCHAR(50) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    ZDR       VARCHAR(50) COLLATE KV,
    ZDRQ      DATETIME,
    Checked   CHAR(1)     COLLATE KV,
    Checker   VARCHAR(50) COLLATE KV,
    CheckRQ   DATETIME,
    Stop      CHAR(1)     COLLATE KV,
    Acception CHAR(1)     COLLATE KV,
    Executed  CHAR(1)     COLLATE KV
);

CREATE TABLE CostAdjustListMX (
    DJBH      VARCHAR(50) COLLATE KV NOT NULL,
    ProductID VARCHAR(50) COLLATE KV NOT NULL,
    CostPrice DECIMAL(18,2),
    PRIMARY KEY (DJBH, ProductID)
) WITHOUT ROWID;

-- One customer's new sales prices: checked, re-checked, then executed line by line (isPass "1").
CREATE TABLE CutmerSpListPriceAdj (
    DJBH        VARCHAR(50) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    ZDR         VARCHAR(50) COLLATE KV,
    ZDRQ        DATETIME,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(50) COLLATE KV,
    checkTime   DATETIME,
    ReChecked   CHAR(1)     COLLATE KV,
    ReChecker   VARCHAR(50) COLLATE KV,
    ReCheckTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    stoper      VARCHAR(50) COLLATE KV,
    stopTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    executer    VARCHAR(30) COLLATE KV,
    executTime  DATETIME,
    CustomerID  VARCHAR(60) COLLATE KV
);

CREATE TABLE CutmerSpListPriceAdjMx (
    DJBH        VARCHAR(50)  COLLATE KV NOT NULL,
    ProductID   VARCHAR(50)  COLLATE KV NOT NULL,
    ProductName VARCHAR(50)  COLLATE KV,
    OutPrice1   DECIMAL(18,2),
    OutPrice2   DECIMAL(18,2),
    OutPrice3   DECIMAL(18,2),
    OutPrice4   DECIMAL(18,2),
    isPass      CHAR(1)      COLLATE KV,
    remark      VARCHAR(480) COLLATE KV,
    PRIMARY KEY (DJBH, ProductID)
) WITHOUT ROWID;
