// Customer-specific elements at the end of each "Fehlerort" of the own
// exchange format.
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xmlelement.h"
#include "zevav/model/stoerung_xmlwerte.h"

#include "foundation/widgets/cxmlschreiber.h"

namespace {

class CBlock {
public:
    CBlock(CXmlSchreiber& w, const CVDNFehlerort& fe) : fw(w), ffe(fe) {}

    void t(const char* name, const CQString& text) { fw.schreibe_element_wenn_text(CQString(name), text); }
    void z(const char* name, int32_t wert) { fw.schreibe_element_int_wenn_wert(CQString(name), wert); }
    void d(const char* name, double wert) { fw.schreibe_element_double(CQString(name), wert); }
    void j(const char* name, bool wert) { fw.schreibe_element_ja_nein(CQString(name), wert); }
    void e(const char* name, bool wert) { fw.schreibe_element_01(CQString(name), wert); }

    void uwsw() { t("fe_uwsw", ffe.gib_uwsw()); }
    void zwischenstat() { t("fe_zwischenstat", ffe.gib_zwischenstat()); }
    void undstat() { t("fe_undstat", ffe.gib_undstat()); }
    void netzgrp() { t("fe_netzgrp", ffe.gib_netzgrp()); }
    void stkabk() { t("fe_stkabk", ffe.gib_stkabk()); }
    void stknam() { t("fe_stknam", ffe.gib_stknam()); }
    void ort() { t("fe_ort", ffe.gib_ort()); }
    void strasse() { t("fe_strasse", ffe.gib_strasse()); }
    void phasen(void (CBlock::*flag)(const char*, bool))
    {
        (this->*flag)("fe_phase_l1", ffe.ist_phase_l1());
        (this->*flag)("fe_phase_l2", ffe.ist_phase_l2());
        (this->*flag)("fe_phase_l3", ffe.ist_phase_l3());
        (this->*flag)("fe_phase_n", ffe.ist_phase_n());
    }
    void schutzflags(void (CBlock::*flag)(const char*, bool))
    {
        (this->*flag)("fe_diffschutz", ffe.ist_diffschutz());
        (this->*flag)("fe_ssschutz", ffe.ist_ssschutz());
        (this->*flag)("fe_buchholz", ffe.ist_buchholzschutz());
        (this->*flag)("fe_ueberstr", ffe.ist_ueberstr());
    }

private:
    CXmlSchreiber& fw;
    const CVDNFehlerort& ffe;
};

void block_pelmora(CBlock& b, const CVDNFehlerort& fe)
{
    b.uwsw();
    b.zwischenstat();
    b.undstat();
    b.netzgrp();
    b.t("fe_ltgtyp", fe.gib_ltgtyp());
    b.d("fe_spg", fe.gib_impedanz());
    b.t("fe_ltglaenge", fe.gib_ltglaenge());
    b.stkabk();
    b.t("fe_meldnum", fe.gib_meldnum());
    b.t("fe_plz", fe.gib_plz());
    b.t("fe_gemeindeschluessel", fe.gib_gemeindeschluessel());
    b.t("fe_gemeinde", fe.gib_gemeinde());
    b.phasen(&CBlock::j);
    b.schutzflags(&CBlock::j);
    b.j("fe_aus", fe.ist_schutz_aus());
    b.j("fe_t1", fe.ist_schutz_t1());
    b.j("fe_zwang", fe.ist_schutz_zwang());
    b.j("fe_ueber", fe.ist_schutz_ueber());
    b.j("fe_usausl", fe.ist_schutz_usausl());
    b.j("fe_erflprobesch", fe.ist_schutz_erflprobesch());
    b.j("fe_awe", fe.ist_schutz_awe());
    b.t("fe_fehlerorter", fe.gib_schutz_fehlerorter());
    b.t("fe_uebergriff", fe.gib_schutz_uebergriff());
}

void block_murvask(SStoerungXml& x, CBlock& b, const CVDNFehlerort& fe)
{
    const CStoerung& st = x.stoerung;
    if (st.ist_erfassungsmodus_normal()) schreibe_schaeden_ei(x, fe);
    b.uwsw();
    b.zwischenstat();
    b.undstat();
    b.netzgrp();
    if (st.ist_niederspannung()) {
        // The low-voltage form keeps the municipality in these two.
        b.t("fe_stkabk", fe.gib_gemeinde());
        b.t("fe_stknam", fe.gib_gemeindeschluessel());
    } else {
        b.stkabk();
        b.stknam();
    }
    b.ort();
    b.strasse();
    b.e("fe_strategie", fe.ist_strategie());
}

void block_morbrin(CBlock& b, const CVDNFehlerort& fe)
{
    b.uwsw();
    b.stknam();
    b.netzgrp();
    b.zwischenstat();
    b.stkabk();
    b.undstat();
    b.z("fe_anz_awe", fe.gib_int0());
    b.d("fe_impedanz", fe.gib_impedanz());
    b.phasen(&CBlock::e);
    b.z("fe_mast1", fe.gib_int1());
    b.z("fe_mast2", fe.gib_int2());
    b.z("fe_kbaujahr", fe.gib_int3());
}

void block_huvanto(CBlock& b, const CVDNFehlerort& fe)
{
    b.uwsw();
    b.zwischenstat();
    b.netzgrp();
    b.stkabk();
    b.stknam();
    b.strasse();
    b.z("fe_mast", fe.gib_int0());
    b.z("fe_mast1", fe.gib_int1());
    b.z("fe_mast2", fe.gib_int2());
    b.z("fe_kbaujahr", fe.gib_int3());
    b.z("fe_G3E_FID", fe.gib_int4());
}

void block_droenmel(const CStoerung& st, CBlock& b, const CVDNFehlerort& fe)
{
    b.t("fe_feldnamen1", fe.gib_uwsw());
    b.t("fe_feldnamen12", fe.gib_stknam());
    b.t("fe_feldnamen2", fe.gib_netzgrp());
    b.t("fe_feldnamen22", fe.gib_zwischenstat());
    b.e("fe_generalanregung", fe.ist_generalanregung());
    if (st.hat_uwsw_angabe()) {
        b.z("fe_anz_ausloesungen", fe.gib_int1());
        b.z("fe_anz_awe", fe.gib_int0());
        b.d("fe_impedanz", fe.gib_impedanz());
        b.phasen(&CBlock::e);
        b.schutzflags(&CBlock::e);
    } else {
        b.t("Name_Fehlerort", fe.gib_betriebsmittelkenn());
    }
}

void block_vadrogrev(const CStoerung& st, CBlock& b, const CVDNFehlerort& fe)
{
    b.stkabk();
    b.t("fe_meldnum", fe.gib_meldnum());
    if (st.ist_niederspannung()) {
        b.ort();
        b.strasse();
        b.t("fe_plz", fe.gib_plz());
        b.t("fe_gemeindeschluessel", fe.gib_gemeindeschluessel());
        b.t("fe_gemeinde", fe.gib_gemeinde());
    } else {
        b.stknam();
        b.zwischenstat();
        b.undstat();
        b.t("fe_fehlerorter", fe.gib_schutz_fehlerorter());
        b.t("fe_uebergriff", fe.gib_schutz_uebergriff());
        b.t("fe_plz", fe.gib_plz());
    }
}

}  // namespace

