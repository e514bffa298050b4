#include "HabitatsTerms.h"

#include "platform/Num.h"

#include <utility>

namespace habitats {

namespace {

using Pair = std::pair<const char*, const char*>;

QString Find(const Pair* table, size_t n, const QString& code)
{
    for (size_t i = 0; i < n; ++i)
        if (code == QLatin1String(table[i].first))
            return QString::fromLatin1(table[i].second);
    return QStringLiteral("---");
}

const Pair kTexture[] = {
    {"Ss", "pure sand: 0-5/0-10/85-100"},        {"Su2", "poor silty sand: 0-5/10-25/70-90"},
    {"Sl2", "poor loamy sand: 5-8/10-25/67-85"}, {"Sl3", "medium loamy sand: 8-12/10-40/48-82"},
    {"St2", "poor clay sand: 5-17/0-10/73-95"},  {"Su3", "medium silty sand: 0-8/25-40/52-75"},
    {"Su4", "high silty sand: 0-8/40-50/42-60"}, {"Slu", "silty-loamy sand: 0-17/40-50/33-52"},
    {"Sl4", "high loamy sand: 12-17/10-40/43-78"}, {"St3", "medium clay sand: 17-25/0-15/60-83"},
    {"Ls2", "poor sandy loam: 17-25/40-50/25-43"}, {"Ls3", "medium sandy loam: 17-25/30-40/35-53"},
    {"Ls4", "high sandy loam: 17-25/15-30/45-68"}, {"Lt2", "poor clay loam: 25-35/30-50/15-45"},
    {"Lts", "sandy clay loam: 25-45/15-30/25-60"}, {"Ts4", "high sandy clay: 25-35/0-15/50-75"},
    {"Ts3", "medium sandy clay: 35-45/0-15/40-65"}, {"Uu", "pure silt: 0-8/80-100/0-20"},
    {"Us", "sandy silt: 0-8/50-80/12-50"},       {"Ut2", "poor clay silt: 8-12/65-92/0-27"},
    {"Ut3", "medium clay silt: 12-17/65-88/0-23"}, {"Uls", "sandy loamy silt: 8-17/50-65/18-42"},
    {"Ut4", "high clay silt: 17-25/65-83/0-18"}, {"Lu", "silty loam: 17-30/50-65/5-33"},
    {"Lt3", "medium clay loam: 35-45/30-50/5-35"}, {"Tu3", "medium silty clay: 30-45/50-65/0-20"},
    {"Tu4", "high silty clay: 25-35/65-75/0-10"}, {"Ts2", "poor sandy clay: 45-65/0-15/20-55"},
    {"Tl", "loamy clay: 45-65/15-30/5-40"},      {"Tu2", "poor silty clay: 45-65/30-55/0-25"},
    {"Tt", "pure clay: 65-100/0-35/0-35"},
};

const Pair kMicrostructure[] = {
    {"RS", "Rock structure (undifferntiated)"}, {"SS", "Rock structure stratified"},
    {"SG", "Single grain"},                     {"MA", "Massive (coherent)"},
    {"PM", "Porous (coherent)"},                {"LM", "Layered (coherent)"},
    {"BL", "Blocky (undiffentiated)"},          {"AB", "Angular blocky"},
    {"AP", "Angular blocky parallelepiped"},    {"AS", "Angular and subangular blocky"},
    {"AW", "Angular blocky wedge shaped"},      {"SA", "Subangular and angular blocky"},
    {"SB", "Subangular blocky"},                {"SN", "Nutty subangular blocky"},
    {"PR", "Prismatic (undifferntiated)"},      {"PS", "Subangular prismatic"},
    {"WE", "Wedge-shaped"},                     {"CO", "Columnar"},
    {"GR", "Granular"},                         {"WC", "Worm casts"},
    {"PL", "Platty"},                           {"CL", "Cloddy"},
    {"CR", "Crumbly"},                          {"LU", "Lumpy"},
    {"CE", "Cemented"},
};

const Pair kDevelopment[] = {
    {"WE", "weak"}, {"WM", "weak to moderate"}, {"MO", "moderate"}, {"MS", "moderate to strong"}, {"ST", "strong"},
};

} // namespace

QString TextureClassText(const QString& code)
{
    return Find(kTexture, std::size(kTexture), code);
}

QString MicrostructureClassText(const QString& code)
{
    return Find(kMicrostructure, std::size(kMicrostructure), code);
}

QString DevelopmentText(const QString& code)
{
    return Find(kDevelopment, std::size(kDevelopment), code);
}

QString MicrostructureText(const QString& classCode, const QString& developmentCode)
{
    return MicrostructureClassText(classCode) + " / " + DevelopmentText(developmentCode);
}

double TextureTotal(const std::array<std::optional<double>, 3>& parts)
{
    bool any = false;
    double sum = 0;
    for (const std::optional<double>& p : parts) {
        if (!p || *p <= -1.0)
            continue;
        any = true;
        sum += *p < 0 ? 0.0 : *p;
    }
    return any ? sum : -1.0;
}

QString TextureTotalText(double total)
{
    return total == -1.0 ? QStringLiteral("-1") : num::Format("%0.2f", total);
}

std::optional<double> PartOfText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return num::LeadingDouble(text);
}

} // namespace habitats
