#include "zevav/model/schadencodes.h"

#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/meldung.h"

#include <iterator>

namespace {

constexpr int NG = 99999999;

const char* const CODES[] = {
    "000",  "001",  "002",  "003",  "004",  "005",  "006",  "007",  "008",  "009",  "010",  "011",  "012",  "101",
    "102",  "103",  "104",  "111",  "112",  "113",  "114",  "120",  "140",  "160",  "171",  "172",  "173",  "181",
    "182",  "183",  "184",  "185",  "186",  "194",  "196",  "198",  "200",  "201",  "209",  "210",  "215",  "217",
    "226",  "228",  "234",  "236",  "237",  "238",  "239",  "240",  "245",  "250",  "267",  "271",  "272",  "280",
    "281",  "285",  "286",  "301",  "301a", "301b", "301c", "303",  "309",  "310",  "310a", "310b", "310c", "316",
    "316a", "316b", "316c", "316d", "316e", "316f", "316g", "317",  "323",  "327",  "337",  "340",  "341",  "342",
    "343",  "345",  "346",  "347",  "348",  "349",  "350",  "351",  "352",  "359",  "360",  "363",  "364",  "365",
    "366",  "367",  "368",  "379",  "381",  "382",  "384",  "385",  "386",  "387",  "389",  "390",  "400",  "410",
    "420",  "440",  "460",  "470",  "471",  "472",  "480",  "490",  "500",  "511",  "512",  "513",  "514",  "517",
    "530",  "551",  "552",  "554",  "555",  "558",  "559",  "564",  "570",  "621",  "622",  "623",  "625",  "626",
    "628",  "629",  "641",  "643",  "645",  "649",  "661",  "662",  "663",  "668",  "680",  "681",  "682",  "683",
    "684",  "685",  "686",  "687",  "689",  "700",  "720",  "730",  "750",  "760",  "800",  "810",  "830",  "831",
    "835",  "836",  "851",  "852",  "853",  "902",  "903",  "904",  "911",  "912",  "919",
};
static_assert(std::size(CODES) == 179, "damage list");

}  // namespace

std::string gib_vdn_schaeden(int schadenart)
{
    if (schadenart == NG) return "  ";
    if (schadenart >= 0 && schadenart < static_cast<int>(std::size(CODES))) return CODES[schadenart];
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "gib_vdn_schaeden",
                  uebersetze(CString("Aufzaehlungstyp nicht beruecksichigt"), funktion_klasse()).als_std_string());
}

int gib_schaeden_zu_code(const std::string& code)
{
    for (size_t i = 0; i < std::size(CODES); ++i)
        if (code == CODES[i]) return static_cast<int>(i);
    CString text = uebersetze(CString("%1 ist unzulassige Kennung bei Schaeden"), funktion_klasse());
    text.arg(CString(code));
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("gib_vdn_schaeden"), CQString(text.als_std_string()));
    return NG;
}

CQString gib_schadenstext(EVdnKatalog katalog, const CQString& schluessel)
{
    const CInfoBasisInterface* k = CVDNmisc::gib_instanz()->gib_katalog(katalog);
    return k ? k->gib_kurztext(schluessel) : CQString("");
}

namespace {

char erstes_codezeichen(int schadenart)
{
    if (schadenart < 0 || schadenart >= static_cast<int>(std::size(CODES))) return ' ';
    return CODES[schadenart][0];
}

bool ist_kunde_1_sonderschaden(int schadenart)
{
    return gib_kundenversion() == 1 && (schadenart == 98 || schadenart == 99);
}

}  // namespace

bool ist_schaden_gruppe_0_2(int schadenart)
{
    const char z = erstes_codezeichen(schadenart);
    return z == '0' || z == '1' || z == '2';
}

bool ist_schaden_gruppe_3(int schadenart)
{
    return !ist_kunde_1_sonderschaden(schadenart) && erstes_codezeichen(schadenart) == '3';
}

bool ist_schaden_gruppe_4_9(int schadenart)
{
    if (ist_kunde_1_sonderschaden(schadenart)) return true;
    const char z = erstes_codezeichen(schadenart);
    return z != ' ' && (z < '0' || z > '3');
}
