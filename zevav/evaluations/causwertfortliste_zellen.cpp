// Cells of the fault-location list: the fault with its network record, and
// the fault location.
#include "zevav/evaluations/causwertfortliste.h"

#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzkennzahlen.h"
#include "zevav/model/vdncodes.h"

#include <QDateTime>

#include <cmath>

namespace {

constexpr unsigned kUngesetzt = 99999999u;
constexpr double kUngesetztD = 99999999.0;

QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }

// Catalogue text of a code; empty when the catalogue lacks it.
QString katalogtext(const char* katalog, const std::string& code)
{
    if (code.empty()) return QString();
    const CQString c = CQString(QString::fromLatin1(code.c_str()));
    CInfoBasis& basis = gib_eingebaute_infobasis(katalog);
    if (!basis.existiert_code(c, false)) return QString();
    return basis.gib_kurztext(c);
}

bool gueltig(const CZeitVDN& zeit) { return !zeit.ist_ungueltig() && zeit.gib_jahr() > 0 && zeit.gib_jahr() <= 3000; }

QString vor_tab(const QString& t) { return t.section(QLatin1Char('\t'), 0, 0); }
QString nach_tab(const QString& t)
{
    const int i = t.indexOf(QLatin1Char('\t'));
    return i < 0 ? QString() : t.mid(i + 1);
}

// An integer of the record; no value for 99999999.
QVariant ganzzahl(int32_t wert)
{
    if (static_cast<unsigned>(wert) == kUngesetzt) return QVariant();
    return QVariant(wert);
}

QVariant zahl(double wert)
{
    if (wert == kUngesetztD) return QVariant();
    return QVariant(wert);
}

}  // namespace

QString CAuswertFortliste::gib_schadenliste(const CVDNFehlerort& fe, bool aufloesung)
{
    QStringList teile;
    for (int slot = 1; slot <= 5; ++slot) {
        if (static_cast<unsigned>(fe.gib_schadenart(slot)) == kUngesetzt) continue;
        teile << QString(fe.gib_schaden_text(slot, aufloesung));
    }
    // The bar separates set entries only, never leads the text.
    return teile.join(QStringLiteral(" | "));
}

double CAuswertFortliste::gib_vu_verzug_stunden(const CStoerung& st)
{
    const CZeitVDN beginn = st.gib_vu_beginn(0, 0);
    if (!gueltig(st.gib_ta()) || !gueltig(beginn)) return kUngesetztD;
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(beginn, st.gib_ta());
    if (static_cast<unsigned>(sekunden) == kUngesetzt) return kUngesetztD;
    return sekunden / 3600.0;
}

double CAuswertFortliste::gib_anteil(int32_t id, const CStoerung& st, const SFortlisteLauf& lauf)
{
    if (!st.ist_vdnrelevant(false) || st.gib_pruefstatus_vdn() == 2) return kUngesetztD;
    const CSchluessel k = st.gib_schluessel();
    const bool ns = st.ist_niederspannung();
    std::vector<CNetzZeiger> bezug;
    if (id == 446 || id == 447) {
        if (st.gib_gg()) bezug.push_back(st.gib_gg());
    } else {
        for (const CNetzZeiger& n : lauf.netze) {
            if (!n) continue;
            const CSchluessel& s = n->gib_schluessel_wert();
            if (s.jahr != k.jahr || s.evunummer != k.evunummer) continue;
            const int g = static_cast<int>(s.spgruppe);
            const bool passt = id == 390 || id == 391 ? s.spgruppe == k.spgruppe
                               : ns                   ? g == 0
                                                      : g >= 1 && g <= 4;
            if (passt) bezug.push_back(n);
        }
    }
    const CStoerungsmenge menge = {const_cast<CStoerung*>(&st)};
    const int jahr = static_cast<int>(k.jahr);
    const CZeitVDN von(1, 1, jahr, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, jahr, 23, 59, 59, 0);
    const bool qu = id == 460 || id == 390 || id == 446;
    return qu ? gib_nichtverfuegbarkeit(ns, bezug, menge, von, bis, lauf.methode, 0)
              : gib_haeufigkeit(ns, bezug, menge, von, bis, lauf.methode, 0);
}

QVariant CAuswertFortliste::gib_zelle(int32_t id, const CStoerung& st, const CVDNFehlerort& fe,
                                      const CASchluessel& zeile, const SFortlisteLauf& lauf) const
{
    switch (gib_datensatzebene(id)) {
    case 0: return gib_stoerungszelle(id, st, zeile, lauf);
    case 1: return gib_fehlerortzelle(id, st, fe, lauf);
    default: return QVariant();
    }
}

