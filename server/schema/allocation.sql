-- The shop allocations (TH) keep their documents in TransferManagement and TransferManagementMX (shop
-- supply area): the sending shop DM1 and the receiving shop DM2 are CustomerIDs, their stock is their
-- DefStock, and DM3 stays blank. St_MusterFreightEx sends and accepts them; they need no tables of
-- their own.

-- The allocation applications (TA): the applicant DM2 asks for goods into its shop DM3; DM1 is the
-- applicant's superior dealer, who coordinates. Executing one makes the shop allocations (TH) of the
-- supplying shops; the application itself books nothing.
CREATE TABLE TransferManagementApp (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    DJGL        VARCHAR(30) COLLATE KV,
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
    Acception   CHAR(1)     COLLATE KV,
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    Send        CHAR(1)     COLLATE KV,
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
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
    TransferType VARCHAR(20) COLLATE KV,
    DCZK        DECIMAL(10,4),
    DRZK        DECIMAL(10,4),
    FHXX        VARCHAR(500) COLLATE KV,
    DeliveryType VARCHAR(30) COLLATE KV,
    SGDH        VARCHAR(20) COLLATE KV,
    JGXZ        VARCHAR(50) COLLATE KV
);

CREATE TABLE TransferManagementAppMX (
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
    LQJE          DECIMAL(10,2),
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
CREATE TRIGGER TransferManagementAppMX_NextMXBH AFTER INSERT ON TransferManagementAppMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE TransferManagementAppMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM TransferManagementAppMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;
