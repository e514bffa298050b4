// The country code table of the SOTER look-up.

#include "CountryCodes.h"

#include <QSet>

namespace {

// One row of the table: a name and the code it leads to. Both members point to string literals, so
// a row owns nothing and the table can be a compile-time constant.
struct CountryCode {
    // Has to be in capital letters, because the look-up raises only the name it is given and
    // compares this text as it stands. An entry written "Fiji" would match nothing.
    const char* name;
    // Need not be unique: a second spelling of a country is a further row with the same code.
    const char* code;
};

// The look-up stops at the first match, so a name repeated further down would have no effect;
// otherwise the order of the rows doesn't matter. Two codes occur twice, MA for MOROCCO and MAROC
// and ZA for SOUTH AFRICA and RSA, so the table holds two more names than codes. The texts are
// plain ASCII, which fits the Latin-1 comparison and conversion below; a name added in UTF-8 with
// accents would not match.
constexpr CountryCode kCountries[] = {
    {"AFGHANISTAN", "AF"}, {"AALAND ISLANDS", "AX"}, {"ALBANIA", "AL"}, {"ALGERIA", "DZ"},
    {"AMERICAN SAMOA", "AS"}, {"ANDORRA", "AD"}, {"ANGOLA", "AO"}, {"ANGUILLA", "AI"},
    {"ANTARCTICA", "AQ"}, {"ANTIGUA AND BARBUDA", "AG"}, {"ARGENTINA", "AR"}, {"ARMENIA", "AM"},
    {"ARUBA", "AW"}, {"AUSTRALIA", "AU"}, {"AUSTRIA", "AT"}, {"AZERBAIJAN", "AZ"},
    {"BAHAMAS", "BS"}, {"BAHRAIN", "BH"}, {"BANGLADESH", "BD"}, {"BARBADOS", "BB"},
    {"BELARUS", "BY"}, {"BELGIUM", "BE"}, {"BELIZE", "BZ"}, {"BENIN", "BJ"}, {"BERMUDA", "BM"},
    {"BHUTAN", "BT"}, {"BOLIVIA", "BO"}, {"BOSNIA AND HERZEGOWINA", "BA"}, {"BOTSWANA", "BW"},
    {"BOUVET ISLAND", "BV"}, {"BRAZIL", "BR"}, {"BRITISH INDIAN OCEAN TERRITORY", "IO"},
    {"BRUNEI DARUSSALAM", "BN"}, {"BULGARIA", "BG"}, {"BURKINA FASO", "BF"}, {"BURUNDI", "BI"},
    {"CAMBODIA", "KH"}, {"CAMEROON", "CM"}, {"CANADA", "CA"}, {"CAPE VERDE", "CV"},
    {"CAYMAN ISLANDS", "KY"}, {"CENTRAL AFRICAN REPUBLIC", "CF"}, {"CHAD", "TD"}, {"CHILE", "CL"},
    {"CHINA", "CN"}, {"CHRISTMAS ISLAND", "CX"}, {"COCOS (KEELING) ISLANDS", "CC"},
    {"COLOMBIA", "CO"}, {"COMOROS", "KM"}, {"DEMOCRATIC REPUBLIC OF CONGO", "CD"},
    {"REPUBLIC OF CONGO", "CG"}, {"COOK ISLANDS", "CK"}, {"COSTA RICA", "CR"},
    {"COTE D'IVOIRE", "CI"}, {"CROATIA", "HR"}, {"CUBA", "CU"}, {"CYPRUS", "CY"},
    {"CZECH REPUBLIC", "CZ"}, {"DENMARK", "DK"}, {"DJIBOUTI", "DJ"}, {"DOMINICA", "DM"},
    {"DOMINICAN REPUBLIC", "DO"}, {"ECUADOR", "EC"}, {"EGYPT", "EG"}, {"EL SALVADOR", "SV"},
    {"EQUATORIAL GUINEA", "GQ"}, {"ERITREA", "ER"}, {"ESTONIA", "EE"}, {"ETHIOPIA", "ET"},
    {"FALKLAND ISLANDS", "FK"}, {"FAROE ISLANDS", "FO"}, {"FIJI", "FJ"}, {"FINLAND", "FI"},
    {"FRANCE", "FR"}, {"FRENCH GUIANA", "GF"}, {"FRENCH POLYNESIA", "PF"},
    {"FRENCH SOUTHERN TERRITORIES", "TF"}, {"GABON", "GA"}, {"GAMBIA", "GM"}, {"GEORGIA", "GE"},
    {"GERMANY", "DE"}, {"GHANA", "GH"}, {"GIBRALTAR", "GI"}, {"GREECE", "GR"}, {"GREENLAND", "GL"},
    {"GRENADA", "GD"}, {"GUADELOUPE", "GP"}, {"GUAM", "GU"}, {"GUATEMALA", "GT"}, {"GUINEA", "GN"},
    {"GUINEA-BISSAU", "GW"}, {"GUYANA", "GY"}, {"HAITI", "HT"}, {"HEARD AND MC DONALD ISLANDS", "HM"},
    {"HONDURAS", "HN"}, {"HONG KONG", "HK"}, {"HUNGARY", "HU"}, {"ICELAND", "IS"}, {"INDIA", "IN"},
    {"INDONESIA", "ID"}, {"IRAN", "IR"}, {"IRAQ", "IQ"}, {"IRELAND", "IE"}, {"ISRAEL", "IL"},
    {"ITALY", "IT"}, {"JAMAICA", "JM"}, {"JAPAN", "JP"}, {"JORDAN", "JO"}, {"KAZAKHSTAN", "KZ"},
    {"KENYA", "KE"}, {"KIRIBATI", "KI"}, {"DEMOCRATIC PEOPLE'S REPUBLIC OF KOREA", "KP"},
    {"REPUBLIC OF KOREA", "KR"}, {"KUWAIT", "KW"}, {"KYRGYZSTAN", "KG"},
    {"PEOPLE'S DEMOCRATIC REPUBLIC LAO", "LA"}, {"LATVIA", "LV"}, {"LEBANON", "LB"},
    {"LESOTHO", "LS"}, {"LIBERIA", "LR"}, {"LIBYAN ARAB JAMAHIRIYA", "LY"}, {"LIECHTENSTEIN", "LI"},
    {"LITHUANIA", "LT"}, {"LUXEMBOURG", "LU"}, {"MACAU", "MO"}, {"MACEDONIA", "MK"},
    {"MADAGASCAR", "MG"}, {"MALAWI", "MW"}, {"MALAYSIA", "MY"}, {"MALDIVES", "MV"}, {"MALI", "ML"},
    {"MALTA", "MT"}, {"MARSHALL ISLANDS", "MH"}, {"MARTINIQUE", "MQ"}, {"MAURITANIA", "MR"},
    {"MAURITIUS", "MU"}, {"MAYOTTE", "YT"}, {"MEXICO", "MX"}, {"FEDERATED STATES OF MICRONESIA", "FM"},
    {"REPUBLIC OF MOLDOVA", "MD"}, {"MONACO", "MC"}, {"MONGOLIA", "MN"}, {"MONTSERRAT", "MS"},
    {"MOROCCO", "MA"}, {"MAROC", "MA"}, {"MOZAMBIQUE", "MZ"}, {"MYANMAR", "MM"}, {"NAMIBIA", "NA"},
    {"NAURU", "NR"}, {"NEPAL", "NP"}, {"NETHERLANDS", "NL"}, {"NETHERLANDS ANTILLES", "AN"},
    {"NEW CALEDONIA", "NC"}, {"NEW ZEALAND", "NZ"}, {"NICARAGUA", "NI"}, {"NIGER", "NE"},
    {"NIGERIA", "NG"}, {"NIUE", "NU"}, {"NORFOLK ISLAND", "NF"}, {"NORTHERN MARIANA ISLANDS", "MP"},
    {"NORWAY", "NO"}, {"OMAN", "OM"}, {"PAKISTAN", "PK"}, {"PALAU", "PW"},
    {"PALESTINIAN TERRITORY", "PS"}, {"PANAMA", "PA"}, {"PAPUA NEW GUINEA", "PG"},
    {"PARAGUAY", "PY"}, {"PERU", "PE"}, {"PHILIPPINES", "PH"}, {"PITCAIRN", "PN"}, {"POLAND", "PL"},
    {"PORTUGAL", "PT"}, {"PUERTO RICO", "PR"}, {"QATAR", "QA"}, {"REUNION", "RE"}, {"ROMANIA", "RO"},
    {"RUSSIAN FEDERATION", "RU"}, {"RWANDA", "RW"}, {"SAINT HELENA", "SH"},
    {"SAINT KITTS AND NEVIS", "KN"}, {"SAINT LUCIA", "LC"}, {"SAINT PIERRE AND MIQUELON", "PM"},
    {"SAINT VINCENT AND THE GRENADINES", "VC"}, {"SAMOA", "WS"}, {"SAN MARINO", "SM"},
    {"SAO TOME AND PRINCIPE", "ST"}, {"SAUDI ARABIA", "SA"}, {"SENEGAL", "SN"},
    {"SERBIA AND MONTENEGRO", "CS"}, {"SEYCHELLES", "SC"}, {"SIERRA LEONE", "SL"},
    {"SINGAPORE", "SG"}, {"SLOVAKIA", "SK"}, {"SLOVENIA", "SI"}, {"SOLOMON ISLANDS", "SB"},
    {"SOMALIA", "SO"}, {"SOUTH AFRICA", "ZA"}, {"RSA", "ZA"},
    {"SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS", "GS"}, {"SPAIN", "ES"}, {"SRI LANKA", "LK"},
    {"SUDAN", "SD"}, {"SURINAME", "SR"}, {"SVALBARD AND JAN MAYEN ISLANDS", "SJ"},
    {"SWAZILAND", "SZ"}, {"SWEDEN", "SE"}, {"SWITZERLAND", "CH"}, {"SYRIAN ARAB REPUBLIC", "SY"},
    {"TAIWAN", "TW"}, {"TAJIKISTAN", "TJ"}, {"UNITED REPUBLIC OF TANZANIA", "TZ"},
    {"THAILAND", "TH"}, {"TIMOR-LESTE", "TL"}, {"TOGO", "TG"}, {"TOKELAU", "TK"}, {"TONGA", "TO"},
    {"TRINIDAD AND TOBAGO", "TT"}, {"TUNISIA", "TN"}, {"TURKEY", "TR"}, {"TURKMENISTAN", "TM"},
    {"TURKS AND CAICOS ISLANDS", "TC"}, {"TUVALU", "TV"}, {"UGANDA", "UG"}, {"UKRAINE", "UA"},
    {"UNITED ARAB EMIRATES", "AE"}, {"UNITED KINGDOM", "GB"}, {"UNITED STATES", "US"},
    {"UNITED STATES MINOR OUTLYING ISLANDS", "UM"}, {"URUGUAY", "UY"}, {"UZBEKISTAN", "UZ"},
    {"VANUATU", "VU"}, {"VATICAN CITY STATE", "VA"}, {"VENEZUELA", "VE"}, {"VIET NAM", "VN"},
    {"BRITISH VIRGIN ISLANDS", "VG"}, {"U.S.VIRGIN ISLANDS", "VI"},
    {"WALLIS AND FUTUNA ISLANDS", "WF"}, {"WESTERN SAHARA", "EH"}, {"YEMEN", "YE"},
    {"ZAMBIA", "ZM"}, {"ZIMBABWE", "ZW"},
};

} // namespace

