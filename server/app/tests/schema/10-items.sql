-- Fixture schema of the server's own tests.
CREATE TABLE Items (
    ItemID VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    Name   NVARCHAR(40) COLLATE KV,
    Qty    INT,
    Price  DECIMAL(18,2)
);
