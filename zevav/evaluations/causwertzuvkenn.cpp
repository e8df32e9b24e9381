#include "zevav/evaluations/causwertzuvkenn.h"

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/czuvthread.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/statistiklauf.h"
#include "zevav/model/vdncodes.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTextStream>

#include <cmath>
#include <mutex>
#include <thread>

ORV_KLASSE_DEF(CAuswertZuvkenn, CAuswertungen)

namespace {

constexpr int kSparteStrom = 0;

QString tr_zk(const char* text) { return QCoreApplication::translate("CAuswertZuvkenn", text); }

void melde_fehler(const QString& methode, const QString& text)
{
    protokolliere_meldung(E_SYNTAXFEHLER, CAuswertZuvkenn::klassen_id(), CQString(methode), CQString(text));
}

struct SRegeltabelle {
    std::mutex sperre;
    bool gelesen = false;
    CAuswertZuvkenn::SRegeln regeln;
};

SRegeltabelle& regeltabelle()
{
    static SRegeltabelle t;
    return t;
}

// One statistics run at a time: its state is process-wide.
std::mutex& laufsperre()
{
    static std::mutex m;
    return m;
}

// The lines of a text as the rule and result files are read: every physical
// line counts, empty ones and those starting with "!" are skipped, a later
// "!" cuts the line, the rest is trimmed and split at ";" into trimmed fields.
template <class F>
void fuer_jede_zeile(const QString& text, F zeile)
{
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        QString z = zeilen[i];
        const int ausruf = z.indexOf(QLatin1Char('!'));
        if (ausruf >= 0) z.truncate(ausruf);
        z = z.trimmed();
        if (z.isEmpty()) continue;
        QStringList felder = z.split(QLatin1Char(';'));
        for (QString& f : felder) f = f.trimmed();
        zeile(i + 1, felder);
    }
}

bool lies_ganzzahl(const QString& text, int& wert, int kleinster, int groesster)
{
    bool ok = false;
    const int w = text.toInt(&ok);
    if (!ok || w < kleinster || w > groesster) return false;
    wert = w;
    return true;
}

// "." first, then the system's number format; only finite numbers.
bool lies_zahl(const QString& text, double& wert)
{
    bool ok = false;
    double w = QLocale::c().toDouble(text, &ok);
    if (!ok) w = QLocale::system().toDouble(text, &ok);
    if (!ok) w = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(w)) return false;
    wert = w;
    return true;
}

// Hands the cancel state of an evaluation to the statistics run when no
// dialog can be shown (server runs, programs without a GUI), and notes its
// error lines. Lines of other threads (other runs of the process) do not
// count.
class CLaufLog : public CQLogBase {
public:
    explicit CLaufLog(const CAuswertungen& a) : fauswertung(a), fthread(std::this_thread::get_id()) {}
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString&, const int& level) override
    {
        if (level == 2 && std::this_thread::get_id() == fthread) setze_fehler();
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool versteht_html() const override { return true; }
    bool ist_abgebrochen() const override { return fauswertung.ist_abgebrochen(); }

private:
    const CAuswertungen& fauswertung;
    const std::thread::id fthread;
};

}  // namespace

const CAuswertZuvkenn::SRegel* CAuswertZuvkenn::SRegeln::finde(int spalte) const
{
    const auto it = regeln.find(spalte);
    return it == regeln.end() ? nullptr : &it->second;
}

// ---- rule file ----

CAuswertZuvkenn::SRegeln CAuswertZuvkenn::lies_regeltext(const QString& text, QStringList& meldungen)
{
    SRegeln r;
    fuer_jede_zeile(text, [&](int nr, const QStringList& f) {
        if (f.size() < 7) {
            meldungen << tr_zk("Zeile %1: falsches Format").arg(nr);
            return;
        }
        const auto falsch = [&](const QString& feld) {
            meldungen << tr_zk("Falsches Datenformat '%1' (Zeile %2)").arg(feld).arg(nr);
        };
        SRegel regel;
        if (!lies_ganzzahl(f[0], regel.spalte, 0, 1000000)) return falsch(f[0]);
        if (r.regeln.count(regel.spalte)) {
            meldungen << tr_zk("Datenspalte '%1' bereits definiert (Zeile %2)").arg(f[0]).arg(nr);
            return;
        }
        const QString art = f[2].toLower();
        if (art == QLatin1String("i")) regel.art = ART_I;
        else if (art == QLatin1String("d")) regel.art = ART_D;
        else if (art == QLatin1String("p")) regel.art = ART_P;
        else if (art == QLatin1String("t")) regel.art = ART_T;
        else return falsch(f[2]);
        if (!lies_ganzzahl(f[3], regel.format, 0, 1000)) return falsch(f[3]);
        if (!lies_ganzzahl(f[4], regel.markierung, 0, 6)) return falsch(f[4]);
        if (f[5].isEmpty()) return;
        QString kopf = f[5];
        kopf.replace(QLatin1String("\\n"), QLatin1String("\n"));
        regel.ueberschrift = CQString(kopf);
        regel.beschreibung = CQString(f[6]);
        r.spalten.push_back(regel.spalte);
        r.regeln[regel.spalte] = regel;
    });
    return r;
}

