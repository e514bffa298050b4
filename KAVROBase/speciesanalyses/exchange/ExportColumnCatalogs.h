// The field catalogs behind the table lists of the export column dialogs: a table's
// caption as the dialogs offer it ("Plots", "Land uses", "Field books", ...) to its
// catalog, the numeric fields only for the tables of the Canoco section.
#pragma once

#include <QString>

class QComboBox;
class QWidget;

class CTableau;

namespace exchange {

// The section whose plots, habitats and land uses offer only their numeric fields.
inline const QString kCanocoSection = QStringLiteral("DialogColumnDefForCanoco");

// Fills the catalog of the table and returns its last row; -1 for a table the dialog
// does not know ("irrelevant" and the empty text included). withAllTerms: the names of
// the dynamic dialog (all tables of defined terms, no collections).
int ExportFieldCatalog(const QString& table, const QString& section, bool withAllTerms, CTableau& catalog);

// The field list of a column row: the captions of the table's catalog (each with its field
// name as data), or "irrelevant" alone for a table the dialog does not know; the list and
// the width enabled exactly when there are fields. Returns the catalog's last row.
int FillColumnFieldList(QComboBox* list, QWidget* width, const QString& table, const QString& section,
                        bool withAllTerms, CTableau& catalog);

} // namespace exchange
