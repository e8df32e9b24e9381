#include "zevav/master/lookups/kalvendra_funktionen.h"

#include "zevav/master/lookups/psa_datei.h"

#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <vector>

ORV_KLASSE_DEF(CKalvendra_Funktionen, CObjekt)

namespace {

const char* const METHODE = "importiere_PSAcommand";
const char* const METHODE_KONFLIKT = "importiere_PSIcommand";
// Most fault locations one block may create.
constexpr int HOECHSTE_FEHLERORTE = 1000;

QString tr(const char* text) { return QCoreApplication::translate("CKalvendra_Funktionen", text); }

void melde(int typ, const char* methode, const QString& text, CCBaseLog* log)
{
    protokolliere_meldung(typ, CKalvendra_Funktionen::klassen_id(), CQString(methode), CQString(text), log);
}
void fehler(const QString& text, CCBaseLog* log, const char* methode = METHODE) { melde(3, methode, text, log); }
void info(const QString& text, CCBaseLog* log, const char* methode = METHODE) { melde(5, methode, text, log); }

// The wait cursor belongs to the GUI thread.
void wartecursor_aus()
{
    const auto aus = [] { setze_wartecursor(false); };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        aus();
    else
        QMetaObject::invokeMethod(app, aus, Qt::QueuedConnection);
}

bool ganzzahl(const psa::SFeld& f, int& wert)
{
    bool ok = false;
    wert = f.wert.trimmed().toInt(&ok);
    return f.lesbar && ok;
}

bool dezimal(const QString& text, double& wert)
{
    bool ok = false;
    wert = text.trimmed().toDouble(&ok);
    return ok;
}

bool gleicher_schluessel(const CSchluessel& a, const CSchluessel& b)
{
    return a.jahr == b.jahr && a.evunummer == b.evunummer && a.netz_nr == b.netz_nr && a.spgruppe == b.spgruppe;
}

void entferne_aus_speicher(CStoerung* s)
{
    std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    alle.erase(std::remove(alle.begin(), alle.end(), s), alle.end());
    delete s;
}

// One run over a file.
class CLauf {
public:
    explicit CLauf(CCBaseLog* log) : flog(log), fmodus(gib_mode_stoerungs_import()) {}

    // False when cancelled.
    bool importiere(const psa::SDatei& datei)
    {
        const int n = static_cast<int>(datei.bloecke.size());
        for (int i = 0; i < n; ++i) {
            if (flog && flog->ist_abgebrochen()) return false;
            block(datei.bloecke[static_cast<std::size_t>(i)]);
            if (flog) flog->setze_fortschritt(static_cast<unsigned>((i + 1) * 100 / n));
        }
        return true;
    }
    // The faults of the run leave the memory (a cancelled or failed run).
    void verwirf()
    {
        for (CStoerung* s : ffertig) entferne_aus_speicher(s);
        ffertig.clear();
    }
    void schreibe_ende()
    {
        int fnn = 0;
        int statistik = 0;
        for (CStoerung* s : ffertig) {
            CQString meldungen{QLatin1String("")};
            const std::map<int, bool> status = s->pruefe_plausibilitaet(meldungen, false);
            const auto fehlgeschlagen = [&status](int art) {
                const auto it = status.find(art);
                return it != status.end() && !it->second;
            };
            if (fehlgeschlagen(0)) ++fnn;
            if (fehlgeschlagen(2)) ++statistik;
        }
        // One line each: the log window drops line ends inside a line.
        info(tr("Anzahl importierter Störungen: %1").arg(ffertig.size()), flog);
        info(tr("Anzahl fehlerhafter Störungen (FNN): %1").arg(fnn), flog);
        info(tr("Anzahl fehlerhafter Störungen (Statistik): %1").arg(statistik), flog);
        for (const QString& m : fnetzmeldungen) fehler(m, flog);
    }
    // The one export of the run; false when it did not go through.
    bool speichere()
    {
        if (ffertig.empty() || !mit_datenbank()) return true;
        CImport::CStoerungsExport export_(nullptr, flog, fmodus == 2, false);
        export_.exportiere(ffertig);
        // Cancelled: the export is dropped, nothing of it stays.
        if (flog && flog->ist_abgebrochen()) return false;
        return export_.beende();
    }
    // The line of the last finished fault.
    void letzte_gelesen()
    {
        if (fvorige)
            info(tr("Störung %1 (Netz %2) geschrieben").arg(fvorige->gib_o(), fvorige->gib_schluessel_text()), flog);
    }

private:
    struct SBlockzustand {
        CStoerung* stoerung = nullptr;
        CSchluessel schluessel;
        bool importierbar = false;
        bool fehlerhaft = false;
        bool zusammengefuehrt = false;
        bool registriert = false;
        CStoerung* vorige = nullptr;  // the fault merged into this one
        std::vector<CVDNFehlerort*> fehlerorte;
        CVersorgungsstufen* stufe = nullptr;
        bool stufe_ohne_wirkung = false;
    };