const CAuswertZuvkenn::SRegeln& CAuswertZuvkenn::gib_regeln()
{
    SRegeltabelle& t = regeltabelle();
    std::lock_guard<std::mutex> sperre(t.sperre);
    if (t.gelesen) return t.regeln;
    t.regeln = SRegeln();
    const QString pfad = gib_support_dir(false).absoluteFilePath(QStringLiteral("zuvkenn.inf"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        melde_fehler(QStringLiteral("lese_regeldatei"), tr_zk("Konnte %1 nicht zum Lesen öffnen").arg(pfad));
        return t.regeln;
    }
    QTextStream strom(&datei);
    strom.setCodec("UTF-8");
    QStringList meldungen;
    t.regeln = lies_regeltext(strom.readAll(), meldungen);
    for (const QString& m : meldungen) melde_fehler(QStringLiteral("lese_regeldatei"), m);
    t.gelesen = true;
    return t.regeln;
}

void CAuswertZuvkenn::vergiss_regeln()
{
    SRegeltabelle& t = regeltabelle();
    std::lock_guard<std::mutex> sperre(t.sperre);
    t.gelesen = false;
    t.regeln = SRegeln();
}

// ---- construction, headings, configuration ----

CAuswertZuvkenn::CAuswertZuvkenn(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const SRegeln& regeln = gib_regeln();
    ergall.clear();
    ergall_base.clear();
    for (int spalte : regeln.spalten) {
        const bool an = spalte == 8 || spalte == 10 || spalte == 11 || spalte == 12 || spalte == 26 ||
                        spalte == 27 || spalte == 28;
        ergall.append(Ergebnis(spalte, an));
        ergall_base.append(Ergebnis(spalte, an));
    }
    erg_all = ergall.size();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    loesche_auswahl();
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertZuvkenn::~CAuswertZuvkenn() = default;

namespace {

CQString konfigurierter_text(int id, bool ueberschrift)
{
    return CQString(ueberschrift ? gib_spaltenueberschrift(kSparteStrom, CAuswertZuvkenn::METHODE, id)
                                 : gib_spaltenbedeutung(kSparteStrom, CAuswertZuvkenn::METHODE, id));
}

CQString regeltext(int id, bool ueberschrift)
{
    const CQString eigener = konfigurierter_text(id, ueberschrift);
    if (!eigener.isEmpty()) return eigener;
    const CAuswertZuvkenn::SRegel* r = CAuswertZuvkenn::gib_regeln().finde(id);
    if (!r) return CQString(QStringLiteral("???"));
    return ueberschrift ? r->ueberschrift : r->beschreibung;
}

}  // namespace

CQString CAuswertZuvkenn::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString(QStringLiteral("???"));
    return regeltext(ergall[i].first, true);
}

CQString CAuswertZuvkenn::gib_ergebnisbedeutung(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString(QStringLiteral("???"));
    return regeltext(ergall[i].first, false);
}

CQString CAuswertZuvkenn::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString(QStringLiteral("???"));
    return regeltext(erg_typ[i], true);
}

int CAuswertZuvkenn::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    const SRegel* r = gib_regeln().finde(erg_typ[i]);
    return r ? r->format : 0;
}

CQString CAuswertZuvkenn::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_zuvkenn().gib_qwert();
}

void CAuswertZuvkenn::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_zuvkenn().setze_qwert(text);
}

// ---- result file ----

