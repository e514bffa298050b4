// The merge run and the sixteen per-table merge commands: their confirmations, tables
// and closing captions.
#include "MergeJob.h"

#include <algorithm>

namespace merge {

namespace {

const QString kSameStructure = QStringLiteral("The function merges two databases of the same structure.\n");
const QString kInstead = QStringLiteral("will be considered. You can do this instead of the merge main run,\n");
const QString kKnowWell = QStringLiteral("if you know your data very well.\n");
const QString kKnowWellBecause =
    QStringLiteral("if you know your data very well, because it is necessary that each\n");
const QString kConditions = QStringLiteral("About the conditions please see the help info.\n");
const QString kMoment = QStringLiteral("The process can take a little moment.\n");
const QString kReally = QStringLiteral("Do you really want this now?");

QString PlotDependentText(const QString& tablesLine, const QString& plotLine, bool separateLine)
{
    return kSameStructure + tablesLine
           + (separateLine ? QStringLiteral("will be considered.\n")
                                 + QStringLiteral("You can do this instead of the merge main run,\n")
                           : kInstead)
           + kKnowWellBecause + plotLine + kConditions + kMoment + kReally;
}

QString TaxaText(const QString& second, const QString& third)
{
    return QStringLiteral("The function merges two databases of the same structure. ") + second + third
           + QStringLiteral("will be considered. You can do this instead of the merge main run, ")
           + QStringLiteral("if you know your data very well.\n\n") + kMoment + kReally;
}

QString ShortText(const QString& second)
{
    return kSameStructure + second
           + QStringLiteral("You can do this instead of the merge main run, if you know your data very "
                            "well.\n\n")
           + kReally;
}

MergeJob Job(QString title, QString text, std::vector<const TableDef*> tables, QString caption)
{
    MergeJob job;
    job.title = std::move(title);
    job.text = std::move(text);
    job.tables = std::move(tables);
    job.doneCaption = std::move(caption);
    return job;
}

// The terms a plot refers to, parents of [Plots].
std::vector<const TableDef*> WithPlotTerms(std::initializer_list<const char*> before,
                                           std::initializer_list<const char*> after)
{
    std::vector<const TableDef*> list = TableDefs(before);
    for (const TableDef* t : TableDefs({"AdministrationUnits", "Countries", "LndscpElements",
                                        "TypesOfPlots", "Landscapes", "SlopeElements",
                                        "SmallscaleElements", "Observatories"}))
        if (std::find(list.begin(), list.end(), t) == list.end())
            list.push_back(t);
    for (const TableDef* t : TableDefs(after))
        list.push_back(t);
    return list;
}

std::vector<TableCommand> MakeTableCommands()
{
    std::vector<TableCommand> list;
    list.push_back({33031, "Merges databases table [Plots]",
                    Job("Merge [Plot general data]",
                        kSameStructure
                            + QStringLiteral("In this special context only the database tables for [Plot general data]\n")
                            + QStringLiteral("will be considered, i.e. [Plots] and [PlotAdditionalPoints].\n")
                            + QStringLiteral("You can do this instead of the merge main run,\n") + kKnowWell
                            + kConditions + kMoment + kReally,
                        WithPlotTerms({}, {"Plots", "PlotAdditionalPoints"}), "Plots")});
    list.push_back({33037, "Merges databases table [Releves]",
                    Job("Merge [Releves]",
                        kSameStructure
                            + QStringLiteral("In this special context only the database tables for [Releve header] and [Releves]\n")
                            + kInstead + kKnowWellBecause
                            + QStringLiteral("plot used in [Releve header] and [Releves] must have a counterpart in [Plots].\n")
                            + kConditions + kMoment + kReally,
                        TableDefs({"Releves", "ReleveStructure"}), "Releves")});
    list.push_back({33030, "Merges databases table [Species]",
                    Job("Merge [Species]",
                        PlotDependentText(
                            QStringLiteral("In this special context only the database table for [Species]\n"),
                            QStringLiteral("plot used in [Species] must have a counterpart in [Plots].\n"), true),
                        TableDefs({"Species"}), "Species")});
    list.push_back({33208, "Merges databases table [Individuals]",
                    Job("Merge [Individuals]",
                        PlotDependentText(
                            QStringLiteral("In this special context only the database table for [Individuals]\n"),
                            QStringLiteral("plot used in [Individuals] must have a counterpart in [Plots].\n"), true),
                        TableDefs({"Individuals"}), "Individuals")});
    list.push_back({33035, "Merges databases table [Habitats]",
                    Job("Merge [Habitat]",
                        PlotDependentText(
                            QStringLiteral("In this special context only the database tables for [Habitats]\n"),
                            QStringLiteral("plot used in [Habitats] must have a counterpart in [Plots].\n"), false),
                        TableDefs({"Habitats"}), "Habitats")});
    list.push_back({33036, "Merges databases table [Land uses]",
                    Job("Merge [Plot land use]",
                        PlotDependentText(
                            QStringLiteral("In this special context only the database tables for [Land uses]\n"),
                            QStringLiteral("plot used in [Land uses] must have a counterpart in [Plots].\n"), false),
                        TableDefs({"LandUses"}), "Land uses")});
    list.push_back({33034, "Merges databases table [Specimens]",
                    Job("Merge [Specimens]",
                        kSameStructure
                            + QStringLiteral("In this special context only the database tables [Specimens] and [SpecimensLiterature]\n")
                            + kInstead + kKnowWell + kConditions + kMoment + kReally,
                        TableDefs({"Specimens", "SpecimensLiterature"}), "Specimens")});
    MergeJob taxa = Job("Merge [Taxa]",
                        TaxaText(QStringLiteral("In this special context only the database tables\n"),
                                 QStringLiteral("[Taxa],[Literature],[TaxaLiterature],[TaxaDistributions],"
                                                "[Distributions], [Genera], [Families], and [Orders]\n")),
                        TableDefs({"Orders", "Observatories", "Families", "Genera", "Endemism",
                                   "Distributions", "Literature", "Colours", "Taxa", "TaxaLiterature",
                                   "TaxaDistributions"}),
                        "Taxa");
    taxa.clearMarks = true;
    list.push_back({33033, "Merges databases table [Taxa]", taxa});
    MergeJob synonyms = Job("Merge [Synonyms]",
                            TaxaText(QStringLiteral("In this special context only the database table\n"),
                                     QStringLiteral("[Synonyms]\n")),
                            TableDefs({"Synonyms", "SynonymsLiterature"}), "Synonyms");
    synonyms.clearMarks = true;
    list.push_back({33206, "Merges databases table [Synonyms]", synonyms});
    list.push_back({33170, "Merges databases table [Photographs]",
                    Job("Merge [Photgraphs]",
                        kSameStructure
                            + QStringLiteral("In this special context only the database tables for [Photographs]\n")
                            + kInstead + kKnowWell
                            + QStringLiteral("Because of the dependencies also the tables [ResponsiblePersons],\n")
                            + QStringLiteral("[Countries], [AdministrationUnits], [WorkNames], and [Plots] will be mentioned.\n")
                            + kConditions + kMoment + kReally,
                        WithPlotTerms({"ResponsiblePersons", "Countries", "AdministrationUnits", "WorkNames"},
                                      {"Plots", "Photographs"}),
                        "Photographs")});
    list.push_back({33049, "Merges databases table [Plot additional points]",
                    Job("Merge [Plot additional points]",
                        kSameStructure
                            + QStringLiteral("In this special context only the database tables for [Plots additonal points]\n")
                            + kInstead + kKnowWell + kConditions + kMoment + kReally,
                        TableDefs({"PlotAdditionalPoints"}), "Plots addional points")});
    list.push_back({33151, "Merges databases table [Geomorphological objects]",
                    Job("Merge [several definded terms]",
                        kSameStructure
                            + QStringLiteral("In this special context only the database tables for defined terms\n")
                            + QStringLiteral("[Geomorphological objects] will be considered:\n\n")
                            + QStringLiteral("You can do this instead of the merge main run, ")
                            + QStringLiteral("if you know your data very well. ")
                            + QStringLiteral("About the conditions please see the help info. ")
                            + QStringLiteral("The process can take a little moment.\n\n") + kReally,
                        TableDefs({"LndscpElements"}), "Geomorphological objects")});
    list.push_back({33205, "Merges databases table [Families]",
                    Job("Merge [Families]",
                        ShortText(QStringLiteral("In this special context only the database tables [Families] and "
                                                 "[Orders] will be considered. ")),
                        TableDefs({"Orders", "Families"}), "Families")});
    list.push_back({33204, "Merges databases table [Genera and families]",
                    Job("Merge [Genera]",
                        ShortText(QStringLiteral("In this special context only the database tables [Genera], "
                                                 "[Families] and [Orders] will be considered. ")),
                        TableDefs({"Orders", "Families", "Genera"}), "Genera")});
    MergeJob substitutes =
        Job("Merge [Substitutes]",
            ShortText(QStringLiteral("In this special context only the database table [Substitutes] will be "
                                     "considered. ")),
            TableDefs({"Substitutes"}), QString());
    substitutes.doneIcon = ui::Icon::None;
    list.push_back({33207, "Merges databases table [Substitutes]", substitutes});
    MergeJob terms = Job(
        "Merge [several definded terms]",
        QStringLiteral("The function merges two databases of the same structure. In this special ")
            + QStringLiteral("context only the database tables for defined terms will be considered:\n\n")
            + QStringLiteral("[ResponsiblePersons]\t[Fieldbooks]\t\t[Administration units]\n")
            + QStringLiteral("[Countries]\t\t[Type of plots]\t\t[Geomorphological objects]\n")
            + QStringLiteral("[Orders]\t\t\t[Families]\t\t[Genera]\n")
            + QStringLiteral("[Authors]\t\t[Literature]\t\t[Endemism]\t\t[Colours]\n")
            + QStringLiteral("[Distributions]\t\t[Taxa distributions]\t[Taxa literature]\n")
            + QStringLiteral("[Specimens literature]\t[WorkNames]\t\t[Substitutes]\n")
            + QStringLiteral("[Landscapes]\t\t[Landscape elements]\t[Smallscale elements]\n")
            + QStringLiteral("[Slope elements]\t\t[Plant formations]\t[Specific vegetation patterns]\n")
            + QStringLiteral("[Observatories]\n\n") + QStringLiteral("You can do this instead of the merge main run, ")
            + QStringLiteral("if you know your data very well. ")
            + QStringLiteral("About the conditions please see the help info. ") + kMoment + kReally,
        {}, "Defined terms");
    terms.masterData = true;
    list.push_back({33032, "Merges databases tables several defined terms", terms});
    return list;
}

} // namespace

MergeJob MergeRunJob()
{
    MergeJob job = Job("Merge main run",
                       kSameStructure + kConditions + kMoment + kReally, DataTables(), "Merge");
    job.backupSource = true;
    job.clearMarks = true;
    job.masterData = true;
    return job;
}

namespace {

MergeJob AddJob(QString title, QString text, std::initializer_list<std::pair<const char*, const char*>> added)
{
    MergeJob job = Job(std::move(title), std::move(text), {}, QString());
    job.doneIcon = ui::Icon::None;
    for (const auto& [table, shown] : added)
        job.added.push_back({FindTableDef(QString::fromLatin1(table)),
                             QStringLiteral("Addition of table [%1] failed").arg(QLatin1String(shown))});
    return job;
}

const QString kAddAdvantage = QStringLiteral("The advantage of the add-function is a higher performance.\n");

} // namespace

MergeJob AddDatabasesJob()
{
    MergeJob job = AddJob(
        "Add databases",
        QStringLiteral("The function adds two KAVROBase-databases, i.e. all records of one\n")
            + QStringLiteral("database (the source) will be appended to the other database (the goal).\n")
            + QStringLiteral("The tables [Plots],[PlotsAdditionalPoints],[Releves],[ReleveStructure],\n")
            + QStringLiteral("[Habitats],[Land uses],[Species],[Individuals],[Specimens],[Photographs]\n")
            + QStringLiteral("of each database must not contain records with the same keys.\n")
            + QStringLiteral("If these tables are not disjoint, please use the merge routines.\n")
            + QStringLiteral("The defined terms and also [Worknames], [Taxa],[TaxaLiterature],[TaxaDistributions] "
                             "and [Synonyms]  will be merged.\n")
            + kAddAdvantage + kMoment + QStringLiteral("\n") + kReally,
        {{"Plots", "Plots"},
         {"PlotAdditionalPoints", "PlotsAddionalPoints"},
         {"Releves", "Releves"},
         {"ReleveStructure", "ReleveStructure"},
         {"Habitats", "Habitats"},
         {"LandUses", "LandUses"},
         {"Species", "Species"},
         {"Individuals", "Individuals"},
         {"Specimens", "Specimens"},
         {"Photographs", "Photographs"}});
    job.clearMarks = true;
    job.masterData = true;
    // [LowerPlants], [Animals], [SpecimensLiterature] and [SynonymsLiterature] are neither
    // added nor merged.
    job.tables = TableDefs({"Taxa", "TaxaLiterature", "TaxaDistributions", "Synonyms"});
    return job;
}

MergeJob AddPlotsJob()
{
    return AddJob("Add [Plots] and [PlotsAdditionalPoints]",
                  QStringLiteral("The function adds the tables [Plots] and [PlotsAdditionalPoints] of\n")
                      + QStringLiteral("two KAVROBase-databases, i.e. all records of one database (the source)\n")
                      + QStringLiteral("will be appended to the other database (the goal). The tables of \n")
                      + QStringLiteral("each database must not contain records with the same keys.\n")
                      + QStringLiteral("If these tables are not disjoint, please use the merge routines.\n")
                      + kAddAdvantage + kMoment + QStringLiteral("\n") + kReally,
                  {{"Plots", "Plots"}, {"PlotAdditionalPoints", "PlotsAddionalPoints"}});
}

const std::vector<TableCommand>& TableCommands()
{
    static const std::vector<TableCommand> list = MakeTableCommands();
    return list;
}

const TableCommand* FindTableCommand(int id)
{
    for (const TableCommand& c : TableCommands())
        if (c.id == id)
            return &c;
    return nullptr;
}

} // namespace merge
