-- Secrets of the system parameters, kept out of Information (which every workstation downloads
-- into its cache): the SMS modem password under the name "SMSPW".
CREATE TABLE SystemSecret (
    Name  VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    Value VARCHAR(20) COLLATE KV
);
