-- The box-up fill mode of a delivery, handed to its box-up list.
ALTER TABLE RoutePeihuoList ADD COLUMN FillSL VARCHAR(2) COLLATE KV;
