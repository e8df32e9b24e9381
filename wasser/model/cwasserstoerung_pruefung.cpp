// The checks of a water fault: the DVGW damage rules, the mandatory-field and
// plausibility rules, the check state and results and their observers.
#include "wasser/model/cwasserstoerung.h"

#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_regeln.h"

#include "sektor/sektor_dienste.h"
#include "sektor/sektor_meldungspruefung.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "zevav/model/ceingabeinterface.h"

#include <QCoreApplication>

namespace {

const SSektorMeldungsspalten kMeldungsspalten = {
    e_ws_v_meld_zeit, e_ws_s_meld_telefon, e_ws_s_meld_name,   e_ws_s_meld_strasse, e_ws_s_meld_hausnr,
    e_ws_s_meld_ort,  e_ws_s_meld_plz,     e_ws_s_stoer_name,  e_ws_s_stoer_strasse, e_ws_s_stoer_hausnr,
    e_ws_s_stoer_ort, e_ws_s_stoer_plz,    e_ws_s_wl_an1,      e_ws_v_wl_um1,       e_ws_s_wl_an2,
    e_ws_v_wl_um2,    e_ws_v_wl_um10,      e_ws_s_evunummer,   e_ws_s_meld_inhalt, true};

// One year of minutes.
constexpr long long kJahresminuten = 525600;

// The text may still hold a placeholder, which the caller fills, as for DVGW11.
CQString regel(const char* nummer) { return CWasserStoerungen::gib_regel(1, CQString(nummer), true, true); }

// Only the first character counts: "31" is true, "13" and an empty code are false. The emptiness
// test guards the access to position 0.
bool beginnt_mit_3(const CQString& code) { return !code.isEmpty() && code.at(0) == QLatin1Char('3'); }

const QStringList& ursachen_bauteil()
{
    static const QStringList liste = {QStringLiteral("10"), QStringLiteral("60"), QStringLiteral("70"),
                                      QStringLiteral("80")};
    return liste;
}

const QStringList& ursachen_sonst()
{
    static const QStringList liste = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                                      QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("80")};
    return liste;
}

}  // namespace

// A class that is switched off gets no entry, and without a network classes 2 and 3 get none
// either. Look entries up with find: operator[] would add a false one, which reads as a failed
// check.
CWasserStoerung::Pruefergebnisse CWasserStoerung::pruefe(CQString& meldung)
{
    Pruefergebnisse ergebnisse;
    if (fnetz) {
        ergebnisse[0] = pruefe_schaeden(meldung);
        if (ist_wasser_plausi_klasse(1))
            ergebnisse[1] = pruefe_pflichtfelder(meldung);
        if (ist_wasser_plausi_klasse(2))
            ergebnisse[2] = true;
        if (ist_wasser_plausi_klasse(3))
            ergebnisse[3] = true;
    } else {
        ergebnisse[0] = true;
        if (ist_wasser_plausi_klasse(1))
            ergebnisse[1] = pruefe_pflichtfelder(meldung);
    }
    // Stored directly because the unforced call below skips storing while the write protection is
    // on; that call is still needed to tell the viewers.
    fpruefergebnisse = ergebnisse;
    setze_pruefergebnisse(ergebnisse, false);
    return ergebnisse;
}

bool CWasserStoerung::pruefe_schaeden(CQString& meldung)
{
    // Without a network the check passes and leaves state, marks and switch alone.
    if (!fnetz)
        return true;
    // Another fault may have set the shared switch last, so it is aligned with this one before
    // setze_pruefstatus reads it.
    setze_globalen_schreibschutz(!ist_bearbeitbar());
    if (ist_dvgw_relevant()) {
        const bool ok = pruefe_dvgw_schaeden(meldung);
        // Forced, so the state of a locked fault is updated too: 1 for passed, 2 for findings.
        setze_pruefstatus(ok ? 1 : 2, true);
        fpruefergebnisse[0] = ok;
        return ok;
    }
    loesche_markierungen();
    // Not forced: a locked fault keeps its stored state here, though the viewers are told 1.
    setze_pruefstatus(1, false);
    setze_bearbeitbar(ist_bearbeitbar());
    return true;
}

