-- Calendar month ends; January 2026 is closed, February open. The head office's warehouse took
-- stock in February; a later count was stopped.
INSERT INTO AccountMonthEndMode (MonthEndMode, MonthEndToDay) VALUES (1, 0);

INSERT INTO AccountMonthEnd (Year, Month, IsAccountMonEnd) VALUES
    (2026, 1, '1'),
    (2026, 2, '0');

INSERT INTO StoragePALList (DJBH, DJRQ, DM2, Stop) VALUES
    ('YK0001', '2026-02-10 00:00:00', 'CK01', '0'),
    ('YK0002', '2026-03-31 00:00:00', 'CK01', '1');
