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
