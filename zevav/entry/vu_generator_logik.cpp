#include "zevav/entry/vu_generator_logik.h"

#include "zevav/db/cidatabase.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/core/cbasis.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vu_generator {

ORV_RECORD_FUNKTION(gib_generator_klasse, "C_CVU_generator")

namespace {

constexpr double NGD = 99999999.0;
// 354 days.
constexpr int JAHRESFENSTER = 30585600;

QString tr(const char* text) { return QCoreApplication::translate("CVU_generator", text); }

const CQString& zelle(const SZeile& z, int spalte)
{
    static const CQString leer;
    if (spalte < 0 || spalte >= static_cast<int>(z.size())) return leer;
    return z[static_cast<size_t>(spalte)];
}

QString getrimmt(const SZeile& z, int spalte) { return QString(zelle(z, spalte)).trimmed(); }

// A whole number that is no count (negative) counts as unread.
bool lies_anzahl(const QString& text, uint32_t& anzahl)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n < 0 || n >= NG) return false;
    anzahl = static_cast<uint32_t>(n);
    return true;
}

bool lies_ganzzahl(const QString& text, int32_t& zahl)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) return false;
    zahl = n;
    return true;
}

bool gesetzt(double w) { return w != NGD; }

void setze_leistung(const CStoerung& st, CVu_base& vu, double wert, bool ohne_pruefung)
{
    if (st.ist_nicht_hochspannung())
        vu.setze_unterbr_scheinleistung(wert, ohne_pruefung);
    else
        vu.setze_unterbr_wirkleistung(wert, ohne_pruefung);
}

void setze_msmstrafo(const CStoerung& st, CVu_base& vu, bool an)
{
    if (an && st.ist_mittelspannung())
        vu.setze_vutyp_1();
    else
        vu.setze_vutyp_0();
}

// A whole count from a power-like value; false for no count.
bool als_anzahl(double wert, uint32_t& anzahl)
{
    if (!gesetzt(wert) || !(wert > 0.0) || wert >= NGD) return false;
    anzahl = static_cast<uint32_t>(wert);
    return true;
}

CQString ohne_trenner(const CQString& text, const CQString& trenner)
{
    if (trenner.isEmpty() || text.isEmpty()) return text;
    return CQString(QString(text).mid(trenner.size()));
}

// Step "station texts" of the role path.
void setze_stationstexte(const CStoerung& st, CVersorgungsstufen& vu, const SZeile& z, const SUebernahme& u,
                         bool mit_area)
{
    const SSpalten& s = u.spalten;
    const CQString n = ohne_trenner(zelle(z, s.statnam), s.trenner);
    const CQString i = ohne_trenner(zelle(z, s.statid), s.trenner);
    if (u.kundenversion == 5) {
        if (!n.isEmpty()) vu.setze_sttext(n);
        if (!i.isEmpty()) vu.setze_stkennung(i);
        if (!ist_netzbenutzererfassung_direkt() && st.gib_jahr() < 2015) vu.setze_anz_unterbr_kunden_berechnet(true);
        return;
    }
    if (!n.isEmpty()) vu.setze_stkennung(n);
    if (!i.isEmpty()) vu.setze_sttext(i);
    if (mit_area && u.kundenversion == 23 && s.area >= 0) vu.setze_area_code(CQString(getrimmt(z, s.area)));
}

void setze_bauwerk(CVersorgungsstufen& vu, const SZeile& z, const SUebernahme& u)
{
    if (u.kundenversion != 8) return;
    const CQString t = zelle(z, u.spalten.bst);
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Bauwerksnummer: %1").arg(QString(t))));
    vu.setze_droenmel_station_text(t);
}

// In a batch the stage's begin is stored plainly; the fault's begin follows
// once, through the last stage of the batch (erzeuge_stufen).
void setze_stufenbeginn(CVu_base& vu, const CZeitVDN& zeit, bool stapel)
{
    if (stapel)
        vu.setze_beginn_direkt(zeit);
    else
        vu.setze_beginn(zeit, true, false);
}