CASchluessel CAuswertZuvkenn::bilde_zeilenschluessel(const QString& spannung, const QString& sternpunkt,
                                                      const QString& betriebsmittel)
{
    CASchluessel k;
    static const char* const spannungen[] = {"10", "20", "30", "60", "110", "220", "380"};
    k.spgruppe = NICHT_GESETZT;
    for (int i = 0; i < 7; ++i)
        if (spannung == QLatin1String(spannungen[i])) k.spgruppe = i + 1;
    k.sternpunkt = NICHT_GESETZT;
    for (int s = 1; s <= 4; ++s)
        if (sternpunkt == QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(s)))) k.sternpunkt = s;
    k.spar = CQString(betriebsmittel);
    return k;
}

int CAuswertZuvkenn::lies_ergebnistext(const QString& text, const SRegeln& regeln, const QVector<int>& spalten,
                                       ErgebnisMap& erg, FarbMap& farb, QStringList& meldungen)
{
    int gelesen = 0;
    fuer_jede_zeile(text, [&](int nr, const QStringList& f) {
        if (f.size() <= 3) {
            meldungen << tr_zk("Ergebniszeile %1: zu wenige Felder (%2)").arg(nr).arg(f.size());
            return;
        }
        // Every figure field the rules read must be empty or a number.
        for (int spalte : regeln.spalten) {
            const SRegel* r = regeln.finde(spalte);
            if (!r || r->art == ART_T || spalte < 1 || spalte > f.size()) continue;
            const QString& feld = f[spalte - 1];
            double w = 0.0;
            if (!feld.isEmpty() && !lies_zahl(feld, w)) {
                meldungen << tr_zk("Ergebniszeile %1: Feld %2 ist keine Zahl ('%3'), Zeile übergangen")
                                 .arg(nr)
                                 .arg(spalte)
                                 .arg(feld.left(40));
                return;
            }
        }
        CASchluessel k = bilde_zeilenschluessel(f[0], f[1], f[2]);
        k.upar = 0;
        while (erg.count(k)) ++k.upar;
        std::vector<double> werte;
        std::vector<int32_t> marken;
        for (int n : spalten) {
            double wert = static_cast<double>(NICHT_GESETZT);
            int marke = 0;
            int art = ART_I;
            if (const SRegel* r = regeln.finde(n)) {
                marke = r->markierung;
                art = r->art;
            }
            if (n >= 1 && n <= f.size() && art != ART_T && !f[n - 1].isEmpty()) {
                double w = 0.0;
                if (lies_zahl(f[n - 1], w)) wert = art == ART_P ? w * 100.0 : w;
            }
            werte.push_back(wert);
            marken.push_back(marke);
        }
        erg[k] = std::move(werte);
        farb[k] = std::move(marken);
        ++gelesen;
    });
    return gelesen;
}

CQString CAuswertZuvkenn::gib_ergebnispfad()
{
    return CQString(gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/.zuv.txt"));
}

bool CAuswertZuvkenn::lese_ergebnis()
{
    QFile datei(fergebnisdatei);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        melde_fehler(QStringLiteral("lese_ergebnis"), tr_zk("Kann Datei %1 nicht zum Lesen oeffnen").arg(fergebnisdatei));
        return false;
    }
    QTextStream strom(&datei);
    strom.setCodec("UTF-8");
    QStringList meldungen;
    lies_ergebnistext(strom.readAll(), gib_regeln(), erg_typ, erg, farb, meldungen);
    for (const QString& m : meldungen) melde_fehler(QStringLiteral("lese_ergebnis"), m);
    num_of_rows = static_cast<int>(erg.size());
    if (num_of_rows == 0)
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("lese_ergebnis"),
                              CQString(tr_zk("Die Kenngrößenermittlung ergab keine Zeilen (%1)").arg(fergebnisdatei)));
    return true;
}

int CAuswertZuvkenn::waehle_netze()
{
    CNetzIndex& auswahl = gib_statistik_netze();
    auswahl.clear();
    CNetzIndex sortiert;
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (netz) sortiert[netz->gib_schluessel_wert()] = netz;
    }
    for (const auto& [schluessel, netz] : sortiert) {
        if (ist_abgebrochen()) break;
        bool geeignet = false;
        pruefe_netz(netz.get(), geeignet, true);
        if (geeignet) auswahl[schluessel] = netz;
    }
    if (auswahl.empty())
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("werte_aus"),
                              CQString(tr_zk("Kein Netz passt zur Auswahl: keine Kenngrößen")));
    return static_cast<int>(auswahl.size());
}

// ---- the run ----

