-- Secrets of the system parameters, kept out of Information (which every workstation downloads
-- into its cache): the SMS modem password under the name "SMSPW".
CREATE TABLE SystemSecret (
    Name  VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    Value VARCHAR(20) COLLATE KV
);

-- One row per day and run of the stock repair: Audit_Result "成功！" or "失败！".
CREATE TABLE AuditToday_Log (
    LogKey       INTEGER PRIMARY KEY,
    Audit_Date   DATETIME    COLLATE KV,
    Audit_Type   VARCHAR(20) COLLATE KV,
    Audit_Result VARCHAR(20) COLLATE KV
);
