#include "support/Workbooks.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace test {

const QByteArray kSheetNs =
    R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

namespace {
const QByteArray kRelNs = R"( xmlns="http://schemas.openxmlformats.org/package/2006/relationships")";
const QByteArray kRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
} // namespace

bool WriteZip(const QString& path, const std::map<QString, QByteArray>& parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& [name, content] : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(content) != content.size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

std::map<QString, QByteArray> OneSheetPackage(const QByteArray& sheetData, const QByteArray& sharedStrings,
                                              const QByteArray& styles)
{
    return {
        {"_rels/.rels", "<Relationships" + kRelNs + "><Relationship Id=\"rId1\" Type=\"" + kRelType
                            + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook" + kSheetNs + "><sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/>"
                            "<sheet name=\"Chart\" sheetId=\"2\" r:id=\"rId4\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships" + kRelNs + "><Relationship Id=\"rId1\" Type=\"" + kRelType
             + "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + kRelType
             + "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/><Relationship Id=\"rId3\" Type=\"" + kRelType
             + "styles\" Target=\"styles.xml\"/><Relationship Id=\"rId4\" Type=\"" + kRelType
             + "chartsheet\" Target=\"chartsheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet" + kSheetNs + "><sheetData>" + sheetData + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", sharedStrings.isEmpty() ? "<sst" + kSheetNs + "/>" : sharedStrings},
        {"xl/styles.xml", styles.isEmpty() ? "<styleSheet" + kSheetNs + "/>" : styles},
    };
}

} // namespace test
