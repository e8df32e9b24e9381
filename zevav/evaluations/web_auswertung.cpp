/*
 * Runs one evaluation for a numbered session in the calling thread and returns the answer as HTML.
 * The entry function passes the factory's maker to web_auswertung_mit, which checks session and
 * configuration, builds evaluation and control, tests the output paths, enters the run in the
 * session map, computes and renders. The map is the state that calls share: a start for a busy
 * session finds the running evaluation there, sets its abort flag and returns without starting
 * anything. The entry has to stand before the computation and go after the output, because a mere
 * query takes a missing entry as "finished".
 */
#include "zevav/evaluations/web_auswertung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertungabstraktion.h"
#include "zevav/evaluations/causwertungcontrol.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <exception>

CWebAuswertungen& CWebAuswertungen::gib_instanz()
{
    // Constructed on the first call; C++ guarantees that this happens once, even when several
    // threads arrive together.
    static CWebAuswertungen instanz;
    return instanz;
}

CWebAuswertungen::SEintrag CWebAuswertungen::gib(int sitzung) const
{
    std::lock_guard<std::mutex> sperre(fmutex);
    const auto it = feintraege.find(sitzung);
    // Returns a copy: its shared_ptr keeps the evaluation alive after the lock is released, even
    // if the run removes its entry meanwhile.
    return it == feintraege.end() ? SEintrag() : it->second;
}

bool CWebAuswertungen::setze_wenn_frei(int sitzung, const SEintrag& eintrag)
{
    std::lock_guard<std::mutex> sperre(fmutex);
    // emplace leaves an existing entry untouched and reports false. Test and insertion happen
    // under one lock, so of two simultaneous starts for a session exactly one gets true.
    return feintraege.emplace(sitzung, eintrag).second;
}

void CWebAuswertungen::entferne(int sitzung, const CAuswertungen* nur_wenn)
{
    std::lock_guard<std::mutex> sperre(fmutex);
    const auto it = feintraege.find(sitzung);
    if (it == feintraege.end()) return;
    // Example: run A is cancelled and loses its entry, then run B enters for the same session.
    // When A ends, it passes its own pointer, finds B's and leaves the entry alone.
    if (nur_wenn && it->second.auswertung.get() != nur_wenn) return;
    feintraege.erase(it);
}

std::size_t CWebAuswertungen::anzahl() const
{
    std::lock_guard<std::mutex> sperre(fmutex);
    return feintraege.size();
}

namespace CAutoAuswert {

const QString kSplitMarke = QStringLiteral("##RIDAZA_SPLIT_DATA##");

namespace {

const char* const kMethode = "CAutoAuswert";

// The free functions here have no class context of their own, so the texts are looked up under
// that of CAuswertungen.
QString tr(const char* text) { return QCoreApplication::translate("CAuswertungen", text); }

QString fehlerzeile(const QString& text) { return QStringLiteral("<tr><td class=\"error\">%1</td></tr>").arg(text); }
QString fehlerabsatz(const QString& text) { return QStringLiteral("<p>%1</p>").arg(text); }
QString html(const QString& text) { return text.toHtmlEscaped(); }

void warnung(const char* methode, const QString& text)
{
    protokolliere_meldung(E_WARNUNG, nullptr, CQString(methode), CQString(text));
}

void info(const QString& text) { protokolliere_meldung(E_INFO, nullptr, CQString(kMethode), CQString(text)); }

// The session number of a decimal text; false for anything else.
bool lies_sitzung(const QString& text, int& sitzung)
{
    // Nine digits at most keep the value within a 32-bit int (999999999). Leading zeros are
    // allowed, so "007" and "7" name the same session.
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,9}$"));
    if (!ziffern.match(text).hasMatch()) return false;
    bool ok = false;
    sitzung = text.toInt(&ok);
    return ok;
}

// The file exists afterwards or the text says why not; an old file is gone.
QString pruefe_datei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.exists()) {
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Text))
            return QStringLiteral("Die Datei<br />'%1'<br /kann nicht angelegt werden!").arg(html(pfad));
        datei.close();
    }
    // Reached by an old file and by the probe just created, so success proves that the path can be
    // cleared and leaves nothing there. A run that later yields no rows therefore has no earlier
    // result lying beside it.
    if (!QFile::remove(pfad))
        return QStringLiteral("Die Datei<br />'%1'<br />kann nicht beschrieben werden! (rm)").arg(html(pfad));
    return QString();
}

}  // namespace

