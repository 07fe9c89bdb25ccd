-- The shop supply difference bills that an acceptance with differences writes: one per accepted shop
-- delivery (DJLX 'PS') whose received quantities differ, SingleID the delivery, DM1 the receiving
-- shop's warehouse; a line per variant with SL the difference, SL1 received, SL2 delivered.
CREATE TABLE PeihuoDiffList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DJLX      VARCHAR(4)  COLLATE KV,
    SingleID  VARCHAR(30) COLLATE KV,
    QDDM      VARCHAR(6)  COLLATE KV,
    DM1       VARCHAR(6)  COLLATE KV,
    DM2       VARCHAR(6)  COLLATE KV,
    SL        DECIMAL(10,2),
    ZDR       VARCHAR(20) COLLATE KV,
    ZDRQ      DATETIME,
    Acception CHAR(1)     COLLATE KV,
    Accepter  VARCHAR(20) COLLATE KV,
    AccTime   DATETIME,
    Stop      CHAR(1)     COLLATE KV,
    Stoper    VARCHAR(20) COLLATE KV,
    StopTime  DATETIME,
    Remark    VARCHAR(200) COLLATE KV
);
CREATE INDEX PeihuoDiffList_SingleID ON PeihuoDiffList (SingleID);

CREATE TABLE PeihuoDiffListMX (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    MXBH        INT NOT NULL,
    SPXH        INT,
    ProductID   VARCHAR(20) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    SL1         DECIMAL(10,2),
    SL2         DECIMAL(10,2),
    DJ          DECIMAL(10,2),
    ZK          DECIMAL(10,2),
    JE          DECIMAL(18,2),
    BZJ         DECIMAL(18,2),
    BZJE        DECIMAL(18,2),
    PRIMARY KEY (DJBH, MXBH)
);
