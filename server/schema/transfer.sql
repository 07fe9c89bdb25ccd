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