    void block(const psa::SBlock& b)
    {
        SBlockzustand z;
        z.stoerung = new CStoerung();
        CStoerung& s = *z.stoerung;
        s.setze_iddatenbank(-1);
        const CQString anwender = gib_anwender();
        s.setze_userersteaenderung(anwender);
        s.setze_userletzteaenderung(anwender);
        const CZeitVDN jetzt(QDateTime::currentDateTime());
        s.setze_zeitersteaenderung(jetzt);
        s.setze_zeitletzteaenderung(jetzt);
        s.setze_schreibschutz(false);
        for (const psa::SFeld& f : b.felder) {
            try {
                feld(z, f);
            } catch (CFehlerBasis& e) {
                fehler(tr("Zeile %1: Wert '%2' von %3 ist ungültig").arg(f.zeile).arg(f.wert, f.name), flog);
                e.melde(true);
            }
        }
        schliesse_ab(z);
    }

    void feld(SBlockzustand& z, const psa::SFeld& f)
    {
        CStoerung& s = *z.stoerung;
        const QString& n = f.name;
        const std::string code = f.wert.trimmed().toStdString();
        const auto unlesbar = [&](const char* was) {
            fehler(tr("Zeile %1: %2 konnte nicht gelesen werden! Störung kann nicht importiert werden")
                       .arg(f.zeile)
                       .arg(QLatin1String(was)),
                   flog);
        };
        int zahl = 0;
        if (n == QLatin1String("jahr")) {
            z.importierbar = false;
            if (ganzzahl(f, zahl))
                z.schluessel.jahr = static_cast<unsigned>(zahl);
            else
                unlesbar("Jahr");
        } else if (n == QLatin1String("netzbetreibernummer")) {
            if (f.lesbar) z.schluessel.evunummer = CQString(f.wert.trimmed());
            else unlesbar("netzbetreibernummer");
        } else if (n == QLatin1String("netznummer")) {
            if (f.lesbar) z.schluessel.netz_nr = CQString(f.wert.trimmed());
            else unlesbar("netznummer");
        } else if (n == QLatin1String("nummer")) {
            if (f.lesbar) {
                s.setze_o(CQString(f.wert.trimmed()));
            } else {
                unlesbar("nummer");
                z.fehlerhaft = true;
            }
        } else if (n == QLatin1String("spannungsgruppe")) {
            if (!f.lesbar) {
                unlesbar("spannungsgruppe");
                z.fehlerhaft = true;
            } else if (!ganzzahl(f, zahl)) {
                unlesbar("Spannungsgruppe");
                z.fehlerhaft = true;
            } else {
                z.schluessel.spgruppe = static_cast<ESpannungsgruppe>(zahl);
                pruefe_netz(z);
            }
        } else if (n == QLatin1String("vdnrelevant")) {
            s.setze_vdnrelevant(f.wert == QLatin1String("true"));
        } else if (n == QLatin1String("netzart") || n == QLatin1String("sternpunktbehandlung") ||
                   n == QLatin1String("erdschlusserfassung")) {
            CSchluessel k = s.schluessel();
            if (n == QLatin1String("netzart")) k.netzart = gib_vdn_netzart(code);
            else if (n == QLatin1String("sternpunktbehandlung")) k.sternpunkt = gib_vdn_sternpunkt(code);
            else k.erdschluss = gib_vdn_erdschluss(code);
            s.setze_schluessel(k);
        } else if (n == QLatin1String("von")) {
            s.setze_ta(CZeitVDN(f.wert.trimmed()));
        } else if (n == QLatin1String("anlass")) {
            s.setze_anlass(code, true);
        } else if (n == QLatin1String("gewalt")) {
            s.setze_hg(static_cast<int>(gib_vdn_hg(code, false)));
        } else if (n == QLatin1String("hgkommentar")) {
            QString t = f.wert;
            t.remove(QLatin1Char('\n'));
            t.remove(QLatin1Char('\r'));
            s.setze_naturkatastrophe(CQString(t));
        } else if (n == QLatin1String("auswirkung")) {
            s.setze_auswirkung_code(code, true);
        } else if (n == QLatin1String("fehlerart")) {
            s.setze_fehlerart_code(code, true);
        } else if (n == QLatin1String("versorgungsunterbrechung")) {
            s.setze_unterbrechung_code(code, true);
        } else if (n == QLatin1String("rueckwirkung")) {
            s.setze_hr(static_cast<int>(gib_vdn_spannungsgruppe(code)));
        } else if (n == QLatin1String("bemerkung")) {
            s.setze_bemerkung(CQString(f.wert));
        } else if (n == QLatin1String("anzahlfehlerorte")) {
            if (z.zusammengefuehrt || !ganzzahl(f, zahl)) return;
            fehlerorte(z, zahl, f.zeile);
        } else if (n == QLatin1String("fehlerort") || n == QLatin1String("ausfallart") ||
                   n == QLatin1String("ausfalldauer") || n == QLatin1String("schaeden")) {
            if (z.zusammengefuehrt) return;
            const QStringList werte = f.wert.split(QLatin1Char(','));
            for (int i = 0; i < werte.size() && i < static_cast<int>(z.fehlerorte.size()); ++i) {
                CVDNFehlerort* fe = z.fehlerorte[static_cast<std::size_t>(i)];
                const QString w = werte.at(i).trimmed();
                if (n == QLatin1String("fehlerort")) fe->setze_vdn_code(w.toStdString(), true);
                else if (n == QLatin1String("ausfallart")) fe->setze_ausfallart_code(w.toStdString(), true);
                else if (n == QLatin1String("schaeden")) fe->setze_schadenkennung_code(w.toStdString(), true);
                else {
                    double stunden = 0;
                    if (dezimal(w, stunden)) fe->setze_ausdauer(stunden, true);
                }
            }
        } else if (n == QLatin1String("anzvu")) {
            if (!ganzzahl(f, zahl)) return;
            if (zahl > 0) {
                if (z.zusammengefuehrt && static_cast<int>(s.gib_versorgungsstufen().size()) >= zahl) {
                    z.stufe = nullptr;
                    z.stufe_ohne_wirkung = true;
                } else {
                    z.stufe = s.neue_versorgungsstufe(true);
                    z.stufe_ohne_wirkung = false;
                }
            } else if (zahl == 0 && s.hat_relevante_vu(0)) {
                while (!s.gib_versorgungsstufen().empty())
                    s.entferne_versorgungsstufe(s.gib_versorgungsstufen().back(), true);
                z.stufe = nullptr;
            }
        } else {
            stufenfeld(z, f);
        }
    }