bool ist_gueltiger_exportname(const QString& name)
{
    // The first character may not be a dot or hyphen, and a slash is not in the set, so the name
    // cannot change the directory. "netz-2.neu" passes; "", ".netz" and "a/b" fail here, "a..b" at
    // the test for two dots.
    static const QRegularExpression erlaubt(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return name.size() <= 200 && erlaubt.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

CQString web_auswertung(const CQString& ordner, const CQString& basisname, const CQString& vorlage,
                        CQString sitzung, CBasisAuswertKonf* konfiguration, CQString& meldung, bool starten,
                        bool& fertig, bool ohne_ausgabe, const CQString& kopf, const QString& download_modus)
{
    return web_auswertung_mit(erzeuge_auswertung, ordner, basisname, vorlage, sitzung, konfiguration, meldung, starten,
                              fertig, ohne_ausgabe, kopf, download_modus);
}

CQString web_auswertung_mit(const FAuswertungErzeuger& erzeuge, const CQString& ordner, const CQString& basisname,
                            const CQString& vorlage, CQString sitzung, CBasisAuswertKonf* konfiguration,
                            CQString& meldung, bool starten, bool& fertig, bool ohne_ausgabe, const CQString& kopf,
                            const QString& download_modus)
{
    // Both outputs get a value before the first return, so a refused call never hands back what
    // the caller had in them.
    fertig = false;
    meldung = CQString("");
    CWebAuswertungen& karte = CWebAuswertungen::gib_instanz();

    int s = 0;
    if (!lies_sitzung(sitzung, s)) {
        const QString t = QStringLiteral("ungültige Sitzungskenngung '%1'!").arg(html(sitzung));
        warnung("web_auswertung", t);
        return CQString(fehlerzeile(t));
    }

    // This copy shares ownership, so the flag below can be set even if the run ends at this
    // moment.
    const CWebAuswertungen::SEintrag laufend = karte.gib(s);
    if (laufend.auswertung) {
        // An empty answer with fertig still false tells the asking caller that the run goes on.
        if (!starten) return CQString("");
        laufend.auswertung->fabbruch = true;
        // The entry goes at once, without waiting for the run to stop, so the next start for this
        // session is accepted. This call itself starts nothing.
        karte.entferne(s, laufend.auswertung.get());
        const QString name = html(laufend.name);
        warnung("web_auswertung",
                fehlerzeile(QStringLiteral("Sitzung '%1': Es ist bereits eine Auswertung (%2) aktiv! Auswertung wird "
                                           "abgebrochen.")
                                .arg(QString::number(s), name)));
        return CQString(
            fehlerzeile(QStringLiteral("Es ist bereits eine Auswertung (%1) aktiv! Auswertung wird abgebrochen.").arg(name)));
    }
    if (!starten) {
        // No entry counts as finished. That also covers a session that never started a run and one
        // whose run ended with an error.
        fertig = true;
        return CQString("");
    }
    if (!konfiguration) return CQString(fehlerzeile(tr("Keine Konfiguration angegeben!")));

    const QString n = konfiguration->gib_name();
    const int m = konfiguration->gib_nummer();
    // The web serves what a start by configuration serves, no more.
    if (ist_dso_auswertung() && ist_dso_methode(m)) {
        const QString t = tr("Auswertung '%1' ist nicht verfügbar, wenn Flag 'DSO-Auswertung' gesetzt ist!").arg(html(n));
        warnung(kMethode, t);
        return CQString(fehlerzeile(t));
    }
    // An empty maker is treated like one that returns null. The shared_ptr takes over the raw
    // pointer and later shares it with the map entry.
    std::shared_ptr<CAuswertungen> e(erzeuge ? erzeuge(m) : nullptr);
    if (!e) {
        // The number is shown unsigned, so a method of -1 appears as 4294967295.
        const QString t = tr("'%1' (%2) ist keine gültige Auswertungs-Methode!")
                              .arg(html(n), QString::number(static_cast<unsigned int>(m)));
        warnung(kMethode, t);
        return CQString(fehlerzeile(t));
    }

    // The run owns its control; it refers to the evaluation and goes first.
    auto c = std::make_unique<CAuswertungControl>(nullptr, CQString("CAuswertungControl"), false);
    // Evaluation and control are made known to each other. Each return from here on takes the
    // control away from the evaluation again, because the control ends with this call while a copy
    // from the map may keep the evaluation longer.
    e->setze_steuerung(c.get());
    c->setze_auswertung(e.get(), m);
    e->setze_auswertungsname(CQString(n));
    e->uebernehme_konfiguration(konfiguration);
    // A configuration without a year (-1) keeps the evaluation's own year.
    if (konfiguration->gib_jahr() >= 0) e->setze_jahr(static_cast<unsigned int>(konfiguration->gib_jahr()));
    e->setze_auswerteevu(konfiguration->gib_evu());
    e->setze_modus(konfiguration->gib_awmode());

    // With folder "a" and base name "b" this gives "/exporte/a/b.". The working directory in front
    // makes the path on disk; a single dot in front makes the page's link "./exporte/a/b.csv".
    const QString relativ = QStringLiteral("/exporte/") + ordner + QLatin1Char('/') + basisname + QLatin1Char('.');
    const QString html_relativ = relativ + QStringLiteral("html");
    const QString csv_relativ = relativ + QStringLiteral("csv");
    const QString w = gib_arbeitsverzeichnis_dir().absolutePath();
    const QString verzeichnis = w + QStringLiteral("/exporte/") + ordner;
    const QString html_pfad = w + html_relativ;
    const QString csv_pfad = w + csv_relativ;

    if (!ohne_ausgabe) {
        QString t;
        if (!ist_gueltiger_exportname(ordner) || !ist_gueltiger_exportname(basisname))
            t = tr("Der Exportname '%1/%2' ist nicht zulässig!").arg(html(ordner), html(basisname));
        else if (!QDir().mkpath(verzeichnis))
            t = QStringLiteral("Das Verzeichnis<br />'%1'<br />ist nicht vorhanden!").arg(html(verzeichnis));
        // Each check runs only while no error text is set, so the first problem is the one
        // reported. All of them come before the entry in the map, so a failure here has no entry
        // to remove.
        if (t.isEmpty()) t = pruefe_datei(html_pfad);
        if (t.isEmpty()) t = pruefe_datei(csv_pfad);
        if (!t.isEmpty()) {
            e->setze_steuerung(nullptr);
            meldung = CQString(fehlerabsatz(t));
            return CQString(fehlerzeile(t));
        }
    }

    // A start of the same session that passed its checks at the same time
    // is running already: this one does not run beside it.
    if (!karte.setze_wenn_frei(s, {e, CQString(n)})) {
        e->setze_steuerung(nullptr);
        return CQString(fehlerzeile(
            QStringLiteral("Es ist bereits eine Auswertung (%1) aktiv! Auswertung wird abgebrochen.").arg(html(n))));
    }
    const QString kennung = gib_thread_text();
    info(tr("%1 %2: Starte Auswertung '%3'").arg(kennung, QString(sitzung), n));

    // Computed here, in the calling thread, from the data of this process.
    auto* x = qobject_cast<CAuswertungAbstraktion*>(c->gib_abstraktion());
    try {
        if (x) x->setze_auswertung(e.get());
        e->b_fehler = false;
        e->werte_aus(false);
        if (x && !e->b_fehler) x->uebernimm_ergebnis();
    } catch (const CFehler& fehler) {
        e->b_fehler = true;
        if (e->fehlertext.isEmpty()) e->fehlertext = CQString(QString::fromStdString(fehler.gib_text()));
    } catch (const std::exception& fehler) {
        e->b_fehler = true;
        if (e->fehlertext.isEmpty()) e->fehlertext = CQString(QString::fromUtf8(fehler.what()));
    } catch (...) {
        e->b_fehler = true;
    }
    info(tr("%1 %2: Auswertung '%3' beendet").arg(kennung, QString(sitzung), n));

    QString r;
    if (e->b_fehler) {
        const QString t = QStringLiteral("Bei der Erstellung der Auswertung sind Fehler aufgetreten");
        meldung = CQString(fehlerabsatz(t));
        r = fehlerzeile(t) + fehlerzeile(html(e->fehlertext));
    }
    if (!e->b_fehler && !x) {
        const QString t = QStringLiteral("Interner Fehler 'fabstraktion ist NULL' in CAutoAuswert::web_auswertung");
        meldung = CQString(fehlerabsatz(t));
        r = fehlerzeile(t);
        // Marking the error skips the output below, which uses x without testing it.
        e->b_fehler = true;
    }
    // Tells of success, not of output: with ohne_ausgabe the answer stays empty and fertig is
    // still true.
    if (!e->b_fehler) fertig = true;
    if (!e->b_fehler && !ohne_ausgabe) {
        if (e->num_of_rows <= 0) {
            r = QStringLiteral("<tr><td><b>Keine Ergebnisse !</b></td></tr>");
        } else {
            CQString h;
            x->gib_html(h, true);
            // A mode other than "A" or "M" is treated as empty and means files. With "A" the
            // buttons call downloadFile('A_CSV') and downloadFile('A_HTML') instead of naming a
            // path.
            const QString d =
                (download_modus == QLatin1String("A") || download_modus == QLatin1String("M")) ? download_modus : QString();
            r = QStringLiteral("<table class=\"buttons\">");
            r += QStringLiteral("<tr><td><button type=\"button\" class=\"DownloadButton\" name=\"make_download1\"");
            if (d.isEmpty())
                r += QStringLiteral(" onclick=\"downloadFile('.%1')\">Tabelle als CSV exportieren</button></td>")
                         .arg(html(csv_relativ));
            else
                r += QStringLiteral(" onclick=\"downloadFile('%1_CSV')\">Tabelle als CSV exportieren</button></td>").arg(d);
            r += QStringLiteral("<td><button type=\"button\" class=\"DownloadButton\" name=\"make_download2\"");
            if (d.isEmpty())
                r += QStringLiteral(" onclick=\"downloadFile('.%1')\">HTML-Tabelle exportieren</button></td></tr></table>\n")
                         .arg(html(html_relativ));
            else
                r += QStringLiteral(" onclick=\"downloadFile('%1_HTML')\">HTML-Tabelle exportieren</button></td></tr></table>\n")
                         .arg(d);
            r += QStringLiteral("<table class=\"awtable\">\n") + QString(h) + QStringLiteral("\n</table>\n");
            QString g = vorlage;
            // The same table goes into the answer and into the template; a template without the
            // marker comes out unchanged.
            g.replace(QStringLiteral("#tabelleninhalt#"),
                      QStringLiteral("<table class=\"awtable\">\n%1\n</table>").arg(QString(h)), Qt::CaseSensitive);
            if (d.isEmpty()) {
                QFile seite(html_pfad);
                if (seite.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    seite.write(g.toUtf8());
                    seite.close();
                }
                CQString fehler;
                meldung = x->exportiere(fehler, false, kopf, CQString("csv"), CQString(csv_pfad), CQString(), false);
            } else {
                // Split at the marker, the answer has three parts: buttons with table, CSV text,
                // whole page. No file is written in this mode.
                r += kSplitMarke + x->gib_csv_text(kopf) + kSplitMarke + g;
            }
        }
    }

    // x belongs to the control's side, so the output has to be complete before this. The
    // evaluation is still alive here, as the control refers to it.
    c.reset();
    e->setze_steuerung(nullptr);
    // Removed last, so that a query reporting "finished" after an uncancelled run comes after the
    // file output.
    karte.entferne(s, e.get());
    return CQString(r);
}

}  // namespace CAutoAuswert