void nach_rollen(CStoerung& st, CVersorgungsstufen& vu, const SZeile& z, const SUebernahme& u, CZeitVDN& beginn,
                 CZeitVDN& ende, SZeilenergebnis& erg, bool stapel)
{
    const SSpalten& s = u.spalten;
    const bool nieder = st.ist_niederspannung();
    const bool modus23 = st.ist_erfassungsmodus_2_oder_3();
    const unsigned kv = u.kundenversion;

    // A time the row does not give keeps the dialog's time.
    if (u.leitsystem) {
        lies_zeit(getrimmt(z, s.beginn), beginn);
        lies_zeit(getrimmt(z, s.ende), ende);
    }
    setze_stufenbeginn(vu, beginn, stapel);
    vu.setze_ende(ende, true);

    double p1 = NGD;
    double w = 0.0;
    if (lies_dezimal(zelle(z, s.last >= 0 ? s.last : s.rn2), w)) p1 = nieder ? w : w * 0.001;
    double p2 = NGD;
    if (lies_dezimal(zelle(z, s.rn3 >= 0 ? s.rn3 : s.rt), w)) p2 = (modus23 || kv == 25) ? w : w * 0.001;

    setze_bauwerk(vu, z, u);

    uint32_t anzahl = 0;
    if (s.rt >= 0 && s.rn3 >= 0 && lies_anzahl(getrimmt(z, s.rt), anzahl)) vu.setze_anz_unterbr_kunden(anzahl, true);
    if (s.rn4 >= 0) {
        if (lies_anzahl(getrimmt(z, s.rn4), anzahl)) vu.setze_anz_unterbr_stationen(anzahl, true);
    } else if (kv == 25) {
        vu.setze_anz_unterbr_stationen(1, true);
    }
    if (modus23) setze_msmstrafo(st, vu, getrimmt(z, s.trafo).toLower().startsWith(QLatin1Char('j')));
    if (s.relevant >= 0) {
        const QString t = getrimmt(z, s.relevant).toLower();
        vu.setze_vdnrelevant(t.isEmpty() || t.startsWith(QLatin1Char('j')));
    }
    setze_stationstexte(st, vu, z, u, true);

    if (modus23 || kv == 25) {
        if (gesetzt(p1) && p1 > 0.0001) setze_leistung(st, vu, p1, true);
        if (s.rn3 < 0 && als_anzahl(p2, anzahl)) vu.setze_anz_unterbr_kunden(anzahl, true);
        const int m = s.gib_hoechste_rolle();
        int c = static_cast<int>(z.size()) - 8;
        if (c <= m || st.gib_jahr() < 2015 || vu.ist_vutyp_ms_hs()) c = 0;
        if (c > 1) {
            int32_t g[8];
            for (int k = 0; k < 8; ++k) {
                g[k] = 0;
                lies_ganzzahl(getrimmt(z, c + k), g[k]);
            }
            vu.setze_rt_r_s(g[0]);
            vu.setze_rt_r_i(g[1]);
            vu.setze_rt_r_l(g[2]);
            vu.setze_rt_k_e(g[3]);
            vu.setze_rt_k_h(g[4]);
            vu.setze_rt_k_g(g[5]);
            vu.setze_rt_k_l(g[6]);
            vu.setze_rt_k_s(g[7]);
            const int64_t summe = int64_t{g[0]} + g[1] + g[2];
            if (summe > 0 && summe < NG) vu.setze_anz_unterbr_kunden(static_cast<uint32_t>(summe), true);
        }
        return;
    }
    if (st.gib_jahr() >= 2006) {
        const bool h1 = gesetzt(p1) && p1 > 0.0001;
        const bool h2 = gesetzt(p2) && p2 > 0.0001 && !nieder;
        if (h1 && h2) {
            setze_leistung(st, vu, p1, true);
            vu.setze_vutyp_0();
            CVersorgungsstufen* zweite = st.neue_versorgungsstufe(false);
            zweite->setze_beginn(beginn, false, false);
            zweite->setze_ende(ende, false);
            setze_stationstexte(st, *zweite, z, u, false);
            setze_bauwerk(*zweite, z, u);
            setze_leistung(st, *zweite, p2, false);
            zweite->setze_vutyp_1();
            if (s.rt >= 0 && s.rn3 >= 0) zweite->setze_anz_unterbr_kunden(1, false);
            erg.zweite = zweite;
        } else if (h1) {
            if (nieder) {
                if (als_anzahl(p1, anzahl)) vu.setze_anz_unterbr_kunden(anzahl, true);
            } else {
                setze_leistung(st, vu, p1, true);
            }
            if (s.ltyp < 0) {
                vu.setze_vutyp_0();
            } else {
                const QString t = getrimmt(z, s.ltyp);
                for (int typ : st.gib_erlaubte_vutypen())
                    if (QString(gib_vutyp_name(typ, st.gib_spannungsebene(), st.gib_erfassungsmodus())) == t) {
                        vu.setze_vutyp(typ);
                        break;
                    }
            }
        } else if (h2) {
            setze_leistung(st, vu, p2, true);
            vu.setze_vutyp_1();
        }
        return;
    }
    const double a = gesetzt(p1) ? p1 : 0.0;
    const double b = gesetzt(p2) ? p2 : 0.0;
    vu.setze_unterbr_scheinleistung(a + b, true);
}

// Customer version 2 from 2006: the station kind from the identifier; -1
// refuses the row.
int murvask_typ(const QString& kennung, unsigned jahr)
{
    if (kennung.startsWith(QLatin1String("K-"))) return 1;
    if (kennung.startsWith(QLatin1String("N-"))) return 0;
    if (kennung.startsWith(QLatin1String("W-"))) return jahr >= 2013 ? 2 : 0;
    return -1;
}