QVariant CAuswertFortliste::gib_stoerungszelle(int32_t id, const CStoerung& st, const CASchluessel& zeile,
                                               const SFortlisteLauf& lauf) const
{
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    const std::shared_ptr<CGGDatensatzBasis> basis = st.gib_gg();
    const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(basis);
    switch (id) {
    case 414:
        if (!netz || netz->gib_name().isEmpty()) return text(QString());
        return text(CVDNmisc::gib_instanz()->gib_text(netz->gib_schluessel_wert().evunummer, true));
    case 93: return netz && !netz->gib_beschreibung().isEmpty() ? text(netz->gib_beschreibung()) : QVariant();
    case 84: return QVariant(st.gib_iddatenbank());
    // A mode outside 0 to 4 raises the program's error; the run logs it
    // with the fault's number and goes on.
    case 86: return netz ? text(CStoerung::gib_erfassungsmodus(static_cast<int>(netz->gib_schema()))) : QVariant();
    case 95: return basis ? text(gib_spannungsgruppe_text(basis->gib_schluessel_wert().spgruppe)) : QVariant();
    case 96: return text(gib_netzart_bezeichnung(static_cast<ENetzart>(zeile.netzart)));
    case 97: return text(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(zeile.sternpunkt)));
    case 98: return text(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(zeile.erdschluss)));
    case 99: return gueltig(st.gib_ta()) ? QVariant(st.gib_ta().gib_qdatetime()) : QVariant();
    case 125: return text(st.gib_bemerkung());
    case 114: return jn(st.ist_vdnrelevant(false));
    case 400: return text(st.gib_userpruefung());
    case 401: return gueltig(st.gib_zeitpruefung()) ? QVariant(st.gib_zeitpruefung().gib_qdatetime()) : QVariant();
    case 127: return st.gib_vadroideinsatz() == -1 ? QVariant() : text(gib_schluesseltext(st.gib_vadroideinsatz()));
    case 128: return text(st.gib_droenmel_betriebsstelle());
    case 129:
        return st.gib_vadroidgservice() == -1 ? QVariant() : COVSDatenInterface::gib_stoerungsdatenwert(st, 129);
    case 100: {
        CInfoBasis* katalog = st.gib_anlasskatalog();
        const CQString code = CQString(QString::fromLatin1(st.gib_anlass_text().c_str()));
        if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 567: return text(katalogtext("Stoerungsanlass EDFS", st.gib_anlass_edfs()));
    case 101:
        if (lauf.erfassungsmodus == 0 || lauf.erfassungsmodus == 2) return QVariant();
        return text(katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code()));
    case 102:
        if (lauf.erfassungsmodus == 0 || lauf.erfassungsmodus == 2) return QVariant();
        return text(katalogtext("Fehlerart", st.gib_fehlerart_code()));
    case 103:
        if (st.ist_erfassungsmodus_normal()) return jn(true);
        return jn(st.gib_unterbrechung_code() == "1");
    case 301:
        if (st.gilt_modusregel(true))
            return st.ist_hoehere_gewalt() ? text(katalogtext("Hoehere Gewalt", st.gib_hg_code())) : jn(false);
        return jn(st.ist_hoehere_gewalt());
    case 164: return text(st.gib_naturkatastrophe());
    case 152: return text(st.gib_vadrofomess());
    case 173: return st.gib_moart().isEmpty() ? QVariant() : text(st.gib_moart());
    case 126: return text(lauf.kundenversion == 11 ? QString(st.gib_zusatztext()) : QString(st.gib_leitsystem()));
    case 302: {
        const CZeitVDN beginn = st.gib_vu_beginn(0, 0);
        return gueltig(beginn) ? QVariant(beginn.gib_qdatetime()) : QVariant();
    }
    case 230: return zahl(gib_vu_verzug_stunden(st));
    case 460:
    case 461:
    case 390:
    case 391:
    case 446:
    case 447: return zahl(gib_anteil(id, st, lauf));
    default: return QVariant();
    }
}

