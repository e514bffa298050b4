#include "platform/AnsiLines.h"

#include "platform/Host.h"

bool ReadAnsiLines(AnsiReader& reader, const AnsiRefusals& refusals, const std::function<bool(QString&)>& take)
{
    for (;;) {
        QString line;
        const AnsiReader::Status status = reader.ReadLine(line);
        switch (status) {
        case AnsiReader::Status::End:
            return true;
        case AnsiReader::Status::Line:
            if (!take(line))
                return false;
            continue;
        case AnsiReader::Status::Unicode:
        case AnsiReader::Status::TooLong:
            ui::Message(status == AnsiReader::Status::Unicode ? refusals.unicode : refusals.tooLong);
            if (refusals.canceled)
                ui::Message(QStringLiteral("Canceled"));
            return false;
        case AnsiReader::Status::Encoding:
            ui::Message(reader.ErrorString());
            return false;
        case AnsiReader::Status::Failed:
            break;
        }
        ui::Message(refusals.failed.isEmpty() ? reader.ErrorString() : refusals.failed);
        return false;
    }
}
