-- Areas, channels, customers, suppliers and warehouses.

-- Area types (a tree by UP; UpCode is the path of codes each followed by ";") and areas.
CREATE TABLE AreaType (
    AreaTypeCode VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    AreaTypeName VARCHAR(20) COLLATE KV,
    UP           VARCHAR(20) COLLATE KV,
    UpCode       VARCHAR(50) COLLATE KV,
    IsTop        CHAR(1)     COLLATE KV
);
CREATE TABLE Area (
    QYDM   VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    QYMC   VARCHAR(30) COLLATE KV,
    Spare1 VARCHAR(20) COLLATE KV,
    Spare2 VARCHAR(20) COLLATE KV
);

-- Channel classes and channels; SJQD is the parent channel.
CREATE TABLE RouteClass (
    LBDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    LBMC VARCHAR(30) COLLATE KV
);
CREATE TABLE Route (
    QDDM     VARCHAR(6)   COLLATE KV NOT NULL PRIMARY KEY,
    QDMC     VARCHAR(30)  COLLATE KV,
    SJQD     VARCHAR(30)  COLLATE KV,
    QYDM     VARCHAR(6)   COLLATE KV,
    LBDM     VARCHAR(6)   COLLATE KV,
    QDLXR    VARCHAR(30)  COLLATE KV,
    LXRDH    VARCHAR(11)  COLLATE KV,
    LXRSJ    VARCHAR(11)  COLLATE KV,
    Email    VARCHAR(30)  COLLATE KV,
    LXRGSDZ  VARCHAR(50)  COLLATE KV,
    Remark   VARCHAR(200) COLLATE KV,
    JGXZ     CHAR(1)      COLLATE KV,
    QDZK     DECIMAL(10,2),
    LXRGSMC  VARCHAR(30)  COLLATE KV,
    LXRGSDH  VARCHAR(11)  COLLATE KV,
    LXRGSFax VARCHAR(11)  COLLATE KV,
    LXRGSWZ  VARCHAR(30)  COLLATE KV,
    Spare1   CHAR(1)      COLLATE KV,
    Spare2   VARCHAR(20)  COLLATE KV,
    Spare3   VARCHAR(50)  COLLATE KV,
    Spare4   VARCHAR(50)  COLLATE KV,
    Spare5   DECIMAL(10,2),
    Spare6   DECIMAL(10,2),
    Spare7   DECIMAL(10,2),
    Spare8   INT,
    Spare9   INT,
    Spare10  DATETIME
);

-- Supplier classes and suppliers; Spare1 "1" means stopped.
CREATE TABLE SupplierClass (
    LBDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    LBMC VARCHAR(30) COLLATE KV
);
CREATE TABLE SupplierList (
    SupplierID   CHAR(6)      COLLATE KV NOT NULL PRIMARY KEY,
    SupplierName VARCHAR(30)  COLLATE KV,
    LBDM         CHAR(6)      COLLATE KV,
    SXDM         CHAR(6)      COLLATE KV,
    QYDM         CHAR(6)      COLLATE KV,
    QDDM         CHAR(6)      COLLATE KV,
    LXR          VARCHAR(30)  COLLATE KV,
    LXRDH        VARCHAR(11)  COLLATE KV,
    LXRSJ        VARCHAR(11)  COLLATE KV,
    LXREmail     VARCHAR(30)  COLLATE KV,
    LXRGSMC      VARCHAR(30)  COLLATE KV,
    LXRGSDZ      VARCHAR(50)  COLLATE KV,
    LXRGSDH      VARCHAR(11)  COLLATE KV,
    LXRGSFax     VARCHAR(11)  COLLATE KV,
    LXRGSWZ      VARCHAR(30)  COLLATE KV,
    JGXZ         CHAR(10)     COLLATE KV,
    ZK           DECIMAL(10,2),
    Remark       VARCHAR(200) COLLATE KV,
    Spare1       CHAR(1)      COLLATE KV,
    Spare2       VARCHAR(20)  COLLATE KV,
    Spare3       VARCHAR(50)  COLLATE KV,
    Spare4       VARCHAR(50)  COLLATE KV,
    Spare5       DECIMAL(10,2),
    Spare6       DECIMAL(10,2),
    Spare7       DECIMAL(10,2),
    Spare8       INT,
    Spare9       INT,
    Spare10      DATETIME
);

