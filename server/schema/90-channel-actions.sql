-- The batch distribution orders (WM) as far as the channel supply notices use them: a notice made
-- from an order carries its number in DJGL, and stopping the order's last live notice opens it again.
CREATE TABLE WholeMixNotList (
    DJBH        VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    QDDM        VARCHAR(6) COLLATE KV,
    DM1         VARCHAR(6) COLLATE KV,
    DM2         VARCHAR(6) COLLATE KV,
    Checked     CHAR(1)     COLLATE KV,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Remark      VARCHAR(200) COLLATE KV
);
