// The state and services that every view asks of the program: the current database and
// its read-only state, the templates by slot, the shared fonts and pens, the help paths,
// the split-frame flags, the defined-terms kind, the internal-check flag, and the main
// frame's services. The application makes one and registers the templates in it.
#pragma once

#include "framework/UiTables.h"

#include <QFont>
#include <QPen>
#include <QString>
#include <array>
#include <memory>

class CDocTemplate;
class CFrameServices;
class CWinApp;

// The template slots, in the order of registration.
enum class Tpl : int {
    StartPanel, PlotsForm, PlotsList, RelevesForm, RelevesList, SpeciesForm, SpeciesList,
    IndividualsForm, IndividualsList, HabitatsForm, HabitatsList, LandUsesForm, LandUsesList,
    SpecimensForm, SpecimensList, TaxaForm, TaxaList, SynonymsForm, SynonymsList,
    PhotographsForm, PhotographsList, Analyse, WorkNamesForm, WorkNamesList, LowerPlantsForm,
    LowerPlantsList, AnimalsForm, AnimalsList, DefTermsForm, DefTermsExtForm, DefTermsExtList,
    Count
};
constexpr int kTemplateCount = static_cast<int>(Tpl::Count);

struct TemplateRow {
    int resourceId;
    const char* viewClass;
};
// Resource number and view class of each slot.
extern const std::array<TemplateRow, kTemplateCount> kTemplateRows;

// The tables whose split form views open beside their list views.
enum class SplitTable : int {
    Plots, Releves, Species, Individuals, Habitats, LandUses, LowerPlants, Animals, Specimens,
    Taxa, Synonyms, WorkNames, Photographs, Count
};

class CWorkspace {
public:
    static constexpr const char* kProgramName = "KAVROBase";
    static constexpr const char* kNoDatabase = "no database";
    static constexpr const char* kProgramVersion = "27.03.2021 18:00";

    // The templates it registers are owned by the application. One at a time.
    explicit CWorkspace(CWinApp& app);
    ~CWorkspace();
    CWorkspace(const CWorkspace&) = delete;
    CWorkspace& operator=(const CWorkspace&) = delete;

    // The workspace of the running application; null when there is none.
    static CWorkspace* Get();

    // The main frame, once the application has it.
    CFrameServices* MainFrame() const;

    // --- the current database ---
    QString DatabasePath() const;
    // Sets the path of every record set opened from now on ("no database": none).
    void SetDatabasePath(const QString& path);
    bool HasDatabase() const { return DatabasePath() != kNoDatabase; }
    // The path when the file can be read and is of the current structure, else
    // "no database". Silent: no message.
    static QString ValidatedDatabasePath(const QString& path, bool silent);
    // Tells the user that the database at the path is read-only, when it is: its views show
    // the records, and nothing can be changed.
    static void TellWhenReadOnly(const QString& path);

    // --- templates ---
    // The template of a slot; null while its view is not part of the program yet.
    CDocTemplate* Template(Tpl slot) const { return m_templates[static_cast<int>(slot)]; }
    // Registers a template in its slot (start-up; tests fill slots of their own).
    CDocTemplate* RegisterTemplate(Tpl slot, std::unique_ptr<CDocTemplate> templ);
    // The slot of a registered template; Tpl::Count when none.
    Tpl SlotOf(const CDocTemplate* templ) const;
    // The menus and keys of the main frame (128) and of the start panel (455); null for
    // any other resource (the views' own tables are the application's).
    static std::shared_ptr<const CUiTables> UiTables(int idResource);
    // The status texts and tool tips of the program's commands.
    static const CCommandPrompts& Prompts();

    // --- fonts, pens, help ---
    // The eight fonts and the two pens (at start, once the QApplication exists).
    void CreateFontsAndPens();
    const QFont& Font(int number) const { return m_fonts.at(number - 1); }   // 1 to 8
    const QPen& ThinPen() const { return m_thinPen; }
    const QPen& ThickPen() const { return m_thickPen; }
    const QString& ProgramFolder() const { return m_programFolder; }
    void SetProgramFolder(const QString& folder);   // with its final separator
    const QString& HelpFilePath() const { return m_helpFilePath; }
    const QString& ShortManualPath() const { return m_shortManualPath; }
    // The folders that hold the help pages of the main help and of the short manual.
    QString HelpFolder() const;
    QString ShortManualFolder() const;
    // Opens a help page; a clear message when the help folder does not hold it.
    bool ShowHelpTopic(const QString& topic, bool shortManual = false) const;

    // --- flags ---
    bool SplitFlag(SplitTable t) const { return m_splitFlags[static_cast<int>(t)] != 0; }
    void SetSplitFlag(SplitTable t, bool on) { m_splitFlags[static_cast<int>(t)] = on ? 1 : 0; }
    int DefTermsKind() const { return m_defTermsKind; }
    void SetDefTermsKind(int kind) { m_defTermsKind = kind; }
    bool InternalCheck() const { return m_internalCheck; }
    void SetInternalCheck(bool on) { m_internalCheck = on; }

private:
    static CWorkspace* s_current;

    CWinApp& m_app;
    std::array<CDocTemplate*, kTemplateCount> m_templates{};
    std::array<QFont, 8> m_fonts;
    QPen m_thinPen;
    QPen m_thickPen;
    QString m_programFolder;
    QString m_helpFilePath;
    QString m_shortManualPath;
    std::array<unsigned char, static_cast<int>(SplitTable::Count)> m_splitFlags{};
    int m_defTermsKind = 0;
    bool m_internalCheck = false;
};
