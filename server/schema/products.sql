-- Products, their property and specification code lists, prices and the barcode layout.

-- Products. Stop "1" means stopped; SpProperty1..9 hold codes of the property lists.
CREATE TABLE SpList (
    ProductID   CHAR(20)      COLLATE KV NOT NULL PRIMARY KEY,
    ProductName VARCHAR(30)   COLLATE KV,
    ProductDW   CHAR(4)       COLLATE KV,
    SpProperty1 VARCHAR(6)    COLLATE KV,
    SpProperty2 VARCHAR(6)    COLLATE KV,
    SpProperty3 VARCHAR(6)    COLLATE KV,
    SpProperty4 VARCHAR(6)    COLLATE KV,
    SpProperty5 VARCHAR(6)    COLLATE KV,
    SpProperty6 VARCHAR(6)    COLLATE KV,
    SpProperty7 VARCHAR(6)    COLLATE KV,
    SpProperty8 VARCHAR(6)    COLLATE KV,
    SpProperty9 VARCHAR(6)    COLLATE KV,
    InPrice1    DECIMAL(10,2),
    InPrice2    DECIMAL(10,2),
    InPrice3    DECIMAL(10,2),
    InPrice4    DECIMAL(10,2),
    OutPrice1   DECIMAL(10,2),
    OutPrice2   DECIMAL(10,2),
    OutPrice3   DECIMAL(10,2),
    OutPrice4   DECIMAL(10,2),
    CostPrice   DECIMAL(10,2),
    PicInfo     NVARCHAR(100) COLLATE KV,
    BarCode     CHAR(20)      COLLATE KV,
    Stop        CHAR(1)       COLLATE KV,
    CreateUser  VARCHAR(10)   COLLATE KV,
    CreateDate  DATETIME,
    Remark      VARCHAR(200)  COLLATE KV,
    Spare1      CHAR(1)       COLLATE KV,
    Spare2      CHAR(20)      COLLATE KV,
    Spare3      VARCHAR(50)   COLLATE KV,
    Spare4      VARCHAR(50)   COLLATE KV,
    Spare5      DECIMAL(10,2),
    Spare6      DECIMAL(10,2),
    Spare7      DECIMAL(10,2),
    Spare8      INT,
    Spare9      INT,
    Spare10     DATETIME,
    XGCS        INT
) WITHOUT ROWID;

-- Values of the nine product properties.
CREATE TABLE SpProperty1 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty2 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty3 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty4 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty5 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty6 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty7 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty8 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SpProperty9 (
    GGDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC VARCHAR(30) COLLATE KV
);

-- Brands.
CREATE TABLE PinPai (
    PPDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    PPMC VARCHAR(30) COLLATE KV
);

-- Specification axis one (colours) and axis two (sizes, with their place in the size matrices).
CREATE TABLE Guige1 (
    GGDM  VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC  VARCHAR(50) COLLATE KV,
    XZ    CHAR(1)     COLLATE KV,
    State CHAR(1)     COLLATE KV
);
CREATE TABLE Guige2 (
    GGDM  VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GGMC  VARCHAR(30) COLLATE KV,
    GGWZ1 INT,
    GGWZ2 INT,
    XZ    CHAR(1)     COLLATE KV,
    State CHAR(1)     COLLATE KV
);

-- Named sets of axis values and their members.
CREATE TABLE Group1 (
    GroupID   VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GroupName VARCHAR(30) COLLATE KV
);
CREATE TABLE Group1MX (
    GroupID VARCHAR(6) COLLATE KV NOT NULL,
    GGDM    VARCHAR(6) COLLATE KV NOT NULL,
    PRIMARY KEY (GroupID, GGDM)
);
CREATE TABLE Group2 (
    GroupID   VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GroupName VARCHAR(30) COLLATE KV
);
CREATE TABLE Group2MX (
    GroupID VARCHAR(6) COLLATE KV NOT NULL,
    GGDM    VARCHAR(6) COLLATE KV NOT NULL,
    PRIMARY KEY (GroupID, GGDM)
);

-- The colours and sizes a product exists in.
CREATE TABLE SpGuige1 (
    SPDM VARCHAR(20) COLLATE KV NOT NULL,
    GGDM VARCHAR(6)  COLLATE KV NOT NULL,
    PRIMARY KEY (SPDM, GGDM)
);
CREATE TABLE SpGuige2 (
    SPDM VARCHAR(20) COLLATE KV NOT NULL,
    GGDM VARCHAR(6)  COLLATE KV NOT NULL,
    PRIMARY KEY (SPDM, GGDM)
);

-- Units of measure.
CREATE TABLE Danwei (
    DWDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    DWMC VARCHAR(30) COLLATE KV
);

-- Price columns of the product list: PriceName names an SpList column, Caption is its display name.
CREATE TABLE PriceList (
    PriceID   VARCHAR(6)  COLLATE KV NOT NULL,
    PriceName VARCHAR(20) COLLATE KV NOT NULL,
    Caption   VARCHAR(30) COLLATE KV,
    PRIMARY KEY (PriceID, PriceName)
);

-- Where product, colour and size codes stand inside a scanned barcode.
CREATE TABLE BarCode (
    id       INTEGER PRIMARY KEY,
    spstart  NUMERIC(18,0),
    splengh  NUMERIC(18,0),
    G1start  NUMERIC(18,0),
    G1lengh  NUMERIC(18,0),
    G2start  NUMERIC(18,0),
    G2lengh  NUMERIC(18,0),
    PRI      INT
);

-- Customers' own product lists: the product's columns per customer, with the customer's prices.
-- Stop "1" means stopped.
CREATE TABLE cutmerSpList (
    customerID  VARCHAR(20)   COLLATE KV NOT NULL,
    ProductID   CHAR(20)      COLLATE KV NOT NULL,
    ProductName VARCHAR(30)   COLLATE KV,
    ProductDW   CHAR(4)       COLLATE KV,
    SpProperty1 VARCHAR(6)    COLLATE KV,
    SpProperty2 VARCHAR(6)    COLLATE KV,
    SpProperty3 VARCHAR(6)    COLLATE KV,
    SpProperty4 VARCHAR(6)    COLLATE KV,
    SpProperty5 VARCHAR(6)    COLLATE KV,
    SpProperty6 VARCHAR(6)    COLLATE KV,
    SpProperty7 VARCHAR(6)    COLLATE KV,
    SpProperty8 VARCHAR(6)    COLLATE KV,
    SpProperty9 VARCHAR(6)    COLLATE KV,
    OutPrice1   DECIMAL(10,2),
    OutPrice2   DECIMAL(10,2),
    OutPrice3   DECIMAL(10,2),
    OutPrice4   DECIMAL(10,2),
    CostPrice   DECIMAL(10,2),
    Stop        CHAR(1)       COLLATE KV,
    PRIMARY KEY (customerID, ProductID)
) WITHOUT ROWID;