bool CAuswertZuvkenn::werte_aus(bool modus)
{
    if (modus) {
        auto* control = qobject_cast<CBasisAuswertungControl*>(fsteuerung);
        if (control && control->fpresentation) control->fpresentation->differenzierung_geaendert();
        return false;
    }
    summiere_geaendert(false);
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.modus = 2;
    fawschluessel.seq = 0;
    fawschluessel.upar = 0;
    for (int id : {4, 7, 19}) fuege_gruppierung_ein(id, -1);
    var_col = var_typ.size();
    baue_spalten();
    erg.clear();
    farb.clear();
    num_of_rows = 0;

    std::lock_guard<std::mutex> lauf(laufsperre());
    if (waehle_netze() == 0) return !ist_abgebrochen();
    fergebnisdatei = gib_ergebnispfad();
    // A failed run must not leave the figures of an earlier one behind.
    QFile::remove(fergebnisdatei);

    bool abgebrochen = false;
    bool erfolgreich = false;
    // Log dialogs run only in a desktop program outside a server run.
    const bool mit_dialog = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                            !CAuswertungsfabrik::gib_laufende_sitzung() &&
                            !CSessionVars::gib_instanz().ist_server_modus();
    if (mit_dialog) {
        fuehre_im_gui_thread_aus([&] {
            QPointer<CZuvThread> dialog = new CZuvThread(gib_hauptwidget(), CQString("ZUVKENN"));
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowModality(Qt::ApplicationModal);
            QEventLoop warten;
            QObject::connect(dialog.data(), &CZuvThread::ermittlung_beendet, &warten,
                             [&](bool abbruch, bool fehlerfrei) {
                                 abgebrochen = abbruch;
                                 erfolgreich = fehlerfrei && !abbruch;
                                 warten.quit();
                             });
            dialog->show();
            dialog->starte_ermittlung(fergebnisdatei, true);
            // Ends when the job ends; a dialog kept open by errors stays for
            // the user to read.
            if (dialog && !dialog->ist_beendet()) warten.exec();
        });
    } else {
        CLaufLog log(*this);
        erfolgreich = true;
        try {
            ermittle_kenngroessen(fergebnisdatei, &log, &log);
        } catch (CFehlerBasis& fehler) {
            erfolgreich = false;
            fehler.melde(false);
        }
        setze_statistik_protokolle(nullptr, nullptr);
        abgebrochen = ist_abgebrochen();
        erfolgreich = erfolgreich && log.ist_fehlerfrei();
    }
    // The run's instances point at loaded faults: not kept past the run.
    loesche_auswertungsklassen();
    gib_auswertungs_stoerungen().clear();
    gib_kumulierte_netze().clear();
    if (abgebrochen || ist_abgebrochen()) return false;
    // A run that wrote no result file failed, whatever its log says.
    if (!erfolgreich || !QFile::exists(fergebnisdatei)) {
        melde_fehler(QStringLiteral("werte_aus"), tr_zk("Bei der Kenngrößenermittlung sind Fehler aufgetreten"));
        return false;
    }
    return lese_ergebnis();
}

// ---- rows ----

bool CAuswertZuvkenn::erste_zeile()
{
    if (num_of_rows < 0) return false;
    act_row = 1;
    erg_it = erg.begin();
    farb_it = farb.begin();
    if (erg_it == erg.end()) return false;
    fuelle_zeile();
    return true;
}

bool CAuswertZuvkenn::naechste_zeile()
{
    if (num_of_rows < 0) return false;
    ++act_row;
    if (act_row > num_of_rows) return false;
    if (erg_it == erg.end() || ++erg_it == erg.end()) return false;
    if (farb_it != farb.end()) ++farb_it;
    fuelle_zeile();
    return true;
}

void CAuswertZuvkenn::fuelle_zeile()
{
    CAuswertungen::fuelle_zeile();
    fzeilenmarken.clear();
    for (int i = 0; i < var_col; ++i) fzeilenmarken.append(0);
    if (farb_it != farb.end())
        for (int32_t m : farb_it->second) fzeilenmarken.append(m);
}

int CAuswertZuvkenn::gib_zellmarkierung(int c) const
{
    if (c < 0 || c >= num_of_colums || c >= fzeilenmarken.size()) return 0;
    return fzeilenmarken[c];
}

ORV_AUSWERTUNG_REGISTRIEREN(13, CAuswertZuvkenn)
