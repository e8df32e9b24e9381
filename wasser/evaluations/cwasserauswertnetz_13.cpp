/*
 * Supplies the column list, the stored configuration and the plain cells of the 2013 variant; the
 * base class gets the method number and the id list through its protected constructor. For a plain
 * column, gib_einfache_zelle picks by id range the object holding the value, either the network or
 * one of its two 2013 records. When the record is absent, the network itself is asked instead.
 */
#include "wasser/evaluations/cwasserauswertnetz_13.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_auswertungstabellen.h"

ORV_KLASSE_DEF(CWasserAuswertNetz_13, CWasserAuswertNetz)

namespace {

constexpr unsigned int kOffen = 99999999u;

std::vector<int> baue_netzspalten_13()
{
    // The order here is the column order: 13 single ids and then 257 consecutive ones give 270
    // columns.
    std::vector<int> s = {11, 21, 23, 24, 25, 26, 27, 31, 32, 39, 40, 252, 251};
    for (int id = 1001; id <= 1257; ++id) s.push_back(id);
    return s;
}

// A 0 is a real value and stays 0.
QVariant ganzzahl(unsigned int wert) { return wert == kOffen ? QVariant() : QVariant(static_cast<int>(wert)); }
QVariant dezimal(double wert) { return wert == 99999999.0 ? QVariant() : QVariant(wert); }

}  // namespace

const std::vector<int>& CWasserAuswertNetz_13::gib_netzspalten_13()
{
    static const std::vector<int> spalten = baue_netzspalten_13();
    return spalten;
}

CWasserAuswertNetz_13::CWasserAuswertNetz_13(QObject* parent, const CQString& name)
    : CWasserAuswertNetz(parent, name, kMethode, gib_netzspalten_13())
{
}

CWasserAuswertNetz_13::~CWasserAuswertNetz_13() = default;

CQString CWasserAuswertNetz_13::lese_konfiguration() { return gib_sv_wasser_auswertkonf_netz_13().gib_qwert(); }

void CWasserAuswertNetz_13::schreibe_konfiguration(CQString text)
{
    gib_sv_wasser_auswertkonf_netz_13().setze_qwert(text);
}

QVariant CWasserAuswertNetz_13::gib_einfache_zelle(CWasserNetz& netz, int id, bool detail)
{
    // The check status as in the older form: its number.
    if (id == 27) return CWasserAuswertNetz::gib_einfache_zelle(netz, id, detail);
    // The markers of values not set would add up as numbers: such a cell
    // stays empty.
    if (id < 400) {
        // Format 0 marks a whole number, so it must be read with gib_uint; another format is read
        // as double.
        if (gib_wert_format(static_cast<unsigned int>(id)) == 0) return ganzzahl(netz.gib_uint(id, true));
        return dezimal(netz.gib_double(id, true));
    }
    if (id >= 1118) {
        if (CWasserNetzDVGW_13FZ* fz = netz.gib_dvgw_13fz()) return dezimal(fz->gib_double(id, true));
        return netz.gib_wert(id);
    }
    if (id >= 1018 && id <= 1117) {
        if (CWasserNetzDVGW_13So* so = netz.gib_dvgw_13so()) return dezimal(so->gib_double(id, true));
        return netz.gib_wert(id);
    }
    // 1017 is the last whole-number column of this record, 1018 the first decimal one.
    if (id >= 1001 && id <= 1017) {
        if (CWasserNetzDVGW_13So* so = netz.gib_dvgw_13so())
            return ganzzahl(static_cast<unsigned int>(so->gib_uint(id, true)));
        return netz.gib_wert(id);
    }
    return netz.gib_wert(id);
}