void nach_spalten(CStoerung& st, CVersorgungsstufen& vu, const SZeile& z, const SUebernahme& u,
                  const CZeitVDN& beginn, const CZeitVDN& ende, SZeilenergebnis& erg, bool stapel)
{
    const unsigned kv = u.kundenversion;
    int typ_kv2 = -1;
    if (kv == 2 && st.gib_jahr() >= 2006) {
        typ_kv2 = murvask_typ(QString(zelle(z, 0)), st.gib_jahr());
        if (typ_kv2 < 0) {
            erg.abgelehnt = true;
            return;
        }
    }
    double p = NGD;
    double w = 0.0;
    if (lies_dezimal(QString(zelle(z, 2)), w)) p = (kv == 10 || kv == 20 || kv == 36) ? w * 0.001 : w;
    setze_stufenbeginn(vu, beginn, stapel);
    vu.setze_ende(ende, true);
    if (st.ist_mittelspannung())
        vu.setze_unterbr_scheinleistung(p, true);
    else
        vu.setze_unterbr_wirkleistung(p, true);
    vu.setze_stkennung(zelle(z, 0));
    if (!zelle(z, 1).isEmpty()) {
        vu.setze_sttext(zelle(z, 1));
        if (st.ist_mva_erfassung()) vu.setze_anz_unterbr_stationen(1, true);
    }
    if (typ_kv2 >= 0) vu.setze_vutyp(typ_kv2);
    if (kv == 16 || kv == 22) {
        vu.setze_stkennung(zelle(z, 5));
        uint32_t anzahl = 0;
        if (lies_anzahl(QString(zelle(z, 3)), anzahl)) vu.setze_anz_unterbr_kunden(anzahl, true);
        bool trafo = false;
        if (st.ist_mittelspannung()) {
            trafo = !getrimmt(z, 4).isEmpty();
            setze_msmstrafo(st, vu, trafo);
        }
        if (st.gib_jahr() >= 2015 && !trafo) {
            int64_t summe = 0;
            void (CVersorgungsstufen::*setzer[8])(int32_t) = {
                &CVersorgungsstufen::setze_rt_r_s, &CVersorgungsstufen::setze_rt_r_i, &CVersorgungsstufen::setze_rt_r_l,
                &CVersorgungsstufen::setze_rt_k_e, &CVersorgungsstufen::setze_rt_k_h, &CVersorgungsstufen::setze_rt_k_g,
                &CVersorgungsstufen::setze_rt_k_l, &CVersorgungsstufen::setze_rt_k_s};
            for (int k = 0; k < 8; ++k) {
                int32_t g = 0;
                if (!lies_ganzzahl(QString(zelle(z, 6 + k)), g)) continue;
                (vu.*setzer[k])(g);
                if (k < 3) summe += g;
            }
            if (summe > 0 && summe < NG) vu.setze_anz_unterbr_kunden(static_cast<uint32_t>(summe), true);
        }
    }
}

CQString zeittext(const CZeitVDN& z)
{
    return z.ist_ungueltig() ? CQString() : CQString(z.gib_datum_zeit_text(true, true, false));
}

CQString mit_trenner(const SSpalten& s, int spalte, const CQString& text)
{
    return spalte > 0 ? CQString(QString(s.trenner) + QString(text)) : text;
}

}  // namespace

// ---- columns ----

void SSpalten::leere_rollen()
{
    beginn = ende = rn2 = rn3 = rt = statnam = statid = bst = trafo = rn4 = area = relevant = last = ltyp = -1;
}

int SSpalten::gib_hoechste_rolle() const
{
    return std::max({0, beginn, ende, rn2, rn3, last, rt, ltyp, statnam, statid, bst, trafo});
}

bool ordne_spalte_zu(SSpalten& s, const CQString& name, int i, const SSpaltenzuordnung& zuordnung)
{
    QString logisch = name;
    QString kopf = name;
    for (const auto& [schluessel, ausdruck] : zuordnung)
        if (QString(ausdruck).toUpper() == QString(name)) {
            logisch = QString(schluessel).toUpper();
            kopf = schluessel;
            break;
        }
    int* rolle = nullptr;
    if (logisch == QLatin1String("BEGINN")) rolle = &s.beginn;
    else if (logisch == QLatin1String("ENDE")) rolle = &s.ende;
    else if (logisch == QLatin1String("RN2")) rolle = &s.rn2;
    else if (logisch == QLatin1String("RN3")) rolle = &s.rn3;
    else if (logisch == QLatin1String("RT")) rolle = &s.rt;
    else if (logisch == QLatin1String("STATNAM")) rolle = &s.statnam;
    else if (logisch == QLatin1String("STATID")) rolle = &s.statid;
    else if (logisch == QLatin1String("BST")) rolle = &s.bst;
    else if (logisch == QLatin1String("MSMSTRAFO") || logisch == QLatin1String("KDTRAFO")) rolle = &s.trafo;
    else if (logisch == QLatin1String("RN4")) rolle = &s.rn4;
    else if (logisch == QLatin1String("AREA")) rolle = &s.area;
    else if (logisch == QLatin1String("VDNRELEVANT") || logisch == QLatin1String("XUEVRELEVANT")) rolle = &s.relevant;
    else if (logisch == QLatin1String("LAST")) rolle = &s.last;
    else if (logisch == QLatin1String("LTYP")) rolle = &s.ltyp;
    if (!rolle) {
        s.zusatz[i] = CQString(kopf);
        return false;
    }
    *rolle = i;
    if (logisch == QLatin1String("VDNRELEVANT")) s.zusatz[i] = CQString("FNN-\nrelev.");
    if (logisch == QLatin1String("XUEVRELEVANT")) s.zusatz[i] = CQString("OE-\nrelev.");
    return true;
}

