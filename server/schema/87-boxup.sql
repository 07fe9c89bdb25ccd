-- Box-up lists: one header per box of a delivery or return (DJGL the packed document, BoxID the
-- box) and the products by colour and size put into it; SL1 and the acceptance flag are written
-- when the boxes are accepted one by one.
CREATE TABLE WholeSaleBoxUpList (
    DJBH      VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ      DATETIME,
    DJGL      VARCHAR(30) COLLATE KV,
    SL        DECIMAL(10,2),
    SL1       DECIMAL(10,2),
    DM1       VARCHAR(20) COLLATE KV,
    DM3       VARCHAR(20) COLLATE KV,
    BoxID     VARCHAR(20) COLLATE KV,
    ZDR       VARCHAR(20) COLLATE KV,
    ZDRQ      DATETIME,
    Remark    VARCHAR(200) COLLATE KV,
    Acception CHAR(1)     COLLATE KV,
    Accepter  VARCHAR(20) COLLATE KV,
    AccTime   DATETIME
);
CREATE INDEX WholeSaleBoxUpList_DJGL ON WholeSaleBoxUpList (DJGL);

CREATE TABLE WholeSaleBoxUpListMX (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL,
    MXBH        INT NOT NULL,
    SPXH        INT,
    ProductID   VARCHAR(20) COLLATE KV,
    ProductName VARCHAR(60) COLLATE KV,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SpProperty2 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(10,2),
    PRIMARY KEY (DJBH, MXBH)
);