-- Customer classes, ABC grades and customers (dealers, shops, branches; kind SXDM).
-- Stop "1" means in use, "0" stopped.
CREATE TABLE CustomerClass (
    LBDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    LBMC VARCHAR(50) COLLATE KV
);
CREATE TABLE CustomerABC (
    ABCCode      VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    ABCName      VARCHAR(30) COLLATE KV,
    IsOrderShare CHAR(1)     COLLATE KV
);
CREATE TABLE CustomerList (
    CustomerID        CHAR(6)      COLLATE KV NOT NULL PRIMARY KEY,
    CustomerName      VARCHAR(30)  COLLATE KV,
    SXDM              CHAR(6)      COLLATE KV,
    QDDM              CHAR(6)      COLLATE KV,
    SJJXS             VARCHAR(20)  COLLATE KV,
    Manager           VARCHAR(10)  COLLATE KV,
    ULDM              VARCHAR(20)  COLLATE KV,
    EmpCode           VARCHAR(20)  COLLATE KV,
    CSJ               VARCHAR(11)  COLLATE KV,
    CDH               VARCHAR(11)  COLLATE KV,
    CEmail            VARCHAR(30)  COLLATE KV,
    CDZ               VARCHAR(50)  COLLATE KV,
    Remark            VARCHAR(200) COLLATE KV,
    DefCK             VARCHAR(6)   COLLATE KV,
    DefStock          VARCHAR(20)  COLLATE KV,
    DefPjCK           VARCHAR(20)  COLLATE KV,
    DefPjStock        VARCHAR(20)  COLLATE KV,
    ZZStock           VARCHAR(60)  COLLATE KV,
    QYDM              CHAR(6)      COLLATE KV,
    LBDM              CHAR(6)      COLLATE KV,
    ABCCode           VARCHAR(20)  COLLATE KV,
    JGXZ              VARCHAR(10)  COLLATE KV,
    ZK                DECIMAL(10,2),
    KL                DECIMAL(10,2),
    REJGXZ            VARCHAR(10)  COLLATE KV,
    REZK              DECIMAL(10,2),
    PREJGXZ           VARCHAR(10)  COLLATE KV,
    PREZK             DECIMAL(10,2),
    DPJGXZ            VARCHAR(10)  COLLATE KV,
    DPZK              DECIMAL(10,2),
    JZLX              CHAR(1)      COLLATE KV,
    Stop              CHAR(1)      COLLATE KV,
    IsSelfShopBigArea CHAR(1)      COLLATE KV,
    Spare1            CHAR(1)      COLLATE KV,
    Spare2            VARCHAR(20)  COLLATE KV,
    Spare3            VARCHAR(50)  COLLATE KV,
    Spare4            VARCHAR(50)  COLLATE KV,
    Spare5            DECIMAL(10,2),
    Spare6            DECIMAL(10,2),
    Spare7            DECIMAL(10,2),
    Spare8            INT,
    Spare9            INT,
    Spare10           DATETIME
);

-- A customer's terms per business way; PRI: its special prices take precedence.
CREATE TABLE CustomerListMX (
    CustomerID    VARCHAR(20) COLLATE KV NOT NULL,
    BusinessWayID VARCHAR(20) COLLATE KV NOT NULL,
    ZK            DECIMAL(10,2),
    JGXZ          VARCHAR(20) COLLATE KV,
    PRI           BIT,
    PRIMARY KEY (CustomerID, BusinessWayID)
);

-- A customer's special prices by product-property patterns (each list of codes followed by ",").
CREATE TABLE CustomerDefineSpPrice (
    CustomerID    VARCHAR(20) COLLATE KV NOT NULL,
    XH            INT NOT NULL,
    SpProperty1   VARCHAR(20) COLLATE KV,
    SpProperty2   VARCHAR(20) COLLATE KV,
    SpProperty3   VARCHAR(20) COLLATE KV,
    SpProperty4   VARCHAR(20) COLLATE KV,
    SpProperty5   VARCHAR(20) COLLATE KV,
    SpProperty6   VARCHAR(20) COLLATE KV,
    SpProperty7   VARCHAR(20) COLLATE KV,
    SpProperty8   VARCHAR(20) COLLATE KV,
    SpProperty1MC VARCHAR(60) COLLATE KV,
    SpProperty2MC VARCHAR(60) COLLATE KV,
    SpProperty3MC VARCHAR(60) COLLATE KV,
    SpProperty4MC VARCHAR(60) COLLATE KV,
    SpProperty5MC VARCHAR(60) COLLATE KV,
    SpProperty6MC VARCHAR(60) COLLATE KV,
    SpProperty7MC VARCHAR(60) COLLATE KV,
    SpProperty8MC VARCHAR(60) COLLATE KV,
    JGXZ          VARCHAR(20) COLLATE KV,
    ZK            DECIMAL(10,2),
    PRIMARY KEY (CustomerID, XH)
);

