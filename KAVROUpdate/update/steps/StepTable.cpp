// The built steps by the version they start from.
#include "Steps.h"

#include <cstring>

namespace update {

// Finds the function that updates a database from a given version by searching a fixed table of
// version texts and function pointers. The text is compared in full, so "20050126" gives
// UpdateStep20050126, while "20050127" gives null; a near or older version is not taken in its
// place. The function is handed back, not run: the caller has to test the result for null and call
// it with a StepContext. The version passed in must not be null, since strcmp reads it at once.
StepFunction StepFor(const char* from)
{
    using namespace steps;
    // Static and const, so the rows are shared by the calls and the lookup changes nothing. The
    // rows have the same types throughout, so the compiler does not notice a version paired with
    // the wrong function; the digits in both halves of a row have to agree.
    static const struct {
        // The key, eight digits as text. The keys are distinct, so the order of the rows does not
        // affect the result; they are kept ascending for the reader.
        const char* from;
        StepFunction run;
    } table[] = {
        {"20030617", UpdateStep20030617}, {"20050126", UpdateStep20050126},
        {"20050315", UpdateStep20050315}, {"20050321", UpdateStep20050321},
        {"20050407", UpdateStep20050407}, {"20050420", UpdateStep20050420},
        {"20050816", UpdateStep20050816}, {"20050919", UpdateStep20050919},
        {"20050921", UpdateStep20050921}, {"20060116", UpdateStep20060116},
        {"20060207", UpdateStep20060207}, {"20060227", UpdateStep20060227},
        {"20060301", UpdateStep20060301}, {"20060420", UpdateStep20060420},
        {"20060425", UpdateStep20060425}, {"20060510", UpdateStep20060510},
        {"20060523", UpdateStep20060523}, {"20060630", UpdateStep20060630},
        {"20060731", UpdateStep20060731}, {"20060815", UpdateStep20060815},
        {"20060828", UpdateStep20060828}, {"20061030", UpdateStep20061030},
        {"20070104", UpdateStep20070104}, {"20070105", UpdateStep20070105},
        {"20070106", UpdateStep20070106}, {"20070107", UpdateStep20070107},
        {"20070108", UpdateStep20070108}, {"20070109", UpdateStep20070109},
        {"20070110", UpdateStep20070110}, {"20070111", UpdateStep20070111},
        {"20070306", UpdateStep20070306}, {"20070420", UpdateStep20070420},
        {"20070502", UpdateStep20070502}, {"20070503", UpdateStep20070503},
        {"20070529", UpdateStep20070529}, {"20070604", UpdateStep20070604},
        {"20070608", UpdateStep20070608}, {"20070615", UpdateStep20070615},
        {"20070618", UpdateStep20070618}, {"20070621", UpdateStep20070621},
        {"20070723", UpdateStep20070723},
        {"20070809", UpdateStep20070809},
        {"20070822", UpdateStep20070822},
        {"20070905", UpdateStep20070905},
        {"20071024", UpdateStep20071024},
        {"20071129", UpdateStep20071129},
        {"20071206", UpdateStep20071206},
        {"20071221", UpdateStep20071221},
        {"20080117", UpdateStep20080117},
        {"20080128", UpdateStep20080128},
        {"20080130", UpdateStep20080130},
        {"20080211", UpdateStep20080211},
        {"20080213", UpdateStep20080213},
        {"20080220", UpdateStep20080220},
        {"20080408", UpdateStep20080408},
        {"20080428", UpdateStep20080428},
        {"20080606", UpdateStep20080606},
        {"20080627", UpdateStep20080627},
        {"20080702", UpdateStep20080702},
        {"20080703", UpdateStep20080703},
        {"20080731", UpdateStep20080731},
        {"20080915", UpdateStep20080915},
        {"20081119", UpdateStep20081119},
        {"20090206", UpdateStep20090206},
        {"20090213", UpdateStep20090213},
        {"20090519", UpdateStep20090519},
        {"20090603", UpdateStep20090603},
        {"20090605", UpdateStep20090605},
        {"20090619", UpdateStep20090619},
        {"20090624", UpdateStep20090624},
        {"20090626", UpdateStep20090626},
        {"20090706", UpdateStep20090706},
        {"20090707", UpdateStep20090707},
        {"20090709", UpdateStep20090709},
        {"20090712", UpdateStep20090712},
        {"20090924", UpdateStep20090924},
        {"20090929", UpdateStep20090929},
        {"20091110", UpdateStep20091110},
        {"20091115", UpdateStep20091115},
        {"20091127", UpdateStep20091127},
        {"20100112", UpdateStep20100112},
        {"20100118", UpdateStep20100118},
        {"20100309", UpdateStep20100309},
        {"20100504", UpdateStep20100504},
        {"20100616", UpdateStep20100616},
        {"20100806", UpdateStep20100806},
        {"20100819", UpdateStep20100819},
        {"20101210", UpdateStep20101210},
        {"20110124", UpdateStep20110124},
    };
    // A plain search from the top that stops at the first equal key. A version listed twice would
    // compile, and the later row would not be reached.
    for (const auto& entry : table)
        if (std::strcmp(entry.from, from) == 0)
            return entry.run;
    // Reached for a version without a row, such as a mistyped one or "20110201", which lies past
    // the last row.
    return nullptr;
}

} // namespace update
