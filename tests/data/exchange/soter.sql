-- A small SOTER database: two countries (Namibia, Morocco), three terrain units, components with data.
CREATE TABLE Terrain (ISOC TEXT(2), SUID SMALLINT, LINK TEXT(20), LNDF TEXT(5), RSLO TEXT(5),
  HYPS TEXT(5), DISS TEXT(5), LITH TEXT(5), MNEL SMALLINT, MXEL SMALLINT, RELI SMALLINT,
  SLOP SMALLINT, WATE SMALLINT);
INSERT INTO Terrain VALUES ('NA', 120, 'DE120', 'LP', '2', 'L2', '2', 'SC', 110, 245, 35, 4, 1);
INSERT INTO Terrain VALUES ('NA', 121, 'DE121', 'SH', '9', 'XX', '4', 'IA', 300, 610, 120, 12, 0);
INSERT INTO Terrain VALUES ('NA', 122, 'DE122', NULL, NULL, NULL, NULL, NULL, NULL, 500, NULL, NULL, NULL);
INSERT INTO Terrain VALUES ('MA', 7, 'MA7', 'TM', '3', 'L1', '1', 'UE', 900, 1800, 250, 20, 0);
CREATE TABLE TerrainComponent (LINK TEXT(20), LINK2 TEXT(20), TCID SMALLINT, PROP SMALLINT);
INSERT INTO TerrainComponent VALUES ('DE120', 'DE120/1', 1, 60);
INSERT INTO TerrainComponent VALUES ('DE120', 'DE120/2', 2, 40);
INSERT INTO TerrainComponent VALUES ('DE121', 'DE121/1', 1, 100);
INSERT INTO TerrainComponent VALUES ('MA7', 'MA7/1', 1, 100);
CREATE TABLE TerrainComponentData (LINK2 TEXT(20), SCGR TEXT(5), SCDL SMALLINT, SCFM TEXT(5),
  MRSF TEXT(5), MRAH SINGLE, MRPR SMALLINT, LITH TEXT(5), TEXT TEXT(5), BEDR SINGLE,
  SDRA TEXT(5), GWAT DOUBLE, FLFR TEXT(5), FLDU TEXT(5), FLS1 TINYINT, FLS2 TINYINT,
  FLS3 INTEGER);
INSERT INTO TerrainComponentData VALUES ('DE120/1', 'G', 250, 'S', 'RI', 1.5, 30, 'SC', 'M',
  2.25, 'M', 3.5, 'N', 'N', 3, 13, 5);
INSERT INTO TerrainComponentData VALUES ('DE120/2', 'F', 120, 'X', 'NO', -0.5, 0, 'SC', 'F',
  NULL, 'V', NULL, 'F', 'M', 11, NULL, NULL);
INSERT INTO TerrainComponentData VALUES ('MA7/1', 'S', 800, 'C', 'DU', 2, 10, 'UE', 'C',
  0.5, 'W', 1, 'N', 'N', 1, 12, 6);
CREATE TABLE Codes (ATTRIBUTE TEXT(10), CODE TEXT(5), DESCRIPTION TEXT(120));
INSERT INTO Codes VALUES ('LNDF', 'LP', '  plain, level land  ');
INSERT INTO Codes VALUES ('LNDF', 'SH', 'medium-gradient hill');
INSERT INTO Codes VALUES ('LNDF', 'TM', 'high-gradient mountain');
INSERT INTO Codes VALUES ('RSLO', '2', 'level (0-2 %)');
INSERT INTO Codes VALUES ('RSLO', '3', 'gently undulating (2-5 %)');
INSERT INTO Codes VALUES ('HYPS', 'L2', 'lowlands, 10-50 m');
INSERT INTO Codes VALUES ('HYPS', 'L1', 'lowlands, 0-10 m');
INSERT INTO Codes VALUES ('LITH', 'SC', 'clastic sediments');
INSERT INTO Codes VALUES ('LITH', 'IA', 'acid igneous rocks');
INSERT INTO Codes VALUES ('LITH', 'UE', 'eolian deposits');
INSERT INTO Codes VALUES ('SCGR', 'G', 'gently sloping (2-5 %)');
INSERT INTO Codes VALUES ('SCGR', 'F', 'flat (0-2 %)');
INSERT INTO Codes VALUES ('SCFM', 'S', 'straight');
INSERT INTO Codes VALUES ('MRSF', 'RI', 'ridges');
INSERT INTO Codes VALUES ('TEXT', 'M', 'medium');
INSERT INTO Codes VALUES ('SDRA', 'M', 'moderately well drained');
INSERT INTO Codes VALUES ('FLFR', 'N', 'none');
INSERT INTO Codes VALUES ('FLDU', 'N', 'none');
