-- Fixture schema of the server's own tests.
CREATE TABLE Items (
    ItemID VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    Name   NVARCHAR(40) COLLATE KV,
    Qty    INT,
    Price  DECIMAL(18,2)
);

-- Rows of any size (a text longer than its declared column is refused, as on the original).
CREATE TABLE Bulk (
    BulkID VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    Body   TEXT
);