void lese_spalten_aus_select(SSpalten& s, const CQString& statement, const SSpaltenzuordnung& zuordnung)
{
    s.zusatz.clear();
    QString t = QString(statement).toUpper();
    if (!t.contains(QLatin1String("SELECT"))) return;
    t = t.mid(6);
    const int von = t.lastIndexOf(QLatin1String(" FROM "));
    if (von >= 0) t = t.left(von);
    t.remove(QLatin1Char(' '));
    const QStringList namen = t.split(QLatin1Char(','), Qt::KeepEmptyParts);
    bool bekannt = false;
    {
        SSpalten probe = s;
        for (int i = 0; i < namen.size() && !bekannt; ++i) bekannt = ordne_spalte_zu(probe, CQString(namen[i]), i, zuordnung);
        if (!bekannt) {
            s.zusatz = probe.zusatz;
            return;
        }
    }
    s.zusatz.clear();
    s.leere_rollen();
    s.anzahl = 0;
    for (int i = 0; i < namen.size(); ++i) {
        ordne_spalte_zu(s, CQString(namen[i]), i, zuordnung);
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("%1:%2 - %3").arg(i).arg(namen[i], QString(s.zusatz[i]))));
    }
    s.anzahl = static_cast<int>(namen.size());
}

void setze_leitsystem_standard(SSpalten& s, unsigned kundenversion)
{
    s.leere_rollen();
    s.beginn = 0;
    s.ende = 1;
    s.rn2 = 2;
    s.rt = 3;
    s.statnam = 4;
    s.statid = 5;
    s.anzahl = 6;
    if (kundenversion == 8) {
        s.bst = 6;
        s.anzahl = 7;
    }
}

CQString gib_spaltentitel(const SSpalten& s, int i, const CStoerung* st, unsigned kv)
{
    QString t = QStringLiteral("?");
    const bool nieder = st && st->ist_niederspannung();
    const bool mittel = st && st->ist_mittelspannung();
    const bool hoch = st && st->ist_hochspannung();
    const bool modus23 = st && st->ist_erfassungsmodus_2_oder_3();
    const auto ebene = [&](const char* ns, const char* ms, const char* hs) {
        return QString(gib_text_einstellung(nieder ? ns : (mittel ? ms : hs)));
    };
    if (s.beginn == i) {
        t = tr("Beginn");
    } else if (s.ende == i) {
        t = tr("Ende");
    } else if (s.rn2 == i) {
        if (!st) t = tr("inst. Sr (Ortsnetz)\n[kVA]");
        else if (modus23) t = hoch ? tr("Unterbr. Wirkleistung\n[kW]") : tr("Unterbr. Sr\n[kVA]");
        else {
            t = tr("inst. Sr (Ortsnetz)\n[kVA]");
            if (nieder) t = tr("Unterbr.\nNetzbenutzer");
            if (hoch) t = tr("inst. P (Ortsnetz)\n[kW]");
        }
    } else if (s.rt == i) {
        if (st && modus23) t = tr("Unterbr.\nNetzbenutzer");
        else if (st) t = nieder ? tr("- n.a. -") : tr("inst. Sr (LV)\n[kVA]");
        else t = s.rn3 < 1 ? tr("inst. Sr (LV)\n[kVA]") : tr("Unterbr.\nNetzbenutzer");
    } else if (s.rn3 == i) {
        t = tr("inst. Sr (LV)\n[kVA]");
        if (hoch) t = tr("inst. P (LV)\n[kW]");
        if (nieder) t = tr("- n.a. -");
    } else if (s.statnam == i) {
        t = st ? ebene("/Orvesta/Zevav/VU/statid_ns", "/Orvesta/Zevav/VU/statid_ms", "/Orvesta/Zevav/VU/statid_hs")
               : tr("Stationsname");
    } else if (s.statid == i) {
        if (kv == 5) t = tr("ID Station");
        else if (st)
            t = ebene("/Orvesta/Zevav/VU/statnam_ns", "/Orvesta/Zevav/VU/statnam_ms", "/Orvesta/Zevav/VU/statnam_hs");
        else t = tr("Ausgef. Leitung");
    } else if (s.bst == i) {
        t = kv == 5 ? tr("Betriebsstelle") : tr("Bauwerksnummer");
    } else if (s.trafo == i) {
        t = tr("MS-MS\nTrafo");
    } else if (s.rn4 == i) {
        t = tr("Unterbr.\nStationen");
    } else if (s.area == i) {
        t = tr("Service");
    } else if (s.last == i) {
        t = tr("Last");
        if (st) t = hoch ? tr("unterbr.\nP [kW]") : (nieder ? tr("unterbr.\nLV") : tr("unterbr.\nSr [kVA]"));
    } else if (s.ltyp == i) {
        t = tr("Unterbr.\nTyp");
    }
    if (t == QLatin1String("?")) {
        const auto it = s.zusatz.find(i);
        if (it != s.zusatz.end()) t = it->second;
    }
    return CQString(t);
}

