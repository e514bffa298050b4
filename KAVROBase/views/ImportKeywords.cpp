#include "ImportKeywords.h"

#include "tableau/Tableau.h"

namespace importkeywords {

namespace {

QStringList CaptionsOf(int (*catalogOf)(CTableau&))
{
    CTableau catalog;
    const int last = catalogOf(catalog);
    QStringList keywords;
    for (int r = 0; r <= last; ++r)
        keywords << catalog.GetCellText(r, 0);
    return keywords;
}

struct Section {
    const char* title;
    const char* where;    // the form and its commands
    QStringList keywords;
};

} // namespace

QString Page()
{
    const Section sections[] = {
        {"Plots", "plots form: *Im-Export > Import csv file* and *Import MS Excel file*", CaptionsOf(&PlotsCatalog)},
        {"Relevés", "relevé form: *Import csv file* and *Import MS Excel file*", CaptionsOf(&RelevesCatalog)},
        {"Species records", "species form: *Import csv file* and *Import MS Excel file*", CaptionsOf(&SpeciesCatalog)},
        {"Individuals", "individuals form: *Import csv file*", Individuals()},
        {"Habitats", "habitats form: *Import csv file* and *Import MS Excel file*", CaptionsOf(&HabitatsCatalog)},
        {"Taxa", "taxa form: *Import csv file*", Taxa()},
        {"Work names", "work names form: *Import csv file*", WorkNames()},
        {"Photographs", "photographs form: *Import csv file*", Photographs()},
    };
    QString page = QStringLiteral(
        "# Keywords of the imports\n"
        "\n"
        "The first row of an import file names its columns, one keyword per column, written exactly\n"
        "as below (upper and lower case count); the columns may come in any order, and a keyword the\n"
        "import does not know stops it. A text file separates the columns with ';'. An Excel import\n"
        "reads the sheet in the same layout, but it takes text cells only: format every column as\n"
        "text, numbers and dates included, before you enter or paste the values.\n"
        "\n"
        "A `Date` column holds each date as eight digits, year, month and day (yyyymmdd):\n"
        "20250301 for 1 March 2025, as the forms' Date fields take it. A date written another way\n"
        "(\"01.03.2025\", \"2025-03-01\") is not one the program reads as a date, and it is longer than\n"
        "the field's eight characters.\n"
        "\n"
        "This page is written from the imports' own keyword tables; a test fails when it differs\n"
        "from them.\n");
    for (const Section& s : sections) {
        page += QStringLiteral("\n## ") + QString::fromUtf8(s.title) + QStringLiteral("\n\nIn the ")
                + QString::fromUtf8(s.where) + QStringLiteral(".\n\n");
        for (const QString& k : s.keywords)
            page += QStringLiteral("- `") + k + QStringLiteral("`\n");
    }
    return page;
}

} // namespace importkeywords