-- Warehouse classes, natures and kinds.
CREATE TABLE StorageClass (
    LBDM VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    LBMC VARCHAR(20) COLLATE KV
);
CREATE TABLE StorageXz (
    XZDM CHAR(6)     COLLATE KV NOT NULL PRIMARY KEY,
    XZMC VARCHAR(30) COLLATE KV
);
CREATE TABLE StorageKind (
    XZDM CHAR(6)     COLLATE KV NOT NULL PRIMARY KEY,
    XZMC VARCHAR(30) COLLATE KV
);

-- Warehouses. Stop "1" means in use, "0" stopped (NULL counts as in use).
CREATE TABLE StorageList (
    StorageID   VARCHAR(6)   COLLATE KV NOT NULL PRIMARY KEY,
    StorageName VARCHAR(50)  COLLATE KV,
    XZDM        VARCHAR(6)   COLLATE KV,
    QDDM        VARCHAR(6)   COLLATE KV,
    JXSDM       VARCHAR(20)  COLLATE KV,
    QYDM        VARCHAR(6)   COLLATE KV,
    LBDM        VARCHAR(6)   COLLATE KV,
    DefCK       VARCHAR(6)   COLLATE KV,
    DefMCK      VARCHAR(6)   COLLATE KV,
    DefTCK      VARCHAR(20)  COLLATE KV,
    DefTQY      VARCHAR(20)  COLLATE KV,
    MoveRange   CHAR(1)      COLLATE KV,
    Xz          VARCHAR(6)   COLLATE KV,
    Stop        CHAR(1)      COLLATE KV,
    FZR         VARCHAR(50)  COLLATE KV,
    LXDH        VARCHAR(50)  COLLATE KV,
    GDDH        VARCHAR(50)  COLLATE KV,
    CZHM        VARCHAR(50)  COLLATE KV,
    YB          VARCHAR(10)  COLLATE KV,
    LXDZ        VARCHAR(100) COLLATE KV,
    JGXZ        VARCHAR(10)  COLLATE KV,
    ZK          DECIMAL(10,2),
    KL          DECIMAL(10,2),
    Spare1      VARCHAR(30)  COLLATE KV,
    Spare2      VARCHAR(30)  COLLATE KV,
    Spare3      VARCHAR(30)  COLLATE KV
);

-- Warehouses goods may be moved to from a warehouse, and its transfer areas.
CREATE TABLE StorageListMX (
    StorageID   VARCHAR(6) COLLATE KV NOT NULL,
    MoveCKDM    VARCHAR(6) COLLATE KV NOT NULL,
    Arrivaldays INT,
    PRIMARY KEY (StorageID, MoveCKDM)
);
CREATE TABLE TransferArea (
    StorageID VARCHAR(6) COLLATE KV NOT NULL,
    QYDM      VARCHAR(6) COLLATE KV NOT NULL,
    PRIMARY KEY (StorageID, QYDM)
);

-- Stock locations inside a warehouse.
CREATE TABLE Location (
    LocationID   VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    LocationName VARCHAR(50) COLLATE KV,
    StorageID    VARCHAR(6)  COLLATE KV
);

