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
