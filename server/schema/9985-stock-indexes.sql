-- The closing guards look up the latest ClosingDate for every journal row a booking writes: by this
-- index that is one seek, not a scan of every closed month.
CREATE INDEX StockClosing_Date ON StockClosing (ClosingDate);