-- The navigation tree of the customer and warehouse pickers: one root per code table and one node
-- per code under it. Code is the node key (R_ channels, C_ classes, S_ natures, Q_ areas), Up its
-- parent's key; DM and MC are the code and name a value node stands for.
CREATE VIEW CustomerNavigation AS
SELECT 'Route' AS TableName, '' AS DM, '渠道' AS MC, '' AS Up, '' AS UpCode, 'R_' AS Code
UNION ALL SELECT 'Route', QDDM, QDMC, 'R_', 'R_;', 'R_' || QDDM FROM Route
UNION ALL SELECT 'Area', '', '区域', '', '', 'Q_'
UNION ALL SELECT 'Area', QYDM, QYMC, 'Q_', 'Q_;', 'Q_' || QYDM FROM Area
UNION ALL SELECT 'CustomerClass', '', '客户类别', '', '', 'C_C'
UNION ALL SELECT 'CustomerClass', LBDM, LBMC, 'C_C', 'C_C;', 'C_C' || LBDM FROM CustomerClass
UNION ALL SELECT 'StorageClass', '', '仓库类别', '', '', 'C_S'
UNION ALL SELECT 'StorageClass', LBDM, LBMC, 'C_S', 'C_S;', 'C_S' || LBDM FROM StorageClass
UNION ALL SELECT 'StorageKind', '', '性质', '', '', 'S_'
UNION ALL SELECT 'StorageKind', XZDM, XZMC, 'S_', 'S_;', 'S_' || trim(XZDM) FROM StorageKind;

-- Area types and areas as one tree: a type under its parent type, an area under its type; UpCode
-- is the type's path (an area carries the path of its type).
CREATE VIEW VW_Area1 AS
SELECT AreaTypeCode AS QYDM, AreaTypeName AS QYMC, NULLIF(UP, '') AS UP, UpCode
FROM AreaType
UNION ALL
SELECT a.QYDM, a.QYMC, NULLIF(a.Spare2, '') AS UP, t.UpCode
FROM Area a LEFT JOIN AreaType t ON t.AreaTypeCode = a.Spare2;

-- Bill types and finance cost items, kept by their code lists.
CREATE TABLE BillType (
    Code   VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    Name   VARCHAR(50)  COLLATE KV,
    Remark VARCHAR(200) COLLATE KV
);
CREATE TABLE CWCostItem (
    CIDM   VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    CIMC   VARCHAR(30) COLLATE KV,
    CLOSED CHAR(1)     COLLATE KV
);

-- Applications for new dealers and new warehouses; an approved application becomes an archive row.
CREATE TABLE CustomerAppList (
    CustomerID   CHAR(6)      COLLATE KV NOT NULL PRIMARY KEY,
    CustomerName VARCHAR(30)  COLLATE KV,
    SXDM         CHAR(6)      COLLATE KV,
    QDDM         CHAR(6)      COLLATE KV,
    DefCK        VARCHAR(6)   COLLATE KV,
    QYDM         CHAR(6)      COLLATE KV,
    LBDM         CHAR(6)      COLLATE KV,
    ABCCode      VARCHAR(20)  COLLATE KV,
    DefStock     VARCHAR(20)  COLLATE KV,
    SJJXS        VARCHAR(20)  COLLATE KV,
    Manager      VARCHAR(10)  COLLATE KV,
    CSJ          VARCHAR(11)  COLLATE KV,
    CDH          VARCHAR(11)  COLLATE KV,
    CEmail       VARCHAR(30)  COLLATE KV,
    CDZ          VARCHAR(50)  COLLATE KV,
    Remark       VARCHAR(200) COLLATE KV,
    JGXZ         VARCHAR(10)  COLLATE KV,
    ZK           DECIMAL(10,2),
    KL           DECIMAL(10,2),
    REJGXZ       VARCHAR(10)  COLLATE KV,
    REZK         DECIMAL(10,2),
    PREJGXZ      VARCHAR(10)  COLLATE KV,
    PREZK        DECIMAL(10,2),
    checked      BIT,
    checker      VARCHAR(20)  COLLATE KV,
    CHECKTime    DATETIME,
    Spare1       CHAR(1)      COLLATE KV,
    Spare2       VARCHAR(20)  COLLATE KV,
    Spare3       VARCHAR(50)  COLLATE KV,
    Spare4       VARCHAR(50)  COLLATE KV,
    Spare5       DECIMAL(10,2),
    Spare6       DECIMAL(10,2),
    Spare7       DECIMAL(10,2),
    Spare8       INT,
    Spare9       INT,
    Spare10      DATETIME
);

