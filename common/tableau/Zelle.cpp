#include "Zelle.h"

#include <cstring>

const char* CZelle::HintName(int code)
{
    switch (code) {
    case CH_MOVE: return "CH_MOVE";
    case CH_FILTER: return "CH_FILTER";
    case CH_SORT: return "CH_SORT";
    case CH_KEY: return "CH_KEY";
    case CH_EDIT_ONE: return "CH_EDIT_ONE";
    case CH_EDIT_MANY: return "CH_EDIT_MANY";
    case CH_COPY: return "CH_COPY";
    case CH_DEL: return "CH_DEL";
    case CH_CALL: return "CH_CALL";
    case CH_CALL_PH: return "CH_CALL_PH";
    case CH_CALL_SM: return "CH_CALL_SM";
    case CH_SP_NAME: return "CH_SP_NAME";
    case CH_INPUTMODE: return "CH_INPUTMODE";
    case CH_HOTKEYS: return "CH_HOTKEYS";
    case CH_OPEN_DB: return "CH_OPEN_DB";
    case CH__NEW_DB: return "CH__NEW_DB";
    default: return "other";
    }
}

QString CZelle::UnhandledHintText(const QString& line, const QString& senderClass,
                                  const QString& receiverClass, int code)
{
    return line + "Sender:\n" + senderClass + "\n" + "Receiver:\n" + receiverClass + "\n"
           + "not considered case:\n" + "lHint=" + QString::fromLatin1(HintName(code)) + " ";
}

bool CZelle::IsRecordsetClass(const char* className) const
{
    return m_pRecordsetClass && className && std::strcmp(m_pRecordsetClass, className) == 0;
}