    void stufenfeld(SBlockzustand& z, const psa::SFeld& f)
    {
        const QString& n = f.name;
        if (n == QLatin1String("anzahlletztverbraucher")) {
            int zahl = 0;
            if (!ganzzahl(f, zahl)) {
                fehler(tr("Zeile %1: Anzahl LV konnte nicht gelesen werden! Störung kann nicht importiert werden")
                           .arg(f.zeile),
                       flog);
                z.fehlerhaft = true;
                return;
            }
            if (z.stufe && zahl > 0) z.stufe->setze_anz_unterbr_kunden(static_cast<uint32_t>(zahl), false);
            return;
        }
        CVersorgungsstufen* v = z.stufe;
        if (!v) return;
        double d = 0;
        if (n == QLatin1String("beginn")) v->setze_beginn(CZeitVDN(f.wert.trimmed()), true, false);
        else if (n == QLatin1String("ende")) v->setze_ende(CZeitVDN(f.wert.trimmed()), true);
        else if (n == QLatin1String("kennungstation")) v->setze_stkennung(CQString(f.wert));
        else if (n == QLatin1String("namestation")) v->setze_sttext(CQString(f.wert));
        else if (n == QLatin1String("vndrelevant")) v->setze_vdnrelevant(f.wert == QLatin1String("true"));
        else if (n == QLatin1String("weiterverteiler")) v->setze_vutyp(f.wert == QLatin1String("true") ? 2 : 0);
        else if ((n == QLatin1String("leistung") || n == QLatin1String("leistungmitlv")) && dezimal(f.wert, d) &&
                 d > 0) {
            v->setze_unterbr_scheinleistung(d, false);
            if (n == QLatin1String("leistungmitlv")) v->setze_vutyp(1);
        }
    }