// Compares whole names, so "Guinea" finds GN and not the GW of GUINEA-BISSAU, and a shortened name
// finds nothing. For "Maroc" the capitals give MAROC, which passes over the MOROCCO row and
// matches the one after it: MA.
QString CountryToIsoCode(const QString& countryName)
{
    // Raised once, before the scan. Accents survive this step: "Côte d'Ivoire" becomes "CÔTE
    // D'IVOIRE", which differs from the unaccented entry and so gets no code.
    const QString name = countryName.toUpper();
    for (const CountryCode& c : kCountries)
        if (name == QLatin1String(c.name))
            return QString::fromLatin1(c.code);
    // Unknown and empty names both end here, so the result has to be tested with isEmpty() before
    // it is used as a code.
    return QString();
}

namespace exchange {

// Counts rows, so the second spellings MAROC and RSA are included. The size is deduced from the
// initializer and follows the table when rows are added.
int CountryNameCount()
{
    return int(std::size(kCountries));
}

// Differs from the number of names by the rows that repeat a code, which makes the pair of counts
// a quick check on an edited table.
int CountryCodeCount()
{
    // The set drops repeats: the ZA of RSA is inserted after that of SOUTH AFRICA and changes
    // nothing.
    QSet<QString> codes;
    for (const CountryCode& c : kCountries)
        codes.insert(QString::fromLatin1(c.code));
    return int(codes.size());
}

} // namespace exchange