void schreibe_stoerung_kunden_fehlerort(SStoerungXml& x, const CVDNFehlerort& fe)
{
    if (!x.eigenformat) return;
    const CStoerung& st = x.stoerung;
    CBlock b(x.schreiber, fe);
    switch (gib_kundenversion()) {
    case 1: block_pelmora(b, fe); break;
    case 2: block_murvask(x, b, fe); break;
    case 3: block_droenmel(st, b, fe); break;
    case 5:
        if (!st.ist_niederspannung()) block_morbrin(b, fe);
        break;
    case 17: block_vadrogrev(st, b, fe); break;
    case 20:
        b.uwsw();
        b.zwischenstat();
        b.undstat();
        b.netzgrp();
        b.stkabk();
        b.stknam();
        b.ort();
        b.strasse();
        break;
    case 24: block_huvanto(b, fe); break;
    case 33:
        b.uwsw();
        b.netzgrp();
        b.stkabk();
        b.stknam();
        b.zwischenstat();
        b.undstat();
        break;
    case 36:
        b.uwsw();
        b.zwischenstat();
        b.undstat();
        b.netzgrp();
        b.stkabk();
        b.ort();
        b.strasse();
        break;
    case 43: {
        const std::string& code = fe.gib_fe_st();
        if (!code.empty() && code[0] == '3') b.netzgrp();
        break;
    }
    default: break;
    }
}

// Called once the location list is written: the last location's element is
// the open one. The location writer calls the per-location form for each.
void schreibe_stoerung_kunden_fehlerorte(SStoerungXml& x)
{
    // The location whose element is open; outside the location walk the
    // last one (its element is still open after the list).
    if (x.fehlerort) {
        schreibe_stoerung_kunden_fehlerort(x, *x.fehlerort);
        return;
    }
    const std::vector<CVDNFehlerort*>& orte = x.stoerung.gib_fehlerorte();
    if (!orte.empty() && orte.back()) schreibe_stoerung_kunden_fehlerort(x, *orte.back());
}
