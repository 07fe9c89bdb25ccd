-- The price columns the statistics offer, by name with their captions (the view may already stand).
CREATE VIEW IF NOT EXISTS VW_PriceList AS
SELECT DISTINCT PriceName, Caption FROM PriceList;