bool CWasserStoerung::pruefe_dvgw_schaeden(CQString& meldung)
{
    // The fault is locked during the loop and gets its former state back at the end. An early
    // return in between would leave it, its damages and the shared switch locked.
    const bool bearbeitbar = ist_bearbeitbar();
    setze_bearbeitbar(false);
    // The report year picks the catalogue, so the same location code may be judged differently in
    // different years.
    const CWasserInfoBasis& katalog =
        ist_ab_schema_b() ? gib_wasserkatalog_schadensort_13() : gib_wasserkatalog_schadensort();
    bool ok = true;
    for (CWasserSchaden* schaden : fschaeden) {
        // A damage may have no input field; then only the field settings are skipped and the rules
        // still run.
        if (CEingabeInterface* feld = schaden->gib_so_interface()) {
            feld->setze_freie_eingabe(501);
            feld->setze_sperre(502);
        }
        // The location code decides which causes are allowed, and the same list feeds both the
        // selection field and rule DVGW20. Cause "60" passes for location "31" but raises DVGW20
        // for "12".
        const QStringList& ursachen =
            beginnt_mit_3(schaden->gib_string(e_wo_s_so)) ? ursachen_bauteil() : ursachen_sonst();
        if (CEingabeInterface* feld = schaden->gib_su_interface()) {
            feld->setze_freie_eingabe(511);
            feld->setze_sperre(512);
            feld->setze_auswahlbeschraenkung(1511, CEingabeAuswahl(ursachen.begin(), ursachen.end()));
        }
        const CQString ort = schaden->gib_schadensort();
        if (ort.isEmpty()) {
            meldung += regel("DVGW10");
            ok = false;
        } else {
            // Unknown code and missing inventory are two findings.
            if (!katalog.ist_vorhanden(ort)) {
                meldung += regel("DVGW10");
                ok = false;
            }
            if (!schaden->ist_im_netzbestand()) {
                meldung += CQString(QString(regel("DVGW11")).arg(katalog.gib_text2_zu_text1(ort)));
                ok = false;
            }
        }
        const CQString ursache = schaden->gib_schadensursache();
        if (ursache.isEmpty() || !ursachen.contains(ursache)) {
            meldung += regel("DVGW20");
            ok = false;
        }
    }
    setze_bearbeitbar(bearbeitbar);
    return ok;
}

bool CWasserStoerung::pruefe_pflichtfelder(CQString& meldung)
{
    const bool vom_anrufer = gib_sv_wasser_datenuebername_vom_anrufer().gib_wert() == E_JA;
    // The sector's common report rules run first and give the starting result; the rules below can
    // only turn it to false.
    bool ok = pruefe_sektor_meldung(
        *this, kMeldungsspalten, vom_anrufer, [](const CQString& nummer) { return regel(nummer.toLatin1().constData()); },
        meldung);
    // Records a finding without leaving the method, so one run collects them all.
    const auto feuere = [&](const char* nummer) {
        meldung += regel(nummer);
        ok = false;
    };
    // Flag and stages must agree, and at most one of the two rules fires: "1" without stages gives
    // M60, stages without "1" give M61.
    const bool mit_unterbrechung = gib_string(e_ws_s_re) == QLatin1String("1");
    if (mit_unterbrechung && fstufen.empty())
        feuere("M60");
    if (!fstufen.empty() && !mit_unterbrechung)
        feuere("M61");
    for (const CWasserVersorgungsstufen* stufe : fstufen) {
        const CZeitVDN beginn = stufe->gib_beginn();
        const CZeitVDN ende = stufe->gib_ende();
        // Only the begin has to lie in the key's year. An interruption from 31 December into
        // January therefore raises no M62.
        if (beginn.ist_ungueltig())
            feuere("M65");
        else if (static_cast<unsigned int>(beginn.gib_jahr()) != gib_jahr())
            feuere("M62");
        if (ende.ist_ungueltig()) {
            feuere("M66");
        } else if (!beginn.ist_ungueltig()) {
            // Equal times also raise M64. The duration limit is 365 days: exactly 525600 minutes
            // raises M69, one second less does not.
            if (!(beginn < ende))
                feuere("M64");
            else if (CZeitVDN::gib_differenz_sekunden(ende, beginn) / 60 >= kJahresminuten)
                feuere("M69");
        }
        const int verbraucher = stufe->gib_uint_roh(e_wv_i_lv);
        // The unset value has to be caught first, as 99999999 would otherwise be compared as a
        // real count. A count equal to the network's house connections passes; with 100
        // connections, 101 raises M68.
        if (verbraucher == kNichtGesetzt)
            feuere("M67");
        else if (fnetz && verbraucher > fnetz->gib_int(e_wn_i_hausanschluesse))
            feuere("M68");
    }
    return ok;
}

void CWasserStoerung::setze_pruefstatus(int status, bool erzwingen)
{
    // Only the storing depends on the switch. Viewers receive the status passed in, which can
    // differ from gib_pruefstatus when nothing was stored.
    if (!gib_globalen_schreibschutz() || erzwingen) {
        fpruefstatus = status;
        setze_int(e_ws_i_pstatus, status);
    }
    if (fformular)
        fformular->status_geaendert(status);
    if (flistviewitem)
        flistviewitem->status_geaendert(status);
}

void CWasserStoerung::setze_pruefergebnisse(const Pruefergebnisse& ergebnisse, bool erzwingen)
{
    // The argument may be a reference to fpruefergebnisse itself, as gib_pruefergebnisse returns
    // one. The copy stays stable even if a viewer changes the member during its callback.
    const Pruefergebnisse kopie = ergebnisse;
    if (!gib_globalen_schreibschutz() || erzwingen)
        fpruefergebnisse = kopie;
    if (fformular)
        fformular->pruefergebnis_geaendert(kopie);
    if (flistviewitem)
        flistviewitem->pruefergebnis_geaendert(kopie);
}

void CWasserStoerung::loesche_markierungen()
{
    if (fmarkierer)
        fmarkierer->leere();
}

CQString CWasserStoerung::gib_pruefstatus_kurztext() const
{
    // A fault that has not been checked has status 0 and therefore also reads "Fehler".
    return CQString(fpruefstatus == 1 ? QCoreApplication::translate("CWasserStoerung", "Ok")
                                      : QCoreApplication::translate("CWasserStoerung", "Fehler"));
}