    void fehlerorte(SBlockzustand& z, int anzahl, int zeile)
    {
        CStoerung& s = *z.stoerung;
        // A further count starts a new list; the locations made stay.
        z.fehlerorte.clear();
        const bool schema_a = s.ist_erfassungsmodus_passend();
        if (schema_a && anzahl > 1)
            fehler(tr("Schema A Störung darf nicht mehrere Fehlerorte besitzen. Der erste Fehlerort wird "
                      "verwendet."),
                   flog);
        int neu = schema_a ? 1 : anzahl;
        if (neu > HOECHSTE_FEHLERORTE) {
            fehler(tr("Zeile %1: Anzahl Fehlerorte %2 ist größer als %3").arg(zeile).arg(anzahl).arg(HOECHSTE_FEHLERORTE),
                   flog);
            z.fehlerhaft = true;
            neu = 0;
        }
        for (int i = 0; i < neu; ++i) z.fehlerorte.push_back(s.neuer_fehlerort(true));
    }

    // Faults with the number under the key, stored or built by this run.
    CStoerung* im_lauf(const CQString& nummer, const CSchluessel& k) const
    {
        for (CStoerung* s : ffertig)
            if (s->gib_o() == nummer && gleicher_schluessel(s->schluessel(), k)) return s;
        return nullptr;
    }
    bool ist_vorhanden(const CQString& nummer, const CSchluessel& k) const
    {
        return im_lauf(nummer, k) || (mit_datenbank() && CImport::ist_stoerung_vorhanden(nummer, k));
    }

    void pruefe_netz(SBlockzustand& z)
    {
        CStoerung& s = *z.stoerung;
        const CNetzZeiger netz = gib_netzdaten_zu_schluessel(z.schluessel);
        if (!netz) {
            fnetzmeldungen << tr("Netz %1 für Störung %2 ist nicht im Arbeitsspeicher")
                                  .arg(gib_netztext(z.schluessel, CQString(), 3, false), s.gib_o());
            z.fehlerhaft = true;
            return;
        }
        s.setze_schluessel(netz->gib_schluessel_wert());
        s.setze_erfassungsmodus_nr(static_cast<int>(netz->gib_schema()));
        s.setze_gg(netz);
        const CSchluessel& k = s.schluessel();
        const QString netzname = netz->gib_text(3, false);
        // Only the block right after a finished one of the same fault and
        // network merges into it.
        if (fvorige && fvorige->gib_o() == s.gib_o() && gleicher_schluessel(fvorige->schluessel(), k)) {
            z.zusammengefuehrt = true;
            z.vorige = fvorige;
            for (CVDNFehlerort* fe : fvorige->gib_fehlerorte())
                s.gib_fehlerorte().push_back(new CVDNFehlerort(&s, *fe));
            for (CVersorgungsstufen* v : fvorige->gib_versorgungsstufen())
                s.gib_versorgungsstufen().push_back(new CVersorgungsstufen(&s, *v));
            registriere(z);
            return;
        }
        if (!ist_vorhanden(s.gib_o(), k)) {
            registriere(z);
            return;
        }
        switch (fmodus) {
        case 0:
            fehler(tr("Störung %1 (Netz %2) bereits in DB vorhanden!").arg(s.gib_o(), netzname), flog,
                   METHODE_KONFLIKT);
            z.importierbar = false;
            z.fehlerhaft = true;
            return;
        case 1: {
            fehler(tr("Störung %1  bereits vorhanden im Netz %2").arg(s.gib_o(), netzname), flog, METHODE_KONFLIKT);
            QString kandidat = QLatin1Char('Z') + s.gib_o();
            while (ist_vorhanden(CQString(kandidat), k) && kandidat.size() <= 100) kandidat.prepend(QLatin1Char('Z'));
            if (kandidat.size() > 100) {
                info(tr("Störung wird nicht importiert"), flog);
                z.fehlerhaft = true;
                return;
            }
            info(tr("Störung umbenennen:: %1 -> %2").arg(s.gib_o(), kandidat), flog);
            s.setze_o(CQString(kandidat));
            registriere(z);
            return;
        }
        case 2: {
            info(tr("Störung %1  bereits vorhanden im Netz %2 (wird gelöscht)").arg(s.gib_o(), netzname), flog,
                 METHODE_KONFLIKT);
            // A fault another user edits is left alone.
            const int id = mit_datenbank() ? CImport::gibStoerungID(s.gib_o(), k) : -1;
            const CQString halter = id >= 0 ? CImport::ist_stoerung_gelockt(id) : CQString();
            if (!halter.isEmpty() && halter != gib_anwender()) {
                fehler(tr("Störung %1 wird gerade von %2 bearbeitet und wird nicht importiert").arg(s.gib_o(), halter),
                       flog);
                z.fehlerhaft = true;
                return;
            }
            // The stored fault is overwritten by the run's export; an earlier
            // fault of this run and the copy in memory give way.
            if (CStoerung* frueher = im_lauf(s.gib_o(), k)) {
                ffertig.erase(std::remove(ffertig.begin(), ffertig.end(), frueher), ffertig.end());
                if (fvorige == frueher) fvorige = nullptr;
                entferne_aus_speicher(frueher);
            }
            for (CStoerung* alt : std::vector<CStoerung*>(gib_alle_stoerungen()))
                if (alt != &s && alt->gib_o() == s.gib_o() && gleicher_schluessel(alt->schluessel(), k))
                    entferne_aus_speicher(alt);
            s.setze_iddatenbank(id);
            registriere(z);
            return;
        }
        default:
            z.fehlerhaft = true;
            return;
        }
    }

