// Fuzz target of the text-file line reader: any bytes as a file, read to its end with each
// check of the 0xFF mark. The reader must neither crash nor read out of bounds, and a line
// it delivers never holds a line end or a NUL.
#include "platform/Ansi.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    for (const auto check : {AnsiReader::UnicodeCheck::EveryLine, AnsiReader::UnicodeCheck::None}) {
        AnsiReader reader(path, 64);
        reader.SetUnicodeCheck(check);
        if (!reader.Open())
            std::abort();
        QString line;
        for (;;) {
            const AnsiReader::Status status = reader.ReadLine(line);
            if (status == AnsiReader::Status::End || status == AnsiReader::Status::Failed)
                break;
            if (status == AnsiReader::Status::Line
                && (line.size() >= 64 || line.contains(u'\n') || line.contains(u'\r') || line.contains(QChar(0))))
                std::abort();
        }
    }
    return 0;
}
