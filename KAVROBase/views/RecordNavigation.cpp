#include "RecordNavigation.h"

#include "services/StammDatenFunktionen.h"

#include "dialogs/DialogOneEditField.h"
#include "workspace/Workspace.h"

#include "dao/Error.h"
#include "framework/Document.h"
#include "framework/View.h"
#include "platform/Host.h"
#include "platform/Num.h"
#include "platform/Profile.h"
#include "schema/DBStructureFunctions.h"
#include "tableau/Zelle.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool IsOneOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

QString Text(const dao::Recordset& set, const char* field)
{
    return set.GetFieldValue(QString::fromLatin1(field)).ToText();
}

} // namespace

void RequeryOnId(dao::Recordset& set, int32_t id, QString& recordCount, dao::Bookmark& bookmark,
                 QString& filterInfo)
{
    set.Requery();
    if (id < 0 || !set.FindFirst("[ID]=" + QString::number(id))) {
        if (set.GetRecordCount() > 0)
            set.MoveFirst();
    }
    recordCount = QString::number(set.GetRecordCount());
    if (!set.IsBOF() && !set.IsEOF())
        bookmark = set.GetBookmark();
    filterInfo = CStammDatenFunktionen::FilterDescription(&set, 1);
}

bool ReadAsStored(dao::Recordset& set)
{
    try {
        if (!set.IsOpen() || set.IsBOF() || set.IsEOF())
            return false;
        set.ReadAgainIfChanged(+1);
        if (set.IsEOF()) {
            set.MoveLast();
            set.ReadAgainIfChanged(-1);
        }
        return !set.IsBOF() && !set.IsEOF();
    } catch (const dao::Error&) {
        return false;
    }
}

bool MoveRecordsetBy(int32_t n, CDocument& doc, dao::Recordset& set, dao::Bookmark& bookmark)
{
    if (doc.HasUnsavedChanges(false))
        return false;
    if (!set.IsOpen() || (set.IsBOF() && set.IsEOF()))
        return false;
    try {
        if (n == nav::kFirst) {
            set.MoveFirst();
        } else if (n == nav::kLast) {
            set.MoveLast();
        } else if (n == -1) {
            set.MovePrev();
            if (set.IsBOF())
                set.MoveFirst();
        } else if (n == 1) {
            set.MoveNext();
            if (set.IsEOF())
                set.MoveLast();
        } else {
            if (set.IsBOF())
                set.MoveFirst();
            else if (set.IsEOF())
                set.MoveLast();
            // Far moves go straight to the end they pass.
            const long pos = set.GetAbsolutePosition();
            const long count = set.GetRecordCount();
            const long long target = static_cast<long long>(pos) + n;
            if (target >= count)
                set.MoveLast();
            else if (target < 0)
                set.MoveFirst();
            else
                set.Move(n);
        }
        // The record moved to is shown as stored, also one the set stepped away from and back
        // to after another program changed it; one that program deleted is passed over.
        const int direction = n == nav::kFirst ? 1 : n == nav::kLast || n < 0 ? -1 : 1;
        set.ReadAgainIfChanged(direction);
        if (set.IsEOF()) {
            set.MoveLast();
            set.ReadAgainIfChanged(-1);
        } else if (set.IsBOF()) {
            set.MoveFirst();
            set.ReadAgainIfChanged(+1);
        }
        bookmark = set.GetBookmark();
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    return true;
}

void FillMoveHint(CZelle& hint, dao::Recordset& set)
{
    const QString cls = QString::fromLatin1(set.ClassName());
    hint.m_varBookmark = set.GetBookmark();
    hint.m_nRecordID = set.GetFieldValue(QStringLiteral("[ID]")).ToLong();
    if (IsOneOf(cls, {"CPlotsSet", "CRelevesSet", "CSpeciesSet", "CIndividualsSet", "CHabitatsSet",
                      "CLandUsesSet", "CPhotographsSet"})) {
        hint.m_strPlotNumber = Text(set, "[PlotNumber]");
        hint.m_strDate = Text(set, "[Date]");
    }
    if (cls == QLatin1String("CRelevesSet"))
        hint.m_strSecondText = Text(set, "[ReleveNumber]");
    if (IsOneOf(cls, {"CSpecimensSet", "CSpeciesSet"})) {
        hint.m_strCollectionNumber = Text(set, "[CollectionNumber]");
        hint.m_strFurtherText = Text(set, "[Fieldname]");
    }
    if (IsOneOf(cls, {"CSpecimensSet", "CSpeciesSet", "CWorkNamesSet", "CTaxaSet", "CSynonymsSet",
                      "CPhotographsSet"}))
        hint.m_strSpeciesName = Text(set, "[SpeciesName]");
    if (cls == QLatin1String("CSpecimensSet"))
        hint.m_strDate = Text(set, "[ChangeDate]");
}

bool JumpToDistantRecord(bool ask, CDocument& doc, CView* sender, dao::Recordset& set,
                         dao::Bookmark& bookmark)
{
    const QString section = QString::fromLatin1(set.ClassName());
    const QString entry = QStringLiteral("Jump");
    Profile profile;
    int32_t n = profile.GetInt(section, entry, 0);
    if (ask) {
        CDialogOneEditField dlg(sender);
        dlg.m_strCaption = QStringLiteral("Jump to a distant record");
        dlg.m_strHelpTopic = QStringLiteral("Jump.htm");
        dlg.m_strInfo = QStringLiteral(
            "\nSometimes you may want to go to a record which is quite distant from the current record. "
            "In such a case you can estimate the distance and jump in that direction. "
            "You can repeat the jump by 'Ctrl F3'.");
        dlg.m_strNote = QStringLiteral(
            "Type in any positive number to get a record ahead, or "
            "a negative number to get a record back, and click [OK]");
        dlg.m_strValue = QString::number(n);
        if (dlg.DoModal() != ui::Answer::Ok)
            return false;
        n = num::LeadingInt(dlg.m_strValue);
        profile.WriteInt(section, entry, n);
    }
    // With unsaved changes the record stays; the others are told of it all the same.
    MoveRecordsetBy(n, doc, set, bookmark);
    if (!set.IsOpen() || set.IsBOF() || set.IsEOF())
        return false;
    CZelle hint;
    try {
        FillMoveHint(hint, set);
    } catch (const dao::Error& e) {
        ui::Message(e.Description());
        return false;
    }
    hint.m_nSeventh = CDBStructureFunctions::TableCodeOfTerm(section);
    hint.m_nCode = nav::kMoveByCount;
    hint.m_nCount = n;
    doc.UpdateAllViews(sender, CH_MOVE, &hint);
    return true;
}

int32_t RoundToIntegerWithWarning([[maybe_unused]] QWidget* parent, double value,
                                  const QString& fieldName)
{
    const double truncated = std::trunc(value);
    int32_t result;
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        result = std::numeric_limits<int32_t>::min();
    else if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        result = std::numeric_limits<int32_t>::max();
    else
        result = static_cast<int32_t>(truncated);
    if (value > static_cast<double>(std::numeric_limits<int32_t>::min())
        && std::fabs(value - result) > 0.001)
        ui::Message(QStringLiteral("Abweichung bei Feld ") + fieldName);
    return result;
}