// ---- query ----

namespace {

SAbfrage baue_abfrage(const CQString& statement, const std::map<QChar, QVariant>& werte)
{
    SAbfrage a;
    const QString t = statement;
    QString sql;
    sql.reserve(t.size());
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('%') && i + 1 < t.size()) {
            const auto it = werte.find(t[i + 1]);
            const bool ende_der_nummer = i + 2 >= t.size() || !t[i + 2].isDigit();
            if (it != werte.end() && ende_der_nummer) {
                sql += QLatin1Char('?');
                a.werte.binde(it->second);
                ++i;
                continue;
            }
        }
        sql += t[i];
    }
    a.sql = CQString(sql);
    return a;
}

}  // namespace

SAbfrage baue_leitsystem_abfrage(const CQString& statement, const CZeitVDN& beginn, const CZeitVDN& ende,
                                 int spannungsgruppe)
{
    CZeitVDN von = beginn;
    CZeitVDN bis = ende;
    if (von.ist_ungueltig() && !ende.ist_ungueltig()) {
        von = ende;
        von.addiere_sekunden(-JAHRESFENSTER);
    }
    if (bis.ist_ungueltig() && !beginn.ist_ungueltig()) {
        bis = beginn;
        bis.addiere_sekunden(JAHRESFENSTER);
    }
    std::map<QChar, QVariant> werte;
    werte[QLatin1Char('1')] = von.ist_ungueltig() ? QVariant(QVariant::DateTime) : QVariant(von.gib_qdatetime());
    werte[QLatin1Char('2')] = bis.ist_ungueltig() ? QVariant(QVariant::DateTime) : QVariant(bis.gib_qdatetime());
    werte[QLatin1Char('3')] = QVariant(spannungsgruppe);
    return baue_abfrage(statement, werte);
}

SAbfrage baue_anlagen_abfrage(const CQString& statement, const CQString& schluessel)
{
    std::map<QChar, QVariant> werte;
    werte[QLatin1Char('1')] = QVariant(QString(schluessel));
    return baue_abfrage(statement, werte);
}

