-- A small collections database: three locations, one of them visited twice and by two
-- collectors; one row with a Null altitude and no species name.
CREATE TABLE Settings (Kind TEXT(50), Content TEXT(255));
INSERT INTO Settings VALUES ('PRODUCT', 'KAVROCollections');
INSERT INTO Settings VALUES ('DBSTRUCTURE', '20100114');
CREATE TABLE Collections (ID INTEGER PRIMARY KEY AUTOINCREMENT, Latitude DOUBLE, Longitude DOUBLE,
  Altitude SMALLINT, Locality TEXT(255), GridRef TEXT(50), Date TEXT(8),
  Collector_Observer TEXT(100), SpeciesName TEXT(100), SpNameOriginal TEXT(100),
  CollectionNumber TEXT(50), SourceProvider TEXT(100), Notes MEMO, Proposal TEXT(255),
  Rationale TEXT(255), Family TEXT(50), Genus TEXT(50), Epithet TEXT(50), Subspecies TEXT(50),
  Variety TEXT(50), HerbarID TEXT(50));
INSERT INTO Collections (Latitude, Longitude, Altitude, Locality, GridRef, Date, Collector_Observer,
  SpeciesName, SpNameOriginal, CollectionNumber, SourceProvider, Notes, Proposal, Rationale, Family,
  Genus, Epithet, Subspecies, Variety, HerbarID) VALUES
 (-22.5, 17.1, 1650, 'Gamsberg', 'G1', '20090312', 'O''Brien', 'Acacia erioloba', 'Acacia erioloba',
  'OB 101', 'Herbarium of Windhoek', 'on sand', NULL, NULL, 'Fabaceae', 'cf. Acacia', 'erioloba', NULL, NULL, 'WIND'),
 (-22.5, 17.1, 1650, 'Gamsberg', 'G1', '20090312', 'O''Brien', 'Acacia erioloba', 'Acacia erioloba',
  NULL, 'Herbarium of Windhoek', 'second sample', NULL, NULL, 'Fabaceae', 'Acacia', 'erioloba', NULL, NULL, NULL),
 (-22.5, 17.1, 1650, 'Gamsberg', 'G1', '20090312', 'Mannheimer', 'Aloe dichotoma', 'Kokerboom',
  NULL, NULL, NULL, NULL, NULL, 'Asphodelaceae', 'Aloe', 'dichotoma', NULL, NULL, NULL),
 (-22.5, 17.1, 1650, 'Gamsberg', 'G1', '20100401', 'O''Brien', 'Boscia albitrunca', NULL,
  NULL, NULL, NULL, NULL, NULL, 'Capparaceae', 'Boscia', 'albitrunca', NULL, NULL, NULL),
 (-23.0, 16.0, NULL, 'Rehoboth', NULL, '20090313', 'O''Brien', NULL, 'no name',
  NULL, NULL, NULL, NULL, NULL, 'Compositae', NULL, NULL, NULL, NULL, NULL),
 (-24.0, 15.0, 900, 'Sesriem', NULL, '20090314', NULL, 'Stipagrostis ciliata', NULL,
  'OB 102', NULL, NULL, NULL, NULL, 'Poaceae', 'Stipagrostis', 'ciliata', NULL, NULL, 'WIND');
