#include "NumericOrder.h"

#include "dialogs/DialogOneSpinField.h"
#include "platform/Profile.h"

namespace kit {

bool ArrangeSettings(CDialogOneSpinField& dialog, bool withDialog, Profile& profile, int& cut, int& offset)
{
    if (withDialog) {
        if (dialog.DoModal() != ui::Answer::Ok)
            return false;
        cut = dialog.m_nFieldOne;
        offset = dialog.m_nFieldTwo;
        return true;
    }
    cut = profile.GetInt(dialog.m_strSection, "FieldOne", 0);
    offset = profile.GetInt(dialog.m_strSection, "FieldTwo", 0);
    return true;
}

void StoreNumericSort(Profile& profile, const QString& section, const QString& table, bool thenDate)
{
    profile.WriteString(section, "EntryTable0", table);
    profile.WriteString(section, "EntryField0", "Numerical order");
    profile.WriteString(section, "Direction0", "ascend");
    if (thenDate) {
        profile.WriteString(section, "EntryTable1", table);
        profile.WriteString(section, "EntryField1", "Date");
        profile.WriteString(section, "Direction1", "ascend");
    }
    profile.WriteString(section, "FieldSort", "unchecked");
    profile.WriteInt(section, "FieldsCount", thenDate ? 2 : 1);
}

} // namespace kit