namespace {

CQString zeit_aus_wert(const QVariant& v, bool mit_sekunden)
{
    if (v.isNull()) return CQString();
    QDateTime dt = v.toDateTime();
    if (!dt.isValid() && v.type() == QVariant::String) {
        const QString s = v.toString().trimmed();
        dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime::fromString(QString(s).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
        if (!dt.isValid()) {
            CZeitVDN z;
            if (lies_zeit(s, z)) dt = z.gib_qdatetime();
        }
    }
    if (!dt.isValid()) return CQString();
    const CZeitVDN z(dt);
    return CQString(z.gib_datum_zeit_text(mit_sekunden, true, false));
}

CQString text_von(const QVariant& v) { return v.isNull() ? CQString() : CQString(v.toString()); }

int zahl_von(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && !v.isNull() ? n : NG;
}

}  // namespace

bool lese_leitsystem_vuliste(CCDataBase* db, const SAbfrage& abfrage, const SSpalten& s, bool mit_sekunden,
                             std::vector<SLeitsystemZeile>& zeilen)
{
    if (!db) return false;
    setze_wartecursor(true);
    CSqlAbfrage q(abfrage.sql, abfrage.werte, db, true);
    if (!q.isActive()) {
        CIDataBase::melde_sql_fehler(q, abfrage.sql, abfrage.werte, gib_generator_klasse(),
                                     CQString("gib_leitsystem_vuliste"), CQString("VU_DATA"));
        setze_wartecursor(false);
        return false;
    }
    const auto wert = [&q](int spalte) { return spalte >= 0 ? q.value(spalte) : QVariant(); };
    while (q.next()) {
        db->protokolliere_sql_zeile(q, q.record().count(), false);
        SLeitsystemZeile z;
        z.beginn = zeit_aus_wert(wert(s.beginn), mit_sekunden);
        z.ende = zeit_aus_wert(wert(s.ende), mit_sekunden);
        if (s.rn2 >= 0) z.leistung = CQString(QString(text_von(wert(s.rn2))) + QStringLiteral("     "));
        if (s.last >= 0) z.leistung = text_von(wert(s.last));
        if (s.rn3 >= 0) z.wert3 = CQString(QString(text_von(wert(s.rn3))) + QStringLiteral("     "));
        else if (s.rt >= 0) z.wert3 = CQString(QString(text_von(wert(s.rt))) + QStringLiteral("     "));
        else if (s.ltyp >= 0) z.wert3 = text_von(wert(s.ltyp));
        z.statnam = text_von(wert(s.statnam));
        z.statid = text_von(wert(s.statid));
        if (s.bst >= 0) z.bst = db->gib_text(wert(s.bst));
        z.trafo = s.trafo >= 0 && zahl_von(wert(s.trafo)) != NG && zahl_von(wert(s.trafo)) >= 1;
        if (s.rt >= 0 && s.rn3 >= 0) z.rt = zahl_von(wert(s.rt));
        if (s.rn4 >= 0) z.rn4 = zahl_von(wert(s.rn4));
        if (s.area >= 0) z.area = CVersorgungsstufen::gib_area_nummer(CQString(QString(text_von(wert(s.area))).trimmed()));
        for (const auto& [spalte, kopf] : s.zusatz) {
            (void)kopf;
            z.zusatz.push_back(db->gib_text(wert(spalte)));
        }
        zeilen.push_back(std::move(z));
    }
    setze_wartecursor(false);
    return true;
}

SZeile baue_leitsystem_zellen(const SLeitsystemZeile& z, const SSpalten& s, const CStoerung* st)
{
    SZeile zeile(static_cast<size_t>(std::max(0, s.anzahl)));
    const auto setze = [&zeile](int spalte, const CQString& text) {
        if (spalte >= 0 && spalte < static_cast<int>(zeile.size())) zeile[static_cast<size_t>(spalte)] = text;
    };
    // An unset count stays an empty cell, so it is never read back as a
    // number.
    const auto anzahl = [](int n) { return n == NG ? CQString() : CQString(QString::number(n)); };
    setze(s.beginn, z.beginn);
    if (!z.ende.isEmpty()) setze(s.ende, z.ende);
    if (s.rn2 >= 0) {
        if (!z.leistung.isEmpty()) setze(s.rn2, z.leistung);
    } else if (s.last >= 0 && !z.leistung.isEmpty()) {
        QString t = QString(z.leistung).trimmed();
        if (st && st->ist_niederspannung()) {
            double w = 0.0;
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            if (lies_dezimal(t, w) && w < NGD && w > -NGD) t = QString::number(static_cast<qlonglong>(w));
        }
        setze(s.last, CQString(t));
    }
    if (s.rn3 >= 0) {
        setze(s.rn3, z.wert3);
        if (s.rt >= 0) setze(s.rt, anzahl(z.rt));
    } else if (s.rt >= 0) {
        setze(s.rt, z.wert3);
    } else if (s.ltyp >= 0 && st) {
        bool ok = false;
        const int typ = QString(z.wert3).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) setze(s.ltyp, gib_vutyp_name(typ, st->gib_spannungsebene(), st->gib_erfassungsmodus()));
    }
    setze(s.statnam, mit_trenner(s, s.statnam, z.statnam));
    setze(s.statid, mit_trenner(s, s.statid, z.statid));
    setze(s.bst, mit_trenner(s, s.bst, z.bst));
    setze(s.trafo, CQString(z.trafo ? "J" : "N"));
    setze(s.rn4, anzahl(z.rn4));
    if (s.area >= 0) setze(s.area, CVersorgungsstufen::gib_area_code(z.area));
    size_t k = 0;
    for (const auto& [spalte, kopf] : s.zusatz) {
        (void)kopf;
        const CQString text = k < z.zusatz.size() ? z.zusatz[k] : CQString();
        ++k;
        const bool rolle = spalte == s.beginn || spalte == s.ende || spalte == s.rn2 || spalte == s.rn3 ||
                           spalte == s.rt || spalte == s.statnam || spalte == s.statid || spalte == s.bst ||
                           spalte == s.trafo || spalte == s.rn4 || spalte == s.area || spalte == s.relevant ||
                           spalte == s.last || spalte == s.ltyp;
        if (!rolle) setze(spalte, text);
    }
    return zeile;
}

bool ist_zeile_vergeben(const CStoerung& st, const SZeile& zeile, const SSpalten& s, bool leitsystem,
                        unsigned kundenversion)
{
    const QString l0 = zelle(zeile, leitsystem ? s.beginn : 0);
    for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen()) {
        if (leitsystem) {
            const CQString n = ohne_trenner(zelle(zeile, s.statnam), s.trenner);
            const CQString i = ohne_trenner(zelle(zeile, s.statid), s.trenner);
            const bool kv5 = kundenversion == 5;
            if (QString(vu->gib_stkennung()) == QString(kv5 ? i : n) &&
                QString(vu->gib_sttext()) == QString(kv5 ? n : i) &&
                QString(zeittext(vu->gib_beginn_direkt())) == QString(zelle(zeile, s.beginn)) &&
                QString(zeittext(vu->gib_ende_direkt())) == QString(zelle(zeile, s.ende)))
                return true;
            continue;
        }
        QString kennung = vu->gib_stkennung();
        if (kundenversion == 16 || kundenversion == 22) kennung = kennung.section(QStringLiteral("#+#"), 2, 2);
        if (!kennung.isEmpty() && kennung == l0) return true;
    }
    return false;
}

// ---- rows into stages ----

namespace {

SZeilenergebnis uebernehme(CStoerung& st, CVersorgungsstufen& vu, const SZeile& zeile, const SUebernahme& u,
                           CZeitVDN& beginn, CZeitVDN& ende, bool stapel)
{
    SZeilenergebnis erg;
    if (u.nach_rollen)
        nach_rollen(st, vu, zeile, u, beginn, ende, erg, stapel);
    else
        nach_spalten(st, vu, zeile, u, beginn, ende, erg, stapel);
    return erg;
}

}  // namespace

