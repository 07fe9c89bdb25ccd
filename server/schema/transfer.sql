-- The batch distribution orders (WM, header WholeMixNotList in the channel area): the lines per
-- receiving warehouse and variant, listed by their id; GLDH and SL1 are the order-fair order a picked
-- line serves and its ordered quantity. The picking list holds the variants a batch picking plans,
-- SL the planned quantity, ispick '1' once allotted.
CREATE TABLE WholeMixNotListMX (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    InStoreCode VARCHAR(6)  COLLATE KV,
    ProductID   VARCHAR(20) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    DJ          DECIMAL(10,2),
    ZK          DECIMAL(10,2),
    JE          DECIMAL(18,2),
    BZJ         DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    GLDH        VARCHAR(30) COLLATE KV,
    SL1         DECIMAL(10,2)
);
CREATE INDEX WholeMixNotListMX_DJBH ON WholeMixNotListMX (DJBH);

CREATE TABLE PH_PeihuoProductlist (
    djbh        VARCHAR(30) COLLATE KV NOT NULL,
    ProductID   VARCHAR(20) COLLATE KV NOT NULL,
    SpProperty1 VARCHAR(6)  COLLATE KV NOT NULL,
    SpProperty2 VARCHAR(6)  COLLATE KV NOT NULL,
    SL          DECIMAL(10,2),
    ispick      CHAR(1)     COLLATE KV,
    PRIMARY KEY (djbh, ProductID, SpProperty1, SpProperty2)
);

-- The orders with their channel's and sending warehouse's names, for the search window.
CREATE VIEW VW_WholeMixNotList AS
SELECT h.DJBH, h.DJRQ, h.QDDM, r.QDMC, h.OutStoreCode, s.StorageName AS OutStoreName, h.InstoreCode, h.ZDR, h.ZDRQ,
       h.Checker, h.Checked, h.CheckTime, h.Executed, h.Executer, h.ExecuteTime, h.Stop, h.Stoper, h.StopTime, h.SL,
       h.JE, h.BZJE, h.Remark, h.ksrq, h.jsrq, h.DHBH
FROM WholeMixNotList h
LEFT JOIN Route r ON r.QDDM = h.QDDM
LEFT JOIN StorageList s ON s.StorageID = h.OutStoreCode;

-- The batch transfers (WT): the header; per product line and receiving warehouse a transfer-in row
-- (InstoreXh from 101 within the line); per receiving and sending warehouse a transfer-out row with
-- the quantity sent and its prices. The stock and sales columns are filled by the automatic proposal.
CREATE TABLE WholeTransferManagent (
    DJBH           VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ           DATETIME,
    ZDR            VARCHAR(20) COLLATE KV,
    ZDRQ           DATETIME,
    Checked        CHAR(1)     COLLATE KV,
    Checker        VARCHAR(20) COLLATE KV,
    CheckTime      DATETIME,
    Executed       CHAR(1)     COLLATE KV,
    Executer       VARCHAR(20) COLLATE KV,
    ExecuteTime    DATETIME,
    Stop           CHAR(1)     COLLATE KV,
    Stoper         VARCHAR(20) COLLATE KV,
    StopTime       DATETIME,
    SL             DECIMAL(10,2),
    JE             DECIMAL(10,2),
    BZJE           DECIMAL(10,2),
    Remark         VARCHAR(200) COLLATE KV,
    DeliveryType   VARCHAR(20) COLLATE KV,
    TransferType   VARCHAR(20) COLLATE KV,
    CKSaleStaDate  DATETIME,
    CKSaleEndDate  DATETIME,
    MinKCSaleDNumb DECIMAL(10,2),
    MaxKCSaleDNumb DECIMAL(10,2),
    MinMoveSL      DECIMAL(10,2)
);

CREATE TABLE WholeTransferManagent_In (
    djbh         VARCHAR(30) COLLATE KV NOT NULL,
    spxh         INT,
    ProductID    VARCHAR(20) COLLATE KV NOT NULL,
    SpProperty1  VARCHAR(6)  COLLATE KV NOT NULL,
    SpProperty2  VARCHAR(6)  COLLATE KV NOT NULL,
    productsave  CHAR(1)     COLLATE KV,
    InStoreCode  VARCHAR(20) COLLATE KV NOT NULL,
    zk           DECIMAL(10,2),
    InstoreSave  CHAR(1)     COLLATE KV,
    InstoreXh    INT,
    InStore_CKKC DECIMAL(10,2),
    InStore_Sale DECIMAL(10,2),
    PRIMARY KEY (djbh, InStoreCode, ProductID, SpProperty1, SpProperty2)
);

CREATE TABLE WholeTransferManagent_Out (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    spxh          INT,
    InStoreCode   VARCHAR(20) COLLATE KV NOT NULL,
    OutStoreCode  VARCHAR(20) COLLATE KV NOT NULL,
    ProductID     VARCHAR(20) COLLATE KV NOT NULL,
    SpProperty1   VARCHAR(6)  COLLATE KV NOT NULL,
    SpProperty2   VARCHAR(6)  COLLATE KV NOT NULL,
    SL            DECIMAL(10,2),
    DJ            DECIMAL(10,2),
    ZK            DECIMAL(10,2),
    JE            DECIMAL(10,2),
    BZJ           DECIMAL(10,2),
    BZJE          DECIMAL(10,2),
    OutStore_CKKC DECIMAL(10,2),
    OutStore_Sale DECIMAL(10,2),
    PRIMARY KEY (DJBH, InStoreCode, OutStoreCode, ProductID, SpProperty1, SpProperty2)
);

-- The two line tables with the product's, colour's, size's and warehouses' names.
CREATE VIEW VW_WholeTransferMana_In AS
SELECT i.*, p.ProductName, g1.GGMC AS GG1MC, g2.GGMC AS GG2MC, s.StorageName AS InStoreName
FROM WholeTransferManagent_In i
LEFT JOIN SpList p ON p.ProductID = i.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = i.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = i.SpProperty2
LEFT JOIN StorageList s ON s.StorageID = i.InStoreCode;

CREATE VIEW VW_WholeTransferMana_Out AS
SELECT o.*, p.ProductName, g1.GGMC AS GG1MC, g2.GGMC AS GG2MC, si.StorageName AS InStoreName,
       so.StorageName AS OutStoreName
FROM WholeTransferManagent_Out o
LEFT JOIN SpList p ON p.ProductID = o.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = o.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = o.SpProperty2
LEFT JOIN StorageList si ON si.StorageID = o.InStoreCode
LEFT JOIN StorageList so ON so.StorageID = o.OutStoreCode;