    void registriere(SBlockzustand& z)
    {
        z.importierbar = true;
        if (!z.registriert) {
            gib_alle_stoerungen().push_back(z.stoerung);
            z.registriert = true;
        }
    }

    void schliesse_ab(SBlockzustand& z)
    {
        CStoerung* s = z.stoerung;
        if (!z.importierbar || z.fehlerhaft) {
            if (z.registriert)
                entferne_aus_speicher(s);
            else
                delete s;
            return;
        }
        if (z.zusammengefuehrt && z.vorige) {
            // The merged fault takes the place of the one before.
            std::replace(ffertig.begin(), ffertig.end(), z.vorige, s);
            entferne_aus_speicher(z.vorige);
        } else {
            ffertig.push_back(s);
        }
        if (fvorige && !z.zusammengefuehrt)
            info(tr("Störung %1 (Netz %2) geschrieben").arg(fvorige->gib_o(), fvorige->gib_schluessel_text()), flog);
        fvorige = s;
    }

    CCBaseLog* flog;
    unsigned fmodus;
    CStoerung* fvorige = nullptr;
    std::vector<CStoerung*> ffertig;
    QStringList fnetzmeldungen;
};

}  // namespace

void CKalvendra_Funktionen::importiere_PSAcommand(CCBaseLog* log, const CQString& datei)
{
    if (log) {
        log->schreibe_titelzeile(CQString(tr("PSI-Störungsdatei")));
        log->setze_gesamtschritte(100);
    }
    info(tr("Importieren aus PSAcommand-Datei %1").arg(datei), log);
    const psa::SDatei inhalt = psa::lies_psa_datei(datei);
    if (!inhalt.geoeffnet)
        throw CFehler(E_FATALER_FEHLER, klassen_id(), "lese_alle",
                      tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(datei).toStdString());
    if (!inhalt.fehler.isEmpty()) {
        fehler(inhalt.fehler, log);
        fehler(tr("Die Datei wird nicht importiert"), log);
        wartecursor_aus();
        return;
    }
    CLauf lauf(log);
    if (!lauf.importiere(inhalt)) {
        lauf.verwirf();
        fehler(tr("Import abgebrochen: nichts wurde gespeichert"), log);
        wartecursor_aus();
        return;
    }
    lauf.letzte_gelesen();
    lauf.schreibe_ende();
    if (!lauf.speichere()) {
        fehler(tr("Fehler beim Schreiben in DB"), log);
        lauf.verwirf();
    }
    wartecursor_aus();
}

void CKalvendra_Funktionen::registriere()
{
    CImport::registriere_vorgang(VORGANG_PSI_STOERUNGEN,
                                 [](SVorgangsAufruf& a) { importiere_PSAcommand(a.log, a.dateiname); });
}