SZeilenergebnis uebernehme_zeile(CStoerung& st, CVersorgungsstufen& vu, const SZeile& zeile, const SUebernahme& u,
                                 CZeitVDN& beginn, CZeitVDN& ende)
{
    return uebernehme(st, vu, zeile, u, beginn, ende, false);
}

namespace {

// Station identifier, station text, begin and end of a stage as the
// control-system table writes them.
QString stufenschluessel(const QString& kennung, const QString& text, const QString& beginn, const QString& ende)
{
    return kennung + QChar(0x1f) + text + QChar(0x1f) + beginn + QChar(0x1f) + ende;
}

QString stufenschluessel(const CVersorgungsstufen& vu)
{
    return stufenschluessel(vu.gib_stkennung(), vu.gib_sttext(), zeittext(vu.gib_beginn_direkt()),
                            zeittext(vu.gib_ende_direkt()));
}

// The same key from a row's cells, built in place (once per marked row).
QString zeilenschluessel(const SZeile& z, const SSpalten& s, unsigned kundenversion)
{
    const auto ohne = [&s](const CQString& text) {
        return s.trenner.isEmpty() || text.isEmpty() ? QStringRef(&text) : text.midRef(s.trenner.size());
    };
    const QStringRef n = ohne(zelle(z, s.statnam));
    const QStringRef i = ohne(zelle(z, s.statid));
    const bool kv5 = kundenversion == 5;
    const CQString& beginn = zelle(z, s.beginn);
    const CQString& ende = zelle(z, s.ende);
    QString k;
    k.reserve(n.size() + i.size() + beginn.size() + ende.size() + 3);
    k.append(kv5 ? i : n).append(QChar(0x1f)).append(kv5 ? n : i).append(QChar(0x1f));
    k.append(beginn).append(QChar(0x1f)).append(ende);
    return k;
}

}  // namespace

SErzeugt erzeuge_stufen(CStoerung& st, const std::vector<SZeile>& zeilen, const std::vector<int>& markiert,
                        const SUebernahme& u, CZeitVDN beginn, CZeitVDN ende)
{
    SErzeugt e;
    std::vector<int> reihen = markiert;
    std::sort(reihen.begin(), reihen.end());
    reihen.erase(std::unique(reihen.begin(), reihen.end()), reihen.end());
    e.stufen.reserve(reihen.size());
    // The control-system rows the fault's stages stand for, kept up to date
    // while stages are added.
    QSet<QString> vergeben;
    if (u.leitsystem) vergeben.reserve(static_cast<int>(reihen.size() + st.gib_versorgungsstufen().size()));
    if (u.leitsystem)
        for (const CVersorgungsstufen* vu : st.gib_versorgungsstufen()) vergeben.insert(stufenschluessel(*vu));
    // Numbered as one by one (after the highest number), counted here.
    int32_t nr = st.gib_naechste_vu_nr();
    for (int r : reihen) {
        if (r < 0 || r >= static_cast<int>(zeilen.size())) continue;
        const SZeile& z = zeilen[static_cast<size_t>(r)];
        // The row's key goes in at once (one look-up); a refused row takes
        // it out again. The second stage of a row has the same station and
        // times.
        bool schon = false;
        QSet<QString>::iterator eintrag;
        if (u.leitsystem) {
            const int vorher = vergeben.size();
            eintrag = vergeben.insert(zeilenschluessel(z, u.spalten, u.kundenversion));
            schon = vergeben.size() == vorher;
        } else {
            schon = ist_zeile_vergeben(st, z, u.spalten, false, u.kundenversion);
        }
        if (schon) {
            e.vergeben.push_back(r);
            continue;
        }
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true, nr);
        const SZeilenergebnis erg = uebernehme(st, *vu, z, u, beginn, ende, true);
        if (erg.abgelehnt) {
            if (u.leitsystem) vergeben.erase(eintrag);
            st.entferne_versorgungsstufe(vu, true);
            e.abgelehnt.push_back(r);
            continue;
        }
        nr = std::max(nr, erg.zweite ? erg.zweite->gib_nr() : nr) + 1;
        e.stufen.push_back(vu);
        e.alle += erg.zweite ? 2 : 1;
    }
    // The fault's begin follows the new stages as after one call per stage:
    // the last stage's begin against the earliest of all.
    if (!e.stufen.empty()) {
        if (st.gib_ta().ist_ungueltig()) e.stufen.front()->setze_beginn(e.stufen.front()->gib_beginn_direkt(), true, false);
        CVersorgungsstufen* letzte = e.stufen.back();
        letzte->setze_beginn(letzte->gib_beginn_direkt(), true, false);
    }
    return e;
}

// ---- times ----