QVariant CAuswertFortliste::gib_fehlerortzelle(int32_t id, const CStoerung& st, const CVDNFehlerort& fe,
                                               const SFortlisteLauf& lauf) const
{
    const bool pelmora = lauf.kundenversion == 1;
    auto flag = [](bool b) { return QVariant(b ? 1 : 0); };
    switch (id) {
    case 178: {
        CInfoBasis* katalog = fe.gib_fehlerort_katalog();
        const CQString code = CQString(QString::fromLatin1(fe.gib_vdn_code().c_str()));
        if (!katalog || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 258: return text(QString::fromLatin1(fe.gib_vdn_code().c_str()));
    case 179: return text(katalogtext("Ausfallart", fe.gib_ausfallart_code()));
    case 180: {
        const double stunden = fe.gib_ausdauer();
        if (stunden == kUngesetztD) return QVariant();
        const long long sekunden = std::llround(stunden * 3600.0);
        if (sekunden < 0) return QVariant();
        return text(formatiere_dauer_hhmm(static_cast<unsigned>(sekunden), !lauf.zeit_standard));
    }
    case 257: return zahl(fe.gib_ausdauer());
    case 405: return fe.gib_ausdauer() == kUngesetztD ? QVariant() : QVariant(fe.gib_ausdauer() * 60.0);
    case 181: {
        const unsigned n = fe.gib_schaden();
        return text(n == 0 ? QStringLiteral("N") : n == 1 ? QStringLiteral("J") : QStringLiteral("?"));
    }
    case 195: return text(gib_schadenliste(fe, false));
    case 346: return text(fe.hat_schaeden() ? gib_schadenliste(fe, true) : QString());
    case 183: return text(katalogtext("Fehlerursache", fe.gib_ursache_code()));
    case 184: return text(fe.gib_betriebsmittelkenn());
    case 185: return text(fe.gib_betriebsmittelname());
    case 186: return text(pelmora ? nach_tab(fe.gib_uwsw()) : QString(fe.gib_uwsw()));
    case 451: return text(vor_tab(fe.gib_uwsw()));
    case 187: return text(fe.gib_netzgrp());
    case 188: return text(fe.gib_stkabk());
    case 189: return text(fe.gib_stknam());
    case 190:
    case 191: {
        const QString t = id == 190 ? fe.gib_zwischenstat() : fe.gib_undstat();
        if (!pelmora) return text(t);
        return text(st.ist_niederspannung() ? vor_tab(t) : nach_tab(t));
    }
    case 317:
    case 318: {
        const QString t = id == 317 ? fe.gib_zwischenstat() : fe.gib_undstat();
        if (pelmora) return text(vor_tab(t));
        // Customer version 2, medium voltage: the place / street text
        // (a station name found by the run fills an empty one).
        if (lauf.kundenversion == 2 && st.ist_mittelspannung())
            return text(id == 317 ? fe.gib_ort() : fe.gib_strasse());
        return text(t);
    }
    case 192: return text(fe.gib_ort());
    case 193: return text(fe.gib_strasse());
    case 194: return text(fe.ist_strategie() ? QStringLiteral("J") : QStringLiteral("N"));
    case 526: return text(fe.gib_meldnum());
    case 386: return text(fe.gib_ltgtyp());
    case 387: return text(fe.gib_ltglaenge());
    case 545: return text(fe.gib_plz());
    case 546: return text(fe.gib_gemeindeschluessel());
    case 547: {
        if (pelmora && st.ist_niederspannung()) {
            const QString vor = vor_tab(fe.gib_zwischenstat());
            if (!vor.isEmpty() || fe.gib_gemeinde().isEmpty()) return text(vor);
        }
        return text(fe.gib_gemeinde());
    }
    case 348: return flag(fe.ist_phase_l1());
    case 349: return flag(fe.ist_phase_l2());
    case 350: return flag(fe.ist_phase_l3());
    case 351: return flag(fe.ist_phase_n());
    case 352: return flag(fe.ist_diffschutz());
    case 353: return flag(fe.ist_ssschutz());
    case 354: return flag(fe.ist_buchholzschutz());
    case 355: return flag(fe.ist_ueberstr());
    case 531: return flag(fe.ist_schutz_aus());
    case 532: return flag(fe.ist_schutz_t1());
    case 533: return flag(fe.ist_schutz_zwang());
    case 534: return flag(fe.ist_schutz_ueber());
    case 535: return flag(fe.ist_schutz_usausl());
    case 536: return flag(fe.ist_schutz_erflprobesch());
    case 537: return flag(fe.ist_schutz_awe());
    case 538: return text(fe.gib_schutz_fehlerorter());
    case 539: return text(fe.gib_schutz_uebergriff());
    case 385: return flag(fe.ist_generalanregung());
    case 340: return ganzzahl(fe.gib_int0());
    case 341: return ganzzahl(fe.gib_int1());
    case 342: return ganzzahl(fe.gib_int2());
    case 343: return ganzzahl(fe.gib_int3());
    case 344: return ganzzahl(fe.gib_int4());
    case 347: return zahl(fe.gib_impedanz());
    case 196: return text(fe.gib_betriebsmittelname_teil1());
    case 197: return text(fe.gib_betriebsmittelname_teil2());
    case 198: return text(fe.gib_betriebsmittelname_teil3());
    case 568: return text(QString::fromLatin1(fe.gib_fe_st_edfs().c_str()));
    default: return QVariant();
    }
}