CREATE TABLE StorageAppList (
    StorageID   VARCHAR(6)   COLLATE KV NOT NULL PRIMARY KEY,
    StorageName VARCHAR(50)  COLLATE KV,
    XZDM        VARCHAR(6)   COLLATE KV,
    QDDM        VARCHAR(6)   COLLATE KV,
    QYDM        VARCHAR(6)   COLLATE KV,
    LBDM        VARCHAR(6)   COLLATE KV,
    JXSDM       VARCHAR(20)  COLLATE KV,
    DefCK       VARCHAR(6)   COLLATE KV,
    DefMCK      VARCHAR(6)   COLLATE KV,
    DefTCK      VARCHAR(20)  COLLATE KV,
    DefTQY      VARCHAR(20)  COLLATE KV,
    MoveRange   CHAR(1)      COLLATE KV,
    Stop        CHAR(1)      COLLATE KV,
    LXDH        VARCHAR(50)  COLLATE KV,
    YB          VARCHAR(10)  COLLATE KV,
    GDDH        VARCHAR(50)  COLLATE KV,
    CZHM        VARCHAR(50)  COLLATE KV,
    FZR         VARCHAR(50)  COLLATE KV,
    LXDZ        VARCHAR(100) COLLATE KV,
    JGXZ        VARCHAR(10)  COLLATE KV,
    ZK          DECIMAL(10,2),
    KL          DECIMAL(10,2),
    Spare1      VARCHAR(30)  COLLATE KV,
    Spare2      VARCHAR(30)  COLLATE KV,
    Spare3      VARCHAR(30)  COLLATE KV,
    checked     BIT,
    checker     VARCHAR(30)  COLLATE KV,
    CheckTime   DATETIME
);

-- Sales targets: one row per customer and year, twelve months and the year (September is spelled
-- SepSaleINdex everywhere), and the history of every save with its baseline flags.
CREATE TABLE CustomerSaleIndex (
    CustomerID    VARCHAR(20) COLLATE KV NOT NULL,
    YearId        VARCHAR(20) COLLATE KV NOT NULL,
    JanSaleIndex  FLOAT,
    FebSaleIndex  FLOAT,
    MarSaleIndex  FLOAT,
    AprSaleIndex  FLOAT,
    MaySaleIndex  FLOAT,
    JunSaleIndex  FLOAT,
    JulSaleIndex  FLOAT,
    AugSaleIndex  FLOAT,
    SepSaleINdex  FLOAT,
    OctSaleIndex  FLOAT,
    NovSaleIndex  FLOAT,
    DecSaleIndex  FLOAT,
    YearSaleIndex FLOAT,
    PRIMARY KEY (CustomerID, YearId)
);

CREATE TABLE CustomerSaleIndexHistore (
    CustomerID       VARCHAR(20) COLLATE KV,
    YearId           VARCHAR(20) COLLATE KV,
    JanSaleIndex     FLOAT,
    FebSaleIndex     FLOAT,
    MarSaleIndex     FLOAT,
    AprSaleIndex     FLOAT,
    MaySaleIndex     FLOAT,
    JunSaleIndex     FLOAT,
    JulSaleIndex     FLOAT,
    AugSaleIndex     FLOAT,
    SepSaleINdex     FLOAT,
    OctSaleIndex     FLOAT,
    NovSaleIndex     FLOAT,
    DecSaleIndex     FLOAT,
    YearSaleIndex    FLOAT,
    OperateDate      DATETIME,
    IsFirstIndex     CHAR(1) COLLATE KV,
    IsEditFirstIndex CHAR(1) COLLATE KV
);
CREATE INDEX CustomerSaleIndexHistore_Customer ON CustomerSaleIndexHistore (CustomerID, YearId);

-- The target rows with their customer's name (targets of a code no customer has keep a blank name).
CREATE VIEW vw_CustomerSaleIndex AS
SELECT s.CustomerID, IFNULL(c.CustomerName, '') AS CustomerName, s.YearId AS yearid, s.JanSaleIndex, s.FebSaleIndex,
       s.MarSaleIndex, s.AprSaleIndex, s.MaySaleIndex, s.JunSaleIndex, s.JulSaleIndex, s.AugSaleIndex,
       s.SepSaleINdex, s.OctSaleIndex, s.NovSaleIndex, s.DecSaleIndex, s.YearSaleIndex
FROM CustomerSaleIndex s
LEFT JOIN CustomerList c ON c.CustomerID = s.CustomerID;