SZeitraum schlage_zeiten_vor(const CStoerung& st, const CQString& letzter_beginn, const CQString& letztes_ende)
{
    SZeitraum z;
    const CZeitVDN& ta = st.gib_ta();
    if (st.ist_erfassungsmodus_normal()) {
        z.beginn = st.gib_vu_beginn(0, 0);
        if (z.beginn.ist_ungueltig() && !letzter_beginn.isEmpty()) lies_zeit(letzter_beginn, z.beginn);
        if (!z.beginn.ist_ungueltig()) z.beginn.addiere_sekunden(-300);
        z.ende = st.gib_vu_ende(0, 0);
        if (z.ende.ist_ungueltig() && !letztes_ende.isEmpty()) lies_zeit(letztes_ende, z.ende);
        if (!z.ende.ist_ungueltig()) z.ende.addiere_sekunden(18000);
        if (z.beginn.ist_ungueltig() && !ta.ist_ungueltig()) {
            z.beginn = ta;
            z.beginn.addiere_sekunden(-300);
        }
        if (z.ende.ist_ungueltig() && !ta.ist_ungueltig()) {
            z.ende = ta;
            z.ende.addiere_sekunden(18000);
        }
    } else if (!ta.ist_ungueltig()) {
        z.beginn = ta;
        z.beginn.addiere_sekunden(-300);
        z.ende = ta;
        z.ende.addiere_sekunden(18000);
    }
    return z;
}

SDatumswerte gib_datumswerte(const CStoerung& st, CZeitVDN beginn, CZeitVDN ende)
{
    SDatumswerte d;
    d.untergrenze = st.gib_ta();
    if (beginn.ist_ungueltig()) beginn = st.gib_vu_beginn(0, 0);
    if (beginn.ist_ungueltig()) beginn = st.gib_ta();
    if (ende.ist_ungueltig()) ende = st.gib_vu_ende(0, 0);
    if (ende.ist_ungueltig()) ende = beginn;
    if (!beginn.ist_ungueltig() && (d.untergrenze.ist_ungueltig() || beginn < d.untergrenze)) d.untergrenze = beginn;
    if (st.ist_erfassungsmodus_normal()) d.untergrenze = CZeitVDN(1, 1, static_cast<int>(st.gib_jahr()), 0, 0, 0, 0);
    d.beginn = beginn;
    d.ende = ende;
    return d;
}

CZeitVDN passe_beginn_an(const CZeitVDN& beginn, const CZeitVDN& stoerungsbeginn)
{
    if (beginn.ist_ungueltig() || stoerungsbeginn.ist_ungueltig()) return beginn;
    const int32_t d = CZeitVDN::gib_differenz_sekunden(beginn, stoerungsbeginn);
    return d < 0 && d > -60 ? stoerungsbeginn : beginn;
}

int64_t gib_dauer_sekunden(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || !(beginn < ende)) return NG;
    const int32_t d = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    return d > 0 ? d : NG;
}

CQString gib_filterteil(const CQString& filter, unsigned pos)
{
    const char alt = CQIOZeileExcel::gib_trennzeichen();
    CQIOZeileExcel::setze_trennzeichen(';');
    CQIOZeileExcel zeile;
    zeile.lese_zeile(filter, false);
    CQIOZeileExcel::setze_trennzeichen(alt);
    return pos < static_cast<unsigned>(zeile.gib_anzahl()) ? zeile.gib_element(pos) : CQString();
}

namespace {

// Digits with at most one decimal point (an optional sign before), read
// exactly as the C notation reads them; false for every other text.
bool lies_dezimal_einfach(const QStringRef& r, double& wert)
{
    char puffer[40];
    const int n = r.size();
    if (n >= static_cast<int>(sizeof puffer)) return false;
    int i = 0;
    bool negativ = false;
    if (r.at(0) == QLatin1Char('+') || r.at(0) == QLatin1Char('-')) {
        negativ = r.at(0) == QLatin1Char('-');
        i = 1;
    }
    int laenge = 0, ziffern = 0;
    bool punkt = false;
    for (; i < n; ++i) {
        const ushort c = r.at(i).unicode();
        if (c >= '0' && c <= '9') {
            ++ziffern;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            return false;
        }
        puffer[laenge++] = static_cast<char>(c);
    }
    if (ziffern == 0) return false;
    double w = 0.0;
    const auto erg = std::from_chars(puffer, puffer + laenge, w);
    if (erg.ec != std::errc() || erg.ptr != puffer + laenge || !std::isfinite(w)) return false;
    wert = negativ ? -w : w;
    return true;
}

}  // namespace

bool lies_dezimal(const QString& text, double& wert)
{
    // The C notation first (read in place), then the system's
    // (CQString::toDouble), then with the decimal comma made a point.
    const QStringRef r = QStringRef(&text).trimmed();
    if (r.isEmpty()) return false;
    if (lies_dezimal_einfach(r, wert)) return true;
    bool ok = false;
    double w = r.toDouble(&ok);
    if (ok && std::isfinite(w)) {
        wert = w;
        return true;
    }
    const QString t = r.toString();
    w = CQString(t).toDouble(&ok);
    if (!ok) w = CQString(QString(t).replace(QLatin1Char(','), QLatin1Char('.'))).toDouble(&ok);
    if (!ok || !std::isfinite(w)) return false;
    wert = w;
    return true;
}

bool lies_zeit(const QString& text, CZeitVDN& zeit)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    try {
        CZeitVDN z{CQString(t)};
        if (z.ist_ungueltig()) return false;
        zeit = z;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vu_generator
